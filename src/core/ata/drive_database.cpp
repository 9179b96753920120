/*
 * Reads the drive database text as data rather than compiling it. Entries_Of collects the string
 * fields of each innermost brace group, Parse keeps the five-field groups that describe models,
 * and Settings_For copies the family, warning and option string of the first entry whose model and
 * firmware patterns both match. Add_Presets turns that option string into attribute presets and
 * firmware-bug names. Name_For and Format_For then pick, per attribute ID, a preset for the
 * drive's kind ahead of one for any drive.
 */
#include "ata/drive_database.h"

#include <regex>
#include <sstream>

namespace dprobe {

namespace {

// The fields of every innermost { "...", "...", ... } group, string literals joined as the
// compiler would; comments skipped. (The installed file holds the entries alone: the array
// around them is in the source that includes it.)
std::vector<std::vector<std::string>> Entries_Of(std::string_view text) {
    std::vector<std::vector<std::string>> entries;
    std::vector<std::string> fields;
    std::string field;
    bool field_started = false;
    bool in_entry = false;
    // Only string literals add text, so a number between commas leaves an empty field. Example: {
    // "a", 0, "b" "c" } yields ["a", "", "bc"].
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            // Stops on the newline itself; the loop's increment steps past it.
            while (i < text.size() && text[i] != '\n')
                ++i;
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            const std::size_t end = text.find("*/", i + 2);
            // end + 1 is the closing '/', which the increment then skips; an unclosed comment ends
            // the scan.
            i = end == std::string_view::npos ? text.size() : end + 1;
        } else if (c == '"') {
            // An escaped character never ends the literal; the backslash is dropped and the
            // character after it kept. Literals outside any group are read but not kept.
            for (++i; i < text.size() && text[i] != '"'; ++i) {
                if (text[i] == '\\' && i + 1 < text.size())
                    ++i;
                if (in_entry)
                    field += text[i];
            }
            // Marks that a literal was seen since the last comma, so a last field before '}' is
            // kept while a trailing comma adds no empty field.
            field_started = true;
        } else if (c == '{') {
            // A nested '{' restarts the group, so only innermost groups come out; once that one
            // closes, in_entry is false and the outer group's commas and brace are ignored.
            in_entry = true;
            fields.clear();
            field.clear();
            field_started = false;
        } else if (c == ',' && in_entry) {
            fields.push_back(std::move(field));
            field.clear();
            field_started = false;
        } else if (c == '}' && in_entry) {
            if (field_started)
                fields.push_back(std::move(field));
            // Empty groups are kept too; Parse drops every group without exactly five fields.
            entries.push_back(std::move(fields));
            fields.clear();
            field.clear();
            field_started = false;
            in_entry = false;
        }
    }
    return entries;
}

// smartctl's older spellings of a few presets, with the names they stand for.
struct Legacy_Preset {
    const char* option;
    const char* format;
    const char* name;
};
// Each legacy spelling is matched as a whole argument before the generic ID,FORMAT,NAME form is
// tried.
constexpr Legacy_Preset LEGACY_PRESETS[] = {
    {"9,halfminutes", "halfmin2hour", "Power_On_Half_Minutes"},
    {"9,minutes", "min2hour", "Power_On_Minutes"},
    {"9,seconds", "sec2hour", "Power_On_Seconds"},
    {"9,temp", "tempminmax", "Temperature_Celsius"},
    {"192,emergencyretractcyclect", "raw48", "Emerg_Retract_Cycle_Ct"},
    {"193,loadunload", "raw24/raw24", "Load_Cycle_Count"},
    {"194,10xCelsius", "temp10x", "Temperature_Celsius_x10"},
    {"194,unknown", "raw48", "Unknown_Attribute"},
    {"197,increasing", "raw48+", "Total_Pending_Sectors"},
    {"198,offlinescanuncsectorct", "raw48", "Offline_Scan_UNC_SectCt"},
    {"198,increasing", "raw48+", "Total_Offl_Uncorrectabl"},
    {"200,writeerrorcount", "raw48", "Write_Error_Count"},
    {"201,detectedtacount", "raw48", "Detected_TA_Count"},
    {"220,temp", "tempminmax", "Temperature_Celsius"},
};

