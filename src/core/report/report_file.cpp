/*
 * Helpers for report files. They convert UTF-8 text to UTF-16 code units, encode those as
 * little-endian bytes behind a byte-order mark, and build file names from a date-time stamp and a
 * model made safe for the file system.
 */
#include "report/report_file.h"

#include <cstdio>

namespace dprobe {

std::u16string Utf8_To_Utf16(const std::string& text) {
    std::u16string result;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        // Length comes from the lead byte: below 0x80 one byte, 110xxxxx two, 1110xxxx three,
        // 11110xxx four; a continuation or any other byte gives 0 and counts as invalid.
        const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        char32_t code = length == 1 ? lead : length == 2 ? (lead & 0x1F) : length == 3 ? (lead & 0x0F) : (lead & 0x07);
        bool valid = length != 0 && i + length <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            const unsigned char next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            code = code << 6 | (next & 0x3F);
        }
        // Only one byte is skipped on error, so the next byte is decoded afresh.
        if (!valid) {
            result += u'\uFFFD';
            ++i;
            continue;
        }
        // Code points above U+FFFF become a surrogate pair, e.g. U+1F600 gives 0xF600 after the
        // subtraction, then D83D and DE00.
        if (code >= 0x10000) {
            code -= 0x10000;
            result += static_cast<char16_t>(0xD800 + (code >> 10));
            result += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
        } else {
            result += static_cast<char16_t>(code);
        }
        i += static_cast<std::size_t>(length);
    }
    return result;
}

std::string File_Name_Safe(const std::string& text) {
    std::string safe = text;
    for (char& c : safe)
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = '_';
    return safe;
}

std::string Report_File_Name(const Civil_Date_Time& now, const std::string& model, const char* suffix) {
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, "Vantor D-PROBE %04d-%02d-%02d_%02d_%02d_%02d", now.year, now.month, now.day,
                  now.hour, now.minute, now.second);
    return std::string(stamp) + "_" + File_Name_Safe(model) + suffix;
}

std::string Utf16_File_Bytes(const std::string& utf8_text) {
    // FF FE is the little-endian byte-order mark, and each unit follows low byte first, e.g.
    // U+AC00 is written as 00 AC.
    std::string bytes = "\xFF\xFE";
    for (char16_t unit : Utf8_To_Utf16(utf8_text)) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

} // namespace dprobe
