// What the erase worker shows in the window: the enabled controls, the progress labels, the
// map and the end messages. Every operation runs on the window thread while the worker waits.
#include "erase_panel.h"

#include "dialogs.h"
#include "erase/erase_finding.h"
#include "report/dprobe_product.h"
#include "report/erase_report.h"
#include "locale_texts.h"
#include "report/report_file.h"
#include "report_writer.h"
#include "tform1.h"
#include "text/time_format.h"
#include "ui_Unit1.h"
#include "work_reports.h"

#include <QCoreApplication>

namespace {

// Caption of the result boxes: a fixed name followed by the version string built into the program.
QString Result_Caption() { return QStringLiteral("Vantor D-PROBE V") + QString::fromUtf8(dprobe::DPROBE_VERSION); }

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

// The read-back's finding, after the times; nothing when there was none.
QString Verification_Text(const dprobe::Erase_Outcome& outcome) {
    // No read-back result was recorded, so the message ends with the times.
    if (!outcome.verification)
        return {};
    const dprobe::Erase_Verification& verified = *outcome.verification;
    // An unfinished read-back shows only how many sectors it checked. Clean() is not consulted, so
    // a partial check never reads as all zero.
    if (!verified.completed)
        return QCoreApplication::translate("TForm1", "\r\n\r\n읽기 검증: 중단 (%1 섹터 확인)").arg(verified.sectors_checked);
    if (verified.Clean())
        return QCoreApplication::translate("TForm1", "\r\n\r\n읽기 검증: 이상 없음 (%1 섹터 모두 0)").arg(verified.sectors_checked);
    // Not clean: both the non-zero and the unreadable counts are shown, even when one of them is
    // 0.
    return QCoreApplication::translate("TForm1", "\r\n\r\n읽기 검증: 0 아닌 섹터 %1, 읽을 수 없는 섹터 %2")
        .arg(verified.sectors_nonzero)
        .arg(verified.sectors_unreadable);
}

QString Times_Text(const dprobe::Erase_Outcome& outcome) {
    return QCoreApplication::translate("TForm1", "시작시간: %1\r\n종료시간: %2\r\n소요시간: %3")
               .arg(Date_Time_Text(outcome.start_time), Date_Time_Text(outcome.end_time),
                    Text(dprobe::Format_Hh_Mm_Blank_Ss(outcome.end_time - outcome.start_time))) +
           Verification_Text(outcome);
}

} // namespace

// The other work tabs, the scan's set-up and the drive list; the erase tab stays on to stop.
void Erase_Panel::Disable_Controls() {
    // This list and the one in Enable_Controls must cover the same widgets, or one would stay
    // disabled after an erase.
    Ui::TForm1& ui = ui_;
    for (QWidget* control : std::initializer_list<QWidget*>{
             ui.TabSheet1, ui.TabSheet2, ui.TabSheet3, ui.RzGroupBox2, ui.RzGroupBox3, ui.RzGroupBox4,
             ui.RzNumericEdit1, ui.RzNumericEdit2, ui.ScrollBox1, ui.Image7, ui.RzCheckBox18})
        control->setEnabled(false);
}

void Erase_Panel::Enable_Controls() {
    Ui::TForm1& ui = ui_;
    for (QWidget* control : std::initializer_list<QWidget*>{
             ui.TabSheet1, ui.TabSheet2, ui.TabSheet3, ui.RzGroupBox2, ui.RzGroupBox3, ui.RzGroupBox4})
        control->setEnabled(true);
    ui.RzNumericEdit1->setEnabled(false);  // the scan tab enables them itself
    ui.RzNumericEdit2->setEnabled(false);
    ui.ScrollBox1->setEnabled(true);
    // Marks the panel idle. Start/stop toggles this flag, so its next press begins an erase
    // instead of stopping one.
    Erase_Idle = 1;
    ui.Image7->setEnabled(true);
    ui.RzCheckBox18->setEnabled(true);
}

void Erase_Panel::Show_Progress(const dprobe::Erase_Progress& progress, const dprobe::Map_Cell& cell) {
    Ui::TForm1& ui = ui_;
    // One label serves both passes: progress.verifying picks the prefix, while the count is
    // sectors_written in both.
    ui.RzLabel17->setText((progress.verifying ? QCoreApplication::translate("TForm1", "검증 진행률 : ")
                                              : QCoreApplication::translate("TForm1", "진행률 : ")) +
                          QString::number(progress.sectors_written) + " ( " +
                          Percent_Text(progress.percent) + " % ) ");
    ui.RzLabel18->setText(QCoreApplication::translate("TForm1", "속도 : ") + Text(progress.speed_text) + " MB/s");
    // Elapsed and remaining times come as fractions of a day and are shown as clock text.
    ui.RzLabel19->setText(QCoreApplication::translate("TForm1", "진행시간 : ") + Text(dprobe::Format_Hh_Mm_Ss(progress.elapsed_days)));
    ui.RzLabel20->setText(QCoreApplication::translate("TForm1", "남은시간 : ") + Text(dprobe::Format_Hh_Mm_Ss(progress.remaining_days)));
    // The grid cell for the current position takes the colour the engine chose, so the map fills
    // in as the erase advances.
    ui.RzStringGrid2->Set_Cell(cell.col, cell.row, cell.colour);
}

