// Volumes (partitions) of the running system: file system and label from libblkid, space
// from the mount point, and whether the root file system rests on them.
#pragma once

#include "drives/volume_information.h"

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace dprobe {

struct Mount_Entry {
    std::string device_number;  // "major:minor" of the mounted block device
    std::string mount_point;
    std::string source;         // e.g. "/dev/sda2"
};

// A path as /proc/self/mountinfo and /proc/swaps give it, every \ooo escape (blank, tab,
// new line, backslash) decoded.
std::string Unescape_Octal(const std::string& field);

// The lines of /proc/self/mountinfo (mount points unescaped).
std::vector<Mount_Entry> Parse_Mountinfo(const std::string& text);

// "major:minor" of every block device the root file system rests on: its own device and,
// through device-mapper, LVM and MD RAID, the partitions and disks beneath it.
std::set<std::string> Root_Backing_Devices(const std::filesystem::path& sysfs_root,
                                           const std::vector<Mount_Entry>& mounts);

// "major:minor" of the block devices a live system started from: the one mounted where
// live-boot keeps its medium, and the one whose file system UUID the kernel command line
// names (dprobe.medium=UUID, set by the live image), found through DEV_ROOT/disk/by-uuid.
// The second still tells the medium after it was copied to memory (toram) and unmounted.
std::set<std::string> Boot_Medium_Devices(const std::vector<Mount_Entry>& mounts, const std::string& kernel_command_line,
                                          const std::filesystem::path& dev_root);

class Linux_Volume_Information : public Volume_Information_Source {
public:
    explicit Linux_Volume_Information(std::filesystem::path sysfs_root = "/sys",
                                      std::filesystem::path mountinfo = "/proc/self/mountinfo",
                                      std::filesystem::path kernel_command_line = "/proc/cmdline",
                                      std::filesystem::path dev_root = "/dev")
        : sysfs_root_(std::move(sysfs_root)), mountinfo_(std::move(mountinfo)),
          kernel_command_line_(std::move(kernel_command_line)), dev_root_(std::move(dev_root)) {}

    std::optional<Volume_Details> Volume_Information(const std::string& volume_path) override;
    // For a partition: it backs the root file system. For a whole disk: it or any of its
    // partitions does.
    bool Holds_Running_System(const std::string& volume_path) override;
    // The disk or one of its partitions is among Boot_Medium_Devices.
    bool Is_Boot_Medium(const std::string& disk_path) override;

private:
    std::vector<Mount_Entry> Mounts() const;
    // VOLUME_PATH's device or, for a whole disk, one of its partitions is in DEVICES.
    bool Disk_Or_Partition_In(const std::string& volume_path, const std::set<std::string>& devices) const;

    std::filesystem::path sysfs_root_;
    std::filesystem::path mountinfo_;
    std::filesystem::path kernel_command_line_;
    std::filesystem::path dev_root_;
};

} // namespace dprobe
