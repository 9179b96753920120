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

} // namespace

Erase_Verification Verify_Zeroed(Block_Io& device, std::uint64_t total_bytes, std::uint64_t request_bytes,
                                 const std::atomic<bool>& stop, const std::function<void(const Verify_Step&)>& step) {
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
            if (!read) {
                result.sectors_unreadable += length / SECTOR;
                ++result.blocks_unreadable;
                List(result.unreadable_blocks, block);
                found.failed_blocks.push_back(block);
            } else if (!Check_Zeros(data, length, block, result)) {
                found.failed_blocks.push_back(block);
            }
        }
        result.sectors_checked += found.request_length / SECTOR;
        found.bytes_checked = offset + found.request_length;
        step(found);
    }
    result.completed = true;
    return result;
}

} // namespace dprobe
