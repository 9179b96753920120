/*
 * Turns a tree of labelled fields into indented text lines or a JSON object, walking groups
 * recursively. A field with members is a group: its members are printed one indent deeper, or
 * nested as an object under the group's key. Value_Json maps each alternative of a field's variant
 * to its JSON form, and the empty alternative (monostate) to null.
 */
#include "field_output.h"

#include "cli_output.h"

namespace dprobe {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

QJsonValue Value_Json(const Field_Value& value) {
    struct {
        QJsonValue operator()(std::monostate) const { return QJsonValue::Null; }
        QJsonValue operator()(bool flag) const { return flag; }
        QJsonValue operator()(std::uint64_t number) const { return Json_Unsigned(number); }
        QJsonValue operator()(std::int64_t number) const { return static_cast<qint64>(number); }
        QJsonValue operator()(const std::string& text) const { return Q(text); }
    } visitor;
    // The visitor needs one overload per alternative of Field_Value, so adding an alternative
    // there fails to compile here until it gets a case.
    return std::visit(visitor, value);
}

} // namespace

void Print_Fields(QTextStream& out, const std::vector<Labelled_Field>& fields, const QString& indent) {
    for (const Labelled_Field& field : fields) {
        if (!field.members.empty()) {
            // A group with no label prints no heading, but its members are still printed, two
            // spaces deeper.
            if (!field.label.empty())
                out << indent << Q(field.label) << ":\n";
            Print_Fields(out, field.members, indent + "  ");
        } else if (field.label.empty()) {
            // An unlabelled leaf is only for programs: Fields_Json writes it, this printer skips
            // it.
            continue;
        } else if (std::holds_alternative<bool>(field.value)) {
            // Field_Text supplies the flag's mark, and it goes before the label.
            out << indent << Q(Field_Text(field)) << " " << Q(field.label) << "\n";
        } else {
            out << indent << Q(field.label) << ":     " << Q(Field_Text(field)) << "\n";
        }
    }
}

QJsonObject Fields_Json(const std::vector<Labelled_Field>& fields) {
    QJsonObject json;
    for (const Labelled_Field& field : fields)
        json[Q(field.key)] = field.members.empty() ? Value_Json(field.value) : QJsonValue(Fields_Json(field.members));
    return json;
}

} // namespace dprobe
