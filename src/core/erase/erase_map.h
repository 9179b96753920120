// The erase map: 160 x 64 cells, cell n standing for the n-th 1/10240 of the drive, and the
// 64 KiB block that everything the operator sees is counted in. The erase and its read-back
// paint the same cells.
#pragma once

#include <cstdint>

namespace dprobe {

constexpr int ERASE_MAP_COLUMNS = 160;
constexpr int ERASE_MAP_ROWS = 64;
constexpr int ERASE_MAP_CELLS = ERASE_MAP_COLUMNS * ERASE_MAP_ROWS;
constexpr std::uint64_t ERASE_BLOCK_SIZE = 65536;
constexpr std::uint32_t COLOUR_GOOD_WRITE = 0x00FF00;     // the slowest write per 64 KiB in the cell under 300 ms
constexpr std::uint32_t COLOUR_SLOW_WRITE = 0x0000FF;     // 300 ms or more
constexpr std::uint32_t COLOUR_FAILED_WRITE = 0x000000;   // a 64 KiB block in the cell could not be written (or read back as zeros)
constexpr std::int64_t SLOW_WRITE_MS = 300;

struct Erase_Map_Layout {
    std::uint64_t total_bytes = 0;

    std::uint64_t Cell_Bytes() const { return total_bytes / ERASE_MAP_CELLS; }
    // The last cell also holds the few bytes that 10240 equal cells leave over.
    std::uint64_t Cell_End(int cell) const {
        return cell == ERASE_MAP_CELLS - 1 ? total_bytes : static_cast<std::uint64_t>(cell + 1) * Cell_Bytes();
    }
    // The cell that holds this byte of the drive.
    int Cell_Of(std::uint64_t byte) const {
        const std::uint64_t size = Cell_Bytes();
        if (size == 0)
            return ERASE_MAP_CELLS - 1;
        return byte / size >= ERASE_MAP_CELLS - 1 ? ERASE_MAP_CELLS - 1 : static_cast<int>(byte / size);
    }
};

} // namespace dprobe
