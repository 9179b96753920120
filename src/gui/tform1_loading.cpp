// Showing a drive: the two loaders (first drive after loading, a click on a drive button),
// each reading the drive off the window thread and then filling the tabs, and the resets
// that return every tab to its empty texts.
#include "tform1.h"

#include "drive_text.h"
#include "drive_button.h"
#include "installed_drive_database.h"
#include "report_fields.h"
#include "self_test_panel.h"
#include "ui_Unit1.h"

namespace {

constexpr int DEFAULT_BLOCK_SIZE_ITEM = 7;  // "128 Sector (64  KB)"

} // namespace

// Disk_Count, not Disk_Table's size, bounds the index: Enumerate_Disks zeroes it while the drives
// are asked, so callers get the empty record until Show_Enumeration moves the new table in.
const dprobe::DiskStrcture& TForm1::Selected_Drive() const {
    // With no drive listed the tabs still read an (empty) record, as before any enumeration.
    static const dprobe::DiskStrcture no_drive{};
    return Selected_Disk >= 0 && Selected_Disk < Disk_Count ? Disk_Table[Selected_Disk] : no_drive;
}

// Disk_Button must hold a button, since front() on an empty vector is undefined; no reset and no
// Drive_Work_Running check come first here.
void TForm1::Load_First_Disk() {
    Selected_Disk = Disk_Button.front()->Tag();
    const dprobe::DiskStrcture& disk = Selected_Drive();
    Disk_Button[Selected_Disk]->SetImageIndex(Drive_Picture_Index(disk));
    Selected_Path = disk.Device_Path;
    Read_Selected_Drive([this](const Drive_Reading& reading) { Show_Loaded_First_Disk(reading); });
}

void TForm1::Read_Selected_Drive(std::function<void(const Drive_Reading&)> show) {
    const dprobe::DiskStrcture& disk = Selected_Drive();
    // The worker captures copies of the drive record and of Partition_List, so it never reads the
    // form's tables while they may be replaced.
    drive_job_.Run<Drive_Reading>(
        [this, disk, partitions = Partition_List] {
            Drive_Reading reading;
            reading.volumes = Read_Volumes(*platform_.volumes, *platform_.drives, disk, partitions);
            // smart_read becomes the read flag of Show_Smart_Rows: false leaves the SMART list
            // unfilled, and the loader shows its own message instead.
            reading.smart_read = Disk_Probe.Read_SMART(disk.Device_Path, disk.Identity);
            // Applied after Read_SMART, to the Disk_Probe.Health that the rows, the verdict and
            // the report read later.
            dprobe::Apply_Drive_Database(Disk_Probe.Health, dprobe::Installed_Drive_Database(), disk.Model, disk.Firmware);
            return reading;
        },
        [show = std::move(show)](Drive_Reading& reading) { show(reading); });
}

void TForm1::Show_Loaded_First_Disk(const Drive_Reading& reading) {
    const dprobe::DiskStrcture& disk = Selected_Drive();
    // The labels set below replace those Show_Identify_Info wrote for a USB drive, so here its
    // firmware and serial get no N/A fallback.
    Show_Identify_Info();
    Show_Partitions(reading.volumes);

    // This loader's texts carry a blank before the colon, and the kind comes from the media type.
    const dprobe::Drive_Report report = dprobe::Build_Drive_Report(disk);
    ui->RzLabel34->setText(Field_Line(report, "model"));
    ui->RzLabel3->setText(Field_Line(report, "firmware"));
    ui->RzLabel32->setText(Field_Line(report, "serial"));
    ui->RzLabel33->setText(Field_Line(report, "capacity_gb"));
    // A USB-bus drive whose media type is not removable shows as SSD or HDD here, by rotation
    // rate, but as USB after a click.
    if (disk.Media_Type == "Removable Media")
        ui->RzLabel38->setText(tr("Type :     USB (Universal Serial Bus)"));
    else if (disk.Rotation_Rate == 1)
        ui->RzLabel38->setText(tr("Type :     SSD (Solid State Drive)"));
    else
        ui->RzLabel38->setText(tr("Type :     HDD (Hard Disk Drive)"));

    // true: an empty serial shows N/A, unless identifying the drive failed.
    Show_Smart_Labels(disk, true);
    Fill_Partition_Choice();
    // This loader shows the message for every drive without rows; the click loader shows it only
    // for USB.
    if (!Show_Smart_Rows(disk, Smart_Loader::First_Disk, reading.smart_read))
        Show_No_Smart(disk);
    Preset_Work_Tabs(disk, QStringLiteral(" : "));
}

