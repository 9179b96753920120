// Probes one drive into a DiskStrcture: geometry, bus, IDENTIFY and the texts taken from it.
#pragma once

#include "drives/disk_record.h"
#include "device/drive_device.h"

#include <string>

namespace dprobe {

// Drive number n of the system's drive list; a number with no drive gives Opened 0.
DiskStrcture Query_Disk(Drive_System& system, int drive_number);
// A drive named by path (device node or image file), recorded under drive_number.
DiskStrcture Query_Disk(Drive_System& system, const std::string& path, int drive_number);

} // namespace dprobe
