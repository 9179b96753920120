// What keeps an erase away from drives it must not touch.
#pragma once

#include "disk_record.h"
#include "volume_information.h"

#include <string>
#include <vector>

namespace dprobe {

// The running system rests on the disk: on one of its volumes, or on the disk itself
// (a file system without a partition table), followed through device mapper, LVM and RAID.
bool Is_System_Disk(const DiskStrcture& disk, const std::vector<PartitionInfo>& partitions,
                    Volume_Information_Source& volumes);

// What an operator types to confirm an erase on the command line: the serial number, or the
// model when the drive has no serial (empty, or "None" when it answered no IDENTIFY).
std::string Erase_Confirmation_Text(const DiskStrcture& disk);

} // namespace dprobe
