// The drives of a running Linux system, listed from sysfs and opened through /dev.
#pragma once

#include "device/drive_device.h"

#include <filesystem>
#include <string>
#include <vector>

namespace dprobe {

struct Linux_Drive_System_Options {
    std::filesystem::path sysfs_root = "/sys";
    std::filesystem::path dev_root = "/dev";
    // List attached loop devices after the disks (tests, scanning an image).
    bool include_loop = false;
};

class Linux_Drive_System : public Drive_System {
public:
    explicit Linux_Drive_System(Linux_Drive_System_Options options = {});

    // Whole disks of SYSFS/block that hang from a device (sd, nvme, vd, xvd, hd, mmcblk, ...)
    // in Block_Name_Less order, numbered from 0. Left out: optical drives (sr), floppies
    // (fd), eMMC boot areas (mmcblkNbootM), hidden disks and everything without a device
    // link (ram, zram, dm, md, nbd). A card reader without a card is listed: size 0.
    // Loop devices with a backing file (size > 0) follow when include_loop is set.
    std::vector<Drive_Entry> Enumerate() override;
    // Any path: listed or not, a device node or a regular file.
    Device_Result<std::unique_ptr<Drive_Device>> Open(const std::string& path, Open_Mode mode) override;
    // The partitions sysfs lists for the disk at PATH (symbolic links such as
    // /dev/disk/by-id/... are followed).
    std::vector<Partition_Entry> Partitions(const std::string& path) override;

private:
    Linux_Drive_System_Options options_;
};

} // namespace dprobe
