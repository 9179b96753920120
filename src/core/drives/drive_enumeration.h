// Finds the drives, merges the system's inventory into them and maps volumes to drives:
// the table every front end lists.
#pragma once

#include "drives/disk_record.h"
#include "device/drive_device.h"
#include "drives/drive_inventory.h"
#include "drives/volume_information.h"

#include <string>
#include <vector>

namespace dprobe {

struct Drive_Enumeration {
    std::vector<DiskStrcture> Disk_Table;      // every drive that opened, by increasing Drive_Number
    std::vector<PartitionInfo> Partition_List; // every volume of every listed drive, in drive order
};

Drive_Enumeration Enumerate_Drives(Drive_System& drives, Drive_Inventory& inventory,
                                   Volume_Information_Source& volumes);

// The volumes of one disk (its partitions, or the disk itself when it carries a file system
// without a partition table), each marked when it holds the running system.
std::vector<PartitionInfo> Drive_Volumes(Drive_System& drives, Volume_Information_Source& volumes,
                                         const DiskStrcture& disk);

// Inventory records with the disk's number give it their media type and, when the disk
// named itself nowhere (no IDENTIFY, no Identify Controller), their serial, model and firmware.
void Merge_Inventory(DiskStrcture& disk, const std::vector<DiskStrcture>& inventory);

// True when any volume of the disk holds the running system.
bool Holds_Operating_System(const DiskStrcture& disk, const std::vector<PartitionInfo>& partitions);

// "name name " of the volumes on the disk, each followed by a blank; empty when none.
std::string Partition_Text(const DiskStrcture& disk, const std::vector<PartitionInfo>& partitions);

// The four-line caption of the disk's button in the drive list.
std::string Disk_Button_Caption(const DiskStrcture& disk, const std::vector<PartitionInfo>& partitions);

// What both front ends say when no drive opens for want of rights, in the reader's language.
std::string Restart_As_Administrator_Text();

} // namespace dprobe
