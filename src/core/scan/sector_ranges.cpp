/*
 * Joins an ascending sector list into ranges: a run continues while each next sector lies exactly
 * one logical sector (step) past the last, and ends at that sector's last 512-byte sector. With
 * step 8, {0, 8} gives "0-15".
 */
#include "scan/sector_ranges.h"

namespace dprobe {

std::string Sector_Ranges_Text(const std::vector<std::uint64_t>& sectors, std::uint64_t logical_sectors) {
    std::string text;
    const std::uint64_t step = logical_sectors ? logical_sectors : 1;
    for (std::size_t i = 0; i < sectors.size();) {
        std::size_t last = i;
        while (last + 1 < sectors.size() && sectors[last + 1] == sectors[last] + step)
            ++last;
        const std::uint64_t end = sectors[last] + step - 1;
        text += (text.empty() ? "" : ", ") + std::to_string(sectors[i]);
        if (end != sectors[i])
            text += "-" + std::to_string(end);
        i = last + 1;
    }
    return text;
}

} // namespace dprobe
