// Reading a drive back after a full erase: every sector must read, and read as zeros.
#pragma once

#include "drive_device.h"

#include <atomic>
#include <cstdint>
#include <functional>

namespace dprobe {

struct Erase_Verification {
    std::uint64_t sectors_checked = 0;
    std::uint64_t sectors_nonzero = 0;
    std::uint64_t sectors_unreadable = 0;
    bool completed = false;  // every sector was checked (no stop, the drive opened)

    bool Clean() const { return completed && sectors_nonzero == 0 && sectors_unreadable == 0; }
};

// Reads sectors 0 .. total_sectors-1 in 64 KiB blocks; `progress` gets the sectors checked.
Erase_Verification Verify_Zeroed(Drive_System& drives, const std::string& path, std::uint64_t total_sectors,
                                 const std::atomic<bool>& stop,
                                 const std::function<void(std::uint64_t sectors_checked)>& progress);

} // namespace dprobe
