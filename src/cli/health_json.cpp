/*
 * Builds the JSON of a drive's health on top of the SMART object from Smart_Json, adding the NVMe
 * health log, the verdict, the self-test log and the error log. The 128-bit NVMe counters go
 * through Counter: small values stay JSON numbers, and larger ones become decimal text rather than
 * losing digits. A missing self-test or error log is written as null rather than left out. The
 * NVMe keys appear only when the drive has an NVMe health log.
 */
#include "health_json.h"

#include "drive_json.h"

#include <QJsonArray>
#include <limits>

namespace dprobe {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// QJsonValue has no unsigned 64-bit constructor, so 64-bit fields go through qint64.
QJsonValue Number(std::uint64_t value) { return QJsonValue(static_cast<qint64>(value)); }

// A 128-bit counter as a JSON number while it fits a signed 64-bit integer, else as decimal text.
QJsonValue Counter(const Uint128& value) {
    // Both tests are needed: the high word must be zero and the low word at most 2^63−1. For
    // example, 2^63 fits in 64 bits but fails the second test, so it is written as the text
    // "9223372036854775808".
    if (value.Fits_64() && value.low <= static_cast<std::uint64_t>(std::numeric_limits<qint64>::max()))
        return Number(value.low);
    return Q(value.Decimal());
}

double As_Double(const Uint128& value) {
    // 18446744073709551616 is 2^64, so the high word counts units of 2^64. Past 2^53 the double
    // rounds, but it keeps the magnitude, which is what the byte totals need.
    return static_cast<double>(value.high) * 18446744073709551616.0 + static_cast<double>(value.low);
}

QJsonValue Celsius(std::uint16_t kelvin) {
    const auto celsius = Kelvin_To_Celsius(kelvin);
    // When Kelvin_To_Celsius gives no value, the key holds null, not a number.
    return celsius ? QJsonValue(*celsius) : QJsonValue(QJsonValue::Null);
}

QJsonObject Nvme_Health_Json(const Nvme_Health_Log& log) {
    QJsonArray sensors;  // up to the last reported sensor; unreported ones before it are null
    // The array ends at the last nonzero reading. Readings of 0, 318 and then only zeros give last
    // = 1 and an array of two entries, each passed through Celsius. All zeros give last = −1 and
    // an empty array.
    int last = -1;
    for (int i = 0; i < NVME_TEMPERATURE_SENSORS; ++i)
        if (log.sensor_kelvin[i] != 0)
            last = i;
    for (int i = 0; i <= last; ++i)
        sensors.append(Celsius(log.sensor_kelvin[i]));
    return QJsonObject{
        {"critical_warning", log.critical_warning},
        {"temperature", Celsius(log.temperature_kelvin)},
        {"available_spare", log.available_spare},
        {"available_spare_threshold", log.available_spare_threshold},
        {"percentage_used", log.percentage_used},
        {"data_units_read", Counter(log.data_units_read)},
        {"data_units_written", Counter(log.data_units_written)},
        {"data_units_read_bytes", As_Double(log.data_units_read) * NVME_DATA_UNIT_BYTES},
        {"data_units_written_bytes", As_Double(log.data_units_written) * NVME_DATA_UNIT_BYTES},
        {"host_reads", Counter(log.host_reads)},
        {"host_writes", Counter(log.host_writes)},
        {"controller_busy_time", Counter(log.controller_busy_time)},
        {"power_cycles", Counter(log.power_cycles)},
        {"power_on_hours", Counter(log.power_on_hours)},
        {"unsafe_shutdowns", Counter(log.unsafe_shutdowns)},
        {"media_errors", Counter(log.media_errors)},
        {"num_err_log_entries", Counter(log.error_log_entries)},
        {"warning_temp_time", Number(log.warning_temperature_minutes)},
        {"critical_comp_time", Number(log.critical_temperature_minutes)},
        {"temperature_sensors", sensors},
    };
}

QJsonValue Self_Tests_Json(const std::optional<std::vector<Self_Test_Entry>>& entries) {
    // No log read gives null, and a read log with no entries gives an empty array, so a program
    // can tell the two apart.
    if (!entries)
        return QJsonValue::Null;
    QJsonArray list;
    for (const Self_Test_Entry& entry : *entries) {
        list.append(QJsonObject{
            {"number", static_cast<int>(entry.number)},
            {"type", QString(Self_Test_Kind_Text(entry.kind)).toLower()},
            {"type_code", entry.type_code},
            {"status", entry.status_text},
            {"status_korean", entry.status_korean},
            {"status_code", entry.status_code},
            {"passed", entry.passed},
            {"in_progress", entry.in_progress},
            {"remaining_percent", static_cast<int>(entry.remaining_percent)},
            {"lifetime_hours", Number(entry.lifetime_hours)},
            {"first_error_lba", entry.first_error_lba ? Number(*entry.first_error_lba) : QJsonValue(QJsonValue::Null)},
        });
    }
    return list;
}

QJsonValue Error_Log_Json(const Drive_Health& health) {
    QJsonArray entries;
    // When both logs are present, only the ATA log is written.
    if (health.ata_errors) {
        for (const Ata_Error_Entry& entry : health.ata_errors->entries) {
            entries.append(QJsonObject{
                {"number", static_cast<int>(entry.number)},
                {"error", entry.error},
                {"status", entry.status},
                {"sector_count", entry.sector_count},
                {"lba", Number(entry.lba)},
                {"device", entry.device},
                {"command", entry.command},
                {"lifetime_hours", Number(entry.lifetime_hours)},
            });
        }
        // The count is the log's own count field, kept apart from the entries that are listed.
        return QJsonObject{{"count", static_cast<int>(health.ata_errors->count)}, {"entries", entries}};
    }
    if (health.nvme_errors) {
        for (const Nvme_Error_Entry& entry : *health.nvme_errors) {
            entries.append(QJsonObject{
                {"error_count", Number(entry.error_count)},
                {"submission_queue", entry.submission_queue},
                {"command_id", entry.command_id},
                {"status", entry.status},
                {"parameter_location", entry.parameter_location},
                {"lba", Number(entry.lba)},
                {"nsid", Number(entry.nsid)},
            });
        }
        // The count comes from the health log's error_log_entries, so this branch needs nvme_log
        // set whenever nvme_errors is.
        return QJsonObject{{"count", Counter(health.nvme_log->error_log_entries)}, {"entries", entries}};
    }
    return QJsonValue::Null;
}

} // namespace

