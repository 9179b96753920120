/*
 * Turns a drive record into the text that is shown: model and serial with placeholders, the drive
 * kind, decimal sizes and bus type names.
 */
#include "drives/disk_record.h"

#include <array>

namespace dprobe {

// A drive that answered IDENTIFY with blank fields shows them blank: that is its answer.
std::string Shown_Model(const DiskStrcture& disk) {
    // The placeholder needs both a failed IDENTIFY and a model still empty after the inventory was
    // merged.
    return disk.Identify_Failure && disk.Model.empty() ? "Removable Drive" : disk.Model;
}

std::string Shown_Serial(const DiskStrcture& disk) {
    return disk.Identify_Failure && disk.Serial_Number.empty() ? "None" : disk.Serial_Number;
}

bool Same_Listed_Disk(const DiskStrcture& a, const DiskStrcture& b) {
    return a.Device_Path == b.Device_Path && Same_Disk(a.Identity, b.Identity);
}

Drive_Kind Disk_Kind(const DiskStrcture& disk) {
    // The bus check comes first, so a solid-state drive on USB counts as USB.
    if (disk.Bus_Type == "USB Drive")
        return Drive_Kind::USB;
    if (disk.Rotation_Rate == 1)
        return Drive_Kind::SSD;
    return Drive_Kind::HDD;
}

const char* Drive_Kind_Name(Drive_Kind kind) {
    switch (kind) {
    case Drive_Kind::USB: return "USB";
    case Drive_Kind::SSD: return "SSD";
    case Drive_Kind::HDD: return "HDD";
    }
    // Reached only for a value outside the three enumerators.
    return "HDD";
}

std::uint64_t Capacity_GB(std::uint64_t total_sectors) {
    // For example 488397168 sectors are 250059350016 bytes, which gives 250.
    return Bytes_To_GB(total_sectors * 512);
}

std::uint64_t Bytes_To_GB(std::uint64_t bytes) {
    return bytes / 1000000000ULL;
}

std::string Size_Text(std::uint64_t bytes) {
    if (Bytes_To_GB(bytes) > 0)
        return std::to_string(Bytes_To_GB(bytes)) + " GB";
    return std::to_string(bytes / 1000000ULL) + " MB";
}

std::string Capacity_Text(std::uint64_t total_sectors) {
    return Size_Text(total_sectors * 512);
}

std::string Bus_Type_Name(int bus_type_value) {
    static constexpr std::array<const char*, 18> names{
        "Unknown Drive", "SCSI Drive", "ATApi Drive", "ATA Drive", "1394 Drive", "SSA Drive",
        "Fiber Drive", "USB Drive", "RAID Drive", "iSCSI Drive", "SAS Drive", "SATA Drive",
        "SD Drive", "MMC Drive", "Virtual Drive", "FileBackedVirtual Drive", "MAX Drive",
        "NVMe Drive"};
    // The table is indexed by value from 0 to 17; negative or larger values give an empty name.
    if (bus_type_value < 0 || bus_type_value >= static_cast<int>(names.size()))
        return "";
    return names[bus_type_value];
}

} // namespace dprobe
