#include "scan_panel.h"

#include "dialogs.h"
#include "drives/read_disk_identity.h"
#include "scan/sector_alignment.h"
#include "tform1.h"
#include "ui_Unit1.h"

#include <QPainter>

namespace {

constexpr int SECTOR_BYTES = 512;
const char* const BAD_RANGE_MESSAGE = QT_TRANSLATE_NOOP("TForm1", "정확한 LBA를 입력하세요.");
const char* const MISSING_DRIVE_MESSAGE = QT_TRANSLATE_NOOP("TForm1", "디바이스가 존재하지 않습니다.\r\n 새로 고침 후 사용해 주세요.");
const char* const SMALLER_THAN_BLOCK_MESSAGE = QT_TRANSLATE_NOOP("TForm1", "검사 블록 크기보다 작습니다.\r\n정확한 LBA를 입력해 주세요.");
const char* const NO_BLOCK_SIZE_MESSAGE = QT_TRANSLATE_NOOP("TForm1", "블록 크기를 선택해 주세요.");

} // namespace

Scan_Panel::Scan_Panel(TForm1& form, Ui::TForm1& ui, dprobe::Drive_System& drives, Dialogs& dialogs,
                       Report_Writer& reports)
    : form_(form), ui_(ui), drives_(drives), dialogs_(dialogs), reports_(reports) {
    // The edit holds the last sector read; the reports and the command line name the one after it.
    for (QWidget* end : {static_cast<QWidget*>(ui_.RzLabel2), static_cast<QWidget*>(ui_.RzNumericEdit2)})
        end->setToolTip(tr("검사할 마지막 섹터 (이 섹터까지 읽습니다)"));
}

Scan_Panel::~Scan_Panel() {
    Stop();
}

void Scan_Panel::Stop() {
    if (Scan_Thread) {
        Scan_Thread->Stop_Request = true;
        Scan_Thread.reset();  // waits, running the worker's last calls: controls, report
    }
}

void Scan_Panel::Whole_Drive_Mode() {
    ui_.RzComboBox1->setEnabled(false);
    ui_.RzComboBox1->setCurrentIndex(-1);
    ui_.RzNumericEdit1->SetIntValue(0);
    ui_.RzNumericEdit2->SetIntValue(static_cast<qint64>(form_.Selected_Drive().Total_Sector) - 1);
    ui_.RzNumericEdit1->setEnabled(false);
    ui_.RzNumericEdit2->setEnabled(false);
}

void Scan_Panel::Custom_Range_Mode() {
    ui_.RzComboBox1->setEnabled(false);
    ui_.RzNumericEdit1->setEnabled(true);
    ui_.RzNumericEdit2->setEnabled(true);
}

void Scan_Panel::Partition_Mode() {
    ui_.RzComboBox1->setEnabled(true);
    ui_.RzComboBox1->setCurrentIndex(-1);
    ui_.RzNumericEdit1->setEnabled(false);
    ui_.RzNumericEdit2->setEnabled(false);
}

// The edits show the chosen partition's first and last sector, from the partition table; an
// unknown partition leaves an end sector that the start check refuses.
void Scan_Panel::Choose_Partition() {
    if (form_.Drive_Work_Running())
        return;
    const std::string name = ui_.RzComboBox1->currentText().toStdString();
    const std::string path = form_.Selected_Drive().Device_Path;
    job_.Run<std::vector<dprobe::Partition_Entry>>(
        [this, path] { return drives_.Partitions(path); },
        [this, name](std::vector<dprobe::Partition_Entry>& partitions) {
            for (const dprobe::Partition_Entry& partition : partitions) {
                if (partition.name == name && partition.sector_count > 0) {
                    ui_.RzNumericEdit1->SetIntValue(static_cast<qint64>(partition.start_sector));
                    ui_.RzNumericEdit2->SetIntValue(
                        static_cast<qint64>(partition.start_sector + partition.sector_count - 1));
                    return;
                }
            }
            ui_.RzNumericEdit2->SetIntValue(-1);
        });
}

// The start must lie before the end, and both on the drive; the end is the last sector read.
bool Scan_Panel::Scan_Range_Valid() const {
    const qint64 start = ui_.RzNumericEdit1->IntValue();
    const qint64 end = ui_.RzNumericEdit2->IntValue();
    const std::uint64_t total = form_.Selected_Drive().Total_Sector;
    return end > start && static_cast<std::uint64_t>(start) < total && static_cast<std::uint64_t>(end) < total;
}

