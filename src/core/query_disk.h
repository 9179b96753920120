// Probes one drive into a DiskStrcture: geometry, bus, IDENTIFY and the texts taken from it.
#pragma once

#include "disk_record.h"
#include "drive_device.h"

#include <string>

namespace dprobe {

// Drive number n of the system's drive list; a number with no drive gives Opened 0.
DiskStrcture Query_Disk(Drive_System& system, int drive_number);
// A drive named by path (device node or image file), recorded under drive_number.
DiskStrcture Query_Disk(Drive_System& system, const std::string& path, int drive_number);

// True when a drive answered IDENTIFY with something (drive order): not all zero. A wrong
// checksum is kept and shown marked (Check_Identify_Checksum), not taken for no answer.
bool Identify_Block_Answered(const Ata_Block& drive_order);

} // namespace dprobe
