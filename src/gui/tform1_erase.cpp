// The erase tab: the start/stop button with its refusals and questions. What the worker shows
// is the erase display's.
#include "tform1.h"

#include "dialogs.h"
#include "erase_display.h"
#include "erase_guard.h"
#include "hdd_erase.h"
#include "ui_Unit1.h"

#include <QCoreApplication>
#include <QPainter>


namespace {

const QString QUESTION_CAPTION = QStringLiteral("Vantor D_PROBE");
const QString SYSTEM_DISK_MESSAGE = QStringLiteral("OS가 설치된 디스크는 삭제 할 수 없습니다.");
const QString BUSY_DRIVE_MESSAGE = QStringLiteral("사용 중인 디스크는 삭제할 수 없습니다.\r\n마운트를 해제한 후 다시 시도해 주세요.");
const QString MISSING_DRIVE_MESSAGE = QStringLiteral("디바이스가 존재하지 않습니다.\r\n 재갱신후 사용해주세요.");
const QString QUICK_QUESTION = QStringLiteral("파티션이 삭제됩니다.\r\n계속 진행 하시겠습니까");
const QString FULL_QUESTION = QStringLiteral("모든 데이터가 삭제됩니다.\r\n계속 진행 하시겠습니까");
const QString FULL_SECOND_QUESTION = QStringLiteral("전체 삭제하는 경우\r\n데이터가 복구되지않습니다.\r\n정말로 삭제하시겠습니까?");

} // namespace

void TForm1::RzBitBtn2Click() {
    Erase_Idle = Erase_Idle == 0 ? 1 : 0;
    if (Erase_Idle == 1) {
        // A stop: no probe, since the running erase holds the drive exclusively.
        if (Erase_Thread) {
            Erase_Thread->Stop_Request = true;
            Erase_Thread.reset();  // waits, running the worker's last calls and its end message
        }
        return;
    }

    // Before the probe: the system disk is refused by name, not as a busy drive.
    if (dprobe::Is_System_Disk(Selected_Drive(), Partition_List, *platform_.volumes)) {
        Erase_Idle = 1;
        dialogs_.Show_Message(this, SYSTEM_DISK_MESSAGE);
        return;
    }
    // The same exclusive read-write open the erase makes: the system refuses a drive in use.
    dprobe::Failure_Kind failure = dprobe::Failure_Kind::Other;
    if (!Selected_Drive_Opens(dprobe::Open_Mode{.write = true, .direct = true, .exclusive = true}, &failure)) {
        dialogs_.Show_Message(this, failure == dprobe::Failure_Kind::Busy ? BUSY_DRIVE_MESSAGE : MISSING_DRIVE_MESSAGE);
        Erase_Idle = 1;
        return;
    }

    const bool quick = ui->RzRadioButton8->isChecked();
    Clear_Maps();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);  // the white maps show before the question
    const bool confirmed = quick ? dialogs_.Ask_Yes_No(nullptr, QUESTION_CAPTION, QUICK_QUESTION)
                                 : dialogs_.Ask_Yes_No(nullptr, QUESTION_CAPTION, FULL_QUESTION) &&
                                       dialogs_.Ask_Yes_No(nullptr, QUESTION_CAPTION, FULL_SECOND_QUESTION);
    if (!confirmed) {
        Erase_Idle = 1;
        return;
    }

    Erase_Thread.reset();  // the worker of an erase that ended by itself
    Erase_Thread = std::make_unique<HDD_Erase>(this, *platform_.drives, *erase_display_);
    Erase_Thread->Device_Path = Selected_Path;
    if (quick)
        Erase_Thread->Erase_Mode = dprobe::QUICK_ERASE;
    else
        Erase_Thread->Total_Sector = Selected_Drive().Total_Sector;
    Erase_Thread->Start();
}

void TForm1::RzStringGrid2DrawCell(QPainter& Canvas, int ACol, int ARow, const QRect& Rect) {
    Canvas.fillRect(Rect, Disk_Map::To_QColor(ui->RzStringGrid2->Cell(ACol, ARow)));
}

void TForm1::Connect_Erase_Tab() {
    erase_display_ = std::make_unique<Erase_Display>(*this);
    connect(ui->RzBitBtn2, &QPushButton::clicked, this, &TForm1::RzBitBtn2Click);
    ui->RzStringGrid2->OnDrawCell = [this](QPainter& canvas, int column, int row, const QRect& rect) {
        RzStringGrid2DrawCell(canvas, column, row, rect);
    };
}
