// The SMART attribute rows as every front end shows them (the command line's table and
// JSON, the window's list): its name (from the drive database where it names the model's
// attribute, else the built-in catalogue), the drive's values, the attribute's state and
// what the row says about the drive's health. NVMe health rows: nvme_health_fields.h.
#pragma once

#include "ata/smart_attributes.h"
#include "ata/smart_catalogue.h"
#include "health/health_verdict.h"

#include <optional>
#include <string>
#include <vector>

namespace dprobe {

// smartctl's WHEN_FAILED.
enum class Attribute_State {
    Ok,              // above its threshold, now and always
    Failed_In_Past,  // above it now, but the worst value reached it
    Failed,          // at or below its non-zero threshold now
    Unknown,         // the drive sent no thresholds: nothing to compare with
};
const char* Attribute_State_Key(Attribute_State state);  // "", "in_the_past", "now", "unknown"

struct Attribute_Row {
    SMART_Info_D values;
    std::string name;                     // English, smartctl's words where the database gave them
    bool named_by_database = false;       // else by the built-in catalogue
    Attribute_State state = Attribute_State::Ok;
    std::optional<Health_Level> concern;  // set when the row drives a 주의 or 위험 verdict
    std::string raw_text;                 // the raw value as the table shows it (a temperature decoded)
};

// The captions of the table's columns after ID, in the reader's language.
struct Attribute_Columns {
    std::string name, current, worst, threshold, raw, status;
};
Attribute_Columns Attribute_Column_Captions();

// The status a row shows: the level it brings to the verdict (정상 when none).
Health_Level Row_Status(const Attribute_Row& row);

std::vector<Attribute_Row> Attribute_Rows(const std::vector<SMART_Info_D>& rows, const SMART_Catalogue& catalogue,
                                          const Drive_Settings& settings = {}, bool solid_state = false);

} // namespace dprobe
