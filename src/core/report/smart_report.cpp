#include "report/smart_report.h"

#include "text/display_text.h"
#include "report/dprobe_product.h"
#include "report/report_file.h"

namespace dprobe {

namespace {

const std::string RULE(137, '=');

// Tabs after a name so that the value columns meet at one tab stop (every 8 columns).
std::string Name_Padding(const std::string& name) {
    const std::size_t length = Utf8_To_Utf16(name).size();
    const std::size_t tabs = length >= 48 ? 1 : 7 - length / 8;
    return std::string(tabs, '\t');
}

} // namespace

const char* SMART_Status_Text(const SMART_Info_D& row) {
    return !row.Threshold_Known ? "Unknown" : Attribute_Failed(row) ? "Failed" : "Ok";
}

std::string Build_SMART_Report(const DiskStrcture& disk, const std::vector<SMART_Info_D>& rows,
                               const SMART_Catalogue& catalogue) {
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
    for (const SMART_Info_D& row : rows) {
        const std::string& name = catalogue.Name_Of(row.ID);
        text += " " + std::to_string(row.ID) + "\t" + name + Name_Padding(name) + std::to_string(row.Current) +
                "\t\t" + std::to_string(row.Worst) + "\t\t+" + (row.Threshold_Known ? std::to_string(row.Threshold) : std::string("---")) + "\t\t" +
                std::to_string(row.Raw_Data) + "\t\t" + SMART_Status_Text(row) + "\r\n";
    }
    text += RULE + "\r\n\r\n\r\n";
    text += "\r\n\r\n" + RULE;
    text += "\r\n\t\t\t\t\t\t " + std::string(Report_Organisation);
    text += "\r\n\t\t\t\t\t\t\t  대표번호 : " + std::string(Report_Telephone);
    text += "\r\n" + RULE;
    return text;
}

std::string SMART_Report_File_Name(const Civil_Date_Time& now, const std::string& model) {
    return Report_File_Name(now, model, "_SMART_Report.txt");
}

} // namespace dprobe
