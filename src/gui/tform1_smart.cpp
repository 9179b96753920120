// The SMART tab: the drive's identity labels, its attribute rows and the explanation memo.
#include "tform1.h"

#include "work/clocks.h"
#include "dialogs.h"
#include "drive_text.h"
#include "health/attribute_rows.h"
#include "health/health_verdict.h"
#include "health/nvme_health_fields.h"
#include "self_test_panel.h"
#include "ata/smart_attributes.h"
#include "ata/smart_explanations.h"
#include "health/smart_raw_value.h"
#include "report/smart_report.h"
#include "ui_Unit1.h"
#include "text/digit_groups.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// dprobe's strings are read as UTF-8.
QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

// No rows, or none with this ID, gives false.
bool Has_Attribute(const std::vector<dprobe::SMART_Info_D>& rows, int id) {
    return std::any_of(rows.begin(), rows.end(), [id](const dprobe::SMART_Info_D& row) { return row.ID == id; });
}

// The status labels change only when a row with one of these IDs is present.
constexpr int TEMPERATURE_ID = 194;
constexpr int POWER_ON_HOURS_ID = 9;
// A row's own explanation (NVMe fields); attribute rows take theirs from the catalogue by ID.
constexpr int EXPLANATION_ROLE = Qt::UserRole;
// Held on column 0 of attribute rows; selecting a row appends it to the memo.
constexpr int DECODED_VALUE_ROLE = Qt::UserRole + 1;

// Green, yellow, red: the verdict's colours, on the dark surfaces of the window.
QColor Level_Colour(dprobe::Health_Level level) {
    switch (level) {
    case dprobe::Health_Level::Good: return QColor(0x3D, 0xDC, 0x84);
    case dprobe::Health_Level::Caution: return QColor(0xFF, 0xD2, 0x3F);
    case dprobe::Health_Level::Bad: return QColor(0xFF, 0x4D, 0x4D);
    }
    // An unlisted level gives an invalid QColor.
    return QColor();
}

// A row that drives a 주의 or 위험 verdict: its text in the verdict's colour.
void Colour_Row(QTreeWidgetItem* item, std::optional<dprobe::Health_Level> concern) {
    // No concern leaves the default colours. Column 0 is skipped; the loops here leave it without
    // text.
    if (!concern)
        return;
    for (int column = 1; column < item->columnCount(); ++column)
        item->setForeground(column, Level_Colour(*concern));
}

} // namespace

// Fills SMART_Catalogue, which the attribute rows, the explanations and the SMART report read.
void TForm1::Load_SMART_Catalogue() {
    SMART_Catalogue.Load_SMART_Catalogue();
}

void TForm1::Show_Smart_Labels(const dprobe::DiskStrcture& disk, bool empty_serial_as_na) {
    ui->RzLabel39->setText(tr("모  델  명:  ") + Drive_Text(dprobe::Shown_Model(disk)));
    // Only the first loader passes true: then an empty serial shows N/A unless identifying failed,
    // where Shown_Serial's text is used instead.
    ui->RzLabel40->setText(empty_serial_as_na && disk.Serial_Number.empty() && !disk.Identify_Failure
                               ? tr("시  리  얼:  N/A")
                               : tr("시  리  얼:  ") + Drive_Text(dprobe::Shown_Serial(disk)));
    ui->RzLabel41->setText(tr("전체크기:  ") + QString::fromStdString(dprobe::Capacity_Text(disk.Total_Sector)));
}

