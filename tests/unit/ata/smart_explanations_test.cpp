/*
 * Checks Explain_Attribute against SMART_Catalogue. The catalogue's own descriptions come back
 * unchanged for both drive kinds, except 231 on solid-state drives. Every attribute ID in the
 * captured drive corpus must get a non-default text for both kinds.
 */
#include "ata/smart_explanations.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace dprobe {
namespace {

TEST(Smart_Explanations, The_Catalogues_Own_Texts_Stay_First) {
    const SMART_Catalogue catalogue;
    for (int id = 0; id <= 255; ++id) {
        const std::string& listed = catalogue.Desc_Of(id);
        // IDs with only the default description may get other text, and 231 is checked on its own
        // below.
        if (listed == SMART_Catalogue::DEFAULT_DESCRIPTION || id == 231)
            continue;
        EXPECT_EQ(Explain_Attribute(id, false, catalogue), listed) << id;
        EXPECT_EQ(Explain_Attribute(id, true, catalogue), listed) << id;
    }
    // 231 is a temperature on hard disks and the remaining life on SSDs.
    EXPECT_EQ(Explain_Attribute(231, false, catalogue), catalogue.Desc_Of(231));
    EXPECT_EQ(Explain_Attribute(231, true, catalogue).rfind("남은 수명 \r\n\r\n", 0), 0u);
    // Drives of both kinds with their own meaning of 181.
    EXPECT_NE(Explain_Attribute(181, false, catalogue), Explain_Attribute(181, true, catalogue));
}

// Every attribute a captured real drive reports has an explanation in the catalogue's form.
TEST(Smart_Explanations, Every_Attribute_Of_The_Corpus_Is_Explained) {
    const SMART_Catalogue catalogue;
    std::set<int> ids;
    // Captures the digits after each "id": key in the JSON text.
    const std::regex id_pattern(R"re("id"\s*:\s*(\d+))re");
    for (const char* drive : {"FUJITSU_MHY2120BH--0084000D", "INTEL_SSDSA2MH080G1GC--045C8820",
                              "KINGSTON_SKC600MS256G--S4500107", "MCCOE64GEMPP--2.9.09", "Maxtor_96147H8--BAC51KJ0",
                              "SAMSUNG_HD501LJ--CR100-12", "SAMSUNG_MP0804H--UE100-14", "TOSHIBA_MK1651GSY--38IGT0G5T"}) {
        std::ifstream file(std::string(DPROBE_CORPUS_DIR) + "/" + drive + "/expect.json");
        // A missing file skips the whole test rather than failing it.
        if (!file)
            GTEST_SKIP() << "no drive corpus at " << DPROBE_CORPUS_DIR;
        std::stringstream text;
        text << file.rdbuf();
        const std::string json = text.str();
        for (std::sregex_iterator match(json.begin(), json.end(), id_pattern), end; match != end; ++match)
            ids.insert(std::stoi((*match)[1]));
    }
    ids.erase(0);  // unused slots
    for (int id : ids) {
        for (bool solid_state : {false, true}) {
            // Each ID is explained for both hard disks and solid-state drives.
            const std::string text = Explain_Attribute(id, solid_state, catalogue);
            EXPECT_NE(text, SMART_Catalogue::DEFAULT_DESCRIPTION) << id;
        }
    }
}

} // namespace
} // namespace dprobe