// Ignored while a drive job runs; the resets run before Selected_Disk changes, so they still see
// the previous drive.
void TForm1::DiskButtonClick(Drive_Button* sender) {
    if (Drive_Work_Running())
        return;
    Reset_Info_Labels();
    Reset_Options();
    Reset_Lists();
    // Selected_Disk may be -1 or beyond a shorter new button list.
    if (Selected_Disk >= 0 && Selected_Disk < static_cast<int>(Disk_Button.size()))
        Disk_Button[Selected_Disk]->SetImageIndex(-1);
    Selected_Disk = sender->Tag();
    const dprobe::DiskStrcture& disk = Selected_Drive();
    sender->SetImageIndex(Drive_Picture_Index(disk));
    Selected_Path = disk.Device_Path;
    Read_Selected_Drive([this](const Drive_Reading& reading) { Show_Clicked_Disk(reading); });
}

void TForm1::Show_Clicked_Disk(const Drive_Reading& reading) {
    const dprobe::DiskStrcture& disk = Selected_Drive();
    Show_Identify_Info();
    Show_Partitions(reading.volumes);

    // This loader's texts have no blank before the colon, and the kind comes from the bus.
    const bool usb = disk.Bus_Type == "USB Drive";
    const dprobe::Drive_Report report = dprobe::Build_Drive_Report(disk);
    ui->RzLabel34->setText(Field_Line(report, "model"));
    ui->RzLabel3->setText(usb ? Field_Line(report, "firmware", QStringLiteral("N/A")) : Field_Line(report, "firmware"));
    ui->RzLabel32->setText(usb ? Field_Line(report, "serial", QStringLiteral("N/A")) : Field_Line(report, "serial"));
    ui->RzLabel33->setText(Field_Line(report, "capacity_gb"));
    if (usb)
        ui->RzLabel38->setText(tr("Type:     USB (Universal Serial Bus)"));
    else if (disk.Rotation_Rate == 1)
        ui->RzLabel38->setText(tr("Type:     SSD (Solid State Drive)"));
    else
        ui->RzLabel38->setText(tr("Type:     HDD (Hard Disk Drive)"));
    if (usb) {
        ui->RzLabel37->setText(tr("Interface:     N/A"));
        ui->RzLabel36->setText(tr("UDMA Support:     N/A"));
        ui->RzLabel35->setText(tr("ATA / ATPI Level:     N/A"));
    }

    Show_Smart_Labels(disk, false);
    Fill_Partition_Choice();
    // A non-USB drive keeps the list shown and empty, as Reset_Lists left it.
    if (!Show_Smart_Rows(disk, Smart_Loader::Button_Click, reading.smart_read)) {
        ui->RzLabel42->setText(tr("온        도:  N/A "));
        ui->RzLabel43->setText(tr("사용시간:  N/A"));
        // A USB dock that passes SMART through keeps its rows; one that does not says so.
        if (usb)
            Show_No_Smart(disk);
    }
    Preset_Work_Tabs(disk, QStringLiteral(":  "));
}

// The message in place of the rows says only what is known: that a USB device passes no SMART,
// or that this drive's could not be read.
void TForm1::Show_No_Smart(const dprobe::DiskStrcture& disk) {
    // The bus or the media type alone picks the USB message.
    ui->RzLabel8->show();
    ui->RzListView2->hide();
    ui->RzLabel8->setText(disk.Bus_Type == "USB Drive" || disk.Media_Type == "Removable Media"
                              ? tr("USB 디바이스는 SMART 기능을 지원하지 않습니다.")
                              : tr("이 드라이브의 SMART 정보를 읽을 수 없습니다."));
}

