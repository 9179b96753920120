// The drive list: finding the drives and building one button per drive.
#include "tform1.h"

#include "bench_panel.h"
#include "dialogs.h"
#include "drive_button.h"
#include "ui_Unit1.h"
#include "drives/drive_enumeration.h"

namespace {
constexpr int BUTTON_WIDTH = 250;
constexpr int BUTTON_HEIGHT = 70;
} // namespace

void TForm1::Enumerate_Disks(bool rescan_first, bool following) {
    Disk_Count = 0;  // no handler reaches the old table while the drives are asked
    drive_job_.Run<dprobe::Drive_Enumeration>(
        [this, rescan_first] {
            if (rescan_first && rescan_devices_)
                rescan_devices_();
            return dprobe::Enumerate_Drives(*platform_.drives, *platform_.inventory, *platform_.volumes);
        },
        [this, following](dprobe::Drive_Enumeration& found) { Show_Enumeration(std::move(found), following); });
}

void TForm1::Show_Enumeration(dprobe::Drive_Enumeration found, bool following) {
    Partition_List = std::move(found.Partition_List);
    Disk_Table = std::move(found.Disk_Table);
    Disk_Count = static_cast<int>(Disk_Table.size());

    QWidget* pane = ui->ScrollBox1->widget();
    for (int k = 0; k < Disk_Count; ++k) {
        const QString caption = QString::fromStdString(dprobe::Disk_Button_Caption(Disk_Table[k], Partition_List));
        auto* button = new Drive_Button(k, caption, ImageList1, pane);
        button->setGeometry(0, BUTTON_HEIGHT * k, BUTTON_WIDTH, BUTTON_HEIGHT);
        connect(button, &QPushButton::clicked, this, [this, button] { DiskButtonClick(button); });
        button->show();
        Disk_Button.push_back(button);
    }
    // Eight or more drives reach below the pane, which then scrolls.
    pane->resize(BUTTON_WIDTH, std::max(ui->ScrollBox1->viewport()->height(), BUTTON_HEIGHT * Disk_Count));

    Bench().Show_Drives(Disk_Table, Partition_List);
    if (Disk_Count == 0 && !following)
        dialogs_.Show_Message(this, QString::fromStdString(dprobe::Restart_As_Administrator_Text()));
}

void TForm1::Free_Disk_Buttons() {
    for (Drive_Button* button : Disk_Button)
        delete button;
    Disk_Button.clear();
}

// The picture of a selected drive button: 3 USB, 1 SSD, 2 HDD.
int TForm1::Drive_Picture_Index(const dprobe::DiskStrcture& disk) const {
    switch (dprobe::Disk_Kind(disk)) {
    case dprobe::Drive_Kind::USB: return 3;
    case dprobe::Drive_Kind::SSD: return 1;
    case dprobe::Drive_Kind::HDD: return 2;
    }
    return -1;
}
