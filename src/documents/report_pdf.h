// Documents as PDF: a report's text laid out as a document under a title (its "◆ label: value"
// lines as a table), with an optional picture such as a map. Printed by Qt's PDF writer in
// NanumGothic, which holds the Hangul glyphs and is embedded. Needs a QGuiApplication (fonts).
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <string>

// The PDF's bytes; the window writes them with its other report files.
QByteArray Report_Pdf(const QString& title, const std::string& report_text, const QImage& picture = {});

// The document for the customer: its text's first line is the title, the rest the content;
// every page is headed by the document number and the page's number, in the reader's language.
QByteArray Customer_Document_Pdf(const std::string& document_text, const QString& document_number);
