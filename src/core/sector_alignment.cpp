/*
 * Checks a scan range and block size against the drive's logical sector size and turns the first
 * problem found into a message. Sector numbers count 512-byte units throughout.
 */
#include "sector_alignment.h"

namespace dprobe {

Alignment_Problem Check_Alignment(std::uint64_t start_sector, std::uint64_t end_sector, std::uint64_t block_bytes,
                                  std::uint32_t logical_sector_bytes) {
    // An unknown size of 0 is treated as 512.
    const std::uint64_t sector = logical_sector_bytes == 0 ? 512 : logical_sector_bytes;
    // The checks run in order: block, start, end. Only the first failure is reported.
    if (block_bytes < sector)
        return Alignment_Problem::Block_Below_Sector;
    if (block_bytes % sector != 0)
        return Alignment_Problem::Block_Not_Whole;
    // With 4096-byte sectors, start 9 gives 4608 % 4096 = 512, so it is not aligned. Start 8
    // passes.
    if (start_sector * 512 % sector != 0)
        return Alignment_Problem::Start_Not_Aligned;
    if (end_sector * 512 % sector != 0)
        return Alignment_Problem::End_Not_Aligned;
    return Alignment_Problem::None;
}

std::string Alignment_Problem_Text(Alignment_Problem problem, std::uint32_t logical_sector_bytes) {
    const std::string sector = std::to_string(logical_sector_bytes) + "-byte logical sectors";
    // With 4096-byte sectors this is 8.
    const std::string per = std::to_string(logical_sector_bytes / 512);
    switch (problem) {
    case Alignment_Problem::None: return {};
    case Alignment_Problem::Block_Below_Sector:
        return "the drive has " + sector + ": a block must be at least " + per + " sectors of 512 bytes";
    case Alignment_Problem::Block_Not_Whole:
        return "the drive has " + sector + ": a block must be a multiple of " + per + " sectors of 512 bytes";
    case Alignment_Problem::Start_Not_Aligned:
        return "the drive has " + sector + ": the start sector must be a multiple of " + per;
    case Alignment_Problem::End_Not_Aligned:
        return "the drive has " + sector + ": the range must end on a multiple of " + per + " sectors";
    }
    // Reached only for a value outside the enumerators.
    return {};
}

} // namespace dprobe
