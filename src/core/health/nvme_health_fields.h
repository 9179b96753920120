// The NVMe health log as rows for people: a Korean name, the value in words, an
// explanation, and what the row says about the drive's health (for colouring).
#pragma once

#include "health/health_verdict.h"
#include "nvme/nvme_health.h"

#include <optional>
#include <string>
#include <vector>

namespace dprobe {

struct Nvme_Health_Field {
    std::string key;          // the JSON key (smartctl's), e.g. "percentage_used", "temperature_sensor_1"
    std::string name;         // Korean
    std::string value;        // e.g. "37 °C", "1,234 (655 GB)"
    std::string explanation;  // the catalogue's form: title line, empty line, one or two sentences
    std::optional<Health_Level> concern;  // set when the field drives a 주의 or 위험 verdict
};

// Every field of the log in its order; temperature sensors only where reported.
std::vector<Nvme_Health_Field> Nvme_Health_Fields(const Nvme_Health_Log& log);

// "1.23 TB", "655 GB", "512 B": decimal units, as drive makers count.
std::string Byte_Size_Text(double bytes);

} // namespace dprobe