void TForm1::Preset_Work_Tabs(const dprobe::DiskStrcture& disk, const QString& erase_label_separator) {
    ui->RzNumericEdit1->SetIntValue(0);
    // Cast before subtracting: 1000 sectors give the range 0 to 999, and the empty record's 0
    // sectors give -1, which Scan_Range_Valid refuses, not a wrapped unsigned value.
    ui->RzNumericEdit2->SetIntValue(static_cast<qint64>(disk.Total_Sector) - 1);
    // Only this separator differs between the loaders here.
    ui->RzLabel29->setText(tr("모  델  명") + erase_label_separator + Drive_Text(dprobe::Shown_Model(disk)));
    ui->RzLabel30->setText(tr("시  리  얼") + erase_label_separator + Drive_Text(dprobe::Shown_Serial(disk)));
    ui->RzLabel31->setText(tr("전체크기") + erase_label_separator + QString::number(disk.Total_Sector));
}

// DiskButtonClick calls this before reading a new drive; any label the loaders then leave alone
// keeps these texts.
void TForm1::Reset_Info_Labels() {
    ui->RzLabel34->setText(tr("디스크 모델: N/A"));
    ui->RzLabel3->setText(tr("펌웨어 버전: N/A"));
    ui->RzLabel32->setText(tr("시리얼 번호: N/A"));
    ui->RzLabel33->setText(tr("디스크 용량: N/A"));
    ui->RzLabel38->setText(tr("Type: N/A"));
    ui->RzLabel37->setText(tr("Interface: N/A"));
    ui->RzLabel36->setText(tr("UDMA Support: N/A"));
    ui->RzLabel35->setText(tr("ATA / ATPI Level: N/A"));
    ui->RzLabel39->setText(tr("모 델 명: N/A"));
    ui->RzLabel40->setText(tr("시 리 얼: N/A"));
    ui->RzLabel41->setText(tr("사 이 즈: N/A"));
    ui->RzLabel42->setText(tr("온       도: N/A"));
    ui->RzLabel43->setText(tr("사 용 시 간: N/A"));
    for (QLineEdit* counter : {ui->RzEdit5, ui->RzEdit6, ui->RzEdit7, ui->RzEdit8, ui->RzEdit9, ui->RzEdit10, ui->RzEdit11})
        counter->setText(QStringLiteral("0"));
    ui->RzEdit1->setText(QStringLiteral("0"));
    ui->RzEdit2->setText(QStringLiteral("0"));
    ui->RzEdit3->setText(QStringLiteral("00:00:00"));
    ui->RzEdit4->setText(QStringLiteral("00:00:00"));
}

void TForm1::Reset_Options() {
    // Show_Identify_Info only ever ticks boxes, so without this a feature of the previously shown
    // drive would stay ticked.
    for (QCheckBox* box : Feature_Boxes())
        box->setChecked(false);
    // The scan tab's toggled connection runs RzRadioButton5Click only if this button was
    // unchecked; Preset_Work_Tabs later replaces the end it sets.
    ui->RzRadioButton5->setChecked(true);
    ui->RzRadioButton9->setChecked(true);
}

void TForm1::Reset_Lists() {
    // Undoes Show_No_Smart: the SMART list comes back and the message goes.
    ui->RzListView2->show();
    ui->RzLabel8->hide();
    ui->RzListView1->clear();
    ui->RzListView2->clear();
    Hide_Verdict();
    self_test_panel_->Leave_Drive();
    ui->RzComboBox1->clear();
    // The scan tab shifts 512 bytes left by the item index, so item 7 gives 65536-byte blocks.
    ui->RzComboBox2->setCurrentIndex(DEFAULT_BLOCK_SIZE_ITEM);
    ui->RzNumericEdit1->SetIntValue(0);
    ui->RzNumericEdit2->SetIntValue(0);
}
