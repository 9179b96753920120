/*
 * Reads a drive back after an erase and counts the sectors that fail to read or hold any nonzero
 * byte. It opens the path read-only with direct I/O and walks it in 64 KiB blocks, checking each
 * 512-byte sector and reporting progress after every block. A failed open or a stop request
 * returns early with completed left false.
 */
#include "erase_verify.h"

#include "aligned_buffer.h"

#include <algorithm>

namespace dprobe {

namespace {

constexpr std::uint64_t VERIFY_BLOCK = 65536;

} // namespace

Erase_Verification Verify_Zeroed(Drive_System& drives, const std::string& path, std::uint64_t total_sectors,
                                 const std::atomic<bool>& stop,
                                 const std::function<void(std::uint64_t sectors_checked)>& progress) {
    Erase_Verification result;
    auto opened = drives.Open(path, Open_Mode{.write = false, .direct = true, .exclusive = false});
    if (!opened)
        return result;
    // Direct I/O needs an aligned buffer, and this one buffer is reused for every block.
    const Aligned_Buffer buffer = Zeroed_Aligned_Buffer(VERIFY_BLOCK);
    const std::uint64_t total_bytes = total_sectors * 512;
    for (std::uint64_t offset = 0; offset < total_bytes; offset += VERIFY_BLOCK) {
        if (stop)
            return result;
        // The last block may be short. For example, 1,000 sectors are 512,000 bytes, giving seven
        // full blocks and a 53,248-byte tail of 104 sectors.
        const std::uint64_t length = std::min(VERIFY_BLOCK, total_bytes - offset);
        const std::uint64_t sectors = length / 512;
        if (!opened.value()->Read_At(offset, buffer.get(), length)) {
            // A failed read counts the whole block as unreadable without inspecting its bytes.
            result.sectors_unreadable += sectors;
        } else {
            for (std::uint64_t sector = 0; sector < sectors; ++sector) {
                const std::uint8_t* start = buffer.get() + sector * 512;
                if (std::any_of(start, start + 512, [](std::uint8_t byte) { return byte != 0; }))
                    ++result.sectors_nonzero;
            }
        }
        result.sectors_checked += sectors;
        progress(result.sectors_checked);
    }
    result.completed = true;
    return result;
}

} // namespace dprobe
