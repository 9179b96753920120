// The drive database read as data: a small table in its own syntax, and the database Debian's
// smartmontools package installs checked against smartctl's decodings of captured drives.
#include "ata/drive_database.h"
#include "ata/identify_data.h"
#include "ata/smart_attributes.h"
#include "health/attribute_rows.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

namespace dprobe {
namespace {

// A small table in the drivedb syntax with the traps a parser must get past. It has braces inside
// a comment, an escaped quote in a family name, a quoted string in a line comment and a preset
// commented out between joined strings. It also has a firmware pattern and a USB bridge entry.
const char* const SMALL_DATABASE = R"db(/* a header comment with a { brace } */
const drive_settings builtin_knowndrives[] = {
  { "VERSION: 7.3 $Id$", "-", "-", "Version information", "" },
  { "DEFAULT", "-", "-", "Default settings",
    "-v 9,raw24(raw8),Power_On_Hours "
    "-v 194,tempminmax,Temperature_Celsius "
  },
  { "Toshiba 2.5\" HDD MK..51GSY", // a "quoted" comment
    "TOSHIBA MK(80|12|16|25)51GSY",
    "",
    "",
    "-v 9,minutes"
  },
  { "Samsung SpinPoint M",
    "SAMSUNG MP0(302|402|603|804)H",
    "", "",
  //"-v 3,raw48,Commented_Out "
    "-v 9,halfminutes -F samsung "
    "-v 225,raw48,Load_Cycle_Count "
    "-v 225,raw48,Host_Writes_32MiB,SSD"
  },
  { "Firmware bound", "ACME 1", "FW(1|2)", "Update the firmware", "-v 9,sec2hour,Power_On_Hours" },
  { "USB: Some bridge", "0x1234:0x5678", "", "", "-d sat" },
};
)db";

TEST(DriveDatabase, ReadsTheTableAsDataAndMatchesWholeModels) {
    const auto database = Drive_Database::Parse(SMALL_DATABASE);
    ASSERT_TRUE(database);
    EXPECT_EQ(database->Entry_Count(), 3u) << "version, defaults and USB bridges are no drive entries";

    // A model matches when the pattern covers the whole string: MK1651GSY fits
    // MK(80|12|16|25)51GSY.
    const Drive_Settings toshiba = database->Settings_For("TOSHIBA MK1651GSY", "LD101D");
    EXPECT_EQ(toshiba.family, "Toshiba 2.5\" HDD MK..51GSY");
    EXPECT_EQ(toshiba.Name_For(9, false), "Power_On_Minutes");
    EXPECT_EQ(Power_On_Unit_Of(toshiba), Power_On_Unit::Minutes);
    EXPECT_TRUE(database->Settings_For("TOSHIBA MK1651GSYX", "").family.empty()) << "the whole model must match";
    // "52" is not the "51" the pattern needs, so no entry applies.
    EXPECT_TRUE(database->Settings_For("TOSHIBA MK1652GSY", "").family.empty());

    const Drive_Settings samsung = database->Settings_For("SAMSUNG MP0804H", "UE100-14");
    EXPECT_EQ(Power_On_Unit_Of(samsung), Power_On_Unit::Half_Minutes);
    // "-F samsung" becomes the firmware bug list.
    EXPECT_EQ(samsung.firmware_bugs, std::vector<std::string>{"samsung"});
    EXPECT_EQ(samsung.Name_For(3, false), "") << "a commented-out preset is no preset";
    EXPECT_EQ(samsung.Name_For(225, false), "Load_Cycle_Count");
    // The second argument picks the name from the preset that ends in ",SSD".
    EXPECT_EQ(samsung.Name_For(225, true), "Host_Writes_32MiB");

    EXPECT_EQ(database->Settings_For("ACME 1", "FW2").warning, "Update the firmware");
    // FW3 falls outside FW(1|2), so the entry does not apply.
    EXPECT_TRUE(database->Settings_For("ACME 1", "FW3").family.empty()) << "the firmware must match too";
    // Text with no table gives no database.
    EXPECT_FALSE(Drive_Database::Parse("int x = 1; /* no table */"));
}

TEST(DriveDatabase, PowerOnCountsInTheModelsUnit) {
    Drive_Settings minutes, half_minutes, seconds;
    Add_Presets("-v 9,minutes", minutes);
    Add_Presets("-v 9,halfminutes", half_minutes);
    Add_Presets("-v 9,sec2hour,Power_On_Hours", seconds);
    // 378645 minutes is 6310 h 45 min, 557429 half-minutes is 278714 min or 4645 h 14 min, and
    // 18061 s is 5 h 1 min 1 s. With no preset, only the low 24 bits of the raw value count as
    // hours, and no text is given.
    const struct {
        const Drive_Settings& settings;
        std::uint64_t raw;
        std::uint64_t hours;
        const char* text;
    } cases[] = {
        {Drive_Settings{}, 0x0A000000 | 28054, 28054, ""},  // hours: the low 24 bits
        {minutes, 378645, 6310, "6310h+45m"},
        {half_minutes, 557429, 4645, "4645h+14m"},
        {seconds, 3600 * 5 + 61, 5, "5h+01m+01s"},
    };
    for (const auto& c : cases) {
        const SMART_Info_D row{.ID = 9, .Raw_Data = c.raw};
        EXPECT_EQ(Power_On_Hours({row}, c.settings), c.hours) << c.raw;
        EXPECT_EQ(Power_On_Text(row, c.settings), c.text) << c.raw;
    }
}

// --- The installed database against the captured drives and smartctl's decodings of them.

std::string Read_Text(const std::string& path) {
    // A missing file gives empty text.
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

std::optional<Drive_Database> Installed() {
    // The first of the two install paths whose text parses is used.
    for (const char* path : {"/var/lib/smartmontools/drivedb/drivedb.h", "/usr/share/smartmontools/drivedb.h"})
        if (auto database = Drive_Database::Parse(Read_Text(path)))
            return database;
    return std::nullopt;
}

// "  9 Power_On_Minutes  0x0032 ... 6310h+45m" rows of smartctl.txt: id -> name and raw text.
std::map<int, std::pair<std::string, std::string>> Smartctl_Rows(const std::string& text) {
    std::map<int, std::pair<std::string, std::string>> rows;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        int id = 0;
        std::string name, flags, value, worst, threshold, type, updated, failed, raw;
        // A line is an attribute row when nine fields read and the third starts with "0x"; header
        // lines fail one of these checks. The rest of the line, with leading spaces dropped, is
        // the raw text.
        if (fields >> id >> name >> flags >> value >> worst >> threshold >> type >> updated >> failed && flags.rfind("0x", 0) == 0) {
            std::getline(fields, raw);
            rows[id] = {name, raw.substr(raw.find_first_not_of(' '))};
        }
    }
    return rows;
}

TEST(DriveDatabase, InstalledDatabaseNamesAndCountsAsSmartctlDoesForCapturedDrives) {
    const auto database = Installed();
    if (!database)
        GTEST_SKIP() << "skipped: smartmontools' drive database is not installed";
    const struct {
        const char* folder;
        const char* model;
        const char* firmware;
        std::uint64_t hours;
        Power_On_Unit unit;
        bool solid_state;
    } drives[] = {
        {"TOSHIBA_MK1651GSY--38IGT0G5T", "TOSHIBA MK1651GSY", "LD001D", 6310, Power_On_Unit::Minutes, false},
        {"SAMSUNG_MP0804H--UE100-14", "SAMSUNG MP0804H", "UE100-14", 4645, Power_On_Unit::Half_Minutes, false},
        {"Maxtor_96147H8--BAC51KJ0", "Maxtor 96147H8", "BAC51KJ0", 2016, Power_On_Unit::Minutes, false},
        {"INTEL_SSDSA2MH080G1GC--045C8820", "INTEL SSDSA2MH080G1GC", "045C8820", 2309, Power_On_Unit::Hours, true},
    };
    const SMART_Catalogue catalogue;
    for (const auto& drive : drives) {
        SCOPED_TRACE(drive.folder);
        const std::string folder = std::string(DPROBE_CORPUS_DIR) + "/" + drive.folder;
        const std::string data = Read_Text(folder + "/smart_data.bin");
        const std::string smartctl = Read_Text(folder + "/smartctl.txt");
        // Missing corpus files read as empty; GTEST_SKIP ends the whole test, not just this drive.
        if (data.size() != 512 || smartctl.empty())
            GTEST_SKIP() << "skipped: no drive corpus at " << DPROBE_CORPUS_DIR;
        Ata_Block block{};
        // The size check above makes this copy exactly 512 bytes.
        std::copy(data.begin(), data.end(), block.begin());
        const std::vector<SMART_Info_D> rows = Parse_SMART_Rows(block, nullptr);
        const Drive_Settings settings = database->Settings_For(drive.model, drive.firmware);
        EXPECT_FALSE(settings.family.empty());
        EXPECT_EQ(Power_On_Unit_Of(settings), drive.unit);
        // Hours come from the raw value in the unit the database gives the model; the Toshiba's
        // minutes give 6310.
        EXPECT_EQ(Power_On_Hours(rows, settings), drive.hours);
        const auto expected = Smartctl_Rows(smartctl);
        for (const Attribute_Row& row : Attribute_Rows(rows, catalogue, settings, drive.solid_state)) {
            // Only rows that the database named are compared with smartctl's output.
            if (!row.named_by_database)
                continue;  // the built-in catalogue's own words
            SCOPED_TRACE(row.values.ID);
            // Stops the test at the first database-named attribute that smartctl did not print.
            ASSERT_TRUE(expected.count(row.values.ID));
            EXPECT_EQ(row.name, expected.at(row.values.ID).first);
            // Only attribute 9's raw text is compared, since that is where the unit conversion
            // shows.
            if (row.values.ID == 9)
                EXPECT_EQ(row.raw_text, expected.at(9).second);
        }
    }
}

} // namespace
} // namespace dprobe
