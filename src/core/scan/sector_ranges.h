// Unreadable sectors as people read them: runs of neighbours as one range.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace dprobe {

// `sectors` in ascending order, each the first 512-byte sector of a logical sector of
// `logical_sectors` x 512 bytes: "300000-300015, 400000" — a run of neighbours as its first
// and last 512-byte sector, a lone 512-byte sector as itself.
std::string Sector_Ranges_Text(const std::vector<std::uint64_t>& sectors, std::uint64_t logical_sectors = 1);

} // namespace dprobe
