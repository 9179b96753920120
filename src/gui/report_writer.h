// Where the window's reports go and how they are shown: the folder the operator chooses for a
// report to keep, or this run's temporary folder for a report that is only shown.
#pragma once

#include <QCoreApplication>
#include <QString>

#include <memory>
#include <string>

class Dialogs;
class QByteArray;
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
    // Writes a UTF-16 report as a new file (never over a file or through a link; "NAME (2)"
    // when the name is taken) and opens it in the desktop's viewer; says why and returns false
    // when it cannot be written.
    bool Write_And_Open_Report(const QString& folder, const std::string& file_name, const std::string& text);
    // A PDF document beside a report, written the same way and not opened.
    void Write_Report_Document(const QString& folder, const std::string& file_name, const QByteArray& pdf);

private:
    bool Write_Report_File(const QString& folder, const std::string& file_name, const std::string& bytes, bool open_it);

    Dialogs& dialogs_;
    QWidget* window_;
    std::unique_ptr<QTemporaryDir> temporary_folder_;
};
