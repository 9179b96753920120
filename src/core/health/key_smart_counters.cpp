/*
 * Reads the counters that show sector loss. For ATA it copies the raw values of attributes 5, 197
 * and 198 from the attribute rows, and for NVMe it takes the media error count from the health
 * log. Read_Key_Smart_Counters probes the drive first, then attaches the verdict level the probe
 * computed.
 */
#include "health/key_smart_counters.h"

#include "health/d_probe.h"

#include <limits>

namespace dprobe {

// Copies the whole raw value, upper bytes included. An ID that appears more than once keeps its
// last row's value, and an ID that never appears leaves its field empty.
Key_Smart_Counters Read_Key_Counters(const std::vector<SMART_Info_D>& rows) {
    Key_Smart_Counters counters;
    for (const SMART_Info_D& row : rows) {
        if (row.ID == 5)
            counters.reallocated = row.Raw_Data;
        else if (row.ID == 197)
            counters.pending = row.Raw_Data;
        else if (row.ID == 198)
            counters.uncorrectable = row.Raw_Data;
    }
    return counters;
}

std::optional<Key_Smart_Counters> Read_Key_Smart_Counters(Drive_System& drives, const std::string& path) {
    D_PROBE probe(drives);
    if (!probe.Read_SMART(path))
        return std::nullopt;
    Key_Smart_Counters counters;
    // The health log is checked before the rows because an NVMe drive answers with the log and no
    // attribute rows.
    if (const auto& nvme = probe.Health.nvme_log) {
        // The 128-bit counter; a count beyond 64 bits is past telling apart anyway.
        counters.media_errors = nvme->media_errors.Fits_64() ? nvme->media_errors.low : std::numeric_limits<std::uint64_t>::max();
    } else if (probe.SMART_List.empty()) {
        // Neither a log nor rows means there is nothing to report, so no counters are given rather
        // than all-empty ones.
        return std::nullopt;
    } else {
        counters = Read_Key_Counters(probe.SMART_List);
    }
    // The verdict is set on both paths, ATA and NVMe alike.
    counters.verdict = probe.Health.verdict.level;
    return counters;
}

} // namespace dprobe
