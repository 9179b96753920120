// The fifteen IDENTIFY features in display order, with their captions and JSON keys.
#pragma once

#include "identify_data.h"

#include <array>

namespace dprobe {

struct Feature_Row {
    const char* json_key;
    const char* caption;
    bool Identify_Features::*flag;
};

inline constexpr std::array<Feature_Row, 15> FEATURE_TABLE{{
    {"smart", "S.M.A.R.T", &Identify_Features::smart},
    {"lba48", "48 Bit Address", &Identify_Features::lba48},
    {"read_look_ahead", "Read Look Ahead", &Identify_Features::read_look_ahead},
    {"write_cache", "Write CACHE", &Identify_Features::write_cache},
    {"dco", "Device Configuration Overlay", &Identify_Features::dco},
    {"security", "Security Mode", &Identify_Features::security},
    {"aam", "Automatic Acoustic Management", &Identify_Features::aam},
    {"power_management", "Power Management", &Identify_Features::power_management},
    {"cfa", "CFA", &Identify_Features::cfa},
    {"apm", "Advanced Power Management", &Identify_Features::apm},
    {"hpa", "Host Protected Area", &Identify_Features::hpa},
    {"puis", "Power Up In Standby", &Identify_Features::puis},
    {"nop", "No Operation", &Identify_Features::nop},
    {"ncq", "Native Command Queuing", &Identify_Features::ncq},
    {"trim", "TRIM", &Identify_Features::trim},
}};

} // namespace dprobe
