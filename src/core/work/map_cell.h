// One cell of a drive map (the scan's and the erase's): where it is and its colour.
#pragma once

#include <cstdint>

namespace dprobe {

// Map colours as 0x00BBGGRR.
constexpr std::uint32_t COLOUR_WHITE = 0xFFFFFF;

struct Map_Cell {
    int col = 0;
    int row = 0;
    std::uint32_t colour = COLOUR_WHITE;

    friend bool operator==(const Map_Cell&, const Map_Cell&) = default;
};

} // namespace dprobe
