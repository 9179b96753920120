// smartmontools' drive database (drivedb.h, as Debian's smartmontools package installs and
// update-smart-drivedb keeps current) read as data: per-model attribute names, raw value
// formats and known firmware bugs. The file is a C table of string literals; it is parsed,
// never compiled or run.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dprobe {

// How the database says to read an attribute (smartctl's -v ID,FORMAT,NAME[,HDD|SSD]).
struct Attribute_Preset {
    int id = 0;
    std::string format;  // e.g. "raw48", "minutes", "tempminmax"
    std::string name;    // e.g. "Power_On_Minutes"; empty: the format alone was given
    enum class Kind { Any, Hdd, Ssd } kind = Kind::Any;  // the drives the name is for
};

// What the database holds for one drive.
struct Drive_Settings {
    std::string family;                          // empty when no entry names the model
    std::vector<Attribute_Preset> attributes;    // the model's own
    std::vector<std::string> firmware_bugs;      // smartctl's -F values, e.g. "samsung"
    std::string warning;                         // the entry's warning, empty when none

    // How attribute `id` is named and read on this kind of drive; empty when nothing says.
    std::string Name_For(int id, bool solid_state) const;
    std::string Format_For(int id, bool solid_state) const;
};

class Drive_Database {
public:
    // Nothing when the text holds no entry.
    static std::optional<Drive_Database> Parse(std::string_view text);

    // The first entry whose model (and firmware) pattern matches the whole text. The
    // database's defaults are left out: where no entry speaks, the built-in catalogue does.
    Drive_Settings Settings_For(const std::string& model, const std::string& firmware) const;

    std::size_t Entry_Count() const { return entries_.size(); }

private:
    struct Entry {
        std::string family, model_pattern, firmware_pattern, warning, presets;
    };
    std::vector<Entry> entries_;
};

// Reads "-v ..." and "-F ..." options into `settings` (later ones win over earlier ones for an ID).
void Add_Presets(std::string_view options, Drive_Settings& settings);

} // namespace dprobe
