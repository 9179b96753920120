// Text that came from a drive (or a captured block) before it is shown: a drive must not be
// able to send a terminal escape sequence or hide a character from the operator.
#pragma once

#include <string>
#include <string_view>

namespace dprobe {

// U+FFFD in place of every control character: C0 (below 0x20), DEL and the C1 range
// U+0080-U+009F written as UTF-8. Other bytes are kept as they are.
std::string Displayable_Text(std::string_view text);

// Removes every leading and trailing character with a code of 32 or less.
std::string Trim_Text(std::string_view text);

} // namespace dprobe