QJsonObject Health_Verdict_Json(const Health_Verdict& verdict) {
    QJsonArray reasons;
    for (const Health_Reason& reason : verdict.reasons) {
        reasons.append(QJsonObject{
            {"level", Health_Level_Key(reason.level)},
            {"attribute", reason.attribute_id ? QJsonValue(reason.attribute_id) : QJsonValue(QJsonValue::Null)},
            {"field", reason.field.empty() ? QJsonValue(QJsonValue::Null) : QJsonValue(Q(reason.field))},
            {"text", Q(reason.text)},
        });
    }
    QJsonObject json{
        {"verdict", Health_Level_Key(verdict.level)},
        {"smart_status", Smart_Status_Key(verdict.smart_status)},
        {"reasons", reasons},
    };
    // The note key appears only when the verdict carries a basis note.
    if (!verdict.basis_note.empty())
        json["note"] = Q(verdict.basis_note);
    return json;
}

QJsonObject Drive_Health_Json(const Drive_Health& health, const SMART_Catalogue& catalogue) {
    // The order matters: for an NVMe drive, the temperature and power_on_hours set below replace
    // whatever Smart_Json put under those keys.
    QJsonObject json = Smart_Json(health.rows, health.settings, catalogue);
    if (health.nvme_log) {
        json["nvme_health"] = Nvme_Health_Json(*health.nvme_log);
        json["temperature"] = Celsius(health.nvme_log->temperature_kelvin);
        json["power_on_hours"] = Counter(health.nvme_log->power_on_hours);
    }
    // The health, self_tests and error_log keys are always present, and may hold null.
    json["health"] = Health_Verdict_Json(health.verdict);
    json["self_tests"] = Self_Tests_Json(health.self_tests);
    json["error_log"] = Error_Log_Json(health);
    return json;
}

} // namespace dprobe
