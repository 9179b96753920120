// The surface scan tab: range modes, the partition choice and the start/stop button with its
// checks. What the worker shows is the scan display's.
#include "tform1.h"

#include "bad_test.h"
#include "dialogs.h"
#include "scan_display.h"
#include "scan/sector_alignment.h"
#include "ui_Unit1.h"

#include <QPainter>

namespace {

constexpr int SECTOR_BYTES = 512;
const char* const BAD_RANGE_MESSAGE = QT_TRANSLATE_NOOP("TForm1", "정확한 LBA를 입력하세요.");
const char* const MISSING_DRIVE_MESSAGE = QT_TRANSLATE_NOOP("TForm1", "디바이스가 존재하지 않습니다.\r\n 새로 고침 후 사용해 주세요.");
const char* const SMALLER_THAN_BLOCK_MESSAGE = QT_TRANSLATE_NOOP("TForm1", "검사 블록 크기보다 작습니다.\r\n정확한 LBA를 입력해 주세요.");
const char* const NO_BLOCK_SIZE_MESSAGE = QT_TRANSLATE_NOOP("TForm1", "블록 크기를 선택해 주세요.");

} // namespace

void TForm1::RzRadioButton5Click() {
    ui->RzComboBox1->setEnabled(false);
    ui->RzComboBox1->setCurrentIndex(-1);
    ui->RzNumericEdit1->SetIntValue(0);
    ui->RzNumericEdit2->SetIntValue(static_cast<qint64>(Selected_Drive().Total_Sector) - 1);
    ui->RzNumericEdit1->setEnabled(false);
    ui->RzNumericEdit2->setEnabled(false);
}

void TForm1::RzRadioButton6Click() {
    ui->RzComboBox1->setEnabled(false);
    ui->RzNumericEdit1->setEnabled(true);
    ui->RzNumericEdit2->setEnabled(true);
}

void TForm1::RzRadioButton7Click() {
    ui->RzComboBox1->setEnabled(true);
    ui->RzComboBox1->setCurrentIndex(-1);
    ui->RzNumericEdit1->setEnabled(false);
    ui->RzNumericEdit2->setEnabled(false);
}

// The edits show the chosen partition's first and last sector, from the partition table; an
// unknown partition leaves an end sector that the start check refuses.
void TForm1::RzComboBox1Click() {
    if (Drive_Work_Running())
        return;
    const std::string name = ui->RzComboBox1->currentText().toStdString();
    std::vector<dprobe::Partition_Entry> partitions;
    Wait_For_Drive_Work([&] { partitions = platform_.drives->Partitions(Selected_Path); });
    for (const dprobe::Partition_Entry& partition : partitions) {
        if (partition.name == name && partition.sector_count > 0) {
            ui->RzNumericEdit1->SetIntValue(static_cast<qint64>(partition.start_sector));
            ui->RzNumericEdit2->SetIntValue(static_cast<qint64>(partition.start_sector + partition.sector_count - 1));
            return;
        }
    }
    ui->RzNumericEdit2->SetIntValue(-1);
}

// The start must lie before the end, and both on the drive; the end is the last sector read.
bool TForm1::Scan_Range_Valid() {
    const qint64 start = ui->RzNumericEdit1->IntValue();
    const qint64 end = ui->RzNumericEdit2->IntValue();
    const std::uint64_t total = Selected_Drive().Total_Sector;
    return end > start && static_cast<std::uint64_t>(start) < total && static_cast<std::uint64_t>(end) < total;
}

