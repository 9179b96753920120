// Where the window's reports go and how they are shown.
#include "tform1.h"

#include "dialogs.h"
#include "new_file.h"
#include "report/report_file.h"

#include <QDir>
#include <QTemporaryDir>
#include <QUrl>

// RzBitBtn1Click asks this before a scan starts, only when Save_Report is set.
QString TForm1::Chosen_Report_Folder() {
    return dialogs_.Select_Folder(this, tr("보고서를 저장할 폴더를 선택해 주세요."));
}

// Made on the first call and kept: later calls return the same folder, and a folder that failed to
// be made keeps giving an empty path. Qt replaces the XXXXXX and removes the folder when the
// QTemporaryDir is destroyed.
QString TForm1::Temporary_Report_Folder() {
    if (!report_folder_)
        report_folder_ = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("dprobe-reports-XXXXXX")));
    return report_folder_->isValid() ? report_folder_->path() : QString();
}

// A report that was not written is said so: the operator must not believe it is on the disk.
bool TForm1::Write_Report_File(const QString& folder, const std::string& file_name, const std::string& bytes,
                               bool open_it) {
    const auto written = dprobe::Write_New_File(folder.toStdString(), file_name, bytes);
    if (!written) {
        dialogs_.Show_Message(this, tr("보고서를 저장하지 못했습니다.\n%1")
                                        .arg(QString::fromStdString(written.error().Describe())));
        return false;
    }
    // Opened with the path the writer returns, only after a successful write.
    if (open_it)
        dialogs_.Open_Url(QUrl::fromLocalFile(QString::fromStdString(written.value())));
    return true;
}

bool TForm1::Write_And_Open_Report(const QString& folder, const std::string& file_name, const std::string& text) {
    return Write_Report_File(folder, file_name, dprobe::Utf16_File_Bytes(text), true);
}

void TForm1::Write_Report_Document(const QString& folder, const std::string& file_name, const QByteArray& pdf) {
    // The result is dropped; a failure has already been shown.
    Write_Report_File(folder, file_name, pdf.toStdString(), false);
}
