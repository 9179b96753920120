#include "report/report_file.h"
#include "report/smart_report.h"

#include <gtest/gtest.h>

namespace dprobe {
namespace {

const std::string R(137, '=');

TEST(SmartReport, LayoutPaddingAndStatus) {
    DiskStrcture disk;
    disk.Model = "ST320410A";
    disk.Serial_Number = "5FB3QF34";
    disk.Firmware = "3.39";
    disk.Total_Sector = 39102336;
    disk.Bus_Type = "ATA Drive";
    const std::vector<SMART_Info_D> rows{
        {194, 36, 45, 36, 0},              // "Temperature", 11 code units: six tabs
        {232, 100, 100, 0, 10},            // a 50-code-unit name: one tab
        {10, 96, 96, 0, 97},               // current under the threshold: Failed
        {4, 100, 100, 1500, 20},           // a raw count above the threshold passes
    };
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
        R + "\r\n\r\n\r\n\r\n\r\n" + R + "\r\n\t\t\t\t\t\t " + Report_Organisation +
        "\r\n\t\t\t\t\t\t\t  대표번호 : " + Report_Telephone + "\r\n" + R;
    EXPECT_EQ(Build_SMART_Report(disk, rows, SMART_Catalogue()), expected);
}

TEST(SmartReport, ThirtyRowsBetweenTheRulesAndAnEmptyTableStillHasItsFrame) {
    std::vector<SMART_Info_D> rows;
    for (int id = 1; id <= 30; ++id)
        rows.push_back({id, 100, 100, 0, 0});
    const std::string text = Build_SMART_Report(DiskStrcture{}, rows, SMART_Catalogue());
    const std::string heads = "상태\r\n" + R + "\r\n";
    const std::size_t first_row = text.find(heads) + heads.size();
    const std::size_t rule_after = text.find(R, first_row);
    const std::string row_block = text.substr(first_row, rule_after - first_row);
    EXPECT_EQ(std::count(row_block.begin(), row_block.end(), '\n'), 30);

    const std::string empty = Build_SMART_Report(DiskStrcture{}, {}, SMART_Catalogue());
    EXPECT_NE(empty.find(heads + R + "\r\n\r\n\r\n"), std::string::npos);
}

TEST(SmartReport, FileName) {
    EXPECT_EQ(SMART_Report_File_Name({2015, 3, 4, 14, 5, 9, 0}, "WD/Blue 1TB"),
              "Vantor D-PROBE 2015-03-04_14_05_09_WD_Blue 1TB_SMART_Report.txt");
}

} // namespace
} // namespace dprobe
