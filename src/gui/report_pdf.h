// Documents for the customer as PDF, in Korean: a report's text laid out as a document under
// a title (its "◆ label: value" lines as a table), with an optional picture such as a map.
// Printed by Qt's PDF writer in NanumGothic, which holds the Hangul glyphs.
#pragma once

#include <QImage>
#include <QString>

#include <string>

// Writes a new PDF at `path` (never replacing a file or following a link); false when it
// cannot be created or written.
bool Write_Report_Pdf(const QString& path, const QString& title, const std::string& report_text,
                      const QImage& picture = {});
