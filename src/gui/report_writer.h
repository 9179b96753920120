// Where the window's reports go and how they are shown: the folder the operator chooses for a
// report to keep, or this run's temporary folder for a report that is only shown.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <memory>
#include <optional>
#include <string>

class Dialogs;
class QTemporaryDir;
class QWidget;

class Report_Writer {
    Q_DECLARE_TR_FUNCTIONS(TForm1)

public:
    // WINDOW parents the folder choice and the messages.
    Report_Writer(Dialogs& dialogs, QWidget* window);
    // Removes this run's temporary folder.
    ~Report_Writer();

    // The folder the operator chooses for a report to keep; empty when cancelled.
    QString Chosen_Report_Folder();
    // A folder of this run for reports that are only shown; removed with the window. Empty
    // when it cannot be made.
    QString Temporary_Report_Folder();
    // Writes a UTF-16 report, and the PDF document beside it when one is named, as new files
    // (never over a file or through a link; "NAME (2)" for both when either name is taken) and
    // opens the report in the desktop's viewer. Returns the report's path; says why and returns
    // nothing when they cannot be written.
    std::optional<QString> Write_And_Open_Report(const QString& folder, const std::string& file_name, const std::string& text,
                               const std::string& document_name = {}, const QByteArray& document = {});

private:

    Dialogs& dialogs_;
    QWidget* window_;
    std::unique_ptr<QTemporaryDir> temporary_folder_;
};
