// What the system has built on a block device or an image file: the things that make a
// drive "in use" although its exclusive open may succeed (a loop device over a disk claims
// nothing, nor does one over an image file).
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace dprobe {

struct Block_Users_Sources {
    std::filesystem::path sysfs_root = "/sys";
    std::filesystem::path dev_root = "/dev";
    std::filesystem::path mountinfo = "/proc/self/mountinfo";
    std::filesystem::path swaps = "/proc/swaps";
};

// For the block device DEVICE (a whole disk: its partitions too): mounts and swaps, holders
// (device mapper, MD, bcache), loop devices backed by it; and for a loop device, the users
// of what it is built on, itself left out. A few words each.
std::vector<std::string> Block_Device_Users(const Block_Users_Sources& sources, dev_t device);

// The device numbers of the block device DEVICE and, for a whole disk, of its partitions.
std::vector<dev_t> Device_And_Partition_Numbers(const Block_Users_Sources& sources, dev_t device);

// For an image file (the device and inode of the file): loop devices over it, swap on it.
std::vector<std::string> Image_File_Users(const Block_Users_Sources& sources, dev_t file_device, ino_t inode);

} // namespace dprobe
