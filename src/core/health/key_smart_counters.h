// The SMART counters that tell whether a drive is losing sectors, as an erase records them
// before and after: raw values of attributes 5 (reallocated sectors), 197 (current pending
// sectors) and 198 (offline uncorrectable), or an NVMe drive's media and data integrity
// errors; with the drive's health verdict. A counter the drive does not report is empty.
#pragma once

#include "device/drive_device.h"
#include "health/health_verdict.h"
#include "ata/smart_attributes.h"

#include <optional>
#include <string>
#include <vector>

namespace dprobe {

struct Key_Smart_Counters {
    std::optional<std::uint64_t> reallocated;
    std::optional<std::uint64_t> pending;
    std::optional<std::uint64_t> uncorrectable;
    std::optional<std::uint64_t> media_errors;  // NVMe
    std::optional<Health_Level> verdict;
};

Key_Smart_Counters Read_Key_Counters(const std::vector<SMART_Info_D>& rows);

// Reads them from the drive at `path`; empty when it answers neither SMART attributes nor
// an NVMe health log.
std::optional<Key_Smart_Counters> Read_Key_Smart_Counters(Drive_System& drives, const std::string& path);

} // namespace dprobe
