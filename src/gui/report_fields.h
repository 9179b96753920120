// The drive report's fields as the window writes them into its designed labels.
#pragma once

#include "report/drive_report.h"

#include <QString>

#include <optional>

// "label:     text" of the field with that key (the information tab's own spacing).
QString Field_Line(const dprobe::Drive_Report& report, const char* key);
// The same caption with another value in place of the field's (the USB texts' "N/A").
QString Field_Line(const dprobe::Drive_Report& report, const char* key, const QString& text);
// The field's value as people read it; nothing when the drive did not say.
std::optional<QString> Known_Field_Text(const dprobe::Drive_Report& report, const char* key);
