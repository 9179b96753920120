/*
 * Turns a drive report's fields, looked up by key, into text for the window's labels. Field_Of
 * maps a missing key to one shared empty field, so the three functions below return text instead
 * of failing.
 */
#include "report_fields.h"

namespace {

const dprobe::Labelled_Field& Field_Of(const dprobe::Drive_Report& report, const char* key) {
    // Static, so the reference returned for an unknown key stays valid after the call.
    static const dprobe::Labelled_Field none;
    const dprobe::Labelled_Field* field = dprobe::Find_Field(report.fields, key);
    return field ? *field : none;
}

} // namespace

QString Field_Line(const dprobe::Drive_Report& report, const char* key) {
    return Field_Line(report, key, QString::fromStdString(dprobe::Field_Text(Field_Of(report, key))));
}

QString Field_Line(const dprobe::Drive_Report& report, const char* key, const QString& text) {
    return QString::fromStdString(Field_Of(report, key).label) + QStringLiteral(":     ") + text;
}

std::optional<QString> Known_Field_Text(const dprobe::Drive_Report& report, const char* key) {
    const dprobe::Labelled_Field& field = Field_Of(report, key);
    if (std::holds_alternative<std::monostate>(field.value))
        return std::nullopt;
    return QString::fromStdString(dprobe::Field_Text(field));
}
