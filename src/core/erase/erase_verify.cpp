#include "erase/erase_verify.h"

#include "device/aligned_buffer.h"
#include "erase/erase_map.h"

#include <algorithm>

namespace dprobe {

namespace {

constexpr std::uint64_t SECTOR = 512;

void List(std::vector<std::uint64_t>& list, std::uint64_t block) {
    if (list.size() < VERIFY_LISTED_BLOCKS)
        list.push_back(block);
}

// Counts the sectors of one 64 KiB block (or the tail) that are not zero; true when all are.
bool Check_Zeros(const std::uint8_t* data, std::uint64_t length, std::uint64_t block, Erase_Verification& result) {
    std::uint64_t nonzero = 0;
    for (std::uint64_t sector = 0; sector < length / SECTOR; ++sector) {
        const std::uint8_t* start = data + sector * SECTOR;
        if (std::any_of(start, start + SECTOR, [](std::uint8_t byte) { return byte != 0; }))
            ++nonzero;
    }
    if (nonzero == 0)
        return true;
    result.sectors_nonzero += nonzero;
    ++result.blocks_nonzero;
    List(result.nonzero_blocks, block);
    return false;
}

// A block that did not read, read again one logical sector at a time as the scan does: the
// sectors that do not read are counted and listed, and left as zeros in DATA for the check
// of the others. True when every sector read after all; a malformed read sets the failure.
bool Read_Sector_By_Sector(Block_Io& device, std::uint64_t offset, std::uint8_t* data, std::uint64_t length,
                           std::uint32_t sector_bytes, Erase_Verification& result) {
    bool all_read = true;
    for (std::uint64_t at = 0; at < length; at += sector_bytes) {
        const std::uint64_t piece = std::min<std::uint64_t>(sector_bytes, length - at);
        const Device_Status read = device.Read_At(offset + at, data + at, piece);
        if (read)
            continue;
        if (read.error().kind == Failure_Kind::Bad_Request) {
            result.failure = read.error().Describe();
            return false;
        }
        std::fill_n(data + at, piece, std::uint8_t{0});
        result.sectors_unreadable += piece / SECTOR;
        ++result.logical_sectors_unreadable;
        List(result.unreadable_sectors, (offset + at) / SECTOR);
        all_read = false;
    }
    return all_read;
}

} // namespace

Erase_Verification Verify_Zeroed(Block_Io& device, std::uint64_t total_bytes, std::uint64_t request_bytes,
                                 std::uint32_t sector_bytes, const std::atomic<bool>& stop,
                                 const std::function<void(const Verify_Step&)>& step) {
    Erase_Verification result;
    const Aligned_Buffer buffer = Zeroed_Aligned_Buffer(request_bytes);
    for (std::uint64_t offset = 0; offset < total_bytes; offset += request_bytes) {
        if (stop)
            return result;
        Verify_Step found;
        found.request_offset = offset;
        found.request_length = std::min(request_bytes, total_bytes - offset);
        const bool whole_request_read = device.Read_At(offset, buffer.get(), found.request_length).ok();
        for (std::uint64_t at = 0; at < found.request_length; at += ERASE_BLOCK_SIZE) {
            const std::uint64_t length = std::min(ERASE_BLOCK_SIZE, found.request_length - at);
            const std::uint64_t block = (offset + at) / ERASE_BLOCK_SIZE;
            std::uint8_t* data = buffer.get() + at;
            const Device_Status read = whole_request_read ? Device_Status(Done{}) : device.Read_At(offset + at, data, length);
            if (!read && read.error().kind == Failure_Kind::Bad_Request) {
                result.failure = read.error().Describe();
                return result;
            }
            const bool unreadable = !read && !Read_Sector_By_Sector(device, offset + at, data, length, sector_bytes, result);
            if (!result.failure.empty())
                return result;
            if (unreadable) {
                ++result.blocks_unreadable;
                List(result.unreadable_blocks, block);
            }
            // The sectors that did read must hold zeros too (those that did not are zeroed here).
            if (!Check_Zeros(data, length, block, result) || unreadable)
                found.failed_blocks.push_back(block);
        }
        result.sectors_checked += found.request_length / SECTOR;
        found.bytes_checked = offset + found.request_length;
        step(found);
    }
    result.completed = true;
    return result;
}

} // namespace dprobe
