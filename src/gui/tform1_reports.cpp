// Where the window's reports go and how they are shown.
#include "tform1.h"

#include "dialogs.h"
#include "report_file.h"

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

bool TForm1::Write_And_Open_Report(const QString& folder, const std::string& file_name, const std::string& text) {
    const QString path = QDir(folder).filePath(QString::fromStdString(file_name));
    std::string error;
    if (!dprobe::Write_Utf16_File(path.toStdString(), text, error))
        return false;  // reports fail silently, as every write of the window does
    dialogs_.Open_Url(QUrl::fromLocalFile(path));
    return true;
}

bool TForm1::Write_And_Open_New_Report(const QString& folder, const std::string& file_name, const std::string& text) {
    const QString path = QDir(folder).filePath(QString::fromStdString(file_name));
    std::string error;
    if (!dprobe::Write_New_File(path.toStdString(), dprobe::Utf16_File_Bytes(text), error))
        return false;  // reports fail silently, as every write of the window does
    dialogs_.Open_Url(QUrl::fromLocalFile(path));
    return true;
}
