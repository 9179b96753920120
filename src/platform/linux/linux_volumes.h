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

// The lines of /proc/self/mountinfo (mount points unescaped).
std::vector<Mount_Entry> Parse_Mountinfo(const std::string& text);

// "major:minor" of every block device the root file system rests on: its own device and,
// through device-mapper, LVM and MD RAID, the partitions and disks beneath it.
std::set<std::string> Root_Backing_Devices(const std::filesystem::path& sysfs_root,
                                           const std::vector<Mount_Entry>& mounts);

class Linux_Volume_Information : public Volume_Information_Source {
public:
    explicit Linux_Volume_Information(std::filesystem::path sysfs_root = "/sys",
                                      std::filesystem::path mountinfo = "/proc/self/mountinfo")
        : sysfs_root_(std::move(sysfs_root)), mountinfo_(std::move(mountinfo)) {}

    std::optional<Volume_Details> Volume_Information(const std::string& volume_path) override;
    // For a partition: it backs the root file system. For a whole disk: it or any of its
    // partitions does.
    bool Holds_Running_System(const std::string& volume_path) override;

private:
    std::vector<Mount_Entry> Mounts() const;

    std::filesystem::path sysfs_root_;
    std::filesystem::path mountinfo_;
};

} // namespace dprobe
