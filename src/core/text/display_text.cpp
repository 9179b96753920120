/*
 * Makes drive text displayable by swapping each control character for U+FFFD. Trim_Text cuts
 * blanks and controls from both ends.
 */
#include "text/display_text.h"

namespace dprobe {

namespace {

constexpr std::string_view REPLACEMENT = "\xEF\xBF\xBD";  // U+FFFD

} // namespace

std::string Displayable_Text(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x20 || byte == 0x7F) {
            shown += REPLACEMENT;
        } else if (byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) <= 0x9F &&
                   static_cast<unsigned char>(text[i + 1]) >= 0x80) {
            shown += REPLACEMENT;
            ++i;
        } else {
            shown += static_cast<char>(byte);
        }
    }
    return shown;
}

std::string Trim_Text(std::string_view text) {
    // The unsigned cast keeps bytes 0x80 and above, which are parts of UTF-8 characters, from
    // counting as blank.
    auto is_blank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    while (!text.empty() && is_blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && is_blank(text.back()))
        text.remove_suffix(1);
    return std::string(text);
}

} // namespace dprobe
