// Takes the identity of the disk behind an open handle, for the checks that work reaches the
// disk that was chosen.
#pragma once

#include "device/drive_device.h"
#include "device/nvme_commands.h"
#include "drives/disk_identity.h"

#include <cstdint>
#include <optional>
#include <string>

namespace dprobe {

// The identity from what a probe of the drive already read: the model and serial the drive
// gave, empty when it gave none.
Disk_Identity Make_Disk_Identity(Drive_Device& device, std::uint64_t size_bytes, std::string model, std::string serial);

// Asks the drive behind an open handle afresh: size, IDENTIFY (Identify Controller for an
// NVMe drive), instance.
Disk_Identity Read_Disk_Identity(Drive_Device& device);

// Identify Controller of a drive on the NVMe bus; nothing for other drives or when it does
// not answer. Both the probe and the re-check name an NVMe drive through it.
std::optional<Nvme_Identify_Data> Nvme_Controller_Of(Drive_Device& device);

} // namespace dprobe
