// The erase tab: the start/stop button with its refusals and questions. What the worker shows
// is the erase display's.
#include "tform1.h"

#include "dialogs.h"
#include "drive_button.h"
#include "erase_display.h"
#include "erase/erase_guard.h"
#include "hdd_erase.h"
#include "ui_Unit1.h"
#include "text/display_text.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>

namespace {

const char* const QUESTION_CAPTION = QT_TRANSLATE_NOOP("TForm1", "Vantor D_PROBE");
const char* const QUICK_QUESTION = QT_TRANSLATE_NOOP("TForm1", "파티션이 삭제됩니다.\r\n계속 진행하시겠습니까?");
const char* const FULL_QUESTION = QT_TRANSLATE_NOOP("TForm1", "모든 데이터가 삭제됩니다.\r\n계속 진행하시겠습니까?");
const char* const FULL_SECOND_QUESTION =
    QT_TRANSLATE_NOOP("TForm1", "전체 삭제하는 경우\r\n데이터가 복구되지 않습니다.\r\n정말로 삭제하시겠습니까?");
const char* const CLOSE_DURING_ERASE_QUESTION =
    QT_TRANSLATE_NOOP("TForm1", "데이터 삭제가 진행 중입니다.\r\n삭제를 중단하고 종료하시겠습니까?");

// The drive a question is about, above the question itself.
QString Drive_Named(const dprobe::DiskStrcture& disk, const char* question) {
    return QCoreApplication::translate("TForm1", "모델: %1\r\n시리얼: %2\r\n크기: %3 (%4 섹터)\r\n\r\n%5")
        .arg(QString::fromStdString(dprobe::Trim_Text(disk.Model)),
             QString::fromStdString(dprobe::Trim_Text(disk.Serial_Number)),
             QString::fromStdString(dprobe::Capacity_Text(disk.Total_Sector)))
        .arg(disk.Total_Sector)
        .arg(QCoreApplication::translate("TForm1", question));
}

} // namespace

void TForm1::RzBitBtn2Click() {
    if (Drive_Work_Running())
        return;
    Erase_Idle = Erase_Idle == 0 ? 1 : 0;
    if (Erase_Idle == 1) {
        // A stop: no probe, since the running erase holds the drive exclusively.
        Stop_Erase();
        return;
    }

    // The system disk, a drive in use, a partition, another disk behind the name, an empty drive.
    if (const auto refusal = dprobe::Check_Erase_Request(*platform_.drives, *platform_.volumes, Selected_Drive(),
                                                         Partition_List, nullptr)) {
        Erase_Idle = 1;
        dialogs_.Show_Message(this, QString::fromStdString(dprobe::Erase_Refusal_Message(*refusal)));
        return;
    }

    const dprobe::DiskStrcture& disk = Selected_Drive();
    const bool quick = ui->RzRadioButton8->isChecked();
    Clear_Maps();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);  // the white maps show before the question
    const bool confirmed = quick ? dialogs_.Ask_Yes_No(nullptr, tr(QUESTION_CAPTION), Drive_Named(disk, QUICK_QUESTION))
                                 : dialogs_.Ask_Yes_No(nullptr, tr(QUESTION_CAPTION), Drive_Named(disk, FULL_QUESTION)) &&
                                       dialogs_.Ask_Yes_No(nullptr, tr(QUESTION_CAPTION), Drive_Named(disk, FULL_SECOND_QUESTION));
    if (!confirmed) {
        Erase_Idle = 1;
        return;
    }

    Erase_Thread.reset();  // the worker of an erase that ended by itself
    Erase_Thread = std::make_unique<HDD_Erase>(this, *platform_.drives, *erase_display_);
    Erase_Thread->Device_Path = Selected_Path;
    // The worker checks on its own handle that this disk is still the one behind the path.
    Erase_Thread->Chosen_Identity = disk.Identity;
    Save_Erase_Report = ui->RzCheckBox18->isChecked();
    if (quick)
        Erase_Thread->Erase_Mode = dprobe::QUICK_ERASE;
    else
        Erase_Thread->Verify = ui->RzCheckBox17->isChecked();
    Erase_Thread->Start();
}

void TForm1::Stop_Erase() {
    if (Erase_Thread) {
        Erase_Thread->Stop_Request = true;
        Erase_Thread.reset();  // waits, running the worker's last calls and its end message
    }
}

bool TForm1::Erase_Allows_Closing() {
    if (Erase_Idle != 0 || !Erase_Thread || Erase_Thread->isFinished())
        return true;
    if (!dialogs_.Ask_Yes_No(this, tr(QUESTION_CAPTION), tr(CLOSE_DURING_ERASE_QUESTION)))
        return false;
    Stop_Erase();
    return true;
}

// After an erase the selected drive's volumes are read again: the list, its button and the
// tabs show the drive as it is now.
void TForm1::Reload_Selected_Volumes() {
    const dprobe::DiskStrcture& disk = Selected_Drive();
    std::vector<dprobe::PartitionInfo> now = dprobe::Drive_Volumes(*platform_.drives, *platform_.volumes, disk);
    std::erase_if(Partition_List, [&](const dprobe::PartitionInfo& volume) { return volume.Disk_Number == disk.Drive_Number; });
    const auto after = std::find_if(Partition_List.begin(), Partition_List.end(), [&](const dprobe::PartitionInfo& volume) {
        return volume.Disk_Number > disk.Drive_Number;
    });
    Partition_List.insert(after, now.begin(), now.end());

    Disk_Button[Selected_Disk]->Set_Caption(QString::fromStdString(dprobe::Disk_Button_Caption(disk, Partition_List)));
    ui->RzListView1->clear();
    Show_Partitions();
    ui->RzComboBox1->clear();
    Fill_Partition_Choice();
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