bool TForm1::Show_Smart_Rows(const dprobe::DiskStrcture& disk, Smart_Loader loader, bool read) {
    // An unread drive leaves the widgets as they are and returns false, so each loader picks its
    // own message.
    if (!read)
        return false;

    ui->RzLabel8->hide();
    ui->RzListView2->show();
    // The two loaders differ only in this word's case.
    const QString passed = loader == Smart_Loader::First_Disk ? tr("OK") : tr("Ok");
    const dprobe::Drive_Health& health = Disk_Probe.Health;
    // An NVMe log takes the place of the attribute rows, and Show_Nvme_Rows sets the status labels
    // itself.
    if (health.nvme_log) {
        Show_Nvme_Rows(*health.nvme_log, passed);
    } else {
        // Rotation rate 1 counts as solid state, as in the type labels.
        const bool solid_state = disk.Rotation_Rate == 1;
        for (const dprobe::Attribute_Row& row :
             dprobe::Attribute_Rows(Disk_Probe.SMART_List, SMART_Catalogue, health.settings, solid_state)) {
            auto* item = new QTreeWidgetItem(ui->RzListView2);
            item->setText(1, QString::number(row.values.ID));
            item->setText(2, Text(row.name));
            item->setText(3, QString::number(row.values.Current));
            item->setText(4, QString::number(row.values.Worst));
            // A threshold the drive does not report shows as ---.
            item->setText(5, row.values.Threshold_Known ? QString::number(row.values.Threshold) : QStringLiteral("---"));
            item->setText(6, Text(row.raw_text));
            // A failed attribute says so as the table always did; another row the verdict rests on
            // says it in the verdict's words; without thresholds nothing can be compared.
            item->setText(7, row.state == dprobe::Attribute_State::Failed ? tr("Failed")
                             : row.concern                                 ? Text(dprobe::Health_Level_Text(*row.concern))
                             : row.state == dprobe::Attribute_State::Unknown ? tr("알 수 없음")
                                                                           : passed);
            item->setData(0, DECODED_VALUE_ROLE, Text(dprobe::Describe_Raw_Value(row.values, solid_state)));
            Colour_Row(item, row.concern);
        }
        Show_Status_Labels(Disk_Probe.SMART_List, health.settings);
    }
    // Both kinds of drive end here, with the verdict and the self-test panel for this device.
    Show_Verdict(health.verdict);
    self_test_panel_->Show_Drive(disk.Device_Path, health);
    return true;
}

void TForm1::Show_Nvme_Rows(const dprobe::Nvme_Health_Log& log, const QString& passed) {
    // NVMe rows carry no ID in column 1 and no decoded value; each carries its own explanation
    // instead.
    for (const dprobe::Nvme_Health_Field& field : dprobe::Nvme_Health_Fields(log)) {
        auto* item = new QTreeWidgetItem(ui->RzListView2);
        item->setText(2, Text(field.name));
        item->setText(6, Text(field.value));
        item->setText(7, field.concern ? Text(dprobe::Health_Level_Text(*field.concern)) : passed);
        item->setData(0, EXPLANATION_ROLE, Text(field.explanation));
        Colour_Row(item, field.concern);
    }
    // The status group shows the composite temperature and power-on hours, as for an ATA drive.
    const std::optional<int> celsius = dprobe::Kelvin_To_Celsius(log.temperature_kelvin);
    // A temperature Kelvin_To_Celsius cannot convert shows N/A.
    ui->RzLabel42->setText(celsius ? tr("온        도:  %1 °C").arg(*celsius) : tr("온        도:  N/A "));
    // Hours that fit in 64 bits are grouped with Group_Sectors; a larger count comes from Decimal,
    // and an empty text shows as 0.
    const std::string hours = log.power_on_hours.Fits_64() ? dprobe::Group_Sectors(log.power_on_hours.low)
                                                           : log.power_on_hours.Decimal();
    ui->RzLabel43->setText(tr("사용시간:  %1시간").arg(Text(hours.empty() ? "0" : hours)));
}

void TForm1::Show_Status_Labels(const std::vector<dprobe::SMART_Info_D>& rows, const dprobe::Drive_Settings& settings) {
    // Without a row of its own, a label keeps the text it had.
    if (Has_Attribute(rows, TEMPERATURE_ID)) {
        // With the temperature row present but no value, the label turns N/A; an hours row without
        // a value leaves its label unchanged.
        const std::optional<std::uint64_t> celsius = dprobe::Temperature_Celsius(rows, settings);
        ui->RzLabel42->setText(celsius ? tr("온        도:  %1 °C").arg(*celsius)
                                       : tr("온        도:  N/A "));
    }
    if (Has_Attribute(rows, POWER_ON_HOURS_ID))
        if (const std::optional<std::uint64_t> hours = dprobe::Power_On_Hours(rows, settings))
            ui->RzLabel43->setText(tr("사용시간:  %1시간").arg(QString::fromStdString(dprobe::Group_Sectors(*hours))));
}

void TForm1::Show_Verdict(const dprobe::Health_Verdict& verdict) {
    const QColor colour = Level_Colour(verdict.level);
    ui->SmartVerdictButton->setText(Text(dprobe::Health_Level_Text(verdict.level)));
    // colour.name() gives #rrggbb, and arg fills both %1 markers with it, so text and border share
    // the verdict's colour.
    ui->SmartVerdictButton->setStyleSheet(
        QStringLiteral("QPushButton { background: transparent; color: %1; border: 2px solid %1; border-radius: 4px;"
                       " font-weight: bold; font-size: 17px; }")
            .arg(colour.name()));
    ui->SmartVerdictButton->show();
}

