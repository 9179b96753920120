/*
 * Builds the Korean surface-scan report text with CR LF line ends. It writes the header rule and
 * version, the drive identity, scan times and sector range, block size, per-latency-class counts
 * and the footer, then a BAD-block section. Cause texts and the overview caption are written once
 * as translatable Korean source strings and passed through a translator function. Source_Text
 * keeps the Korean for the saved report, and Ui_Text translates for the window.
 */
#include "report/scan_report.h"

#include "text/display_text.h"
#include "report/dprobe_product.h"
#include "report/report_file.h"
#include "scan/sector_ranges.h"
#include "text/ui_text.h"

namespace dprobe {

namespace {

const char* const RULE = "=============================================================";

std::string Number(std::uint64_t value) { return std::to_string(value); }

// Returns the Korean source marked for translation in the Bad_Cause context; Other and any value
// not handled in the switch fall through to the generic text.
const char* Bad_Cause_Source_Text(Bad_Cause cause) {
    switch (cause) {
    case Bad_Cause::Medium_Error: return DPROBE_TRANSLATE_NOOP("Bad_Cause", "매체 오류");
    case Bad_Cause::Timeout: return DPROBE_TRANSLATE_NOOP("Bad_Cause", "응답 시간 초과");
    case Bad_Cause::Interface_Error: return DPROBE_TRANSLATE_NOOP("Bad_Cause", "명령 중단/인터페이스 오류");
    case Bad_Cause::Other: break;
    }
    return DPROBE_TRANSLATE_NOOP("Bad_Cause", "기타 오류");
}

// Translator that ignores the context and returns the source unchanged, which gives the report's
// Korean.
std::string Source_Text(const char*, const char* source) { return source; }

// The cause, with the sector the drive named for a medium error, in the words `text` gives.
std::string Cause_Words(const Block_Finding& block, Text_Translator text) {
    std::string words = text("Bad_Cause", Bad_Cause_Source_Text(block.cause));
    // Only a cause that carries a sector number gets the suffix. %1 is replaced after translation,
    // so a translation may move it, e.g. sector 1234 gives " (1234 섹터)".
    if (block.medium_sector) {
        std::string sector = text("Bad_Cause", DPROBE_TRANSLATE_NOOP("Bad_Cause", " (%1 섹터)"));
        if (const auto slot = sector.find("%1"); slot != std::string::npos)
            sector.replace(slot, 2, Number(*block.medium_sector));
        words += sector;
    }
    return words;
}

// After the footer, so that the lines above keep their places: every BAD block with its
// cause, and the sectors found unreadable when the blocks were read again.
std::string Bad_Block_Section(const Scan_Outcome& outcome) {
    // A scan with no BAD blocks adds nothing after the footer.
    if (outcome.bad_blocks.empty())
        return {};
    std::string text = "\r\n\r\n■ B A D 블록 (시작섹터 / 섹터수 / 원인)";
    for (const Block_Finding& block : outcome.bad_blocks)
        text += "\r\n   " + Number(block.first_sector) + " / " + Number(block.sectors) + " / " + Bad_Block_Cause_Text(block);
    text += "\r\n■ 읽을 수 없는 섹터: ";
    // Sector_Ranges_Text is given the logical sector size in 512-byte units, e.g. 8 for 4096-byte
    // sectors.
    text += outcome.bad_sectors.empty() ? std::string("없음")
                                        : Sector_Ranges_Text(outcome.bad_sectors, outcome.logical_sector_bytes / 512);
    if (!outcome.bad_sectors_complete)
        text += "\r\n   (시간 제한 또는 중단으로 일부 블록은 다시 읽지 못했습니다)";
    text += "\r\n" + std::string(RULE);
    return text;
}

} // namespace

std::string Build_Scan_Report(const Scan_Outcome& outcome, const DiskStrcture& disk, Report_Layout layout,
                              const Date_Time_Text& date_time_text) {
    const bool kept = layout == Report_Layout::Kept;
    const char* sector_unit = kept ? " Sector" : "";
    std::string text;
    text += std::string(RULE) + "\r\n";
    text += "            Vantor D-PROBE Ver " + std::string(DPROBE_VERSION) + " 검사레포트  \r\n";
    text += std::string(RULE) + "\r\n";
    text += "◆ 모 델 명: " + Displayable_Text(Shown_Model(disk));
    text += "\r\n◆ 시 리 얼: " + Displayable_Text(Shown_Serial(disk));
    text += "\r\n◆ 펌 웨 어: " + Displayable_Text(disk.Firmware);
    text += "\r\n◆ 사 이 즈: " + Number(disk.Total_Sector) + " Sector ( " +
            Capacity_Text(disk.Total_Sector) + " )";
    text += "\r\n◆ 버스타입: " + Displayable_Text(disk.Bus_Type);
    text += "\r\n" + std::string(RULE) + "\r\n\r\n";
    text += "◆ 검사시작: " + date_time_text(outcome.start_time);
    text += "\r\n◆ 검사종료: " + date_time_text(outcome.end_time);
    // Elapsed time runs from the start to the last sample time, not to end_time.
    text += "\r\n◆ 진행시간: " + Format_Hh_Mm_Blank_Ss(outcome.sample_time - outcome.start_time);
    // The end sector is the one after the range (where a stopped scan stopped); the last
    // sector read is said beside it.
    const std::uint64_t end = outcome.completed ? outcome.end_sector : outcome.Stop_Sector();
    // A blank line sets the sector lines apart only for a completed scan; a stopped scan's lines
    // follow the times directly.
    text += std::string(outcome.completed ? "\r\n\r\n" : "\r\n") + "◆ 시작섹터: " + Number(outcome.start_sector) + sector_unit;
    // A stopped scan always prints " Sector" after its end number; a completed one does so only in
    // the Kept layout.
    text += "\r\n◆ 종료섹터: " + Number(end) + (outcome.completed ? sector_unit : " Sector");
    // Example: start 0 and end 1000 give last sector 999, and an end not above the start says no
    // sector was scanned.
    text += end > outcome.start_sector ? " (마지막 검사 섹터 " + Number(end - 1) + ")" : std::string(" (검사한 섹터 없음)");
    // Block size is shown in 512-byte sectors, e.g. 65536 bytes gives 128.
    text += "\r\n◆ 블록크기: " + Number(outcome.block_bytes / 512) + " Sector";
    static const char* const count_labels[LATENCY_CLASS_COUNT] = {
        "\r\n\r\n◆   5ms 미만: ", "\r\n◆  20ms 미만: ", "\r\n◆  50ms 미만: ", "\r\n◆ 150ms 미만: ",
        "\r\n◆ 500ms 미만: ", "\r\n◆ 500ms 초과: ", "\r\n◆ B A D 개수: "};
    // One line per latency class, with the last label holding the BAD count.
    for (int i = 0; i < LATENCY_CLASS_COUNT; ++i)
        text += count_labels[i] + Number(outcome.counts[i]);
    text += "\r\n\r\n" + std::string(RULE);
    text += "\r\n        " + std::string(Report_Organisation);
    text += "\r\n\t    대표번호 : " + std::string(Report_Telephone);
    text += "\r\n" + std::string(RULE);
    text += Bad_Block_Section(outcome);
    return text;
}

std::string Bad_Block_Cause_Text(const Block_Finding& block) { return Cause_Words(block, &Source_Text); }

namespace {

std::string Overview_Words(const Scan_Outcome& outcome, Text_Translator text) {
    return Fill_Text(text("Scan_Overview", DPROBE_TRANSLATE_NOOP("Scan_Overview", "검사 지도: 디스크 전체, 한 칸에 %1섹터 (칸 안에서 가장 나쁜 블록의 색)")),
                     {Number(Overview_Cell_Sectors(outcome))});
}

} // namespace

// Same caption from the same source string, in Korean for the report and translated for the
// screen.
std::string Overview_Report_Caption(const Scan_Outcome& outcome) { return Overview_Words(outcome, &Source_Text); }

std::string Overview_Caption(const Scan_Outcome& outcome) { return Overview_Words(outcome, &Ui_Text); }

std::string Bad_Block_Cause_Ui_Text(const Block_Finding& block) { return Cause_Words(block, &Ui_Text); }

// Uses the same stamp and model rules as the other reports, with the scan suffix.
std::string Scan_Report_File_Name(const Civil_Date_Time& now, const std::string& model) {
    return Report_File_Name(now, model, "_BAD_Report.txt");
}

} // namespace dprobe
