// The SMART attribute rows as every front end shows them (the command line's table and
// JSON, the window's list): the catalogue's name, the drive's values, the attribute's state
// and what the row says about the drive's health. NVMe health rows: nvme_health_fields.h.
#pragma once

#include "ata/smart_attributes.h"
#include "ata/smart_catalogue.h"
#include "health/health_verdict.h"

#include <optional>
#include <string>
#include <vector>

namespace dprobe {

enum class Attribute_State {
    Ok,              // above its threshold, now and always
    Failed_In_Past,  // above it now, but the worst value reached it
    Failed,          // at or below its non-zero threshold now
    Unknown,         // the drive sent no thresholds: nothing to compare with
};

struct Attribute_Row {
    SMART_Info_D values;
    std::string name;                     // the catalogue's (English) name
    Attribute_State state = Attribute_State::Ok;
    std::optional<Health_Level> concern;  // set when the row drives a 주의 or 위험 verdict
};

// The captions of the table's columns after ID, in the reader's language.
struct Attribute_Columns {
    std::string name, current, worst, threshold, raw, status;
};
Attribute_Columns Attribute_Column_Captions();

std::vector<Attribute_Row> Attribute_Rows(const std::vector<SMART_Info_D>& rows, const SMART_Catalogue& catalogue);

} // namespace dprobe
