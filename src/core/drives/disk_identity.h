// What identifies the disk behind a path, so that work on a chosen drive reaches that disk
// and not another that has since taken its name (a swapped disk, a renumbered drive, a
// loop device attached to another image).
#pragma once

#include <cstdint>
#include <string>

namespace dprobe {

struct Disk_Identity {
    std::string instance;  // the backend's Disk_Instance; empty when it has none
    std::string model;     // as the drive names itself (ATA IDENTIFY, NVMe Identify Controller);
    std::string serial;    // both empty when it answered neither
    std::uint64_t size_bytes = 0;
};

bool Same_Disk(const Disk_Identity& chosen, const Disk_Identity& now);

} // namespace dprobe