std::optional<Attribute_Preset> Preset_Of(const std::string& argument) {
    for (const Legacy_Preset& legacy : LEGACY_PRESETS)
        if (argument == legacy.option)
            return Attribute_Preset{std::stoi(argument), legacy.format, legacy.name, Attribute_Preset::Kind::Any};
    std::vector<std::string> parts;
    std::stringstream stream(argument);
    for (std::string part; std::getline(stream, part, ',');)
        parts.push_back(part);
    // Requiring one to three digits keeps std::stoi from throwing or overflowing; the 1-255 range
    // is checked afterwards.
    if (parts.size() < 2 || parts[0].empty() || parts[0].find_first_not_of("0123456789") != std::string::npos ||
        parts[0].size() > 3)
        return std::nullopt;  // "N" ranges and other forms name no single attribute
    // Example: "9,min2hour,Power_On_Minutes,HDD" gives ID 9, format "min2hour", that name and kind
    // Hdd; "9,raw48" leaves the name empty and the kind Any.
    Attribute_Preset preset{std::stoi(parts[0]), parts[1], parts.size() > 2 ? parts[2] : "", Attribute_Preset::Kind::Any};
    // Any fourth field other than HDD or SSD reads as Any.
    if (parts.size() > 3)
        preset.kind = parts[3] == "HDD" ? Attribute_Preset::Kind::Hdd
                      : parts[3] == "SSD" ? Attribute_Preset::Kind::Ssd
                                          : Attribute_Preset::Kind::Any;
    // "0,raw48" and "300,raw48" pass the digit check but name no attribute.
    if (preset.id < 1 || preset.id > 255)
        return std::nullopt;
    return preset;
}

// The literal text every match of `pattern` starts with (empty when an alternative at the
// top level or a special character at the start leaves none).
std::string Literal_Prefix(const std::string& pattern) {
    int depth = 0;
    // A '|' outside every parenthesis means the alternatives may start differently, so no prefix
    // is shared; in "ST3(500|750)N" the '|' is nested and "ST3" is kept.
    for (char c : pattern) {
        if (c == '(')
            ++depth;
        else if (c == ')')
            --depth;
        else if (c == '|' && depth == 0)
            return {};
    }
    std::string prefix;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (std::string_view(".[]()*+?{}|^$\\").find(c) != std::string_view::npos) {
            // A quantifier makes the character before it optional.
            if ((c == '*' || c == '?' || c == '{') && !prefix.empty())
                prefix.pop_back();
            break;
        }
        prefix += c;
    }
    return prefix;
}

bool Whole_Match(const std::string& pattern, const std::string& text) {
    // An empty pattern, such as a blank firmware field, matches any text.
    if (pattern.empty())
        return true;
    // The prefix comparison rejects most entries before any regex is compiled; a text shorter than
    // the prefix fails it.
    if (text.compare(0, Literal_Prefix(pattern).size(), Literal_Prefix(pattern)) != 0)
        return false;
    try {
        // regex_match requires the whole text to match, not just a part; nosubs skips recording
        // groups.
        return std::regex_match(text, std::regex(pattern, std::regex::extended | std::regex::nosubs));
    } catch (const std::regex_error&) {
        return false;  // a pattern this reader cannot take matches nothing
    }
}

} // namespace

