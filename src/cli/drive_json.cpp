#include "drive_json.h"

#include "cli_output.h"
#include "erase/erase_guard.h"
#include "feature_table.h"
#include "ata/identify_data.h"

#include <QString>
#include <optional>
#include <string>

namespace dprobe {

namespace {

QJsonValue Text_Or_Null(const std::optional<std::string>& text) {
    return text ? QJsonValue(QString::fromStdString(*text)) : QJsonValue(QJsonValue::Null);
}

QJsonValue Number_Or_Null(const std::optional<std::uint64_t>& value) {
    return value ? Json_Unsigned(*value) : QJsonValue(QJsonValue::Null);
}

QJsonValue Number(std::uint64_t value) { return Json_Unsigned(value); }

// The rate in rpm as the drive reports it (the record keeps only its low byte, enough to
// tell solid state); 1 for solid state known otherwise, 0 when nothing says.
int Rotation_Rpm(const DiskStrcture& disk) {
    return disk.Identify_Data != Ata_Block{} ? Identify_Nominal_Rotation(disk.Identify_Data) : disk.Rotation_Rate;
}

// What the stored IDENTIFY block says, shared by queried drives and captured blocks.
QJsonObject Identify_Decoding(const Ata_Block& stored) {
    QJsonObject features;
    const Identify_Features decoded = Decode_Features(stored);
    for (const Feature_Row& row : FEATURE_TABLE)
        features[row.json_key] = decoded.*row.flag;
    QJsonObject json;
    json["features"] = features;
    json["udma"] = Text_Or_Null(Udma_Mode_Text(stored));
    json["interface"] = Text_Or_Null(Interface_Text(stored));
    json["ata_level"] = Text_Or_Null(Ata_Level_Text(stored));
    json["identify_checksum"] = Identify_Checksum_Name(Check_Identify_Checksum(stored));
    return json;
}

} // namespace

QJsonObject Identify_Json(const DiskStrcture& disk) {
    QJsonObject json = Identify_Decoding(disk.Identify_Data);
    json["path"] = QString::fromStdString(disk.Device_Path);
    json["model"] = QString::fromStdString(disk.Model);
    json["serial"] = QString::fromStdString(disk.Serial_Number);
    json["firmware"] = QString::fromStdString(disk.Firmware);
    json["total_sectors"] = Number(disk.Total_Sector);
    json["capacity_gb"] = Number(Capacity_GB(disk.Total_Sector));
    json["bus_type"] = QString::fromStdString(disk.Bus_Type);
    json["rotation_rate"] = Rotation_Rpm(disk);
    json["kind"] = Drive_Kind_Name(Disk_Kind(disk));
    json["media_type"] = QString::fromStdString(disk.Media_Type);
    json["erase_confirmation"] = QString::fromStdString(Erase_Confirmation_Text(disk));
    json["geometry"] = QJsonObject{
        {"cylinders", Number(disk.Cylinders)},
        {"tracks_per_cylinder", Number(disk.Tracks_Per_Cylinder)},
        {"sectors_per_track", Number(disk.Sectors_Per_Track)},
        {"bytes_per_sector", Number(disk.Bytes_Per_Sector)},
    };
    return json;
}

QJsonObject Decoded_Identify_Json(const Ata_Block& stored) {
    DiskStrcture decoded;
    decoded.Rotation_Rate = Identify_Rotation_Rate(stored);
    const std::uint64_t sectors = Identify_Total_Sectors(stored);

    QJsonObject json = Identify_Decoding(stored);
    json["path"] = QJsonValue::Null;
    json["model"] = QString::fromStdString(Identify_Model(stored));
    json["serial"] = QString::fromStdString(Identify_Serial(stored));
    json["firmware"] = QString::fromStdString(Identify_Firmware(stored));
    json["total_sectors"] = Number(sectors);
    json["capacity_gb"] = Number(Capacity_GB(sectors));
    json["bus_type"] = QJsonValue::Null;
    json["rotation_rate"] = Identify_Nominal_Rotation(stored);
    json["kind"] = Drive_Kind_Name(Disk_Kind(decoded));
    json["media_type"] = QJsonValue::Null;
    json["geometry"] = QJsonValue::Null;
    return json;
}

QJsonObject Smart_Json(const std::vector<SMART_Info_D>& rows, const SMART_Catalogue& catalogue) {
    QJsonArray attributes;
    for (const SMART_Info_D& row : rows) {
        attributes.append(QJsonObject{
            {"id", row.ID},
            {"name", QString::fromStdString(catalogue.Name_Of(row.ID))},
            {"current", Number(row.Current)},
            {"worst", Number(row.Worst)},
            {"threshold", Number(row.Threshold)},
            {"raw", Number(row.Raw_Data)},
            {"status", Attribute_Failed(row) ? "Failed" : "OK"},
            {"failed_in_past", Attribute_Failed_In_Past(row)},
        });
    }
    return QJsonObject{
        {"attributes", attributes},
        {"temperature", Number_Or_Null(Temperature_Celsius(rows))},
        {"power_on_hours", Number_Or_Null(Power_On_Hours(rows))},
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
    return QJsonObject{
        {"number", disk.Drive_Number},
        {"path", QString::fromStdString(disk.Device_Path)},
        {"kind", Drive_Kind_Name(Disk_Kind(disk))},
        {"model", QString::fromStdString(disk.Model)},
        {"serial", QString::fromStdString(disk.Serial_Number)},
        {"firmware", QString::fromStdString(disk.Firmware)},
        {"bus_type", QString::fromStdString(disk.Bus_Type)},
        {"media_type", QString::fromStdString(disk.Media_Type)},
        {"rotation_rate", Rotation_Rpm(disk)},
        {"total_sectors", Number(disk.Total_Sector)},
        {"capacity_gb", Number(Capacity_GB(disk.Total_Sector))},
        {"partitions", partition_list},
        {"boot_medium", boot_medium},
    };
}

} // namespace dprobe
