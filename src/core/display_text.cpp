/*
 * Makes text fit to show by putting U+FFFD in place of control characters and passing every other
 * byte through unchanged.
 */
#include "display_text.h"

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
            // Bytes C2 80 to C2 9F are the UTF-8 form of the C1 controls; both bytes become one
            // replacement, so A, C2 85, B gives A, U+FFFD, B.
            shown += REPLACEMENT;
            ++i;
        } else {
            shown += static_cast<char>(byte);
        }
    }
    return shown;
}

} // namespace dprobe
