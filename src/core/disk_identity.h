// What identifies the disk behind a path, so that work on a chosen drive reaches that disk
// and not another that has since taken its name (a swapped disk, a renumbered drive, a
// loop device attached to another image).
#pragma once

#include "ata_commands.h"
#include "drive_device.h"

#include <cstdint>
#include <optional>
#include <string>

namespace dprobe {

struct Disk_Identity {
    std::string instance;  // the backend's Disk_Instance; empty when it has none
    std::string model;     // as the drive names itself (ATA IDENTIFY, NVMe Identify Controller);
    std::string serial;    // both empty when it answered neither
    std::uint64_t size_bytes = 0;
};

// The identity from what a probe of the drive already read: the model and serial the drive
// gave, empty when it gave none.
Disk_Identity Make_Disk_Identity(Drive_Device& device, std::uint64_t size_bytes, std::string model, std::string serial);

// Asks the drive behind an open handle afresh: size, IDENTIFY (Identify Controller for an
// NVMe drive), instance.
Disk_Identity Read_Disk_Identity(Drive_Device& device);

// Identify Controller of a drive on the NVMe bus; nothing for other drives or when it does
// not answer. Both the probe and the re-check name an NVMe drive through it.
std::optional<Nvme_Identify_Data> Nvme_Controller_Of(Drive_Device& device);

bool Same_Disk(const Disk_Identity& chosen, const Disk_Identity& now);

} // namespace dprobe
