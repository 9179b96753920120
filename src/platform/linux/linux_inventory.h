// The system's inventory of the listed drives: the udev database where a udev daemon keeps
// one, otherwise what sysfs says of each device. Stands where the disk-drive inventory of
// the system management service stands on other systems.
#pragma once

#include "device/drive_device.h"
#include "drives/drive_inventory.h"

#include <filesystem>
#include <string>

namespace dprobe {

// Decodes udev's encoded texts ("WDC\x20WD2500AAJS"): \xHH becomes the byte HH.
std::string Decode_Udev_Text(const std::string& encoded);

class Linux_Inventory : public Drive_Inventory {
public:
    Linux_Inventory(Drive_System& drives, std::filesystem::path sysfs_root = "/sys")
        : drives_(drives), sysfs_root_(std::move(sysfs_root)) {}

    bool Query_WMI_Disks(std::vector<DiskStrcture>& list) override;

private:
    Drive_System& drives_;
    std::filesystem::path sysfs_root_;
};

} // namespace dprobe
