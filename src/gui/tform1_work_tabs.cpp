// The scan and erase tabs' designed handlers, each handing over to its tab's panel, and what
// the window itself does after an erase.
#include "tform1.h"

#include "drive_button.h"
#include "erase_panel.h"
#include "scan_panel.h"
#include "ui_Unit1.h"

#include <algorithm>

// Runs only when the button becomes checked, through the toggled connection in Connect_Scan_Tab;
// Scan_Panel does the mode's work.
void TForm1::RzRadioButton5Click() { scan_panel_->Whole_Drive_Mode(); }
void TForm1::RzRadioButton6Click() { scan_panel_->Custom_Range_Mode(); }
void TForm1::RzRadioButton7Click() { scan_panel_->Partition_Mode(); }
void TForm1::RzComboBox1Click() { scan_panel_->Choose_Partition(); }
// One button both starts and stops the scan; Scan_Panel chooses which from its own state.
void TForm1::RzBitBtn1Click() { scan_panel_->Start_Or_Stop(); }

// The grid calls this through OnDrawCell for each cell it paints; the scan panel draws it into the
// given canvas and rectangle.
void TForm1::RzStringGrid1DrawCell(QPainter& Canvas, int ACol, int ARow, const QRect& Rect) {
    scan_panel_->Draw_Cell(Canvas, ACol, ARow, Rect);
}

void TForm1::RzBitBtn2Click() { erase_panel_->Start_Or_Stop(); }

void TForm1::RzStringGrid2DrawCell(QPainter& Canvas, int ACol, int ARow, const QRect& Rect) {
    erase_panel_->Draw_Cell(Canvas, ACol, ARow, Rect);
}

void TForm1::Connect_Scan_Tab() {
    // The panel must exist before the connections below, since every handler they reach
    // dereferences scan_panel_.
    scan_panel_ = std::make_unique<Scan_Panel>(*this, *ui, *platform_.drives, dialogs_, reports_);
    // The scan job reports to the same slot as the erase job, so the window hears of both.
    connect(&scan_panel_->Job(), &Drive_Job::Running_Changed, this, &TForm1::Drive_Work_Changed);
    // Checking a mode runs its handler, whether the operator or the window checks it.
    connect(ui->RzRadioButton5, &QRadioButton::toggled, this, [this](bool on) { if (on) RzRadioButton5Click(); });
    connect(ui->RzRadioButton6, &QRadioButton::toggled, this, [this](bool on) { if (on) RzRadioButton6Click(); });
    connect(ui->RzRadioButton7, &QRadioButton::toggled, this, [this](bool on) { if (on) RzRadioButton7Click(); });
    // In Qt, activated fires only on the operator's choice, so refilling the combo box in code
    // does not run Choose_Partition.
    connect(ui->RzComboBox1, &QComboBox::activated, this, &TForm1::RzComboBox1Click);
    connect(ui->RzBitBtn1, &QPushButton::clicked, this, &TForm1::RzBitBtn1Click);
    // The grid takes a plain callback rather than a signal, so assigning it replaces any earlier
    // one.
    ui->RzStringGrid1->OnDrawCell = [this](QPainter& canvas, int column, int row, const QRect& rect) {
        RzStringGrid1DrawCell(canvas, column, row, rect);
    };
}

void TForm1::Connect_Erase_Tab() {
    // Unlike the scan panel, the erase panel also gets the volume service.
    erase_panel_ = std::make_unique<Erase_Panel>(*this, *ui, *platform_.drives, *platform_.volumes, dialogs_, reports_);
    connect(&erase_panel_->Job(), &Drive_Job::Running_Changed, this, &TForm1::Drive_Work_Changed);
    connect(ui->RzBitBtn2, &QPushButton::clicked, this, &TForm1::RzBitBtn2Click);
    ui->RzStringGrid2->OnDrawCell = [this](QPainter& canvas, int column, int row, const QRect& rect) {
        RzStringGrid2DrawCell(canvas, column, row, rect);
    };
}

// After an erase the selected drive's volumes are read again, off the window thread: the
// list, its button and the tabs show the drive as it is now.
void TForm1::Reload_Selected_Volumes() {
    // The lambda below captures the drive by copy, so the background read uses this snapshot.
    const dprobe::DiskStrcture& disk = Selected_Drive();
    struct Reloaded {
        std::vector<dprobe::PartitionInfo> volumes;
        std::vector<Volume_Row> rows;
    };
    // The first function builds the new volumes and rows; the second receives them and updates the
    // window.
    drive_job_.Run<Reloaded>(
        [this, disk] {
            Reloaded now;
            now.volumes = dprobe::Drive_Volumes(*platform_.drives, *platform_.volumes, disk);
            // The rows are read from the volumes just found, so the list and Partition_List
            // describe the same volumes.
            now.rows = Read_Volumes(*platform_.volumes, *platform_.drives, disk, now.volumes);
            return now;
        },
        [this, drive_number = disk.Drive_Number](Reloaded& now) {
            // The drive's old volumes are removed, then the new ones go before the first volume of
            // a higher-numbered drive, or at the end. With drives 0, 1 and 2 listed and drive 1
            // reloaded, they land before drive 2's, so a list sorted by Disk_Number stays sorted.
            std::erase_if(Partition_List,
                          [&](const dprobe::PartitionInfo& volume) { return volume.Disk_Number == drive_number; });
            const auto after = std::find_if(Partition_List.begin(), Partition_List.end(),
                                            [&](const dprobe::PartitionInfo& volume) { return volume.Disk_Number > drive_number; });
            Partition_List.insert(after, now.volumes.begin(), now.volumes.end());

            // The caption is built from Partition_List, so it must come after the insert.
            Disk_Button[Selected_Disk]->Set_Caption(
                QString::fromStdString(dprobe::Disk_Button_Caption(Selected_Drive(), Partition_List)));
            // Each list is cleared before it is refilled, so the old rows and choices do not
            // remain beside the new ones.
            ui->RzListView1->clear();
            Show_Partitions(now.rows);
            ui->RzComboBox1->clear();
            Fill_Partition_Choice();
        });
}
