// One value as a report shows it: the same list of fields feeds the text people read
// (label and text), the JSON programs read (key and value) and the window (by key).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace dprobe {

// What a field holds for programs: nothing known (null), a flag, a count, a signed number or a text.
using Field_Value = std::variant<std::monostate, bool, std::uint64_t, std::int64_t, std::string>;

struct Labelled_Field {
    std::string key;                       // the JSON member, e.g. "model"
    std::string label;                     // the caption in the reader's language; empty: for programs only
    Field_Value value;
    std::string unit;                      // after the value for people: "GB", "°C"; empty when none
    std::string text;                      // the value for people when it is not the value itself
    std::vector<Labelled_Field> members;   // a group ("geometry", "features"): a JSON object
};

// The value as people read it: `text` when given, else the value with its unit; "N/A" for null.
std::string Field_Text(const Labelled_Field& field);

// The field with that key among `fields` (not inside groups); nullptr when there is none.
const Labelled_Field* Find_Field(const std::vector<Labelled_Field>& fields, std::string_view key);

} // namespace dprobe
