// The SMART tab: the drive's identity labels, its attribute rows and the explanation memo.
#include "tform1.h"

#include "clocks.h"
#include "dialogs.h"
#include "smart_attributes.h"
#include "smart_report.h"
#include "ui_Unit1.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

bool Has_Attribute(const std::vector<dprobe::SMART_Info_D>& rows, int id) {
    return std::any_of(rows.begin(), rows.end(), [id](const dprobe::SMART_Info_D& row) { return row.ID == id; });
}

constexpr int TEMPERATURE_ID = 194;
constexpr int POWER_ON_HOURS_ID = 9;

} // namespace

void TForm1::Load_SMART_Catalogue() {
    SMART_Catalogue.Load_SMART_Catalogue();
}

void TForm1::Show_Smart_Labels(const dprobe::DiskStrcture& disk, bool empty_serial_as_na) {
    ui->RzLabel39->setText(tr("모  델  명:  ") + Text(disk.Model));
    ui->RzLabel40->setText(empty_serial_as_na && disk.Serial_Number.empty()
                               ? tr("시  리  얼:  N/A")
                               : tr("시  리  얼:  ") + Text(disk.Serial_Number));
    ui->RzLabel41->setText(tr("전체크기:  ") + QString::fromStdString(dprobe::Capacity_Text(disk.Total_Sector)));
}

bool TForm1::Show_Smart_Rows(const dprobe::DiskStrcture& disk, Smart_Loader loader) {
    if (!Disk_Probe.Read_SMART(disk.Device_Path, disk.Identity))
        return false;

    ui->RzLabel8->hide();
    ui->RzListView2->show();
    const QString passed = loader == Smart_Loader::First_Disk ? tr("OK") : tr("Ok");
    const std::vector<dprobe::SMART_Info_D>& rows = Disk_Probe.SMART_List;
    for (const dprobe::SMART_Info_D& row : rows) {
        auto* item = new QTreeWidgetItem(ui->RzListView2);
        item->setText(1, QString::number(row.ID));
        item->setText(2, Text(SMART_Catalogue.Name_Of(row.ID)));
        item->setText(3, QString::number(row.Current));
        item->setText(4, QString::number(row.Worst));
        item->setText(5, QString::number(row.Threshold));
        item->setText(6, QString::number(row.Raw_Data));
        item->setText(7, dprobe::Attribute_Failed(row) ? tr("Failed") : passed);
    }

    // Without a row of its own, a label keeps the text it had.
    if (Has_Attribute(rows, TEMPERATURE_ID)) {
        const std::optional<std::uint64_t> celsius = dprobe::Temperature_Celsius(rows);
        ui->RzLabel42->setText(celsius ? tr("온        도:  %1 °C").arg(*celsius)
                                       : tr("온        도:  N/A "));
    }
    if (Has_Attribute(rows, POWER_ON_HOURS_ID))
        if (const std::optional<std::uint64_t> hours = dprobe::Power_On_Hours(rows))
            ui->RzLabel43->setText(tr("사용시간:  %1시간").arg(QString::fromStdString(dprobe::Group_Sectors(*hours))));
    return true;
}

void TForm1::RzListView2SelectItem(QTreeWidgetItem* item, bool selected) {
    ui->RzMemo1->clear();
    ui->RzMemo1->appendPlainText(tr(" *  SMART 설명 *"));
    ui->RzMemo1->appendPlainText(QString());
    ui->RzMemo1->appendPlainText(QString());
    if (!selected || !item)
        return;
    const int id = item->text(1).toInt();
    const std::string& description = SMART_Catalogue.Desc_Of(id);
    ui->RzMemo1->appendPlainText(description.empty()
                                     ? tr("Vendor-specific 부분으로 제조사마다 다릅니다.")
                                     : QCoreApplication::translate("SMART_Catalogue", description.c_str())
                                           .replace("\r\n", "\n"));
}

// The report of the selected drive and the rows read last: kept in the folder the operator
// chose, or written to this run's temporary folder and only shown.
void TForm1::RzBitBtn4Click() {
    QString folder = Chosen_Report_Folder();
    if (folder.isEmpty())
        folder = Temporary_Report_Folder();
    if (folder.isEmpty())
        return;
    const dprobe::DiskStrcture& disk = Selected_Drive();
    const dprobe::Civil_Date_Time now = dprobe::Decode_Date_Time(dprobe::Local_Wall_Clock().Now());
    Write_And_Open_Report(folder, dprobe::SMART_Report_File_Name(now, disk.Model),
                          dprobe::Build_SMART_Report(disk, Disk_Probe.SMART_List, SMART_Catalogue));
}
