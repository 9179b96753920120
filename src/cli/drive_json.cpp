/*
 * Turns drive records into the QJsonObject shapes printed by the verbs' --json output. Identity
 * fields come from the drive reports' field lists, SMART attributes from Attribute_Rows, and list
 * entries straight from the disk record and its partitions. Unsigned values go through
 * Json_Unsigned. An absent value in the attribute, SMART summary and list shapes becomes JSON null
 * rather than being left out, so those keys stay present.
 */
#include "drive_json.h"

#include "cli_output.h"
#include "field_output.h"
#include "health/attribute_rows.h"
#include "report/drive_report.h"

#include <QString>
#include <optional>
#include <string>

namespace dprobe {

namespace {

// An absent value becomes null, so the key still appears; e.g. no temperature reading gives
// "temperature": null.
QJsonValue Number_Or_Null(const std::optional<std::uint64_t>& value) {
    return value ? Json_Unsigned(*value) : QJsonValue(QJsonValue::Null);
}

QJsonValue Number(std::uint64_t value) { return Json_Unsigned(value); }

} // namespace

QJsonObject Identify_Json(const DiskStrcture& disk) { return Fields_Json(Build_Drive_Report(disk).fields); }

QJsonObject Decoded_Identify_Json(const Ata_Block& stored) { return Fields_Json(Build_Identify_Report(stored).fields); }

// Attribute_Rows decides the names, states and concern from the catalogue and the drive settings;
// this function only maps each row to keys.
QJsonObject Smart_Json(const std::vector<SMART_Info_D>& rows, const Drive_Settings& settings, const SMART_Catalogue& catalogue) {
    QJsonArray attributes;
    for (const Attribute_Row& row : Attribute_Rows(rows, catalogue, settings)) {
        attributes.append(QJsonObject{
            {"id", row.values.ID},
            {"name", QString::fromStdString(row.name)},
            {"current", Number(row.values.Current)},
            {"worst", Number(row.values.Worst)},
            {"threshold", row.values.Threshold_Known ? Number(row.values.Threshold) : QJsonValue(QJsonValue::Null)},
            {"raw", Number(row.values.Raw_Data)},
            {"raw_string", QString::fromStdString(row.raw_text)},
            {"status", row.state == Attribute_State::Unknown  ? "Unknown"
                       : row.state == Attribute_State::Failed ? "Failed"
                                                              : "OK"},
            {"failed_in_past", row.state == Attribute_State::Failed_In_Past},
            {"when_failed", Attribute_State_Key(row.state)},
            {"type", Is_Pre_Failure(row.values) ? "pre-fail" : "old-age"},
            {"concern", Health_Level_Key(Row_Status(row))},
            {"name_source", row.named_by_database ? "drive_database" : "built_in"},
        });
    }
    // Temperature and power-on hours are read from the raw rows using the drive settings and are
    // null when no value comes back. An empty family also becomes null.
    return QJsonObject{
        {"attributes", attributes},
        {"temperature", Number_Or_Null(Temperature_Celsius(rows, settings))},
        {"power_on_hours", Number_Or_Null(Power_On_Hours(rows, settings))},
        {"power_on_unit", Power_On_Unit_Key(Power_On_Unit_Of(settings))},
        {"model_family", settings.family.empty() ? QJsonValue(QJsonValue::Null) : QJsonValue(QString::fromStdString(settings.family))},
    };
}

QJsonObject List_Entry_Json(const DiskStrcture& disk, const std::vector<Partition_Entry>& partitions, bool boot_medium) {
    QJsonArray partition_list;
    for (const Partition_Entry& partition : partitions) {
        partition_list.append(QJsonObject{
            {"name", QString::fromStdString(partition.name)},
            {"path", QString::fromStdString(partition.path)},
            {"start_sector", Number(partition.start_sector)},
            {"sectors", Number(partition.sector_count)},
        });
    }
    // Capacity_GB derives capacity_gb from total_sectors. Model and serial use the shown forms
    // rather than the raw disk fields.
    return QJsonObject{
        {"number", disk.Drive_Number},
        {"path", QString::fromStdString(disk.Device_Path)},
        {"kind", Drive_Kind_Name(Disk_Kind(disk))},
        {"model", QString::fromStdString(Shown_Model(disk))},
        {"serial", QString::fromStdString(Shown_Serial(disk))},
        {"firmware", QString::fromStdString(disk.Firmware)},
        {"bus_type", QString::fromStdString(disk.Bus_Type)},
        {"media_type", QString::fromStdString(disk.Media_Type)},
        {"rotation_rate", Number(Rotation_Rpm(disk))},
        {"total_sectors", Number(disk.Total_Sector)},
        {"capacity_gb", Number(Capacity_GB(disk.Total_Sector))},
        {"partitions", partition_list},
        {"boot_medium", boot_medium},
    };
}

} // namespace dprobe
