// Little-endian fields of the structures drives send (NVMe pages, ATA logs).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace dprobe {

// BYTES bytes (at most 8) from OFFSET, least significant first; the caller keeps them in range.
inline std::uint64_t Little_Endian(std::span<const std::uint8_t> data, std::size_t offset, std::size_t bytes) {
    std::uint64_t value = 0;
    for (std::size_t i = bytes; i-- > 0;)
        value = value << 8 | data[offset + i];
    return value;
}

// An ASCII field padded with blanks or zeros: trimmed, control characters left out,
// bytes above 7Fh read as Latin-1 so the text stays valid UTF-8.
std::string Ascii_Field(std::span<const std::uint8_t> data, std::size_t offset, std::size_t length);

} // namespace dprobe
