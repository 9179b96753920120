// Partition tables and other signatures on a drive or image, as libblkid finds them.
#pragma once

#include "device/drive_device.h"

#include <string>
#include <vector>

namespace dprobe {

Device_Result<Disk_Signatures> Probe_Signatures_With_Blkid(const std::string& path);

// Erases, through the open read-write descriptor FD of PATH, every signature libblkid finds
// (file systems, RAID members, partition tables), as wipefs does; the names erased.
Device_Result<std::vector<std::string>> Wipe_Signatures_With_Blkid(int fd, const std::string& path);

} // namespace dprobe
