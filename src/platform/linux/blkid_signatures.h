// Partition tables and other signatures on a drive or image, as libblkid finds them.
#pragma once

#include "drive_device.h"

#include <string>

namespace dprobe {

Device_Result<Disk_Signatures> Probe_Signatures_With_Blkid(const std::string& path);

} // namespace dprobe
