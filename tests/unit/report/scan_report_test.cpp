/*
 * Checks the scan report text in its Kept and Temporary layouts against a fixed header and footer.
 * It also checks how unreadable sectors become ranges, the report file name, UTF-16 file bytes,
 * and the time-span and date helpers the report uses. Stopped_Outcome is the base for each scan
 * case, and each case changes one field.
 */
#include "report/report_file.h"
#include "report/scan_report.h"
#include "scan/sector_ranges.h"
#include "text/time_format.h"

#include <gtest/gtest.h>

namespace dprobe {
namespace {

DiskStrcture Drive() {
    DiskStrcture disk;
    disk.Model = "XY 1000";
    disk.Serial_Number = "S123";
    disk.Firmware = "FW1";
    disk.Bus_Type = "SATA Drive";
    disk.Total_Sector = 1953525168;
    return disk;
}

Scan_Outcome Stopped_Outcome() {
    Scan_Outcome outcome;
    outcome.start_sector = 0;
    outcome.end_sector = 1953525168;
    // 65536 bytes / 512 = 128 sectors per block, which gives the "128 Sector" line and the stop
    // position.
    outcome.block_bytes = 65536;
    outcome.blocks_processed = 1000;
    outcome.start_time = 42067.5;                          // 2015-03-04 12:00:00
    // The run time comes from sample_time (3723 s, 01:02 03), while the end line uses end_time,
    // one second later.
    outcome.sample_time = 42067.5 + (3723.0 / 86400);      // 1 h 2 min 3 s later
    outcome.end_time = 42067.5 + (3724.0 / 86400);
    // These seven counts fill the six latency lines and then the BAD count, in that order.
    outcome.counts = {990, 5, 2, 1, 1, 0, 1};
    return outcome;
}

const std::string HEADER =
    "=============================================================\r\n"
    "            Vantor D-PROBE Ver " + std::string(DPROBE_VERSION) + " 검사레포트  \r\n"
    "=============================================================\r\n"
    "◆ 모 델 명: XY 1000\r\n"
    "◆ 시 리 얼: S123\r\n"
    "◆ 펌 웨 어: FW1\r\n"
    "◆ 사 이 즈: 1953525168 Sector ( 1000 GB )\r\n"
    "◆ 버스타입: SATA Drive\r\n"
    "=============================================================\r\n\r\n"
    "◆ 검사시작: 2015-03-04 12:00:00\r\n"
    "◆ 검사종료: 2015-03-04 13:02:04\r\n"
    "◆ 진행시간: 01:02 03";

const std::string COUNTS_AND_FOOTER = std::string(
    "\r\n◆ 블록크기: 128 Sector\r\n\r\n"
    "◆   5ms 미만: 990\r\n"
    "◆  20ms 미만: 5\r\n"
    "◆  50ms 미만: 2\r\n"
    "◆ 150ms 미만: 1\r\n"
    "◆ 500ms 미만: 1\r\n"
    "◆ 500ms 초과: 0\r\n"
    "◆ B A D 개수: 1\r\n\r\n"
    "=============================================================\r\n"
    "        ") + Report_Organisation + "\r\n"
    "\t    대표번호 : " + Report_Telephone + "\r\n"
    "=============================================================";

TEST(ScanReport, StoppedAndCompletedLinesInBothLayouts) {
    Scan_Outcome stopped = Stopped_Outcome();
    // 1000 blocks × 128 sectors = 128000 is the stop, and the last sector checked is 127999.
    EXPECT_EQ(Build_Scan_Report(stopped, Drive(), Report_Layout::Kept, Iso_Date_Time_Text),
              HEADER + "\r\n◆ 시작섹터: 0 Sector\r\n◆ 종료섹터: 128000 Sector (마지막 검사 섹터 127999)" + COUNTS_AND_FOOTER);
    // In the Temporary layout the start line has no unit, but a stopped scan's end line keeps
    // "Sector".
    EXPECT_EQ(Build_Scan_Report(stopped, Drive(), Report_Layout::Temporary, Iso_Date_Time_Text),
              HEADER + "\r\n◆ 시작섹터: 0\r\n◆ 종료섹터: 128000 Sector (마지막 검사 섹터 127999)" + COUNTS_AND_FOOTER);

    // A range further in: the stop is told as a sector of the drive, not a count from the start.
    Scan_Outcome stopped_further_in = stopped;
    stopped_further_in.start_sector = 5000;
    // The start is added to the stop: 5000 + 128000 = 133000.
    EXPECT_EQ(Build_Scan_Report(stopped_further_in, Drive(), Report_Layout::Kept, Iso_Date_Time_Text),
              HEADER + "\r\n◆ 시작섹터: 5000 Sector\r\n◆ 종료섹터: 133000 Sector (마지막 검사 섹터 132999)" + COUNTS_AND_FOOTER);
    Scan_Outcome stopped_at_once = stopped;
    stopped_at_once.blocks_processed = 0;
    // With nothing processed there is no last sector to name, so the line says none was checked.
    EXPECT_EQ(Build_Scan_Report(stopped_at_once, Drive(), Report_Layout::Kept, Iso_Date_Time_Text),
              HEADER + "\r\n◆ 시작섹터: 0 Sector\r\n◆ 종료섹터: 0 Sector (검사한 섹터 없음)" + COUNTS_AND_FOOTER);

    Scan_Outcome completed = stopped;
    completed.completed = true;
    // A completed scan adds a blank line before the range and reports the drive's full end.
    EXPECT_EQ(Build_Scan_Report(completed, Drive(), Report_Layout::Kept, Iso_Date_Time_Text),
              HEADER + "\r\n\r\n◆ 시작섹터: 0 Sector\r\n◆ 종료섹터: 1953525168 Sector (마지막 검사 섹터 1953525167)" + COUNTS_AND_FOOTER);
    // In the Temporary layout a completed scan drops "Sector" from both lines.
    EXPECT_EQ(Build_Scan_Report(completed, Drive(), Report_Layout::Temporary, Iso_Date_Time_Text),
              HEADER + "\r\n\r\n◆ 시작섹터: 0\r\n◆ 종료섹터: 1953525168 (마지막 검사 섹터 1953525167)" + COUNTS_AND_FOOTER);
}

TEST(ScanReport, UnreadableSectorsAreListedAsRanges) {
    Scan_Outcome outcome = Stopped_Outcome();
    outcome.completed = true;
    outcome.bad_blocks = {Block_Finding{.first_sector = 299968, .sectors = 128, .cause = Bad_Cause::Medium_Error},
                          Block_Finding{.first_sector = 399872, .sectors = 128, .cause = Bad_Cause::Medium_Error}};
    // The sixteen neighbouring sectors join into one range, and 400000 stands alone. The
    // bad_blocks themselves do not set this line.
    for (std::uint64_t sector = 300000; sector <= 300015; ++sector)
        outcome.bad_sectors.push_back(sector);
    outcome.bad_sectors.push_back(400000);
    const std::string report = Build_Scan_Report(outcome, Drive(), Report_Layout::Kept, Iso_Date_Time_Text);
    EXPECT_NE(report.find("\r\n■ 읽을 수 없는 섹터: 300000-300015, 400000\r\n"), std::string::npos) << report;
}

TEST(SectorRanges, NeighboursJoinAndLogicalSectorsSpanTheirWidth) {
    EXPECT_EQ(Sector_Ranges_Text({}), "");
    EXPECT_EQ(Sector_Ranges_Text({7}), "7");
    EXPECT_EQ(Sector_Ranges_Text({1, 2, 3, 5, 7, 8}), "1-3, 5, 7-8");
    // 4 KiB logical sectors: each names its first 512-byte sector and stands for eight.
    EXPECT_EQ(Sector_Ranges_Text({800, 808, 824}, 8), "800-815, 824-831");
}

TEST(ScanReport, FileNameStampAndSafeModel) {
    const Civil_Date_Time written{2015, 3, 4, 14, 5, 9, 0};
    // Slashes, backslashes and control characters in the model each become an underscore.
    EXPECT_EQ(Scan_Report_File_Name(written, "XY 1000"), "Vantor D-PROBE 2015-03-04_14_05_09_XY 1000_BAD_Report.txt");
    EXPECT_EQ(Scan_Report_File_Name(written, "A/B\\C\x01"), "Vantor D-PROBE 2015-03-04_14_05_09_A_B_C__BAD_Report.txt");
}

TEST(ReportFile, Utf16LittleEndianWithByteOrderMark) {
    // The file starts with the byte order mark, and each character is written in little-endian
    // order. The character beyond the basic plane becomes a surrogate pair, giving 2 + 2 + 2 + 4 +
    // 4 = 14 bytes.
    EXPECT_EQ(Utf16_File_Bytes("A◆\r\n😀"), std::string("\xFF\xFE" "A\0" "\xC6\x25" "\r\0\n\0" "\x3D\xD8\x00\xDE", 14));
}

TEST(TimeFormat, SpansWrapAtADayAndDatesDecode) {
    EXPECT_EQ(Format_Hh_Mm_Ss(0), "00:00:00");
    // 25 hours wraps to 01:00:00, because only the part of the span within a day is shown.
    EXPECT_EQ(Format_Hh_Mm_Ss(25.0 / 24), "01:00:00");
    EXPECT_EQ(Format_Hh_Mm_Ss(3723.0 / 86400), "01:02:03");
    // A negative span is shown by its size, with no sign.
    EXPECT_EQ(Format_Hh_Mm_Ss(-3723.0 / 86400), "01:02:03");
    EXPECT_EQ(Format_Hh_Mm_Blank_Ss(3723.0 / 86400), "01:02 03");
    const Civil_Date_Time t = Decode_Date_Time(42067.5 + 9.0 / 86400);
    EXPECT_EQ((std::array<int, 6>{t.year, t.month, t.day, t.hour, t.minute, t.second}),
              (std::array<int, 6>{2015, 3, 4, 12, 0, 9}));
    const Civil_Date_Time epoch = Decode_Date_Time(0);
    // Day zero decodes to the start of the day count.
    EXPECT_EQ((std::array<int, 3>{epoch.year, epoch.month, epoch.day}), (std::array<int, 3>{1899, 12, 30}));
}

} // namespace
} // namespace dprobe
