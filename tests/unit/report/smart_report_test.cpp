/*
 * Checks the text Build_SMART_Report produces: the header and rules, the disk identity block, the
 * attribute table with its tab padding and per-row status, the summary with verdict, temperature,
 * usage time and self-test log, and the footer. Every line ends in CRLF. Further tests check that
 * a drive whose SMART was not read never gets a verdict, that a thirty-row table sits between its
 * two rules, and how the report's file name is built. Ata_Health builds the health record most
 * tests feed the report.
 */
#include "report/report_file.h"
#include "report/smart_report.h"

#include <gtest/gtest.h>

namespace dprobe {
namespace {

// The rule line of 137 '=' characters that separates the report's sections; the tests use it to
// build expected text and to find section boundaries.
const std::string R(137, '=');

// A health read from an ATA drive: its rows, and the verdict the test gives it.
Drive_Health Ata_Health(std::vector<SMART_Info_D> rows) {
    Drive_Health health;
    // An ATA capture is set; in the summary test a default Drive_Health, with neither this nor
    // rows, is reported as unread.
    health.ata = Ata_Health_Capture{};
    health.rows = std::move(rows);
    return health;
}

TEST(SmartReport, LayoutPaddingAndStatus) {
    DiskStrcture disk;
    disk.Model = "ST320410A";
    disk.Serial_Number = "5FB3QF34";
    disk.Firmware = "3.39";
    // 39102336 sectors of 512 bytes is about 20.02e9 bytes, which the size line shows as 20 GB.
    disk.Total_Sector = 39102336;
    disk.Bus_Type = "ATA Drive";
    // Each row is id, current, worst, raw data, threshold, as the expected lines show: {194, 36,
    // 45, 36, 0} prints current 36, worst 45, threshold +0 and data 36.
    Drive_Health health = Ata_Health({
        {194, 36, 45, 36, 0},              // "Temperature", 11 code units: six tabs
        {232, 100, 100, 0, 10},            // a 50-code-unit name: one tab
        {10, 96, 96, 0, 97},               // current under the threshold: Failed
        {4, 100, 100, 1500, 20},           // a raw count above the threshold passes
    });
    // The verdict is set by the test rather than derived, so the summary prints this level and its
    // single reason line exactly as given.
    health.verdict.level = Health_Level::Caution;
    health.verdict.reasons.push_back({Health_Level::Caution, 10, "", "", {}, "10 Spin Retry Count: 임계값 이하"});
    // The threshold column is printed with a leading plus, and each name is followed by enough
    // tabs to reach the same column.
    const std::string expected =
        R + "\r\n\t\t\t\t\t\t   Vantor D-PROBE Ver " + DPROBE_VERSION + " SMART Report  \r\n" + R + "\r\n"
        "◆ 모 델 명: ST320410A\r\n◆ 시 리 얼: 5FB3QF34\r\n◆ 펌 웨 어: 3.39\r\n"
        "◆ 사 이 즈: 39102336 Sector ( 20 GB )\r\n◆ 버스타입: ATA Drive\r\n" + R + "\r\n\r\n\r\n"
        "\r\n" + R + "\r\n"
        " ID\t이름\t\t\t\t\t\t\t현재\t\t최악\t\t임계값\t\t데이터\t\t상태\r\n" + R + "\r\n"
        " 194\tTemperature\t\t\t\t\t\t36\t\t45\t\t+0\t\t36\t\tOk\r\n"
        " 232\tAvailable Reserved Space\t\t\t\t100\t\t100\t\t+10\t\t0\t\tOk\r\n"
        " 10\tSpin Retry Count\t\t\t\t\t96\t\t96\t\t+97\t\t0\t\tFailed\r\n"
        " 4\tStart/Stop Count\t\t\t\t\t100\t\t100\t\t+20\t\t1500\t\tOk\r\n" +
        R + "\r\n\r\n\r\n"
        "◆ 종합판정: 주의\r\n   - [주의] 10 Spin Retry Count: 임계값 이하\r\n"
        "◆ 온    도: 36 °C\r\n◆ 사용시간: N/A\r\n◆ 자가검사 기록: 없음\r\n"
        "\r\n\r\n" + R + "\r\n\t\t\t\t\t\t " + Report_Organisation +
        "\r\n\t\t\t\t\t\t\t  대표번호 : " + Report_Telephone + "\r\n" + R;
    // The catalogue supplies each attribute's name by ID, since the rows carry only numbers.
    EXPECT_EQ(Build_SMART_Report(disk, health, SMART_Catalogue()), expected);
}

// The summary carries the figures the drive's own units give, the self-test log, and never
// a verdict for a drive whose SMART could not be read.
TEST(SmartReport, SummaryInTheDrivesUnitsAndNoVerdictWithoutSmart) {
    // 378645 minutes divided by 60 is 6310.75, shown in the summary as 6,310 hours.
    Drive_Health health = Ata_Health({{9, 100, 100, 378645, 0}});  // a drive that counts minutes
    // A setting for attribute 9 with min2hour gives both the name printed in the table and the
    // minutes-to-hours conversion used for the usage time.
    health.settings.attributes.push_back({9, "min2hour", "Power_On_Minutes"});
    Self_Test_Entry entry;
    entry.number = 1;
    entry.kind = Self_Test_Kind::Short;
    entry.status_korean = "오류 없이 완료";
    entry.lifetime_hours = 6300;
    // The copy keeps the kind and hours; the first error LBA set below is appended to its log
    // line.
    Self_Test_Entry failed = entry;
    failed.number = 2;
    failed.status_korean = "읽기 실패";
    failed.first_error_lba = 123456;
    health.self_tests = std::vector<Self_Test_Entry>{entry, failed};
    const std::string text = Build_SMART_Report(DiskStrcture{}, health, SMART_Catalogue());
    EXPECT_NE(text.find(" 9\tPower_On_Minutes\t"), std::string::npos) << text;
    // With no temperature attribute among the rows the temperature is N/A, and the default verdict
    // of this read health prints as normal.
    EXPECT_NE(text.find("◆ 종합판정: 정상\r\n◆ 온    도: N/A\r\n◆ 사용시간: 6,310시간\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("◆ 자가검사 기록: 2건\r\n   #1  짧은 검사  오류 없이 완료  6300시간\r\n"
                        "   #2  짧은 검사  읽기 실패  6300시간  첫 오류 LBA 123456\r\n"),
              std::string::npos)
        << text;

    // A default Drive_Health has no ATA capture and no rows, so the summary must report that SMART
    // was not read.
    const std::string unread = Build_SMART_Report(DiskStrcture{}, Drive_Health{}, SMART_Catalogue());
    EXPECT_NE(unread.find("◆ 종합판정: 알 수 없음 (SMART를 읽지 못했습니다)\r\n\r\n\r\n" + R), std::string::npos) << unread;
    // The word for normal must not appear anywhere in an unread report.
    EXPECT_EQ(unread.find("정상"), std::string::npos);
}

TEST(SmartReport, ThirtyRowsBetweenTheRulesAndAnEmptyTableStillHasItsFrame) {
    std::vector<SMART_Info_D> rows;
    for (int id = 1; id <= 30; ++id)
        rows.push_back({id, 100, 100, 0, 0});
    const std::string text = Build_SMART_Report(DiskStrcture{}, Ata_Health(rows), SMART_Catalogue());
    const std::string heads = "상태\r\n" + R + "\r\n";
    // The block of rows starts just after the rule that follows the column header, whose last
    // heading is the status column.
    const std::size_t first_row = text.find(heads) + heads.size();
    const std::size_t rule_after = text.find(R, first_row);
    const std::string row_block = text.substr(first_row, rule_after - first_row);
    // One CRLF per row, so exactly 30 newlines lie between the two rules.
    EXPECT_EQ(std::count(row_block.begin(), row_block.end(), '\n'), 30);

    const std::string empty = Build_SMART_Report(DiskStrcture{}, Ata_Health({}), SMART_Catalogue());
    // With no rows the header rule is followed directly by the closing rule and the blank lines.
    EXPECT_NE(empty.find(heads + R + "\r\n\r\n\r\n"), std::string::npos);
}

TEST(SmartReport, FileName) {
    // The date and time become YYYY-MM-DD_HH_MM_SS, and the slash in the model becomes an
    // underscore while its space is kept.
    EXPECT_EQ(SMART_Report_File_Name({2015, 3, 4, 14, 5, 9, 0}, "WD/Blue 1TB"),
              "Vantor D-PROBE 2015-03-04_14_05_09_WD_Blue 1TB_SMART_Report.txt");
}

} // namespace
} // namespace dprobe
