/*
 * Builds the plain-text scan report from a Scan_Outcome and the drive's identity, with CRLF line
 * ends throughout. It has a ruled header with the drive's texts, the scan's times and sector
 * range, the block size, and one count line per latency class plus the bad count. Texts read from
 * the drive pass through Displayable_Text.
 */
#include "scan_report.h"

#include "display_text.h"
#include "dprobe_product.h"
#include "report_file.h"

namespace dprobe {

namespace {

const char* const RULE = "=============================================================";

std::string Number(std::uint64_t value) { return std::to_string(value); }

} // namespace

std::string Build_Scan_Report(const Scan_Outcome& outcome, const DiskStrcture& disk, Report_Layout layout,
                              const Date_Time_Text& date_time_text) {
    // The Kept layout adds " Sector" after both sectors of a completed scan. An unfinished scan's
    // stop sector always carries it.
    const bool kept = layout == Report_Layout::Kept;
    const char* sector_unit = kept ? " Sector" : "";
    std::string text;
    text += std::string(RULE) + "\r\n";
    text += "            Vantor D-PROBE Ver " + std::string(DPROBE_VERSION) + " 검사레포트  \r\n";
    text += std::string(RULE) + "\r\n";
    text += "◆ 모 델 명: " + Displayable_Text(disk.Model);
    text += "\r\n◆ 시 리 얼: " + Displayable_Text(disk.Serial_Number);
    text += "\r\n◆ 펌 웨 어: " + Displayable_Text(disk.Firmware);
    text += "\r\n◆ 사 이 즈: " + Number(disk.Total_Sector) + " Sector ( " +
            Capacity_Text(disk.Total_Sector) + " )";
    text += "\r\n◆ 버스타입: " + Displayable_Text(disk.Bus_Type);
    text += "\r\n" + std::string(RULE) + "\r\n\r\n";
    text += "◆ 검사시작: " + date_time_text(outcome.start_time);
    text += "\r\n◆ 검사종료: " + date_time_text(outcome.end_time);
    // Elapsed time runs to the last progress sample, not to end_time.
    text += "\r\n◆ 진행시간: " + Format_Hh_Mm_Blank_Ss(outcome.sample_time - outcome.start_time);
    if (outcome.completed) {
        text += "\r\n\r\n◆ 시작섹터: " + Number(outcome.start_sector) + sector_unit;
        text += "\r\n◆ 종료섹터: " + Number(outcome.end_sector) + sector_unit;
    } else {
        // Where the scan stopped on the drive: a range that starts further in counts from there.
        text += "\r\n◆ 시작섹터: " + Number(outcome.start_sector) + sector_unit;
        text += "\r\n◆ 종료섹터: " + Number(outcome.Stop_Sector()) + " Sector";
    }
    // Block size in 512-byte sectors: 65536 bytes gives 128.
    text += "\r\n◆ 블록크기: " + Number(outcome.block_bytes / 512) + " Sector";
    static const char* const count_labels[LATENCY_CLASS_COUNT] = {
        "\r\n\r\n◆   5ms 미만: ", "\r\n◆  20ms 미만: ", "\r\n◆  50ms 미만: ", "\r\n◆ 150ms 미만: ",
        "\r\n◆ 500ms 미만: ", "\r\n◆ 500ms 초과: ", "\r\n◆ B A D 개수: "};
    // The labels follow class index order, from the fastest class to the bad count last, matching
    // outcome.counts.
    for (int i = 0; i < LATENCY_CLASS_COUNT; ++i)
        text += count_labels[i] + Number(outcome.counts[i]);
    text += "\r\n\r\n" + std::string(RULE);
    text += "\r\n        " + std::string(Report_Organisation);
    text += "\r\n\t    대표번호 : " + std::string(Report_Telephone);
    text += "\r\n" + std::string(RULE);
    return text;
}

std::string Scan_Report_File_Name(const Civil_Date_Time& now, const std::string& model) {
    // The file name carries this suffix after what Report_File_Name builds from the time and
    // model.
    return Report_File_Name(now, model, "_BAD_Report.txt");
}

} // namespace dprobe
