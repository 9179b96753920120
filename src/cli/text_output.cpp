#include "text_output.h"

#include "display_text.h"
#include "erase_guard.h"
#include "feature_table.h"
#include "identify_data.h"

#include <QString>

namespace dprobe {

namespace {

// Drive text reaches a terminal: without control characters.
QString Q(const std::string& text) { return QString::fromStdString(Displayable_Text(text)); }

QString Kind_Text(Drive_Kind kind) {
    switch (kind) {
    case Drive_Kind::USB: return "USB (Universal Serial Bus)";
    case Drive_Kind::SSD: return "SSD (Solid State Drive)";
    case Drive_Kind::HDD: return "HDD (Hard Disk Drive)";
    }
    return {};
}

QString Or_Na(const std::optional<std::string>& text) { return text ? Q(*text) : QString("N/A"); }

QString Capacity_Text(std::uint64_t sectors) {
    return QString("%1 GB (%2 sectors)").arg(Capacity_GB(sectors)).arg(sectors ? Q(Group_Sectors(sectors)) : QString("0"));
}

// Said before anything is shown: every value below comes from a block that may be damaged.
void Print_Checksum_Warning(QTextStream& out, const Ata_Block& stored) {
    if (Check_Identify_Checksum(stored) == Identify_Checksum::Wrong)
        out << "[!] IDENTIFY checksum WRONG: the block may be damaged; the values below are shown as read.\n";
}

// The part of the information tab that IDENTIFY alone decides.
void Print_Identify_Decoding(QTextStream& out, const Ata_Block& stored) {
    out << "Interface:     " << Or_Na(Interface_Text(stored)) << "\n";
    out << "UDMA Support:     " << Or_Na(Udma_Mode_Text(stored)) << "\n";
    out << "ATA / ATPI Level:     " << Or_Na(Ata_Level_Text(stored)) << "\n";
    const Identify_Features features = Decode_Features(stored);
    for (const Feature_Row& row : FEATURE_TABLE)
        out << "  [" << (features.*row.flag ? "x" : " ") << "] " << row.caption << "\n";
}

} // namespace

void Print_List_Entry(QTextStream& out, const DiskStrcture& disk, const std::vector<Partition_Entry>& partitions) {
    out << QString("%1  %2  %3  %4  serial %5  %6  %7\n")
               .arg(disk.Drive_Number)
               .arg(Q(disk.Device_Path))
               .arg(Drive_Kind_Name(Disk_Kind(disk)))
               .arg(Q(disk.Model))
               .arg(Q(disk.Serial_Number))
               .arg(Capacity_Text(disk.Total_Sector))
               .arg(disk.Bus_Type.empty() ? QString("(bus unknown)") : Q(disk.Bus_Type));
    for (const Partition_Entry& partition : partitions)
        out << QString("     %1  start %2  %3 sectors (%4 GB)\n")
                   .arg(Q(partition.path))
                   .arg(partition.start_sector)
                   .arg(Q(Group_Sectors(partition.sector_count)))
                   .arg(Capacity_GB(partition.sector_count));
}

void Print_Info(QTextStream& out, const DiskStrcture& disk) {
    Print_Checksum_Warning(out, disk.Identify_Data);
    out << "디스크 모델:     " << Q(disk.Model) << "\n";
    out << "펌웨어 버전:     " << Q(disk.Firmware) << "\n";
    out << "시리얼 번호:     " << Q(disk.Serial_Number) << "\n";
    out << "디스크 용량:     " << Capacity_Text(disk.Total_Sector) << "\n";
    out << "Type:     " << Kind_Text(Disk_Kind(disk)) << "\n";
    out << "Bus:     " << (disk.Bus_Type.empty() ? QString("N/A") : Q(disk.Bus_Type)) << "\n";
    out << QString("Geometry:     %1 cylinders, %2 heads, %3 sectors/track, %4 bytes/sector\n")
               .arg(disk.Cylinders).arg(disk.Tracks_Per_Cylinder)
               .arg(disk.Sectors_Per_Track).arg(disk.Bytes_Per_Sector);
    out << "Erase confirmation:     " << Q(Erase_Confirmation_Text(disk)) << "\n";
    Print_Identify_Decoding(out, disk.Identify_Data);
}

void Print_Decoded_Identify(QTextStream& out, const Ata_Block& stored) {
    DiskStrcture decoded;
    decoded.Rotation_Rate = Identify_Rotation_Rate(stored);
    Print_Checksum_Warning(out, stored);
    out << "디스크 모델:     " << Q(Identify_Model(stored)) << "\n";
    out << "펌웨어 버전:     " << Q(Identify_Firmware(stored)) << "\n";
    out << "시리얼 번호:     " << Q(Identify_Serial(stored)) << "\n";
    out << "디스크 용량:     " << Capacity_Text(Identify_Total_Sectors(stored)) << "\n";
    out << "Type:     " << Kind_Text(Disk_Kind(decoded)) << "\n";
    Print_Identify_Decoding(out, stored);
}

void Print_Smart(QTextStream& out, const std::vector<SMART_Info_D>& rows, const SMART_Catalogue& catalogue) {
    out << QString("%1  %2 %3 %4 %5 %6  %7\n")
               .arg("ID", 3).arg("이름", -34).arg("현재", 4).arg("최악", 4)
               .arg("임계값", 5).arg("데이터", 15).arg("상태");
    for (const SMART_Info_D& row : rows) {
        QString status = Attribute_Failed(row) ? "Failed" : "OK";
        if (!Attribute_Failed(row) && Attribute_Failed_In_Past(row))
            status += " (failed in the past)";
        out << QString("%1  %2 %3 %4 %5 %6  %7\n")
                   .arg(row.ID, 3).arg(Q(catalogue.Name_Of(row.ID)), -36)
                   .arg(row.Current, 6).arg(row.Worst, 6).arg(row.Threshold, 8)
                   .arg(row.Raw_Data, 18).arg(status);
    }
    const auto temperature = Temperature_Celsius(rows);
    const auto power_on = Power_On_Hours(rows);
    out << "온도:  " << (temperature ? QString("%1 °").arg(*temperature) : QString("N/A")) << "\n";
    out << "사용시간:  " << (power_on ? QString::number(*power_on) : QString("N/A")) << "\n";
}

} // namespace dprobe
