// The drive list: finding the drives and building one button per drive.
#include "tform1.h"

#include "dialogs.h"
#include "drive_button.h"
#include "ui_Unit1.h"
#include "drives/read_disk_identity.h"

namespace {
constexpr int BUTTON_WIDTH = 250;
constexpr int BUTTON_HEIGHT = 70;
} // namespace

void TForm1::Enumerate_Disks() {
    Disk_Count = 0;  // no handler reaches the old table while the drives are asked
    dprobe::Drive_Enumeration found;
    Wait_For_Drive_Work(
        [&] { found = dprobe::Enumerate_Drives(*platform_.drives, *platform_.inventory, *platform_.volumes); });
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

    if (Disk_Count == 0)
        dialogs_.Show_Message(this, tr("관리자 모드로 재시작해 주세요."));
}

void TForm1::Free_Disk_Buttons() {
    for (Drive_Button* button : Disk_Button)
        delete button;
    Disk_Button.clear();
}

bool TForm1::Selected_Drive_Present(dprobe::Open_Mode mode) {
    const std::string path = Selected_Path;
    const dprobe::Disk_Identity chosen = Selected_Drive().Identity;
    bool present = false;
    // A probe only: the drive closes again at once. Off the window thread, as a drive that
    // hangs on open must not freeze the window.
    Wait_For_Drive_Work([&] {
        auto opened = platform_.drives->Open(path, mode);
        present = opened && dprobe::Same_Disk(chosen, dprobe::Read_Disk_Identity(*opened.value()));
    });
    return present;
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
