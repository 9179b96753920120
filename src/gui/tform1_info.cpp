// The information tab: identity and features from IDENTIFY, and the drive's volumes.
#include "tform1.h"

#include "drive_text.h"
#include "report_fields.h"
#include "ui_Unit1.h"

namespace {

QString Size_Text_Of(std::uint64_t bytes) { return QString::fromStdString(dprobe::Size_Text(bytes)); }

} // namespace

std::array<QCheckBox*, 15> TForm1::Feature_Boxes() const {
    return {ui->RzCheckBox1, ui->RzCheckBox2, ui->RzCheckBox3, ui->RzCheckBox4, ui->RzCheckBox5,
            ui->RzCheckBox6, ui->RzCheckBox7, ui->RzCheckBox8, ui->RzCheckBox9, ui->RzCheckBox10,
            ui->RzCheckBox11, ui->RzCheckBox12, ui->RzCheckBox13, ui->RzCheckBox14, ui->RzCheckBox15};
}

void TForm1::Show_Identify_Info() {
    const dprobe::DiskStrcture& disk = Selected_Drive();
    const dprobe::Drive_Report report = dprobe::Build_Drive_Report(disk);

    // A label whose field the drive leaves empty keeps its reset text. These captions are
    // the tab's own, in the form's words; the values come from the report.
    if (auto mode = Known_Field_Text(report, "udma"))
        ui->RzLabel36->setText(tr("UDMA Support :     ") + *mode);
    if (auto link = Known_Field_Text(report, "interface"))
        ui->RzLabel37->setText(tr("Interface :     ") + *link);
    if (auto level = Known_Field_Text(report, "ata_level"))
        ui->RzLabel35->setText(tr("ATA / ATPI Level :     ") + *level);

    // The report lists the features in the order of the boxes.
    const std::vector<dprobe::Labelled_Field>& features = dprobe::Find_Field(report.fields, "features")->members;
    const auto boxes = Feature_Boxes();
    for (std::size_t i = 0; i < boxes.size(); ++i)
        if (std::get<bool>(features[i].value))
            boxes[i]->setChecked(true);

    if (disk.Bus_Type == "USB Drive") {
        ui->RzLabel38->setText(tr("Type:     USB (Universal Serial Bus)"));
        ui->RzLabel3->setText(Field_Line(report, "firmware", QStringLiteral("N/A")));
        ui->RzLabel32->setText(Field_Line(report, "serial", QStringLiteral("N/A")));
        ui->RzLabel33->setText(Field_Line(report, "capacity_gb"));
        ui->RzLabel37->setText(tr("Interface:     N/A"));
        ui->RzLabel36->setText(tr("UDMA Support:     N/A"));
        ui->RzLabel35->setText(tr("ATA / ATPI Level:     N/A"));
    }
}

// Off the window thread: a volume's file system may take its time to answer.
// A volume that is not mounted has the size its partition table gives it.
std::vector<TForm1::Volume_Row> TForm1::Read_Volumes(dprobe::Volume_Information_Source& source,
                                                     dprobe::Drive_System& drives, const dprobe::DiskStrcture& disk,
                                                     const std::vector<dprobe::PartitionInfo>& partitions) {
    const std::vector<dprobe::Partition_Entry> table = drives.Partitions(disk.Device_Path);
    std::vector<Volume_Row> volumes;
    for (const dprobe::PartitionInfo& volume : partitions) {
        if (volume.Disk_Number != disk.Drive_Number || volume.Drive_Letter.empty())
            continue;
        dprobe::Volume_Details details = source.Volume_Information(volume.Volume_Path).value_or(dprobe::Volume_Details{});
        if (!details.mounted)
            for (const dprobe::Partition_Entry& entry : table)
                if (entry.path == volume.Volume_Path)
                    details.total_bytes = entry.sector_count * 512;
        volumes.emplace_back(volume, details);
    }
    return volumes;
}

void TForm1::Show_Partitions(const std::vector<Volume_Row>& volumes) {
    for (const auto& [volume, details] : volumes) {
        const QString name = Drive_Text(volume.Drive_Letter);
        const std::uint64_t total = details ? details->total_bytes : 0;
        const std::uint64_t free = details ? details->free_bytes : 0;
        const bool mounted = details && details->mounted;

        auto* row = new QTreeWidgetItem(ui->RzListView1);
        row->setText(0, QStringLiteral(" "));
        row->setText(1, details && !details->label.empty() ? name + " ( " + Drive_Text(details->label) + " )"
                                                           : name + tr(" ( 로컬 디스크 )"));
        row->setText(2, details && !details->file_system.empty() ? Drive_Text(details->file_system) : tr("N/A"));
        row->setText(3, Size_Text_Of(total));
        row->setText(4, mounted ? Size_Text_Of(total >= free ? total - free : 0) : tr("N/A"));
        row->setText(5, mounted ? Size_Text_Of(free) : tr("N/A"));
    }
    if (ui->RzListView1->topLevelItemCount() == 0) {
        auto* row = new QTreeWidgetItem(ui->RzListView1);
        row->setText(1, tr("파티션이 존재하지 않습니다."));
    }
}

// The scan tab's partition choice lists the same volumes.
void TForm1::Fill_Partition_Choice() {
    const std::int32_t drive_number = Selected_Drive().Drive_Number;
    for (const dprobe::PartitionInfo& volume : Partition_List)
        if (volume.Disk_Number == drive_number && !volume.Drive_Letter.empty())
            ui->RzComboBox1->addItem(Drive_Text(volume.Drive_Letter));
    ui->RzComboBox1->setCurrentIndex(-1);  // listed, none chosen
}
