// The record of one physical drive and the helpers that turn its numbers into text,
// so that every front end computes sizes and kinds the same way.
#pragma once

#include "device/ata_commands.h"
#include "device/device_result.h"
#include "drives/disk_identity.h"

#include <cstdint>
#include <optional>
#include <string>

namespace dprobe {

struct DiskStrcture {
    std::uint8_t Opened = 0;
    std::int32_t Drive_Number = 0;
    std::uint64_t Total_Sector = 0;  // size in bytes / 512, whatever the sector size
    std::uint32_t Tracks_Per_Cylinder = 0;
    std::uint32_t Sectors_Per_Track = 0;
    std::uint32_t Bytes_Per_Sector = 0;
    std::uint32_t Cylinders = 0;     // low 32 bits of the reported count, plus one
    std::string Serial_Number;       // empty when neither the drive nor the inventory named it
    std::string Model;
    std::string Firmware;
    std::string Bus_Type;
    std::string Media_Type;
    std::int32_t Rotation_Rate = 0;  // low byte of IDENTIFY word 217; 1 = solid state
    Ata_Block Identify_Data{};       // IDENTIFY with the two bytes of every word exchanged
    std::string Device_Path;         // the node that opens this drive, e.g. /dev/sda
    Disk_Identity Identity;          // the disk behind Device_Path when it was probed
    // Why the probe could not open the drive (Opened 0), and why the drive gave no IDENTIFY
    // (nor, on the NVMe bus, Identify Controller); empty when it did.
    std::optional<Device_Error> Open_Failure;
    std::optional<Device_Error> Identify_Failure;
};

// One volume on a drive (a drive letter on the original system; a partition here).
struct PartitionInfo {
    std::int32_t Disk_Number = -1;
    std::uint8_t OS_Drive = 0;   // 1 when it holds the running system
    std::string Drive_Letter;    // the volume's name (e.g. "sda1"); empty when it maps to no drive
    std::string Volume_Path;     // the node that opens the volume (e.g. "/dev/sda1")
};

// The model and serial as shown: "Removable Drive" and "None" for a drive that named itself
// nowhere and the inventory did not name either (the confirmation of its erase names it so).
std::string Shown_Model(const DiskStrcture& disk);
std::string Shown_Serial(const DiskStrcture& disk);

// The same disk at the same place in two listings (a disk that came back elsewhere, or
// another disk that took its place, is not).
bool Same_Listed_Disk(const DiskStrcture& a, const DiskStrcture& b);

enum class Drive_Kind { USB, SSD, HDD };

Drive_Kind Disk_Kind(const DiskStrcture& disk);
const char* Drive_Kind_Name(Drive_Kind kind);  // "USB", "SSD", "HDD"

// sectors x 512 / 10^9, truncated.
std::uint64_t Capacity_GB(std::uint64_t total_sectors);
// bytes / 10^9, truncated.
std::uint64_t Bytes_To_GB(std::uint64_t bytes);
// A size as people read it: "250 GB", and below one gigabyte "512 MB" rather than "0 GB"
// (decimal units, truncated).
std::string Size_Text(std::uint64_t bytes);
std::string Capacity_Text(std::uint64_t total_sectors);  // of sectors x 512

// Bus type name for a STORAGE_BUS_TYPE value; empty for values the table does not name.
std::string Bus_Type_Name(int bus_type_value);

} // namespace dprobe
