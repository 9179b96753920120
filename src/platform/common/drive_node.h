// What may be opened as a drive: a block device (a loop device only while something is
// attached to it), a SCSI generic or NVMe character device, or a regular file outside the
// kernel's interface file systems (/proc, /sys and what is mounted inside /sys). A folder, a
// FIFO, /dev/null, /dev/zero or /proc/self/mem has no sectors: it is refused by name before
// it is opened, and the opened handle is checked again, so a path swapped in between is caught.
#pragma once

#include "device/device_result.h"

#include <filesystem>
#include <string>

namespace dprobe {

// Failure_Kind::Not_A_Drive (its `what` says what PATH is instead: "a FIFO") unless PATH, links followed, is a
// drive; a path that does not exist fails as stat(2) does. SYSFS_ROOT names a device node's kind.
Device_Status Check_Drive_Path(const std::string& path, const std::filesystem::path& sysfs_root = "/sys");

// The same for the opened handle FD of PATH.
Device_Status Check_Drive_Handle(int fd, const std::string& path, const std::filesystem::path& sysfs_root = "/sys");

} // namespace dprobe
