// Report files: UTF-16 little-endian with a byte-order mark, lines ending in CR LF.
#pragma once

#include "report/dprobe_product.h"
#include "text/time_format.h"

#include <string>

namespace dprobe {

// The organisation line and support address printed in every report's footer.
inline const std::string Report_Organisation = std::string("D-PROBE 디스크 진단 (") + DPROBE_HOMEPAGE + ")";
inline constexpr const char* Report_Telephone = DPROBE_SUPPORT_ADDRESS;

// UTF-8 to UTF-16 code units; malformed bytes become U+FFFD.
std::u16string Utf8_To_Utf16(const std::string& text);

// Replaces what a file name may not hold (path separators, control characters) with "_".
std::string File_Name_Safe(const std::string& text);

// "<product> YYYY-MM-DD_hh_mm_ss_<model><suffix>", the model made safe for a file name.
std::string Report_File_Name(const Civil_Date_Time& now, const std::string& model, const char* suffix);

// The bytes of a report file: FF FE and the text as UTF-16LE (the text carries its own CR LF
// line ends). The front ends write them with the platform's exclusive file creation.
std::string Utf16_File_Bytes(const std::string& utf8_text);

} // namespace dprobe
