/*
 * Renders drive information as terminal text. Print_List_Entry writes one line per drive, with its
 * partitions indented below it. Print_Info and Print_Decoded_Identify build a Drive_Report and
 * print its warnings before its fields. Print_Smart prints the attribute table from
 * Attribute_Rows, then temperature and power-on time. Every string that comes from the drive or
 * the system passes through Q, so control characters never reach the terminal.
 */
#include "text_output.h"

#include "cli_output.h"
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

// The row's status in the verdict's words; a row without a threshold cannot be called good.
QString Status_Text(const Attribute_Row& row) {
    // An Unknown row with a concern still goes through Row_Status; only an Unknown row without a
    // concern is shown as unknown.
    if (row.state == Attribute_State::Unknown && !row.concern)
        return QCoreApplication::translate("dprobe", "알 수 없음");
    return Q(Health_Level_Text(Row_Status(row)));
}

// When the attribute reached its threshold, as smartctl's WHEN_FAILED column says it.
QString State_Text(Attribute_State state) {
    // An attribute in Ok state shows "-", like an empty WHEN_FAILED column.
    switch (state) {
    case Attribute_State::Failed: return QCoreApplication::translate("dprobe", "지금");
    case Attribute_State::Failed_In_Past: return QCoreApplication::translate("dprobe", "과거");
    case Attribute_State::Unknown: return QCoreApplication::translate("dprobe", "알 수 없음");
    case Attribute_State::Ok: break;
    }
    return QStringLiteral("-");
}

} // namespace

// A drive with no bus type reported shows a placeholder in that column. Each partition line gives
// its start sector and its sector count, both digit-grouped and as a capacity.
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

void Print_Smart(QTextStream& out, const std::vector<SMART_Info_D>& rows, const Drive_Settings& settings,
                 const SMART_Catalogue& catalogue) {
    if (!settings.family.empty())
        out << QCoreApplication::translate("dprobe", "모델 계열:  %1 (드라이브 데이터베이스)").arg(Q(settings.family)) << "\n";
    // The widths here match the row arguments below, so header and rows line up: negative widths
    // left-align and positive widths right-align, as in QString::arg.
    const Attribute_Columns columns = Attribute_Column_Captions();
    // Padded by terminal columns: the Korean captions are two columns a character.
    out << QString("%1  %2 %3 %4 %5 %6  %7  %8  %9\n")
               .arg("ID", 3)
               .arg(Pad_To_Columns(Q(columns.name), -36))
               .arg(Pad_To_Columns(Q(columns.current), 6))
               .arg(Pad_To_Columns(Q(columns.worst), 6))
               .arg(Pad_To_Columns(Q(columns.threshold), 8))
               .arg(Pad_To_Columns(Q(columns.raw), 18))
               .arg(Pad_To_Columns(Q(columns.status), -6))
               .arg(Pad_To_Columns(QCoreApplication::translate("dprobe", "유형"), -9))
               .arg(QCoreApplication::translate("dprobe", "실패 시점"));
    // Numeric columns take their widths straight from arg. Status and type are padded by terminal
    // columns because they are translated text. An unknown threshold shows as "---".
    for (const Attribute_Row& row : Attribute_Rows(rows, catalogue, settings))
        out << QString("%1  %2 %3 %4 %5 %6  %7  %8  %9\n")
                   .arg(row.values.ID, 3).arg(Q(row.name), -36)
                   .arg(row.values.Current, 6).arg(row.values.Worst, 6)
                   .arg(row.values.Threshold_Known ? QString::number(row.values.Threshold) : QStringLiteral("---"), 8)
                   .arg(Q(row.raw_text), 18).arg(Pad_To_Columns(Status_Text(row), -6))
                   .arg(Pad_To_Columns(Is_Pre_Failure(row.values) ? QCoreApplication::translate("dprobe", "고장 예측")
                                                                  : QCoreApplication::translate("dprobe", "노화"),
                                       -9))
                   .arg(State_Text(row.state));
    // Either value can be missing for this drive's settings, and each then prints as N/A.
    const auto temperature = Temperature_Celsius(rows, settings);
    const auto power_on = Power_On_Hours(rows, settings);
    out << QCoreApplication::translate("dprobe", "온도:  ")
        << (temperature ? QString("%1 °C").arg(*temperature) : QString("N/A")) << "\n";
    // Zero hours print as a plain "0"; any other count is digit-grouped.
    out << QCoreApplication::translate("dprobe", "사용시간:  ")
        << (power_on ? QCoreApplication::translate("dprobe", "%1시간").arg(*power_on ? Q(Group_Sectors(*power_on)) : QString("0"))
                     : QString("N/A"));
    const Power_On_Unit unit = Power_On_Unit_Of(settings);
    // The note is added only when a power-on value exists and the model does not count in hours.
    // Any unit other than minutes or half-minutes is described as seconds.
    if (power_on && unit != Power_On_Unit::Hours)
        out << (unit == Power_On_Unit::Minutes        ? QCoreApplication::translate("dprobe", " (이 모델은 분 단위로 셉니다)")
                : unit == Power_On_Unit::Half_Minutes ? QCoreApplication::translate("dprobe", " (이 모델은 30초 단위로 셉니다)")
                                                      : QCoreApplication::translate("dprobe", " (이 모델은 초 단위로 셉니다)"));
    // Ends the power-on line, which has no newline of its own.
    out << "\n";
}

} // namespace dprobe
