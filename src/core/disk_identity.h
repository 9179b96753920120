// What identifies the disk behind a path, so that work on a chosen drive reaches that disk
// and not another that has since taken its name (a swapped disk, a renumbered drive, a
// loop device attached to another image).
#pragma once

#include "ata_commands.h"
#include "drive_device.h"

#include <cstdint>
#include <string>

namespace dprobe {

struct Disk_Identity {
    std::string instance;  // the backend's Disk_Instance; empty when it has none
    std::string model;     // from IDENTIFY; both empty when the drive answered none
    std::string serial;
    std::uint64_t size_bytes = 0;
};

// The identity from what a probe of the drive already read; `identify` in drive order, or
// null when the drive answered no plausible IDENTIFY.
Disk_Identity Make_Disk_Identity(Drive_Device& device, std::uint64_t size_bytes, const Ata_Block* identify);

// Asks the drive behind an open handle afresh: size, IDENTIFY, instance.
Disk_Identity Read_Disk_Identity(Drive_Device& device);

bool Same_Disk(const Disk_Identity& chosen, const Disk_Identity& now);

} // namespace dprobe
