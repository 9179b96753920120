// English names and Korean explanations of SMART attributes, indexed by attribute ID.
#pragma once

#include <array>
#include <string>

namespace dprobe {

class SMART_Catalogue {
public:
    static constexpr int LAST_CATALOGUE_ID = 250;
    static constexpr const char* DEFAULT_NAME = "Vendor - specific";
    static constexpr const char* DEFAULT_DESCRIPTION = "N/A";

    SMART_Catalogue() { Load_SMART_Catalogue(); }

    // Fills both tables; IDs without their own text get the defaults.
    void Load_SMART_Catalogue();

    // Safe for every ID a drive can report: IDs 251-255 lie beyond the tables and
    // read as vendor-specific without an explanation.
    const std::string& Name_Of(int id) const;
    const std::string& Desc_Of(int id) const;

    std::array<std::string, LAST_CATALOGUE_ID + 1> SMART_Name;  // UTF-8
    std::array<std::string, LAST_CATALOGUE_ID + 1> SMART_Desc;  // UTF-8, lines end in CR LF
};

} // namespace dprobe
