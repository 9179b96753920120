// What an attribute's raw value means in units a technician reads (degrees with the
// minimum and maximum a drive packs in, hours, bytes, counts), and one sentence of advice
// when the value signals trouble.
#pragma once

#include "ata/smart_attributes.h"

#include <string>

namespace dprobe {

// The raw value as the attribute table shows it: a temperature as its degrees with the
// lowest and highest the drive packs beside them ("38 (Min/Max 22/45)"), others in decimal.
std::string Raw_Value_Text(const SMART_Info_D& row);

// Korean, one or two lines; the advice line only when there is trouble.
std::string Describe_Raw_Value(const SMART_Info_D& row, bool solid_state);

} // namespace dprobe