void Erase_Panel::Mark_Bad_Cell(const dprobe::Map_Cell& cell) {
    ui_.RzStringGrid2->Set_Cell(cell.col, cell.row, dprobe::COLOUR_FAILED_WRITE);
}

// A refusal of the checks on the writing handle: nothing was written.
bool Erase_Panel::Show_Refusal(const dprobe::Erase_Outcome& outcome) {
    // Other findings return false and the caller shows its own message. A refusal skips the result
    // box and the volume reload.
    if (dprobe::Read_Erase_Outcome(outcome) != dprobe::Erase_Finding::Refused)
        return false;
    dialogs_.Show_Message(&form_, Text(dprobe::Erase_Refusal_Message(*outcome.refusal)));
    return true;
}

// "Done" only when the drive was re-initialised and the check found nothing of the old contents.
void Erase_Panel::Show_Quick_Result(const dprobe::Erase_Outcome& outcome) {
    if (Show_Refusal(outcome))
        return;
    // Any finding but Quick_Done counts as a failure, with the outcome's failure text as the
    // cause.
    const QString text = dprobe::Read_Erase_Outcome(outcome) == dprobe::Erase_Finding::Quick_Done
                             ? QCoreApplication::translate("TForm1", "     * 빠른 삭제 완료 * ")
                             : QCoreApplication::translate("TForm1", "     * 빠른 삭제 실패 * \r\n\r\n디스크를 초기화하지 못했습니다.\r\n원인: ") +
                                   Text(outcome.failure);
    dialogs_.Show_Message_Box(nullptr, Result_Caption(), text);
    // The volume list is read again so the window shows the drive as the erase left it.
    form_.Reload_Selected_Volumes();
}

// "Done" only when every write succeeded; failed writes are counted, a stop says so.
void Erase_Panel::Show_Erase_Result(const dprobe::Erase_Outcome& outcome) {
    if (Show_Refusal(outcome))
        return;
    QString text;
    // One reading of the outcome picks among Full_Done, Not_Finished and every other finding,
    // which is shown as a failure.
    const dprobe::Erase_Finding finding = dprobe::Read_Erase_Outcome(outcome);
    if (finding == dprobe::Erase_Finding::Full_Done) {
        text = QCoreApplication::translate("TForm1", "\t* 전체 삭제 완료 * \r\n\r\n") + Times_Text(outcome);
    } else if (finding == dprobe::Erase_Finding::Not_Finished) {
        text = QCoreApplication::translate("TForm1", "\t* 전체 삭제 중단 * \r\n\r\n") + Times_Text(outcome);
        // A stop may come without failure text; the cause line appears only when there is one.
        if (!outcome.failure.empty())
            text += QCoreApplication::translate("TForm1", "\r\n원인: ") + Text(outcome.failure);
    } else {
        text = QCoreApplication::translate("TForm1", "\t* 전체 삭제 실패 * \r\n\r\n");
        // The unwritten block count appears only for Blocks_Failed; other failures show the cause
        // and the times.
        if (finding == dprobe::Erase_Finding::Blocks_Failed)
            text += QCoreApplication::translate("TForm1", "쓰지 못한 블록: %1\r\n").arg(outcome.blocks_failed);
        if (!outcome.failure.empty())
            text += QCoreApplication::translate("TForm1", "원인: ") + Text(outcome.failure) + "\r\n";
        text += Times_Text(outcome);
    }
    dialogs_.Show_Message_Box(nullptr, Result_Caption(), text);
    form_.Reload_Selected_Volumes();
}

void Erase_Panel::Write_Report(const dprobe::Erase_Outcome& outcome) {
    // The folder checked before the start comes first, then this run's temporary folder. With
    // neither, no report is written and nothing is shown.
    QString folder = Erase_Report_Folder;
    if (folder.isEmpty())
        folder = reports_.Temporary_Report_Folder();
    if (folder.isEmpty())
        return;
    const dprobe::DiskStrcture& disk = form_.Selected_Drive();
    const std::string text = Erase_Report_Text(disk, outcome);
    // One timestamp names both the text report and the PDF certificate, so the pair share the same
    // time in their names.
    const dprobe::Civil_Date_Time now = dprobe::Decode_Date_Time(dprobe::Local_Wall_Clock().Now());
    reports_.Write_And_Open_Report(folder, dprobe::Erase_Report_File_Name(now, dprobe::Shown_Model(disk), ".txt"), text,
                                   dprobe::Report_File_Name(now, dprobe::Shown_Model(disk), "_ERASE_Certificate.pdf"),
                                   Erase_Certificate_Document(text));
}
