/*
 * Builds what a finished scan or erase leaves behind. The report texts come from the dprobe
 * builders, which receive a formatter turning a days value into local date text. The PDFs wrap
 * those texts through Report_Pdf under a Korean title; the scan document adds its BAD block list
 * and, when there is a map, the map's caption line.
 */
#include "work_reports.h"

#include "locale_texts.h"
#include "report/dprobe_product.h"
#include "report/erase_report.h"
#include "report_pdf.h"

#include <QSysInfo>

namespace {

// Both report builders take this as their date formatter.
std::string Local_Date_Time(double days) { return Date_Time_Text(days).toStdString(); }

// The first sectors of the BAD blocks, for the drive check document; the first thousand listed.
std::string Bad_Block_Lines(const dprobe::Scan_Outcome& outcome) {
    constexpr std::size_t LISTED = 1000;
    std::string list;
    // The separator goes before every entry except the first.
    for (std::size_t i = 0; i < outcome.bad_blocks.size() && i < LISTED; ++i)
        list += (i == 0 ? "" : ", ") + std::to_string(outcome.bad_blocks[i].first_sector);
    if (outcome.bad_blocks.size() > LISTED)
        list += " … (" + std::to_string(outcome.bad_blocks.size()) + "개 중 " + std::to_string(LISTED) + "개)";
    // With no BAD blocks the list is empty, and the line ends in "없음".
    return "\r\n◆ B A D 블록 시작섹터: " + (list.empty() ? std::string("없음") : list);
}

} // namespace

std::string Erase_Report_Text(const dprobe::DiskStrcture& disk, const dprobe::Erase_Outcome& outcome) {
    // The host name is read at the moment each report is built.
    const dprobe::Erase_Record record{disk, outcome, QSysInfo::machineHostName().toStdString(), dprobe::DPROBE_VERSION};
    return dprobe::Build_Erase_Report(record, Local_Date_Time);
}

std::string Scan_Report_Text(const dprobe::DiskStrcture& disk, const dprobe::Scan_Outcome& outcome,
                             dprobe::Report_Layout layout) {
    return dprobe::Build_Scan_Report(outcome, disk, layout, Local_Date_Time);
}

QByteArray Scan_Check_Document(const dprobe::Scan_Outcome& outcome, const std::string& report_text, const QImage& map) {
    // The map, when there is one, is the whole-disk overview: the document says what a cell is.
    const std::string map_line = map.isNull() ? std::string() : "\r\n◆ " + dprobe::Overview_Report_Caption(outcome);
    return Report_Pdf(QStringLiteral("디스크 점검 결과서"), report_text + Bad_Block_Lines(outcome) + map_line, map);
}

QByteArray Erase_Certificate_Document(const std::string& report_text) {
    return Report_Pdf(QStringLiteral("데이터 삭제 증명서"), report_text);
}
