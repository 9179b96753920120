/*
 * Carries reports out for the window: asks for a folder through Dialogs, makes one temporary
 * folder on demand, and writes the report with an optional PDF as new files before opening the
 * report.
 */
#include "report_writer.h"

#include "dialogs.h"
#include "new_file.h"
#include "report/report_file.h"

#include <QDir>
#include <QTemporaryDir>
#include <QUrl>

Report_Writer::Report_Writer(Dialogs& dialogs, QWidget* window) : dialogs_(dialogs), window_(window) {}

Report_Writer::~Report_Writer() = default;

QString Report_Writer::Chosen_Report_Folder() {
    return dialogs_.Select_Folder(window_, tr("보고서를 저장할 폴더를 선택해 주세요."));
}

QString Report_Writer::Temporary_Report_Folder() {
    // Made on the first call only and kept in the member, so every shown report of this run lands
    // in the same folder, which goes when the writer is destroyed.
    if (!temporary_folder_)
        temporary_folder_ = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("dprobe-reports-XXXXXX")));
    return temporary_folder_->isValid() ? temporary_folder_->path() : QString();
}

// A report that was not written is said so: the operator must not believe it is on the disk.
std::optional<QString> Report_Writer::Write_And_Open_Report(const QString& folder, const std::string& file_name, const std::string& text,
                                          const std::string& document_name, const QByteArray& document) {
    const std::string report_bytes = dprobe::Utf16_File_Bytes(text);
    const std::string document_bytes = document.toStdString();
    // The report is listed first, so front() of the written paths below is the report's path, not
    // the PDF's.
    std::vector<dprobe::New_File_Content> files{{file_name, report_bytes}};
    if (!document_name.empty())
        files.push_back({document_name, document_bytes});
    const auto written = dprobe::Write_New_Files(folder.toStdString(), files);
    if (!written) {
        dialogs_.Show_Message(window_, tr("보고서를 저장하지 못했습니다.\n%1")
                                           .arg(QString::fromStdString(written.error().Describe())));
        return std::nullopt;
    }
    const QString path = QString::fromStdString(written.value().front());
    dialogs_.Open_Url(QUrl::fromLocalFile(path));
    return path;
}
