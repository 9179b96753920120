#include "key_smart_counters.h"

#include "d_probe.h"

namespace dprobe {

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
    // An NVMe drive answers with its health log and no attribute rows: no counters to tell.
    if (!probe.Read_SMART(path) || probe.SMART_List.empty())
        return std::nullopt;
    return Read_Key_Counters(probe.SMART_List);
}

} // namespace dprobe
