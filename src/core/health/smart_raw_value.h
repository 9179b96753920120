// What an attribute's raw value means in units a technician reads (degrees with the
// minimum and maximum a drive packs in, hours, bytes, counts), and one sentence of advice
// when the value signals trouble.
#pragma once

#include "ata/smart_attributes.h"

#include <string>

namespace dprobe {

// Korean, one or two lines; the advice line only when there is trouble.
std::string Describe_Raw_Value(const SMART_Info_D& row, bool solid_state);

} // namespace dprobe
