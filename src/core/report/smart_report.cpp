/*
 * Builds the SMART report text with CR LF line ends: a 137-column rule, the drive identity, a
 * tab-aligned attribute table, then Health_Summary and the footer. Rows come from Attribute_Rows,
 * which names them through the catalogue. Name_Padding counts the UTF-16 units of a name to choose
 * how many tabs bring the next column to the same tab stop.
 */
#include "report/smart_report.h"

#include "health/attribute_rows.h"
#include "text/digit_groups.h"
#include "text/display_text.h"
#include "report/dprobe_product.h"
#include "report/report_file.h"

namespace dprobe {

namespace {

const std::string RULE(137, '=');

// Tabs after a name so that the value columns meet at one tab stop (every 8 columns).
std::string Name_Padding(const std::string& name) {
    const std::size_t length = Utf8_To_Utf16(name).size();
    // Example: a 10-unit name gets 7 - 1 = 6 tabs, a 47-unit name gets 2, and a name of 48 or more
    // units gets one.
    const std::size_t tabs = length >= 48 ? 1 : 7 - length / 8;
    return std::string(tabs, '\t');
}

// The verdict and what it rests on, in the report's language (Korean, as the rest of it).
std::string Health_Summary(const Drive_Health& health) {
    // With neither an ATA nor an NVMe reading, only the unknown line is written, with no
    // temperature, hours or self-test log.
    if (!health.ata && !health.nvme)
        return "◆ 종합판정: 알 수 없음 (SMART를 읽지 못했습니다)\r\n";
    const Health_Verdict& verdict = health.verdict;
    std::string text = "◆ 종합판정: " + std::string(Health_Level_Korean(verdict.level)) + "\r\n";
    for (const Health_Reason& reason : verdict.reasons)
        text += "   - [" + std::string(Health_Level_Korean(reason.level)) + "] " + reason.text + "\r\n";
    if (!verdict.basis_note.empty())
        text += "   " + verdict.basis_note + "\r\n";

    const std::optional<std::uint64_t> celsius = Drive_Temperature_Celsius(health);
    const std::optional<std::uint64_t> hours = Drive_Power_On_Hours(health);
    // A missing temperature or hour count prints N/A instead of leaving the line out.
    text += "◆ 온    도: " + (celsius ? std::to_string(*celsius) + " °C" : std::string("N/A")) + "\r\n";
    text += "◆ 사용시간: " + (hours ? Group_Sectors(*hours) + "시간" : std::string("N/A")) + "\r\n";

    // A drive with no self-test log still gets a line saying there is none.
    if (!health.self_tests) {
        text += "◆ 자가검사 기록: 없음\r\n";
        return text;
    }
    text += "◆ 자가검사 기록: " + std::to_string(health.self_tests->size()) + "건\r\n";
    for (const Self_Test_Entry& entry : *health.self_tests) {
        text += "   #" + std::to_string(entry.number) + "  " + Self_Test_Kind_Korean(entry.kind) + "  " +
                entry.status_korean + "  " + std::to_string(entry.lifetime_hours) + "시간";
        // The first-error LBA is added only when the entry has one.
        if (entry.first_error_lba)
            text += "  첫 오류 LBA " + std::to_string(*entry.first_error_lba);
        text += "\r\n";
    }
    return text;
}

} // namespace

const char* SMART_Status_Text(const SMART_Info_D& row) {
    // Unknown is checked first, so a row with no known threshold never reaches Attribute_Failed.
    return !row.Threshold_Known ? "Unknown" : Attribute_Failed(row) ? "Failed" : "Ok";
}

std::string Build_SMART_Report(const DiskStrcture& disk, const Drive_Health& health, const SMART_Catalogue& catalogue) {
    std::string text;
    text += RULE + "\r\n";
    text += "\t\t\t\t\t\t   Vantor D-PROBE Ver " + std::string(DPROBE_VERSION) + " SMART Report  \r\n";
    text += RULE + "\r\n";
    text += "◆ 모 델 명: " + Displayable_Text(Shown_Model(disk));
    text += "\r\n◆ 시 리 얼: " + Displayable_Text(Shown_Serial(disk));
    text += "\r\n◆ 펌 웨 어: " + Displayable_Text(disk.Firmware);
    text += "\r\n◆ 사 이 즈: " + std::to_string(disk.Total_Sector) + " Sector ( " +
            Capacity_Text(disk.Total_Sector) + " )";
    text += "\r\n◆ 버스타입: " + Displayable_Text(disk.Bus_Type);
    text += "\r\n" + RULE + "\r\n\r\n\r\n";
    text += "\r\n" + RULE + "\r\n";
    text += " ID\t이름\t\t\t\t\t\t\t현재\t\t최악\t\t임계값\t\t데이터\t\t상태\r\n";
    text += RULE + "\r\n";
    // The last argument is true only when Rotation_Rate equals 1. An NVMe drive has no rows, so
    // its table has a header and no lines.
    for (const Attribute_Row& shown : Attribute_Rows(health.rows, catalogue, health.settings, disk.Rotation_Rate == 1)) {
        const SMART_Info_D& row = shown.values;
        const std::string& name = shown.name;
        // A row with no known threshold prints --- in place of the number.
        text += " " + std::to_string(row.ID) + "\t" + name + Name_Padding(name) + std::to_string(row.Current) +
                "\t\t" + std::to_string(row.Worst) + "\t\t+" + (row.Threshold_Known ? std::to_string(row.Threshold) : std::string("---")) + "\t\t" +
                std::to_string(row.Raw_Data) + "\t\t" + SMART_Status_Text(row) + "\r\n";
    }
    text += RULE + "\r\n\r\n\r\n";
    text += Health_Summary(health);
    text += "\r\n\r\n" + RULE;
    text += "\r\n\t\t\t\t\t\t " + std::string(Report_Organisation);
    text += "\r\n\t\t\t\t\t\t\t  대표번호 : " + std::string(Report_Telephone);
    text += "\r\n" + RULE;
    return text;
}

// Named the same way as the scan report, with the SMART suffix.
std::string SMART_Report_File_Name(const Civil_Date_Time& now, const std::string& model) {
    return Report_File_Name(now, model, "_SMART_Report.txt");
}

} // namespace dprobe
