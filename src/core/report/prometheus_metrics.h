// Drive health in the Prometheus text exposition format, for the node exporter's textfile
// collector: one series per drive and metric, labelled with what identifies the drive.
#pragma once

#include "drives/disk_record.h"
#include "health/health_verdict.h"
#include "nvme/nvme_health.h"
#include "ata/smart_attributes.h"
#include "ata/smart_catalogue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dprobe {

// What one pass over one drive found. A drive that did not open keeps only its path.
struct Drive_Reading {
    DiskStrcture disk;
    bool opened = false;
    std::optional<std::vector<SMART_Info_D>> smart;  // empty when the drive answers no SMART
    std::optional<Health_Level> verdict;             // where the drive's health was read
    std::optional<Nvme_Health_Log> nvme_health;      // an NVMe drive's health log
    Drive_Settings settings;                         // the drive database's word on the model (units)
    std::int64_t read_at_seconds = 0;                // Unix time of the reading
};

std::string Build_Prometheus_Metrics(const std::vector<Drive_Reading>& readings, const SMART_Catalogue& catalogue);

// A label value as the format writes it: backslash, double quote and line feed escaped,
// other control characters (text from drives) left out.
std::string Prometheus_Label_Value(const std::string& text);

} // namespace dprobe
