/*
 * Judges a drive's health from ATA SMART rows or an NVMe health log, and renders the result as
 * text and keys. Each problem found is added as a reason carrying its level, field, untranslated
 * wording and values. Adding a reason raises the verdict's level to the worst seen, and the
 * reasons are then stably sorted worst first. Wordings are stored in Korean and marked for
 * translation. The *_Text functions translate them when shown, and the *_Key functions give fixed
 * identifiers.
 */
#include "health/health_verdict.h"

#include "ata/smart_catalogue.h"
#include "text/ui_text.h"

#include <algorithm>

namespace dprobe {

namespace {

constexpr int REALLOCATED_SECTORS = 5;
constexpr int PENDING_SECTORS = 197;
constexpr int OFFLINE_UNCORRECTABLE = 198;
constexpr unsigned WORN_OUT_PERCENT = 90;

// These IDs count sectors in their raw value, so any nonzero count is a caution even when the
// normalized value passes.
bool Counts_Bad_Sectors(int id) {
    return id == REALLOCATED_SECTORS || id == PENDING_SECTORS || id == OFFLINE_UNCORRECTABLE;
}

// Built once on first use and shared by every title.
const SMART_Catalogue& Catalogue() {
    static const SMART_Catalogue catalogue;
    return catalogue;
}

std::string Attribute_Title(const SMART_Info_D& row) {
    return std::to_string(row.ID) + " " + Catalogue().Name_Of(row.ID);
}

constexpr const char* CONTEXT = "Health_Verdict";

void Add(Health_Verdict& verdict, Health_Level level, int id, std::string field, const char* wording,
         std::vector<std::string> values = {}) {
    // The filled text is stored beside the wording and values, so the reason can later be
    // translated and filled again.
    std::string text = Fill_Text(wording, values);
    verdict.reasons.push_back(Health_Reason{level, id, std::move(field), wording, std::move(values), std::move(text)});
    // The level only rises, following the enum's ordering.
    verdict.level = std::max(verdict.level, level);
}

void Sort_Worst_First(Health_Verdict& verdict) {
    // A stable sort, so reasons of equal level keep the order in which they were found.
    std::stable_sort(verdict.reasons.begin(), verdict.reasons.end(),
                     [](const Health_Reason& a, const Health_Reason& b) { return a.level > b.level; });
}

} // namespace

std::uint64_t Sector_Count_Of(const SMART_Info_D& row) {
    // Only the low 32 bits of the raw value count. For example, a raw 0x000100000003 reads as 3
    // sectors.
    return row.Raw_Data & 0xFFFFFFFF;
}

std::optional<Health_Level> Attribute_Concern(const SMART_Info_D& row) {
    // Assesses the row alone with an unknown status. Any reason it raises gives the row's level,
    // and none gives no concern.
    const Health_Verdict alone = Assess_Health(Smart_Status::Unknown, {row});
    if (alone.reasons.empty())
        return std::nullopt;
    return alone.level;
}

Health_Verdict Assess_Health(Smart_Status status, const std::vector<SMART_Info_D>& rows) {
    Health_Verdict verdict;
    verdict.smart_status = status;
    if (status == Smart_Status::Failed)
        Add(verdict, Health_Level::Bad, 0, "smart_status",
            DPROBE_TRANSLATE_NOOP("Health_Verdict", "SMART 상태: 드라이브가 스스로 임계값 초과(고장 임박)를 보고했습니다"));
    const bool thresholds_missing =
        std::any_of(rows.begin(), rows.end(), [](const SMART_Info_D& row) { return !row.Threshold_Known; });
    // The basis note names what was missing: both status and thresholds, the status only, or the
    // thresholds only. With both present the note stays empty.
    if (status == Smart_Status::Unknown && thresholds_missing)
        verdict.basis_note = DPROBE_TRANSLATE_NOOP(
            "Health_Verdict",
            "드라이브의 SMART 상태(RETURN STATUS)와 임계값(READ THRESHOLDS)을 읽을 수 없어 임계값 없이 속성값만으로 판정했습니다.");
    else if (status == Smart_Status::Unknown)
        verdict.basis_note = DPROBE_TRANSLATE_NOOP("Health_Verdict", "드라이브의 SMART 상태(RETURN STATUS)를 읽을 수 없어 속성값만으로 판정했습니다.");
    else if (thresholds_missing)
        verdict.basis_note = DPROBE_TRANSLATE_NOOP(
            "Health_Verdict", "드라이브가 임계값(READ THRESHOLDS)을 보내지 않았습니다: 속성의 임계값과 상태는 알 수 없습니다.");

    for (const SMART_Info_D& row : rows) {
        const std::vector<std::string> values{Attribute_Title(row), std::to_string(row.Current), std::to_string(row.Worst),
                                              std::to_string(row.Threshold)};
        // A failed pre-failure attribute is Bad, and any other failed attribute is a Caution. A
        // past failure is checked only when the attribute is not failing now.
        if (Attribute_Failed(row) && Is_Pre_Failure(row))
            Add(verdict, Health_Level::Bad, row.ID, "",
                DPROBE_TRANSLATE_NOOP("Health_Verdict", "%1: 현재값이 임계값 이하입니다 (고장 예측 속성) (현재 %2, 최악 %3, 임계값 %4)"), values);
        else if (Attribute_Failed(row))
            Add(verdict, Health_Level::Caution, row.ID, "",
                DPROBE_TRANSLATE_NOOP("Health_Verdict", "%1: 현재값이 임계값 이하입니다 (현재 %2, 최악 %3, 임계값 %4)"), values);
        else if (Attribute_Failed_In_Past(row))
            Add(verdict, Health_Level::Caution, row.ID, "",
                DPROBE_TRANSLATE_NOOP("Health_Verdict", "%1: 과거에 임계값 이하로 떨어진 적이 있습니다 (현재 %2, 최악 %3, 임계값 %4)"), values);
        // Checked independently of the threshold tests, so one row can add two reasons.
        if (Counts_Bad_Sectors(row.ID) && Sector_Count_Of(row) > 0)
            Add(verdict, Health_Level::Caution, row.ID, "", DPROBE_TRANSLATE_NOOP("Health_Verdict", "%1: %2개 섹터"),
                {Attribute_Title(row), std::to_string(Sector_Count_Of(row))});
    }
    Sort_Worst_First(verdict);
    return verdict;
}

Health_Verdict Assess_Health(const Nvme_Health_Log& log) {
    Health_Verdict verdict;
    // Any nonzero critical warning sets the status to Failed, including bits the table below does
    // not list.
    verdict.smart_status = log.critical_warning == 0 ? Smart_Status::Passed : Smart_Status::Failed;
    const struct {
        Nvme_Critical_Warning bit;
        Health_Level level;
        const char* wording;
    } warnings[] = {
        {NVME_WARNING_SPARE, Health_Level::Bad, DPROBE_TRANSLATE_NOOP("Health_Verdict", "치명적 경고 (비트 값 %1): 예비 공간이 임계값 아래로 줄었습니다")},
        {NVME_WARNING_TEMPERATURE, Health_Level::Caution, DPROBE_TRANSLATE_NOOP("Health_Verdict", "치명적 경고 (비트 값 %1): 온도가 허용 범위를 벗어났습니다")},
        {NVME_WARNING_RELIABILITY, Health_Level::Bad,
         DPROBE_TRANSLATE_NOOP("Health_Verdict", "치명적 경고 (비트 값 %1): 매체 또는 내부 오류로 신뢰성이 떨어졌습니다")},
        {NVME_WARNING_READ_ONLY, Health_Level::Bad, DPROBE_TRANSLATE_NOOP("Health_Verdict", "치명적 경고 (비트 값 %1): 읽기 전용 모드로 바뀌었습니다")},
        {NVME_WARNING_VOLATILE_BACKUP, Health_Level::Caution,
         DPROBE_TRANSLATE_NOOP("Health_Verdict", "치명적 경고 (비트 값 %1): 휘발성 메모리 백업 장치가 고장났습니다")},
        {NVME_WARNING_PERSISTENT_MEMORY, Health_Level::Caution,
         DPROBE_TRANSLATE_NOOP("Health_Verdict", "치명적 경고 (비트 값 %1): 영구 메모리 영역이 읽기 전용이 되었거나 신뢰할 수 없습니다")},
    };
    // Each listed bit that is set adds its own reason, with the bit's value as %1.
    for (const auto& warning : warnings)
        if (log.critical_warning & warning.bit)
            Add(verdict, warning.level, 0, "critical_warning", warning.wording, {std::to_string(warning.bit)});
    // The check is strictly below, so spare equal to its threshold passes.
    if (log.available_spare < log.available_spare_threshold)
        Add(verdict, Health_Level::Bad, 0, "available_spare",
            DPROBE_TRANSLATE_NOOP("Health_Verdict", "사용 가능한 예비 공간 %1%가 임계값 %2% 아래입니다"),
            {std::to_string(log.available_spare), std::to_string(log.available_spare_threshold)});
    // A value of 90 raises a caution and 89 does not; values past 100 also count.
    if (log.percentage_used >= WORN_OUT_PERCENT)
        Add(verdict, Health_Level::Caution, 0, "percentage_used", DPROBE_TRANSLATE_NOOP("Health_Verdict", "수명 사용률 %1% (90% 이상)"),
            {std::to_string(log.percentage_used)});
    // Any nonzero 128-bit media error count is a caution, shown as a decimal string.
    if (log.media_errors != Uint128{})
        Add(verdict, Health_Level::Caution, 0, "media_errors", DPROBE_TRANSLATE_NOOP("Health_Verdict", "매체 및 데이터 무결성 오류 %1회"),
            {log.media_errors.Decimal()});
    Sort_Worst_First(verdict);
    return verdict;
}

const char* Health_Level_Key(Health_Level level) {
    switch (level) {
    case Health_Level::Good: return "good";
    case Health_Level::Caution: return "caution";
    case Health_Level::Bad: return "bad";
    }
    // Fallback for a value outside the enum.
    return "good";
}

const char* Health_Level_Korean(Health_Level level) {
    switch (level) {
    case Health_Level::Good: return DPROBE_TRANSLATE_NOOP("Health_Verdict", "정상");
    case Health_Level::Caution: return DPROBE_TRANSLATE_NOOP("Health_Verdict", "주의");
    case Health_Level::Bad: return DPROBE_TRANSLATE_NOOP("Health_Verdict", "위험");
    }
    return "";
}

std::string Health_Level_Text(Health_Level level) {
    return Ui_Text(CONTEXT, Health_Level_Korean(level));
}

std::string Smart_Status_Text(Smart_Status status) {
    switch (status) {
    case Smart_Status::Passed: return Ui_Text(CONTEXT, DPROBE_TRANSLATE_NOOP("Health_Verdict", "통과"));
    case Smart_Status::Failed: return Ui_Text(CONTEXT, DPROBE_TRANSLATE_NOOP("Health_Verdict", "실패"));
    case Smart_Status::Unknown: break;
    }
    return Ui_Text(CONTEXT, DPROBE_TRANSLATE_NOOP("Health_Verdict", "알 수 없음"));
}

std::string Health_Reason_Text(const Health_Reason& reason) {
    return Fill_Text(Ui_Text(CONTEXT, reason.wording), reason.values);
}

std::string Basis_Note_Text(const Health_Verdict& verdict) {
    // An empty note stays empty instead of being looked up for translation.
    return verdict.basis_note.empty() ? std::string() : Ui_Text(CONTEXT, verdict.basis_note.c_str());
}

const char* Smart_Status_Key(Smart_Status status) {
    switch (status) {
    case Smart_Status::Passed: return "passed";
    case Smart_Status::Failed: return "failed";
    case Smart_Status::Unknown: return "unknown";
    }
    return "unknown";
}

} // namespace dprobe
