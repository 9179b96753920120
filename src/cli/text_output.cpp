#include "text_output.h"

#include "field_output.h"
#include "health/attribute_rows.h"
#include "report/drive_report.h"
#include "text/digit_groups.h"
#include "text/display_text.h"

#include <QCoreApplication>
#include <QString>

namespace dprobe {

namespace {

// Drive text reaches a terminal: without control characters.
QString Q(const std::string& text) { return QString::fromStdString(Displayable_Text(text)); }

void Print_Report(QTextStream& out, const Drive_Report& report) {
    for (const std::string& warning : report.warnings)
        out << Q(warning) << "\n";
    Print_Fields(out, report.fields);
}

QString State_Text(Attribute_State state) {
    const QString good = Q(Health_Level_Text(Health_Level::Good));
    switch (state) {
    case Attribute_State::Failed: return QCoreApplication::translate("dprobe", "실패");
    case Attribute_State::Failed_In_Past: return good + QCoreApplication::translate("dprobe", " (과거에 실패)");
    case Attribute_State::Unknown: return QCoreApplication::translate("dprobe", "알 수 없음");
    case Attribute_State::Ok: break;
    }
    return good;
}

} // namespace

void Print_List_Entry(QTextStream& out, const DiskStrcture& disk, const std::vector<Partition_Entry>& partitions) {
    out << QCoreApplication::translate("dprobe", "%1  %2  %3  %4  시리얼 %5  %6  %7\n")
               .arg(disk.Drive_Number)
               .arg(Q(disk.Device_Path), Drive_Kind_Name(Disk_Kind(disk)), Q(Shown_Model(disk)), Q(Shown_Serial(disk)),
                    Q(Capacity_With_Sectors_Text(disk.Total_Sector)),
                    disk.Bus_Type.empty() ? QCoreApplication::translate("dprobe", "(버스 모름)") : Q(disk.Bus_Type));
    for (const Partition_Entry& partition : partitions)
        out << QCoreApplication::translate("dprobe", "     %1  시작 %2  %3 섹터 (%4)\n")
                   .arg(Q(partition.path))
                   .arg(partition.start_sector)
                   .arg(Q(Group_Sectors(partition.sector_count)), Q(Capacity_Text(partition.sector_count)));
}

void Print_Info(QTextStream& out, const DiskStrcture& disk) { Print_Report(out, Build_Drive_Report(disk)); }

void Print_Decoded_Identify(QTextStream& out, const Ata_Block& stored) { Print_Report(out, Build_Identify_Report(stored)); }

void Print_Smart(QTextStream& out, const std::vector<SMART_Info_D>& rows, const SMART_Catalogue& catalogue) {
    const Attribute_Columns columns = Attribute_Column_Captions();
    out << QString("%1  %2 %3 %4 %5 %6  %7\n")
               .arg("ID", 3)
               .arg(Q(columns.name), -34)
               .arg(Q(columns.current), 4)
               .arg(Q(columns.worst), 4)
               .arg(Q(columns.threshold), 5)
               .arg(Q(columns.raw), 15)
               .arg(Q(columns.status));
    for (const Attribute_Row& row : Attribute_Rows(rows, catalogue))
        out << QString("%1  %2 %3 %4 %5 %6  %7\n")
                   .arg(row.values.ID, 3).arg(Q(row.name), -36)
                   .arg(row.values.Current, 6).arg(row.values.Worst, 6).arg(row.values.Threshold_Known ? QString::number(row.values.Threshold) : QStringLiteral("---"), 8)
                   .arg(row.values.Raw_Data, 18).arg(State_Text(row.state));
    const auto temperature = Temperature_Celsius(rows);
    const auto power_on = Power_On_Hours(rows);
    out << QCoreApplication::translate("dprobe", "온도:  ")
        << (temperature ? QString("%1 °C").arg(*temperature) : QString("N/A")) << "\n";
    out << QCoreApplication::translate("dprobe", "사용시간:  ")
        << (power_on ? QCoreApplication::translate("dprobe", "%1시간").arg(Q(Group_Sectors(*power_on))) : QString("N/A"))
        << "\n";
}

} // namespace dprobe
