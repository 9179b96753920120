// What the system knows about one volume (partition): label, file system and space.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace dprobe {

struct Volume_Details {
    std::string label;              // empty when the volume has none
    std::string file_system;        // e.g. "ext4", "ntfs"
    std::uint64_t total_bytes = 0;  // of the file system when mounted; else 0 (the partition's size is in its table)
    std::uint64_t free_bytes = 0;   // free to the caller
    bool mounted = false;           // used and free space are known only for a mounted volume
};

class Volume_Information_Source {
public:
    virtual ~Volume_Information_Source() = default;

    // Empty when the volume cannot be read (no file system, no medium, gone).
    virtual std::optional<Volume_Details> Volume_Information(const std::string& volume_path) = 0;
    // True when the volume holds the running system, directly or through the layers
    // (device mapper, LVM, MD RAID) under the root file system.
    virtual bool Holds_Running_System(const std::string& volume_path) = 0;
    // True when the running system is a live system started from this whole disk (its USB
    // stick), whether the medium is still mounted or was copied to memory. A system installed
    // on a disk has no boot medium.
    virtual bool Is_Boot_Medium(const std::string& disk_path) {
        (void)disk_path;
        return false;
    }
};

} // namespace dprobe
