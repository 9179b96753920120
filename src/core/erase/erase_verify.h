// Reading a drive back after a full erase: every sector must read, and read as zeros. Read
// in large requests; found faults are told by 64 KiB block, as the erase counts them, and the
// sectors that do not read by their numbers.
#pragma once

#include "device/drive_device.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace dprobe {

// How many block numbers each list keeps; the counts go on past it.
constexpr std::size_t VERIFY_LISTED_BLOCKS = 1000;

struct Erase_Verification {
    std::uint64_t sectors_checked = 0;
    std::uint64_t sectors_nonzero = 0;
    std::uint64_t sectors_unreadable = 0;  // 512-byte sectors in the logical sectors that do not read
    std::uint64_t blocks_nonzero = 0;     // 64 KiB blocks with a sector that is not zero
    std::uint64_t blocks_unreadable = 0;  // 64 KiB blocks that cannot be read
    std::vector<std::uint64_t> nonzero_blocks;     // their numbers (offset / 64 KiB), the first VERIFY_LISTED_BLOCKS
    std::vector<std::uint64_t> unreadable_blocks;
    // The logical sectors that do not read: how many, and the first 512-byte sector of each
    // (the first VERIFY_LISTED_BLOCKS).
    std::uint64_t logical_sectors_unreadable = 0;
    std::vector<std::uint64_t> unreadable_sectors;
    bool completed = false;  // every sector was checked (no stop)
    std::string failure;     // why the read-back ended early: a read the system refused as malformed

    bool Clean() const { return completed && sectors_nonzero == 0 && sectors_unreadable == 0; }
};

// What one request of the read-back found: the bytes checked so far, and the 64 KiB blocks of
// this request that failed (unreadable or not zero).
struct Verify_Step {
    std::uint64_t bytes_checked = 0;
    std::uint64_t request_offset = 0;
    std::uint64_t request_length = 0;
    std::vector<std::uint64_t> failed_blocks;
};

// Reads bytes 0 .. total_bytes-1 of an open drive in requests of `request_bytes` (a whole
// number of 64 KiB blocks); a request that fails is read again 64 KiB at a time, and a block
// that fails one logical sector (`sector_bytes`) at a time, so only the sectors that cannot be
// read count as unreadable. A read the system refuses as malformed says nothing of the
// medium: it ends the read-back with its reason. `step` follows every request.
Erase_Verification Verify_Zeroed(Block_Io& device, std::uint64_t total_bytes, std::uint64_t request_bytes,
                                 std::uint32_t sector_bytes, const std::atomic<bool>& stop,
                                 const std::function<void(const Verify_Step&)>& step);

} // namespace dprobe
