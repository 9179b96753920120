#include "erase_panel.h"

#include "dialogs.h"
#include "disk_map.h"
#include "erase/erase_guard.h"
#include "erase_questions.h"
#include "tform1.h"
#include "ui_Unit1.h"

#include <QPainter>

namespace {

const char* const CLOSE_DURING_ERASE_QUESTION =
    QT_TRANSLATE_NOOP("TForm1", "데이터 삭제가 진행 중입니다.\r\n삭제를 중단하고 종료하시겠습니까?");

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

    // The system disk, a drive in use, a partition, another disk behind the name, an empty
    // drive: checked off the window thread, as the exclusive open and IDENTIFY may take long.
    const dprobe::DiskStrcture disk = form_.Selected_Drive();
    const bool quick = ui_.RzRadioButton8->isChecked();
    job_.Run<std::optional<dprobe::Erase_Refusal>>(
        [this, disk, volumes = form_.Partition_List] {
            return dprobe::Check_Erase_Request(drives_, volumes_, disk, volumes, nullptr);
        },
        [this, disk, quick](std::optional<dprobe::Erase_Refusal>& refusal) {
            if (refusal) {
                Erase_Idle = 1;
                dialogs_.Show_Message(&form_, QString::fromStdString(dprobe::Erase_Refusal_Message(*refusal)));
                return;
            }
            Ask_And_Start(disk, quick);
        });
}

void Erase_Panel::Ask_And_Start(const dprobe::DiskStrcture& disk, bool quick) {
    form_.Clear_Maps();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);  // the white maps show before the question
    const QString caption = Erase_Question_Caption();
    const bool confirmed =
        quick ? dialogs_.Ask_Yes_No(nullptr, caption, Erase_Question_Text(disk, Erase_Question::Quick))
              : dialogs_.Ask_Yes_No(nullptr, caption, Erase_Question_Text(disk, Erase_Question::Full)) &&
                    dialogs_.Ask_Yes_No(nullptr, caption, Erase_Question_Text(disk, Erase_Question::Full_Second));
    if (!confirmed) {
        Erase_Idle = 1;
        return;
    }

    Erase_Thread.reset();  // the worker of an erase that ended by itself
    Erase_Thread = std::make_unique<HDD_Erase>(&form_, drives_, static_cast<dprobe::Erase_View&>(*this));
    Erase_Thread->Device_Path = disk.Device_Path;
    // The worker checks on its own handle that this disk is still the one behind the path.
    Erase_Thread->Chosen_Identity = disk.Identity;
    Save_Erase_Report = ui_.RzCheckBox18->isChecked();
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

bool Erase_Panel::Allows_Closing() {
    if (Erase_Idle != 0 || !Erase_Thread || Erase_Thread->isFinished())
        return true;
    if (!dialogs_.Ask_Yes_No(&form_, Erase_Question_Caption(), tr(CLOSE_DURING_ERASE_QUESTION)))
        return false;
    Stop();
    return true;
}

void Erase_Panel::Draw_Cell(QPainter& canvas, int column, int row, const QRect& rect) const {
    canvas.fillRect(rect, Disk_Map::To_QColor(ui_.RzStringGrid2->Cell(column, row)));
}