void Scan_Panel::Start_Or_Stop() {
    if (form_.Drive_Work_Running())
        return;
    Save_Report = ui_.RzCheckBox16->isChecked();
    const bool was_idle = Scan_Idle;
    Scan_Idle = !Scan_Idle;
    const bool start_request = !Scan_Idle;

    if (!Scan_Range_Valid()) {
        dialogs_.Show_Message(&form_, tr(BAD_RANGE_MESSAGE));
        Scan_Idle = was_idle;
        return;
    }
    if (start_request && ui_.RzComboBox2->currentIndex() < 0) {
        dialogs_.Show_Message(&form_, tr(NO_BLOCK_SIZE_MESSAGE));
        Scan_Idle = was_idle;
        return;
    }

    if (!start_request) {
        Stop();
        return;
    }
    // Reading is all a scan does: the drive needs to open read-only. A probe only, off the
    // window thread, as a drive that hangs on open must not freeze the window; the partition
    // table comes along for the result list.
    const dprobe::DiskStrcture& disk = form_.Selected_Drive();
    const Scan_Request request{ui_.RzComboBox2->currentIndex(), ui_.RzNumericEdit1->IntValue(),
                               ui_.RzNumericEdit2->IntValue(), ui_.RzRadioButton6->isChecked()};
    job_.Run<Drive_Check>(
        [this, path = disk.Device_Path, chosen = disk.Identity] {
            Drive_Check check;
            auto opened = drives_.Open(path, dprobe::Open_Mode{.write = false, .direct = true, .exclusive = false});
            check.present = opened && dprobe::Same_Disk(chosen, dprobe::Read_Disk_Identity(*opened.value()));
            if (check.present)
                check.partitions = drives_.Partitions(path);
            return check;
        },
        [this, request](Drive_Check& check) { Start(request, check); });
}

void Scan_Panel::Start(const Scan_Request& request, const Drive_Check& check) {
    if (!check.present) {
        dialogs_.Show_Message(&form_, tr(MISSING_DRIVE_MESSAGE));
        Scan_Idle = true;
        return;
    }

    // The end field is the last sector to read, in every mode.
    const std::uint64_t block_bytes = std::uint64_t(SECTOR_BYTES) << request.block_size_item;
    const auto start = static_cast<std::uint64_t>(request.start);
    const auto end = static_cast<std::uint64_t>(request.end) + 1;
    if (request.custom_range && (end - start) * SECTOR_BYTES / block_bytes == 0) {
        form_.Clear_Maps();
        Class_Count.fill(0);
        dialogs_.Show_Message(&form_, tr(SMALLER_THAN_BLOCK_MESSAGE));
        Scan_Idle = true;
        return;
    }
    const dprobe::DiskStrcture& disk = form_.Selected_Drive();
    const std::uint32_t logical_sector_bytes = disk.Bytes_Per_Sector;
    if (dprobe::Check_Alignment(start, end, block_bytes, logical_sector_bytes) != dprobe::Alignment_Problem::None) {
        // A drive with 4 KiB logical sectors reads only whole sectors of its own.
        dialogs_.Show_Message(&form_, tr("이 디스크의 섹터 크기는 %1 바이트입니다.\r\n블록 크기는 %2 Sector 이상, "
                                         "시작 LBA는 %2의 배수,\r\n끝 LBA는 %2의 배수 - 1 이어야 합니다.")
                                          .arg(logical_sector_bytes)
                                          .arg(logical_sector_bytes / SECTOR_BYTES));
        Scan_Idle = true;
        return;
    }
    // Asked now, so that a scan that ends in the night does not wait in a dialog.
    Scan_Report_Folder = Save_Report ? reports_.Chosen_Report_Folder() : QString();
    partitions_ = check.partitions;

    form_.Clear_Maps();
    Scan_Thread.reset();
    Scan_Thread = std::make_unique<BAD_Test>(&form_, drives_, static_cast<dprobe::Scan_View&>(*this), Class_Count);
    Class_Count.fill(0);
    Scan_Thread->Device_Path = disk.Device_Path;
    Scan_Thread->Chosen_Identity = disk.Identity;
    Scan_Thread->Block_Bytes = block_bytes;
    Scan_Thread->Start_Sector = start;
    Scan_Thread->End_Sector = end;
    Scan_Thread->Start();
}

void Scan_Panel::Draw_Cell(QPainter& canvas, int column, int row, const QRect& rect) const {
    canvas.fillRect(rect, Disk_Map::To_QColor(ui_.RzStringGrid1->Cell(column, row)));
}
