/*
 * Checks SMART_Catalogue's names and descriptions by attribute ID. It covers the default texts for
 * IDs without an entry or out of range, exact descriptions, spelling, how many entries are filled,
 * and that reloading changes nothing.
 */
#include "ata/smart_catalogue.h"

#include <gtest/gtest.h>

namespace dprobe {
namespace {

TEST(SmartCatalogue, NamesAndDefaults) {
    const SMART_Catalogue catalogue;
    // Each case checks the name exactly and the description only by its start.
    const struct { int id; const char* name; const char* description_start; } cases[] = {
        {1, "Read Error Rate", "읽기 오류율 \r\n\r\n"},
        {208, "Vendor - specific", "스핀버즈 \r\n\r\n"},
        {250, "Vendor - specific", "읽기 오류 재시도율 \r\n"},
        {243, "Read Error Retry Rate", "N/A"},
        {170, "Available Reserved Space", "N/A"},
        {108, "Unknown", "N/A"},
        {99, "Vendor - specific", "N/A"},
        {0, "Vendor - specific", "N/A"},
        {190, "Airflow Temperature", "N/A"},
        {194, "Temperature", "온도 \r\n\r\n"},
        {251, "Vendor - specific", "N/A"},  // beyond the tables
        {255, "Vendor - specific", "N/A"},
        {-1, "Vendor - specific", "N/A"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(catalogue.Name_Of(c.id), c.name) << c.id;
        // rfind from position 0 can only match at the start, so this is a prefix test.
        EXPECT_EQ(catalogue.Desc_Of(c.id).rfind(c.description_start, 0), 0u) << c.id;
    }
}

TEST(SmartCatalogue, DescriptionsKeepTheirBlanksExactly) {
    const SMART_Catalogue catalogue;
    EXPECT_EQ(catalogue.Desc_Of(9),
              "전원 인가 시간 \r\n\r\n전원이 인가된 시간.\r\n측정 단위는 제조업체마다 다르며, 분 또는 시간으로 표기될 수 있습니다.");
    EXPECT_EQ(catalogue.Desc_Of(224),
              "로드 마찰 \r\n\r\n기계 부품 사이의 마찰 속도.\r\n이 속성의 값이 높으면, 하드 디스크의 기계적 부분에 문제가 있을 수 있습니다.");
    EXPECT_EQ(catalogue.Desc_Of(230), "GMR 헤드 진폭");
}

// Misspellings that were in the texts, and a wrong attribute name.
TEST(SmartCatalogue, TextsAreSpelledRight) {
    const SMART_Catalogue catalogue;
    std::string all;
    // Joining every name and description lets one search cover the whole catalogue.
    for (int id = 0; id <= SMART_Catalogue::LAST_CATALOGUE_ID; ++id)
        all += catalogue.Name_Of(id) + "\n" + catalogue.Desc_Of(id) + "\n";
    for (const char* wrong : {"스핀틀", "시프템", "소유시간", "헤더", "Uncorreactable", "Retire", "있을수"})
        EXPECT_EQ(all.find(wrong), std::string::npos) << wrong;
    EXPECT_EQ(catalogue.Name_Of(223), "Load/Unload Retry");
    EXPECT_NE(catalogue.Desc_Of(4).find("스핀들 모터"), std::string::npos);
}

TEST(SmartCatalogue, EveryEntryIsFilledAndReloadingChangesNothing) {
    SMART_Catalogue catalogue;
    int named = 0;
    int explained = 0;
    for (int id = 0; id <= SMART_Catalogue::LAST_CATALOGUE_ID; ++id) {
        // Every slot up to LAST_CATALOGUE_ID holds text, a default one if nothing else.
        ASSERT_FALSE(catalogue.SMART_Name[id].empty()) << id;
        ASSERT_FALSE(catalogue.SMART_Desc[id].empty()) << id;
        named += catalogue.SMART_Name[id] != SMART_Catalogue::DEFAULT_NAME;
        explained += catalogue.SMART_Desc[id] != SMART_Catalogue::DEFAULT_DESCRIPTION;
    }
    EXPECT_EQ(named, 75);      // 77 IDs, two of them (208, 250) without a name
    EXPECT_EQ(explained, 45);  // 77 IDs, thirty-two named ones without an explanation
    const auto before = catalogue.SMART_Desc;
    // Loading again must leave the descriptions equal, neither appended to nor duplicated.
    catalogue.Load_SMART_Catalogue();
    EXPECT_EQ(catalogue.SMART_Desc, before);
}

} // namespace
} // namespace dprobe