void TForm1::RzBitBtn1Click() {
    if (Drive_Work_Running())
        return;
    Save_Report = ui->RzCheckBox16->isChecked();
    // Reading is all a scan does: the drive needs to open read-only.
    const bool present = Selected_Drive_Present(dprobe::Open_Mode{.write = false, .direct = true, .exclusive = false});
    const bool was_idle = Scan_Idle;
    Scan_Idle = !Scan_Idle;
    const bool start_request = !Scan_Idle;

    if (!Scan_Range_Valid()) {
        dialogs_.Show_Message(this, tr(BAD_RANGE_MESSAGE));
        Scan_Idle = was_idle;
        return;
    }
    const int block_size_item = ui->RzComboBox2->currentIndex();
    if (start_request && block_size_item < 0) {
        dialogs_.Show_Message(this, tr(NO_BLOCK_SIZE_MESSAGE));
        Scan_Idle = was_idle;
        return;
    }

    if (!start_request) {
        if (Scan_Thread) {
            Scan_Thread->Stop_Request = true;
            Scan_Thread.reset();  // waits, running the worker's last calls: controls, report
        }
        return;
    }
    if (!present) {
        dialogs_.Show_Message(this, tr(MISSING_DRIVE_MESSAGE));
        Scan_Idle = true;
        return;
    }

    // The end field is the last sector to read, in every mode.
    const std::uint64_t block_bytes = std::uint64_t(SECTOR_BYTES) << block_size_item;
    const auto start = static_cast<std::uint64_t>(ui->RzNumericEdit1->IntValue());
    const auto end = static_cast<std::uint64_t>(ui->RzNumericEdit2->IntValue()) + 1;
    if (ui->RzRadioButton6->isChecked() && (end - start) * SECTOR_BYTES / block_bytes == 0) {
        Clear_Maps();
        Class_Count.fill(0);
        dialogs_.Show_Message(this, tr(SMALLER_THAN_BLOCK_MESSAGE));
        Scan_Idle = true;
        return;
    }
    const std::uint32_t logical_sector_bytes = Selected_Drive().Bytes_Per_Sector;
    if (dprobe::Check_Alignment(start, end, block_bytes, logical_sector_bytes) != dprobe::Alignment_Problem::None) {
        // A drive with 4 KiB logical sectors reads only whole sectors of its own.
        dialogs_.Show_Message(this, tr("이 디스크의 섹터 크기는 %1 바이트입니다.\r\n블록 크기는 %2 Sector 이상, "
                                       "시작 LBA는 %2의 배수,\r\n끝 LBA는 %2의 배수 - 1 이어야 합니다.")
                                        .arg(logical_sector_bytes)
                                        .arg(logical_sector_bytes / SECTOR_BYTES));
        Scan_Idle = true;
        return;
    }
    // Asked now, so that a scan that ends in the night does not wait in a dialog.
    Scan_Report_Folder = Save_Report ? Chosen_Report_Folder() : QString();

    Clear_Maps();
    Scan_Thread.reset();
    Scan_Thread = std::make_unique<BAD_Test>(this, *platform_.drives, *scan_display_, Class_Count);
    Class_Count.fill(0);
    Scan_Thread->Device_Path = Selected_Path;
    Scan_Thread->Chosen_Identity = Selected_Drive().Identity;
    Scan_Thread->Block_Bytes = block_bytes;
    Scan_Thread->Start_Sector = start;
    Scan_Thread->End_Sector = end;
    Scan_Thread->Start();
}

void TForm1::RzStringGrid1DrawCell(QPainter& Canvas, int ACol, int ARow, const QRect& Rect) {
    Canvas.fillRect(Rect, Disk_Map::To_QColor(ui->RzStringGrid1->Cell(ACol, ARow)));
}

void TForm1::Connect_Scan_Tab() {
    scan_display_ = std::make_unique<Scan_Display>(*this);
    // Checking a mode runs its handler, whether the operator or the window checks it.
    connect(ui->RzRadioButton5, &QRadioButton::toggled, this, [this](bool on) { if (on) RzRadioButton5Click(); });
    connect(ui->RzRadioButton6, &QRadioButton::toggled, this, [this](bool on) { if (on) RzRadioButton6Click(); });
    connect(ui->RzRadioButton7, &QRadioButton::toggled, this, [this](bool on) { if (on) RzRadioButton7Click(); });
    connect(ui->RzComboBox1, &QComboBox::activated, this, &TForm1::RzComboBox1Click);
    connect(ui->RzBitBtn1, &QPushButton::clicked, this, &TForm1::RzBitBtn1Click);
    ui->RzStringGrid1->OnDrawCell = [this](QPainter& canvas, int column, int row, const QRect& rect) {
        RzStringGrid1DrawCell(canvas, column, row, rect);
    };
}
