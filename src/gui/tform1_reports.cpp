// Where the window's reports go and how they are shown.
#include "tform1.h"

#include "dialogs.h"
#include "new_file.h"
#include "report/report_file.h"

#include <QDir>
#include <QTemporaryDir>
#include <QUrl>

QString TForm1::Chosen_Report_Folder() {
    return dialogs_.Select_Folder(this, tr("보고서를 저장할 폴더를 선택해 주세요."));
}

QString TForm1::Temporary_Report_Folder() {
    if (!report_folder_)
        report_folder_ = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("dprobe-reports-XXXXXX")));
    return report_folder_->isValid() ? report_folder_->path() : QString();
}

// A report that was not written is said so: the operator must not believe it is on the disk.
bool TForm1::Write_And_Open_Report(const QString& folder, const std::string& file_name, const std::string& text,
                                   const std::string& document_name, const QByteArray& document) {
    const std::string report_bytes = dprobe::Utf16_File_Bytes(text);
    const std::string document_bytes = document.toStdString();
    std::vector<dprobe::New_File_Content> files{{file_name, report_bytes}};
    if (!document_name.empty())
        files.push_back({document_name, document_bytes});
    const auto written = dprobe::Write_New_Files(folder.toStdString(), files);
    if (!written) {
        dialogs_.Show_Message(this, tr("보고서를 저장하지 못했습니다.\n%1")
                                        .arg(QString::fromStdString(written.error().Describe())));
        return false;
    }
    dialogs_.Open_Url(QUrl::fromLocalFile(QString::fromStdString(written.value().front())));
    return true;
}
