#include "erase_panel.h"

#include "dialogs.h"
#include "disk_map.h"
#include "erase/erase_guard.h"
#include "erase_questions.h"
#include "new_file.h"
#include "report_writer.h"
#include "tform1.h"
#include "ui_Unit1.h"

#include <QPainter>

namespace {

const char* const CLOSE_DURING_ERASE_QUESTION =
    QT_TRANSLATE_NOOP("TForm1", "데이터 삭제가 진행 중입니다.\r\n삭제를 중단하고 종료하시겠습니까?");

// The programs that read the drive, named below the question.
QString With_Readers(const QString& question, const QString& readers) {
    return readers.isEmpty() ? question
                             : question + QCoreApplication::translate("TForm1", "\r\n\r\n이 디스크를 읽고 있는 프로그램: %1").arg(readers);
}

// What the check before an erase finds: why it must not start, and who reads the drive.
struct Start_Check {
    std::optional<dprobe::Erase_Refusal> refusal;
    QString readers;
};

} // namespace

Erase_Panel::Erase_Panel(TForm1& form, Ui::TForm1& ui, dprobe::Drive_System& drives,
                         dprobe::Volume_Information_Source& volumes, Dialogs& dialogs, Report_Writer& reports)
    : form_(form), ui_(ui), drives_(drives), volumes_(volumes), dialogs_(dialogs), reports_(reports) {}

Erase_Panel::~Erase_Panel() {
    Stop();
}

void Erase_Panel::Start_Or_Stop() {
    if (form_.Drive_Work_Running())
        return;
    Erase_Idle = Erase_Idle == 0 ? 1 : 0;
    if (Erase_Idle == 1) {
        // A stop: no probe, since the running erase holds the drive exclusively.
        Stop();
        return;
    }

    // The system disk, a drive in use or written by another program, a partition, another disk
    // behind the name, an empty or write-protected drive, and the programs that read it:
    // checked off the window thread, as the exclusive open and IDENTIFY may take long.
    const dprobe::DiskStrcture disk = form_.Selected_Drive();
    const bool quick = ui_.RzRadioButton8->isChecked();
    job_.Run<Start_Check>(
        [this, disk, volumes = form_.Partition_List] {
            Start_Check check{dprobe::Check_Erase_Request(drives_, volumes_, disk, volumes, nullptr), {}};
            if (!check.refusal)
                check.readers = QString::fromStdString(
                    dprobe::Process_List_Text(dprobe::Erase_Readers(drives_, disk.Device_Path)));
            return check;
        },
        [this, disk, quick](Start_Check& check) {
            if (check.refusal) {
                Erase_Idle = 1;
                dialogs_.Show_Message(&form_, QString::fromStdString(dprobe::Erase_Refusal_Message(*check.refusal)));
                return;
            }
            Ask_And_Start(disk, quick, check.readers);
        });
}

void Erase_Panel::Ask_And_Start(const dprobe::DiskStrcture& disk, bool quick, const QString& readers) {
    form_.Clear_Maps();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);  // the white maps show before the question
    const QString caption = Erase_Question_Caption();
    const auto ask = [&](Erase_Question question) {
        return dialogs_.Ask_Yes_No(nullptr, caption, With_Readers(Erase_Question_Text(disk, question), readers));
    };
    const bool confirmed = quick ? ask(Erase_Question::Quick) : ask(Erase_Question::Full) && ask(Erase_Question::Full_Second);
    if (!confirmed) {
        Erase_Idle = 1;
        return;
    }
    // Asked and tried now: an erase is never followed by a report that cannot be written.
    Erase_Report_Folder = ui_.RzCheckBox18->isChecked() ? reports_.Chosen_Report_Folder() : QString();
    if (!Erase_Report_Folder.isEmpty())
        if (const auto folder = dprobe::Check_Folder_Takes_New_Files(Erase_Report_Folder.toStdString()); !folder) {
            Erase_Idle = 1;
            dialogs_.Show_Message(&form_, tr("이 폴더에는 보고서를 저장할 수 없습니다.\n%1")
                                              .arg(QString::fromStdString(folder.error().Describe())));
            return;
        }

    Erase_Thread.reset();  // the worker of an erase that ended by itself
    Erase_Thread = std::make_unique<HDD_Erase>(&form_, drives_, static_cast<dprobe::Erase_View&>(*this));
    Erase_Thread->Device_Path = disk.Device_Path;
    // The worker checks on its own handle that this disk is still the one behind the path.
    Erase_Thread->Chosen_Identity = disk.Identity;
    if (quick)
        Erase_Thread->Erase_Mode = dprobe::QUICK_ERASE;
    else
        Erase_Thread->Verify = ui_.RzCheckBox17->isChecked();
    Erase_Thread->Start();
}

void Erase_Panel::Stop() {
    if (Erase_Thread) {
        Erase_Thread->Stop_Request = true;
        Erase_Thread.reset();  // waits, running the worker's last calls and its end message
    }
}

// Asked at once; an erase that ends while the question is open takes the question back, and
// the window closes with nothing left to stop.
bool Erase_Panel::Allows_Closing() {
    const auto erasing = [this] { return Erase_Idle == 0 && Erase_Thread && !Erase_Thread->isFinished(); };
    if (!erasing())
        return true;
    const bool stop = dialogs_.Ask_Yes_No_While(&form_, Erase_Question_Caption(), tr(CLOSE_DURING_ERASE_QUESTION), erasing);
    if (!erasing())
        return true;
    if (!stop)
        return false;
    Stop();
    return true;
}

void Erase_Panel::Draw_Cell(QPainter& canvas, int column, int row, const QRect& rect) const {
    canvas.fillRect(rect, Disk_Map::To_QColor(ui_.RzStringGrid2->Cell(column, row)));
}
