// Large counts as people read them.
#pragma once

#include <cstdint>
#include <string>

namespace dprobe {

// "###,###": digit groups of three, exact on 64 bits; 0 gives "".
std::string Group_Sectors(std::uint64_t value);

} // namespace dprobe
