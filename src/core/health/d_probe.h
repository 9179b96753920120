// Reads a drive's SMART attribute rows through the ATA pass-through of its device, and
// with them all the drive says about its health (an NVMe drive's health log included).
#pragma once

#include "drives/disk_identity.h"
#include "device/drive_device.h"
#include "health/drive_health.h"
#include "ata/smart_attributes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dprobe {

class D_PROBE {
public:
    explicit D_PROBE(Drive_System& system) : system_(system) {}

    // Drive number as the drive list numbers it.
    bool Read_SMART(std::int32_t drive_number);
    // A drive named by its path (a device node or an image file).
    bool Read_SMART(const std::string& path);
    // The drive at PATH, only while it is still the disk CHOSEN (checked on the handle that reads).
    bool Read_SMART(const std::string& path, const Disk_Identity& chosen);

    std::uint32_t Last_Error = 0;      // errno of the latest failed open or command, else 0
    std::uint32_t Bytes_Returned = 0;  // data bytes of the latest command
    std::vector<SMART_Info_D> SMART_List;

    // The blocks of the latest successful read, as the drive sent them (for dumps).
    std::optional<Ata_Block> Smart_Data;
    std::optional<Ata_Block> Smart_Thresholds;
    // Everything the latest successful read found, the verdict included.
    Drive_Health Health;
    // Why the latest read found no health; empty after a successful read.
    std::string Failure;

private:
    bool Read_From(Drive_Device& device);
    bool Fail(const Device_Error& error);

    Drive_System& system_;
};

} // namespace dprobe
