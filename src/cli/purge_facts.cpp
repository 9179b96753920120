/*
 * Collects and shows what can be said about purging one drive, for `dprobe info`. Read_Purge_Facts
 * fills a Purge_Facts. The frozen flag comes from the ATA identify data. Purge methods and the
 * sanitize state are added only when the opened drive answers with an NVMe purge offer.
 * Add_Purge_Json and Print_Purge_Facts each render that same struct, one as JSON members and the
 * other as text lines, and neither touches the drive.
 */
#include "purge_facts.h"

#include "ata/identify_data.h"

#include <QCoreApplication>
#include <QJsonArray>

namespace dprobe {

namespace {

// The JSON key of a sanitize state: Unknown, and any value the switch does not list, falls through
// to "unknown".
const char* Sanitize_State_Key(Nvme_Sanitize_Status::State state) {
    using State = Nvme_Sanitize_Status::State;
    switch (state) {
    case State::Never: return "never";
    case State::Completed: return "completed";
    case State::In_Progress: return "in_progress";
    case State::Failed: return "failed";
    case State::Completed_Without_Deallocate: return "completed_without_deallocate";
    case State::Unknown: break;
    }
    return "unknown";
}

} // namespace

Purge_Facts Read_Purge_Facts(Drive_System& drives, const DiskStrcture& disk) {
    Purge_Facts facts;
    // This identify-based value is what is returned when the drive cannot be opened or offers no
    // NVMe purge, and in both cases the methods list stays empty.
    facts.frozen = Security_Frozen(disk.Identify_Data);
    auto opened = drives.Open(disk.Device_Path, Open_Mode{});
    if (!opened)
        return facts;
    auto offer = Read_Purge_Offer(*opened.value(), false);
    if (!offer || !offer.value().nvme)
        return facts;
    facts.methods = Offered_Methods(offer.value());
    // Offered_Methods is read before this, so an NVMe drive reports its methods with frozen forced
    // to false, whatever its identify data said.
    facts.frozen = false;  // NVMe has no freeze of its format or sanitize commands
    // The sanitize log is read only when the offer includes Sanitize and an admin channel opens.
    // Any failure along the chain leaves `sanitize` empty, which the JSON shows as null.
    if (offer.value().nvme->Sanitize())
        if (auto channel = opened.value()->Nvme_Admin())
            if (auto status = Read_Nvme_Sanitize_Status(*channel.value()))
                facts.sanitize = status.value();
    return facts;
}

void Add_Purge_Json(QJsonObject& json, const Purge_Facts& facts) {
    QJsonArray methods;
    for (Purge_Method method : facts.methods)
        methods.append(Purge_Method_Key(method));
    json["purge_methods"] = methods;
    // An unknown freeze state becomes JSON null rather than false.
    json["frozen"] = facts.frozen ? QJsonValue(*facts.frozen) : QJsonValue(QJsonValue::Null);
    json["sanitize"] = facts.sanitize ? QJsonValue(QJsonObject{{"state", Sanitize_State_Key(facts.sanitize->state)},
                                                               {"progress_percent", facts.sanitize->Percent()}})
                                      : QJsonValue(QJsonValue::Null);
}

void Print_Purge_Facts(QTextStream& out, const Purge_Facts& facts) {
    out << QCoreApplication::translate("dprobe", "완전 삭제 방법: %1").arg(QString::fromStdString(Method_List_Text(facts.methods))) << "\n";
    // Three outcomes: "-" when the freeze state is unknown, otherwise a yes or a no.
    out << QCoreApplication::translate("dprobe", "보안 동결: %1").arg(!facts.frozen ? QString("-") : *facts.frozen ? QCoreApplication::translate("dprobe", "예") : QCoreApplication::translate("dprobe", "아니요")) << "\n";
    // Only a running sanitize (with its percent to two decimals) and the failed state produce a
    // line. Never, completed and unknown states print nothing.
    if (facts.sanitize && facts.sanitize->state == Nvme_Sanitize_Status::State::In_Progress)
        out << QCoreApplication::translate("dprobe", "Sanitize 진행 중: %1%").arg(facts.sanitize->Percent(), 0, 'f', 2) << "\n";
    else if (facts.sanitize && facts.sanitize->state == Nvme_Sanitize_Status::State::Failed)
        out << QCoreApplication::translate("dprobe", "Sanitize 실패 모드 (Sanitize 중 전원이 끊김): 새 Sanitize가 성공할 때까지 드라이브가 데이터를 읽고 쓰지 않습니다. "
                                      "'dprobe erase DRIVE --purge'로 Sanitize를 다시 실행하면 풀립니다") << "\n";
}

} // namespace dprobe