void TForm1::Hide_Verdict() {
    // Reset_Lists hides it when another drive is chosen; Show_Verdict shows it again.
    ui->SmartVerdictButton->hide();
}

// The reasons of the verdict on the drive read last, in the explanation memo.
void TForm1::SmartVerdictButtonClick() {
    // Disk_Probe.Health is whatever the last drive read left there.
    const dprobe::Health_Verdict& verdict = Disk_Probe.Health.verdict;
    ui->RzMemo1->clear();
    ui->RzMemo1->appendPlainText(tr(" *  종합 판정: %1 *").arg(Text(dprobe::Health_Level_Text(verdict.level))));
    ui->RzMemo1->appendPlainText(QString());
    // With no reasons the loop below writes nothing, so this line stands alone.
    if (verdict.reasons.empty())
        ui->RzMemo1->appendPlainText(tr("드라이브가 보고한 값에서 문제를 찾지 못했습니다."));
    for (const dprobe::Health_Reason& reason : verdict.reasons)
        ui->RzMemo1->appendPlainText(QStringLiteral("[%1] %2").arg(Text(dprobe::Health_Level_Text(reason.level)),
                                                                    Text(dprobe::Health_Reason_Text(reason))));
    // The basis note follows only when there is one, after a blank line.
    if (!verdict.basis_note.empty()) {
        ui->RzMemo1->appendPlainText(QString());
        ui->RzMemo1->appendPlainText(Text(dprobe::Basis_Note_Text(verdict)));
    }
}

void TForm1::RzListView2SelectItem(QTreeWidgetItem* item, bool selected) {
    // The heading is written even when the row is deselected, so the memo never keeps the previous
    // row's text.
    ui->RzMemo1->clear();
    ui->RzMemo1->appendPlainText(tr(" *  SMART 설명 *"));
    ui->RzMemo1->appendPlainText(QString());
    ui->RzMemo1->appendPlainText(QString());
    if (!selected || !item)
        return;
    // Order of choice: the row's own explanation, then the catalogue's for the ID and the drive's
    // solid-state flag, then the vendor-specific text.
    const QString own = item->data(0, EXPLANATION_ROLE).toString();
    // An NVMe row has no text in column 1, so id becomes 0; its own explanation is taken first
    // anyway.
    const int id = item->text(1).toInt();
    const std::string description = dprobe::Explain_Attribute(id, Selected_Drive().Rotation_Rate == 1, SMART_Catalogue);
    // Carriage-return line breaks in either explanation are turned into plain newlines.
    ui->RzMemo1->appendPlainText(!own.isEmpty() ? QString(own).replace("\r\n", "\n")
                                 : description.empty()
                                     ? tr("Vendor-specific 부분으로 제조사마다 다릅니다.")
                                     : Text(description).replace("\r\n", "\n"));
    const QString decoded = item->data(0, DECODED_VALUE_ROLE).toString();
    // Only attribute rows carry a decoded value, shown below the explanation after a blank line.
    if (!decoded.isEmpty()) {
        ui->RzMemo1->appendPlainText(QString());
        ui->RzMemo1->appendPlainText(decoded);
    }
}

// The report of the selected drive and the rows read last: kept in the folder the operator
// chose, or written to this run's temporary folder and only shown.
void TForm1::RzBitBtn4Click() {
    if (Drive_Work_Running())
        return;
    // The chooser's empty answer falls back to this run's temporary folder; if that too is empty,
    // nothing is written.
    QString folder = reports_.Chosen_Report_Folder();
    if (folder.isEmpty())
        folder = reports_.Temporary_Report_Folder();
    if (folder.isEmpty())
        return;
    const dprobe::DiskStrcture& disk = Selected_Drive();
    // The file name takes the local date and time and the shown model.
    const dprobe::Civil_Date_Time now = dprobe::Decode_Date_Time(dprobe::Local_Wall_Clock().Now());
    const auto written = reports_.Write_And_Open_Report(folder, dprobe::SMART_Report_File_Name(now, dprobe::Shown_Model(disk)),
                                                        dprobe::Build_SMART_Report(disk, Disk_Probe.Health, SMART_Catalogue));
    // The viewer may be missing (the live system) or open behind the window: say where it went.
    if (written)
        dialogs_.Show_Message(this, tr("SMART 보고서를 저장했습니다.\n%1").arg(*written));
}