// Reads whitespace-separated option/argument pairs. An option without an argument ends the scan,
// and options other than -F and -v are skipped together with their argument.
void Add_Presets(std::string_view options, Drive_Settings& settings) {
    std::stringstream stream{std::string(options)};
    std::string option, argument;
    while (stream >> option) {
        if (!(stream >> argument))
            break;
        if (option == "-F") {
            // Firmware-bug names are appended as given, duplicates included.
            settings.firmware_bugs.push_back(argument);
        } else if (option == "-v") {
            const std::optional<Attribute_Preset> preset = Preset_Of(argument);
            if (!preset)
                continue;
            // Removing an earlier preset with the same ID and kind makes the later one win.
            // Example: "-v 9,minutes -v 9,raw48" leaves one Any preset for 9, with format raw48
            // and no name.
            std::erase_if(settings.attributes, [&](const Attribute_Preset& other) {
                return other.id == preset->id && other.kind == preset->kind;
            });
            settings.attributes.push_back(*preset);
        }
    }
}

namespace {

bool Applies(const Attribute_Preset& preset, int id, bool solid_state) {
    // An Any preset applies to both kinds; Hdd only when solid_state is false, Ssd only when it is
    // true.
    return preset.id == id && !(preset.kind == Attribute_Preset::Kind::Hdd && solid_state) &&
           !(preset.kind == Attribute_Preset::Kind::Ssd && !solid_state);
}

// The preset for this kind of drive before one for any drive.
const Attribute_Preset* Preset_For(const std::vector<Attribute_Preset>& attributes, int id, bool solid_state, bool named) {
    const Attribute_Preset* any = nullptr;
    for (const Attribute_Preset& preset : attributes) {
        // With `named`, presets that give a format alone are passed over, so a name can come from
        // an Any preset while the format comes from a kind-specific one. Example on a hard drive
        // with {9,raw48,"Power_On_Hours",Any} then {9,min2hour,"",Hdd}: Name_For gives
        // "Power_On_Hours", Format_For gives "min2hour".
        if (!Applies(preset, id, solid_state) || (named && preset.name.empty()))
            continue;
        // The first kind-specific match wins at once; otherwise the first Any match is returned,
        // or null.
        if (preset.kind != Attribute_Preset::Kind::Any)
            return &preset;
        if (!any)
            any = &preset;
    }
    return any;
}

} // namespace

std::string Drive_Settings::Name_For(int id, bool solid_state) const {
    const Attribute_Preset* preset = Preset_For(attributes, id, solid_state, true);
    return preset ? preset->name : std::string();
}

std::string Drive_Settings::Format_For(int id, bool solid_state) const {
    const Attribute_Preset* preset = Preset_For(attributes, id, solid_state, false);
    return preset ? preset->format : std::string();
}

std::optional<Drive_Database> Drive_Database::Parse(std::string_view text) {
    Drive_Database database;
    for (std::vector<std::string>& fields : Entries_Of(text)) {
        // Only five-field groups are entries: family, model pattern, firmware pattern, warning and
        // presets, in that order.
        if (fields.size() != 5)
            continue;
        // The version line, the defaults, and USB bridges (named by vendor:product ID, not by model).
        if (fields[0] == "DEFAULT" || fields[0].rfind("VERSION", 0) == 0 || fields[0].rfind("USB:", 0) == 0)
            continue;
        database.entries_.push_back(
            {std::move(fields[0]), std::move(fields[1]), std::move(fields[2]), std::move(fields[3]), std::move(fields[4])});
    }
    // A text with no model entry gives nothing rather than an empty database.
    if (database.entries_.empty())
        return std::nullopt;
    return database;
}

Drive_Settings Drive_Database::Settings_For(const std::string& model, const std::string& firmware) const {
    Drive_Settings settings;
    // Entries are tried in file order and the first match ends the search; with no match the
    // settings stay default-constructed, with an empty family.
    for (const Entry& entry : entries_) {
        if (!Whole_Match(entry.model_pattern, model) || !Whole_Match(entry.firmware_pattern, firmware))
            continue;
        settings.family = entry.family;
        settings.warning = entry.warning;
        Add_Presets(entry.presets, settings);
        break;
    }
    return settings;
}

} // namespace dprobe
