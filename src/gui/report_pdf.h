// Documents for the customer as PDF, in Korean: a report's text laid out as a document under
// a title (its "◆ label: value" lines as a table), with an optional picture such as a map.
// Printed by Qt's PDF writer in NanumGothic, which holds the Hangul glyphs.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <string>

// The PDF's bytes; the window writes them with its other report files.
QByteArray Report_Pdf(const QString& title, const std::string& report_text, const QImage& picture = {});
