// Direct reads and writes must start and end on the drive's logical sectors (512 or 4096
// bytes): a request that does not is refused by the system, and says nothing of the medium.
#pragma once

#include <cstdint>
#include <string>

namespace dprobe {

enum class Alignment_Problem {
    None,
    Block_Below_Sector,   // a block smaller than one logical sector
    Block_Not_Whole,      // a block that is no whole number of logical sectors
    Start_Not_Aligned,    // the first sector is not the first of a logical sector
    End_Not_Aligned,      // the range ends inside a logical sector
};

// A range of 512-byte sectors [start, end) read in blocks of `block_bytes`.
Alignment_Problem Check_Alignment(std::uint64_t start_sector, std::uint64_t end_sector, std::uint64_t block_bytes,
                                  std::uint32_t logical_sector_bytes);

// What is wrong, in a sentence for the screen (translated).
std::string Alignment_Problem_Text(Alignment_Problem problem, std::uint32_t logical_sector_bytes);

} // namespace dprobe
