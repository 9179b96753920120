/*
 * Builds the JSON certificate of an erase from an Erase_Record: drive identity, method and
 * technique, start and end times, block counts, the optional read-back verification, the SMART
 * counters before and after, and the sanitization standard the outcome earned. Optional parts
 * become null instead of missing keys, and 64-bit counts are written as qint64. The erase
 * command's --json output also uses Verification_Json on its own.
 */
#include "erase_certificate.h"

#include "erase/sanitization.h"
#include "text/time_format.h"

#include <QJsonArray>

namespace dprobe {

namespace {

// Each block number is cast to qint64 so that QJsonArray stores it as a JSON number.
QJsonArray Block_List(const std::vector<std::uint64_t>& blocks) {
    QJsonArray list;
    for (std::uint64_t block : blocks)
        list.append(static_cast<qint64>(block));
    return list;
}

QJsonValue Counter(const std::optional<std::uint64_t>& value) {
    return value ? QJsonValue(static_cast<qint64>(*value)) : QJsonValue(QJsonValue::Null);
}

// With no counters at all, the whole object is null. Otherwise each absent counter is null on its
// own.
QJsonValue Counters_Json(const std::optional<Key_Smart_Counters>& counters) {
    if (!counters)
        return QJsonValue::Null;
    return QJsonObject{
        {"reallocated_sectors", Counter(counters->reallocated)},
        {"pending_sectors", Counter(counters->pending)},
        {"offline_uncorrectable", Counter(counters->uncorrectable)},
        {"media_errors", Counter(counters->media_errors)},
        {"verdict", counters->verdict ? QJsonValue(Health_Level_Key(*counters->verdict)) : QJsonValue(QJsonValue::Null)},
    };
}

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

// Lists every entry of SANITIZATION_STANDARDS whatever the erase earned; the one that applies is
// in "standard".
QJsonArray Standards_Json() {
    QJsonArray standards;
    for (const Sanitization_Standard& standard : SANITIZATION_STANDARDS)
        standards.append(QJsonObject{{"name", standard.name}, {"date", standard.date}});
    return standards;
}

} // namespace

// completed is false when the read-back stopped early, and the counts then cover only the sectors
// checked so far.
QJsonObject Verification_Json(const Erase_Verification& verification) {
    return QJsonObject{
        {"completed", verification.completed},
        {"sectors_checked", static_cast<qint64>(verification.sectors_checked)},
        {"sectors_nonzero", static_cast<qint64>(verification.sectors_nonzero)},
        {"sectors_unreadable", static_cast<qint64>(verification.sectors_unreadable)},
        {"blocks_nonzero", static_cast<qint64>(verification.blocks_nonzero)},
        {"blocks_unreadable", static_cast<qint64>(verification.blocks_unreadable)},
        {"nonzero_blocks", Block_List(verification.nonzero_blocks)},
        {"unreadable_blocks", Block_List(verification.unreadable_blocks)},
        {"unreadable_sectors", Block_List(verification.unreadable_sectors)},
    };
}

QJsonObject Erase_Certificate(const Erase_Record& record) {
    const DiskStrcture& disk = record.disk;
    const Erase_Outcome& outcome = record.outcome;
    // Earned_Sanitization is empty when the outcome meets no standard. That makes standard and
    // sanitization null and meets_standard false.
    const std::optional<Sanitization> earned = Earned_Sanitization(outcome);
    const Erase_Result result = Result_Of(outcome);
    // size_bytes counts 512 bytes per sector, e.g. 1,000,000 sectors give 512,000,000 bytes. Times
    // are in days, so duration multiplies their difference by 86400, e.g. 0.25 days give 21600
    // seconds. method checks purge before quick, and full is what remains.
    return QJsonObject{
        {"drive", QJsonObject{
                      {"model", Text(Shown_Model(disk))},
                      {"serial", Text(Shown_Serial(disk))},
                      {"firmware", Text(disk.Firmware)},
                      {"size_sectors", static_cast<qint64>(disk.Total_Sector)},
                      {"size_bytes", static_cast<qint64>(disk.Total_Sector * 512)},
                      {"bus", Text(disk.Bus_Type)},
                      {"path", Text(outcome.device_path)},
                  }},
        {"method", outcome.purge ? "purge" : outcome.quick ? "quick" : "full"},
        {"technique", Erase_Technique_Key(outcome)},
        {"written", Text(Erase_Written_Text(outcome))},
        {"start", Text(Iso_Date_Time_Text(outcome.start_time))},
        {"end", Text(Iso_Date_Time_Text(outcome.end_time))},
        {"duration_seconds", (outcome.end_time - outcome.start_time) * 86400.0},
        {"result", result == Erase_Result::Completed ? "completed" : result == Erase_Result::Stopped ? "stopped" : "failed"},
        {"failure", outcome.failure.empty() ? QJsonValue(QJsonValue::Null) : QJsonValue(Text(outcome.failure))},
        {"block_bytes", static_cast<qint64>(ERASE_BLOCK_SIZE)},
        {"blocks_written", static_cast<qint64>(outcome.blocks_written)},
        {"blocks_failed", static_cast<qint64>(outcome.blocks_failed)},
        {"verification", outcome.verification ? QJsonValue(Verification_Json(*outcome.verification))
                                               : QJsonValue(QJsonValue::Null)},
        {"smart", QJsonObject{{"before", Counters_Json(outcome.smart_before)}, {"after", Counters_Json(outcome.smart_after)}}},
        {"standard", earned ? QJsonValue(Text(Sanitization_Standard_Name(*earned))) : QJsonValue(QJsonValue::Null)},
        {"meets_standard", earned.has_value()},
        {"sanitization", earned ? QJsonValue(Sanitization_Key(*earned)) : QJsonValue(QJsonValue::Null)},
        {"standards", Standards_Json()},
        {"host", Text(record.host_name)},
        {"program", QJsonObject{{"name", "D-PROBE"}, {"version", Text(record.program_version)}}},
    };
}

} // namespace dprobe
