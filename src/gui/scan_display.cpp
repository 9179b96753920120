// What the scan worker shows in the window: the enabled controls, the progress texts, the
// map and the report. Every operation runs on the window thread while the worker waits.
#include "scan_panel.h"

#include "dialogs.h"
#include "locale_texts.h"
#include "report/report_file.h"
#include "report/scan_report.h"
#include "report_writer.h"
#include "scan_result_dialog.h"
#include "tform1.h"
#include "text/time_format.h"
#include "ui_Unit1.h"
#include "work_reports.h"

#include <QCoreApplication>

namespace {

const char* const DRIVE_LOST_MESSAGE = QT_TRANSLATE_NOOP("TForm1", "검사 중 디스크가 분리되었습니다.\r\n검사를 중단합니다.");

} // namespace

// The other work tabs, the set-up and the drive list; the start/stop button stays on.
void Scan_Panel::Disable_Controls() {
    Ui::TForm1& ui = ui_;
    for (QWidget* control : std::initializer_list<QWidget*>{
             ui.TabSheet1, ui.TabSheet2, ui.TabSheet4, ui.RzGroupBox2, ui.RzGroupBox3, ui.RzGroupBox4,
             ui.RzNumericEdit1, ui.RzNumericEdit2, ui.ScrollBox1, ui.Image7, ui.RzLabel1, ui.RzLabel2,
             ui.RzLabel4, ui.RzCheckBox16})
        control->setEnabled(false);
}

void Scan_Panel::Enable_Controls() {
    Ui::TForm1& ui = ui_;
    for (QWidget* control : std::initializer_list<QWidget*>{
             ui.TabSheet1, ui.TabSheet2, ui.TabSheet4, ui.RzGroupBox2, ui.RzGroupBox3, ui.RzGroupBox4})
        control->setEnabled(true);
    ui.RzNumericEdit1->setEnabled(false);
    ui.RzNumericEdit2->setEnabled(false);
    for (QWidget* control : std::initializer_list<QWidget*>{
             ui.ScrollBox1, ui.Image7, ui.RzLabel1, ui.RzLabel2, ui.RzLabel4, ui.RzCheckBox16})
        control->setEnabled(true);
    ui.RzRadioButton5->setChecked(true);  // back to the whole drive, with its sectors in the edits
    Scan_Idle = true;
}

void Scan_Panel::Show_Progress(const dprobe::Scan_Progress& progress) {
    Ui::TForm1& ui = ui_;
    ui.RzEdit1->setText(QString::number(progress.current_sector) + " ( " + Percent_Text(progress.percent) + " % ) ");
    ui.RzEdit2->setText(QString::fromStdString(progress.speed_text) + " MB/s");
    ui.RzEdit3->setText(QString::fromStdString(dprobe::Format_Hh_Mm_Ss(progress.elapsed_days)));
    ui.RzEdit4->setText(QString::fromStdString(dprobe::Format_Hh_Mm_Ss(progress.remaining_days)));
    const std::array<QLineEdit*, dprobe::LATENCY_CLASS_COUNT> counters = {
        ui.RzEdit5, ui.RzEdit6, ui.RzEdit7, ui.RzEdit8, ui.RzEdit9, ui.RzEdit10, ui.RzEdit11};
    for (std::size_t i = 0; i < counters.size(); ++i)
        counters[i]->setText(QString::number(progress.counts[i]));
}

void Scan_Panel::Clear_Map() {
    form_.Clear_Maps();
    ui_.RzStringGrid1->setToolTip(QString());
}

void Scan_Panel::Show_Overview(const dprobe::Scan_Outcome& outcome) {
    for (std::size_t cell = 0; cell < outcome.overview.size(); ++cell)
        ui_.RzStringGrid1->Set_Cell(static_cast<int>(cell % dprobe::SCAN_MAP_COLUMNS), static_cast<int>(cell / dprobe::SCAN_MAP_COLUMNS),
                                    dprobe::Overview_Colour(outcome.overview[cell]));
    ui_.RzStringGrid1->setToolTip(QString::fromStdString(dprobe::Overview_Caption(outcome)));
}

void Scan_Panel::Paint_Block(const dprobe::Map_Cell& cell) {
    ui_.RzStringGrid1->Set_Cell(cell.col, cell.row, cell.colour);
}

void Scan_Panel::Mark_Bad_Cell(const dprobe::Map_Cell& cell) {
    ui_.RzStringGrid1->Set_Cell(cell.col, cell.row, dprobe::Class_Colour(dprobe::BAD_CLASS));
}

// Column by column: colour i goes to column i / 20, row first_row + i % 20.
void Scan_Panel::Paint_Group(int first_row, const std::vector<std::uint32_t>& colours) {
    constexpr std::size_t half_rows = dprobe::SCAN_MAP_ROWS / 2;
    for (std::size_t i = 0; i < colours.size(); ++i)
        ui_.RzStringGrid1->Set_Cell(static_cast<int>(i / half_rows), first_row + static_cast<int>(i % half_rows),
                                          colours[i]);
}

// Kept in the folder the operator chose before the start, or written to this run's temporary
// folder and only shown; the desktop's viewer opens it either way. The result list opens
// beside it without waiting for anyone.
void Scan_Panel::Write_Report(const dprobe::Scan_Outcome& outcome) {
    if (outcome.drive_lost)
        dialogs_.Show_Message(&form_, tr(DRIVE_LOST_MESSAGE));
    if (!scan_result_)
        scan_result_ = new Scan_Result_Dialog(&form_);
    if (outcome.open_error.empty()) {
        Show_Overview(outcome);
        scan_result_->Show_Outcome(outcome, partitions_);
    }
    QString folder = Scan_Report_Folder;
    const bool kept = Save_Report && !folder.isEmpty();
    if (!kept)
        folder = reports_.Temporary_Report_Folder();
    if (folder.isEmpty())
        return;

    const dprobe::DiskStrcture& disk = form_.Selected_Drive();
    const std::string text =
        Scan_Report_Text(disk, outcome, kept ? dprobe::Report_Layout::Kept : dprobe::Report_Layout::Temporary);
    const dprobe::Civil_Date_Time now = dprobe::Decode_Date_Time(dprobe::Local_Wall_Clock().Now());
    reports_.Write_And_Open_Report(folder, dprobe::Scan_Report_File_Name(now, dprobe::Shown_Model(disk)), text,
                                   dprobe::Report_File_Name(now, dprobe::Shown_Model(disk), "_CHECK_Report.pdf"),
                                   Scan_Check_Document(outcome, text, ui_.RzStringGrid1->grab().toImage()));
}
