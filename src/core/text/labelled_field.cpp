/*
 * Turns a report field into the text people read, and finds a field by its JSON key.
 */
#include "text/labelled_field.h"

#include <algorithm>

namespace dprobe {

namespace {

std::string Value_Text(const Field_Value& value) {
    struct {
        // Each alternative of Field_Value has its own text: null is "N/A", a flag is "[x]" or "[
        // ]".
        std::string operator()(std::monostate) const { return "N/A"; }
        std::string operator()(bool flag) const { return flag ? "[x]" : "[ ]"; }
        std::string operator()(std::uint64_t number) const { return std::to_string(number); }
        std::string operator()(std::int64_t number) const { return std::to_string(number); }
        std::string operator()(const std::string& text) const { return text; }
    } visitor;
    return std::visit(visitor, value);
}

} // namespace

std::string Field_Text(const Labelled_Field& field) {
    if (!field.text.empty())
        return field.text;
    const std::string value = Value_Text(field.value);
    // The unit follows a known value only: 42 with "GB" gives "42 GB", but null gives "N/A" alone.
    return field.unit.empty() || std::holds_alternative<std::monostate>(field.value) ? value : value + " " + field.unit;
}

// Returns the first match among the top-level fields. The pointer points into `fields` and is
// valid only while that vector is unchanged.
const Labelled_Field* Find_Field(const std::vector<Labelled_Field>& fields, std::string_view key) {
    const auto found = std::find_if(fields.begin(), fields.end(), [key](const Labelled_Field& field) { return field.key == key; });
    return found != fields.end() ? &*found : nullptr;
}

} // namespace dprobe
