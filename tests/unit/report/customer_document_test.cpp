/*
 * Checks the customer document helpers: times written with their UTC offset, the document number,
 * JSON string escaping, the indented JSON writer, and the JSON and text forms of a document with
 * nothing scanned. CREATED feeds the first two checks, so every expected text shares its clock
 * time.
 */
#include "report/customer_document.h"
#include "text/json_writer.h"

#include <gtest/gtest.h>

namespace dprobe {
namespace {

// 2026-12-14 21:40:05 as a day count (days since 1899-12-30).
constexpr double CREATED = 46370.0 + (21 * 3600 + 40 * 60 + 5) / 86400.0;

TEST(CustomerDocument, TimesCarryTheirOffsetFromUtc) {
    const struct {
        int minutes;
        const char* text;
    } cases[] = {{540, "2026-12-14T21:40:05+09:00"}, {0, "2026-12-14T21:40:05+00:00"}, {-210, "2026-12-14T21:40:05-03:30"}};
    for (const auto& c : cases)
        EXPECT_EQ(Iso_Time_With_Offset(CREATED, c.minutes), c.text);
}

TEST(CustomerDocument, NumberHoldsTheTimeAndSixHexDigitsOfTheRandomNumber) {
    EXPECT_EQ(Document_Number(CREATED, 0xABC123), "DP-20261214-214005-ABC123");
    // Only the low six hex digits are kept, zero-padded, so 0xFF00000F gives 00000F.
    EXPECT_EQ(Document_Number(CREATED, 0xFF00000F), "DP-20261214-214005-00000F");
}

TEST(CustomerDocument, JsonEscapesQuotesBackslashesAndControlCharacters) {
    EXPECT_EQ(Json_String_Literal("a\"b\\c\nd\te\x7F 한"), "\"a\\\"b\\\\c\\nd\\u0009e\\u007f 한\"");
    Json_Writer json;
    json.Begin_Object().Key("list").Begin_Array().Number(1).Null().End_Array().Key("empty").Begin_Object().End_Object().End_Object();
    EXPECT_EQ(json.Text(), "{\n  \"list\": [\n    1,\n    null\n  ],\n  \"empty\": {}\n}\n");
}

TEST(CustomerDocument, WithoutAScanOrHealthTheJsonSaysNullAndWhy) {
    Customer_Document document;
    document.document_number = "DP-1";
    document.health_failure = "no SMART";
    // Missing parts are still written as members with the value null, and health_failure carries
    // the reason.
    const std::string json = Customer_Document_Json(document);
    for (const char* member : {"\"health\": null", "\"health_failure\": \"no SMART\"", "\"scan\": null", "\"erase\": null",
                               "\"operator\": null"})
        EXPECT_NE(json.find(member), std::string::npos) << member << " in " << json;
    const std::string text = Customer_Document_Text(document, "abc123");
    EXPECT_NE(text.find("◆ JSON 문서의 SHA-256: abc123"), std::string::npos) << text;
}

} // namespace
} // namespace dprobe
