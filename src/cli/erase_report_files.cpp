/*
 * Writes an erase's report text and JSON certificate as two new files in a report folder, and
 * checks in advance that such a folder can take new files. Both files share a name built from one
 * local time and the shown model, and differ only by extension.
 */
#include "erase_report_files.h"

#include "cli_output.h"
#include "erase_certificate.h"
#include "exit_codes.h"
#include "new_file.h"
#include "report/dprobe_product.h"
#include "report/erase_report.h"
#include "report/report_file.h"
#include "text/time_format.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QSysInfo>

namespace dprobe {

// Returns nullopt when no folder was asked for or the folder passes. Otherwise it returns the exit
// code from context.Fail, which callers return directly.
std::optional<int> Refuse_Report_Folder(Cli_Context& context, const QString& folder) {
    if (folder.isEmpty())
        return std::nullopt;
    const auto checked = Check_Folder_Takes_New_Files(folder.toStdString());
    if (checked)
        return std::nullopt;
    return context.Fail(EXIT_USAGE, Usage_Message("erase", QCoreApplication::translate("dprobe", "%1에 보고서를 쓸 수 없습니다: %2")
                                                               .arg(folder, QString::fromStdString(checked.error().Describe()))));
}

Written_Reports Write_Erase_Report_Files(const QString& folder, const DiskStrcture& disk, const Erase_Outcome& outcome) {
    Written_Reports reports;
    const Erase_Record record{disk, outcome, QSysInfo::machineHostName().toStdString(), DPROBE_VERSION};
    const Civil_Date_Time now = Decode_Date_Time(Local_Wall_Clock().Now());
    const std::string text = Utf16_File_Bytes(Build_Erase_Report(record, Iso_Date_Time_Text));
    const std::string certificate = QJsonDocument(Erase_Certificate(record)).toJson(QJsonDocument::Indented).toStdString();
    const auto written = Write_New_Files(folder.toStdString(), {{Erase_Report_File_Name(now, Shown_Model(disk), ".txt"), text},
                                                                {Erase_Report_File_Name(now, Shown_Model(disk), ".json"), certificate}});
    // A failed write leaves files empty and fills only failure, which the erase command adds to
    // its exit reasons.
    if (!written) {
        reports.failure = QCoreApplication::translate("dprobe", "삭제 보고서를 쓰지 못했습니다: %1")
                              .arg(QString::fromStdString(written.error().Describe()));
        return reports;
    }
    for (const std::string& path : written.value())
        reports.files << QString::fromStdString(path);
    return reports;
}

} // namespace dprobe
