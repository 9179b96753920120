// Text a drive sent (model, serial, firmware, bus) as the window shows it: without control
// characters, so a drive cannot hide or garble what the operator reads.
#pragma once

#include "text/display_text.h"

#include <QString>

#include <string>

inline QString Drive_Text(const std::string& utf8) { return QString::fromStdString(dprobe::Displayable_Text(utf8)); }
