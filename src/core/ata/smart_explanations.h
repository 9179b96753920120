// Explanations of the attributes the catalogue leaves without one (its "N/A" entries and
// the IDs it does not list), with HDD and SSD variants where the meaning differs. The
// catalogue's own entries stay as they are and come first.
#pragma once

#include "ata/smart_catalogue.h"

#include <string>

namespace dprobe {

// The catalogue's explanation when it has one that fits the drive; otherwise this
// program's own, in the catalogue's form (title line, empty line, one or two sentences);
// the catalogue's default when neither knows the ID.
// In the reader's language.
std::string Explain_Attribute(int id, bool solid_state, const SMART_Catalogue& catalogue);

} // namespace dprobe
