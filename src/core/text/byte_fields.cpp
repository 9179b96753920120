/*
 * Reads a fixed-width text field from drive data. It stops at the field's end, the data's end or
 * the first zero byte, and drops control bytes. Byte 0xE9 becomes 0xC3 0xA9.
 */
#include "text/byte_fields.h"

#include "text/display_text.h"

namespace dprobe {

std::string Ascii_Field(std::span<const std::uint8_t> data, std::size_t offset, std::size_t length) {
    std::string text;
    for (std::size_t i = offset; i < offset + length && i < data.size() && data[i] != 0; ++i) {
        const std::uint8_t byte = data[i];
        if (byte < 0x20 || byte == 0x7F)
            continue;
        if (byte < 0x80) {
            text += static_cast<char>(byte);
        } else {
            text += static_cast<char>(0xC0 | byte >> 6);
            text += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return Trim_Text(text);
}

} // namespace dprobe
