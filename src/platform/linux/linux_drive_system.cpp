/*
 * Lists whole disks from sysfs block entries, sorts disks and optional attached loop devices apart
 * and appends the loops, then numbers the list in that order. Open hands the path to the Linux
 * drive device with the configured sysfs root, and Partitions resolves symbolic links before
 * asking sysfs by the node's file name.
 */
#include "linux_drive_system.h"

#include "block_name_order.h"
#include "linux_drive_device.h"
#include "sysfs_block.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <system_error>

namespace dprobe {

namespace {

// Block devices with a device link that are no drive to diagnose.
constexpr std::array<std::string_view, 2> SKIPPED_DEVICE_FAMILIES{"sr", "fd"};

// "sr0" and "fd0" fail on their prefix; "mmcblk0boot1" fails the boot test while "mmcblk0" passes.
bool Is_Listed_Disk(const Sysfs_Block_Entry& entry) {
    if (!entry.has_device_link || entry.hidden)
        return false;
    for (std::string_view family : SKIPPED_DEVICE_FAMILIES)
        if (entry.name.starts_with(family))
            return false;
    // mmcblk0boot0/1: the eMMC's boot areas, separate disks of the same chip.
    return !(entry.name.starts_with("mmcblk") && entry.name.find("boot") != std::string::npos);
}

bool Is_Attached_Loop(const Sysfs_Block_Entry& entry) {
    return entry.name.starts_with("loop") && entry.size_sectors > 0;
}

} // namespace

Linux_Drive_System::Linux_Drive_System(Linux_Drive_System_Options options) : options_(std::move(options)) {}

std::vector<Drive_Entry> Linux_Drive_System::Enumerate() {
    std::vector<std::string> disks;
    std::vector<std::string> loops;
    for (const Sysfs_Block_Entry& entry : Sysfs_Block_Entries(options_.sysfs_root)) {
        if (Is_Listed_Disk(entry))
            disks.push_back(entry.name);
        else if (options_.include_loop && Is_Attached_Loop(entry))
            loops.push_back(entry.name);
    }
    // Two separate sorts keep every loop after every disk, whatever order Block_Name_Less gives
    // loop names.
    std::sort(disks.begin(), disks.end(), Block_Name_Less);
    std::sort(loops.begin(), loops.end(), Block_Name_Less);
    disks.insert(disks.end(), loops.begin(), loops.end());

    std::vector<Drive_Entry> drives;
    // The number is the position in the merged list: with sda, sdb and loop0, loop0 gets 2.
    for (const std::string& name : disks)
        drives.push_back({static_cast<int>(drives.size()), (options_.dev_root / name).string()});
    return drives;
}

Device_Result<std::unique_ptr<Drive_Device>> Linux_Drive_System::Open(const std::string& path, Open_Mode mode) {
    return Linux_Drive_Device::Open(path, mode, options_.sysfs_root);
}

std::vector<Partition_Entry> Linux_Drive_System::Partitions(const std::string& path) {
    std::error_code error;
    std::filesystem::path resolved = std::filesystem::canonical(path, error);
    // When canonical fails, the path as given still supplies the file name that sysfs is asked
    // about.
    if (error)
        resolved = path;
    return Sysfs_Partitions(options_.sysfs_root, options_.dev_root, resolved.filename().string());
}

} // namespace dprobe
