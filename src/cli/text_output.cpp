#include "text_output.h"

#include "text/display_text.h"
#include "erase/erase_guard.h"
#include "feature_table.h"
#include "ata/identify_data.h"
#include "text/digit_groups.h"

#include <QCoreApplication>
#include <QString>

namespace dprobe {

namespace {

// Drive text reaches a terminal: without control characters.
QString Q(const std::string& text) { return QString::fromStdString(Displayable_Text(text)); }

QString Kind_Text(Drive_Kind kind) {
    switch (kind) {
    case Drive_Kind::USB: return QCoreApplication::translate("dprobe", "USB (범용 직렬 버스)");
    case Drive_Kind::SSD: return QCoreApplication::translate("dprobe", "SSD (솔리드 스테이트 드라이브)");
    case Drive_Kind::HDD: return QCoreApplication::translate("dprobe", "HDD (하드 디스크 드라이브)");
    }
    return {};
}

QString Or_Na(const std::optional<std::string>& text) { return text ? Q(*text) : QString("N/A"); }

QString Capacity_With_Sectors(std::uint64_t sectors) {
    return QCoreApplication::translate("dprobe", "%1 (%2 섹터)")
        .arg(Q(Capacity_Text(sectors)), sectors ? Q(Group_Sectors(sectors)) : QString("0"));
}

// Said before anything is shown: every value below comes from a block that may be damaged.
void Print_Checksum_Warning(QTextStream& out, const Ata_Block& stored) {
    if (Check_Identify_Checksum(stored) == Identify_Checksum::Wrong)
        out << QCoreApplication::translate("dprobe", "[!] IDENTIFY 체크섬 오류: 블록이 손상되었을 수 있습니다. 아래 값은 읽은 그대로입니다.") << "\n";
}

// The part of the information tab that IDENTIFY alone decides.
void Print_Identify_Decoding(QTextStream& out, const Ata_Block& stored) {
    out << QCoreApplication::translate("dprobe", "인터페이스:     ") << Or_Na(Interface_Text(stored)) << "\n";
    out << QCoreApplication::translate("dprobe", "UDMA 지원:     ") << Or_Na(Udma_Mode_Text(stored)) << "\n";
    out << QCoreApplication::translate("dprobe", "ATA / ATAPI 규격:     ") << Or_Na(Ata_Level_Text(stored)) << "\n";
    const Identify_Features features = Decode_Features(stored);
    for (const Feature_Row& row : FEATURE_TABLE)
        out << "  [" << (features.*row.flag ? "x" : " ") << "] " << QCoreApplication::translate("dprobe", row.caption)
            << "\n";
}

void Print_Identity(QTextStream& out, const std::string& model, const std::string& firmware,
                    const std::string& serial, std::uint64_t sectors, Drive_Kind kind) {
    out << QCoreApplication::translate("dprobe", "디스크 모델:     ") << Q(model) << "\n";
    out << QCoreApplication::translate("dprobe", "펌웨어 버전:     ") << Q(firmware) << "\n";
    out << QCoreApplication::translate("dprobe", "시리얼 번호:     ") << Q(serial) << "\n";
    out << QCoreApplication::translate("dprobe", "디스크 용량:     ") << Capacity_With_Sectors(sectors) << "\n";
    out << QCoreApplication::translate("dprobe", "종류:     ") << Kind_Text(kind) << "\n";
}

} // namespace

void Print_List_Entry(QTextStream& out, const DiskStrcture& disk, const std::vector<Partition_Entry>& partitions) {
    out << QCoreApplication::translate("dprobe", "%1  %2  %3  %4  시리얼 %5  %6  %7\n")
               .arg(disk.Drive_Number)
               .arg(Q(disk.Device_Path), Drive_Kind_Name(Disk_Kind(disk)), Q(disk.Model), Q(disk.Serial_Number),
                    Capacity_With_Sectors(disk.Total_Sector),
                    disk.Bus_Type.empty() ? QCoreApplication::translate("dprobe", "(버스 모름)") : Q(disk.Bus_Type));
    for (const Partition_Entry& partition : partitions)
        out << QCoreApplication::translate("dprobe", "     %1  시작 %2  %3 섹터 (%4)\n")
                   .arg(Q(partition.path))
                   .arg(partition.start_sector)
                   .arg(Q(Group_Sectors(partition.sector_count)), Q(Capacity_Text(partition.sector_count)));
}

void Print_Info(QTextStream& out, const DiskStrcture& disk) {
    Print_Checksum_Warning(out, disk.Identify_Data);
    Print_Identity(out, disk.Model, disk.Firmware, disk.Serial_Number, disk.Total_Sector, Disk_Kind(disk));
    out << QCoreApplication::translate("dprobe", "버스:     ")
        << (disk.Bus_Type.empty() ? QString("N/A") : Q(disk.Bus_Type)) << "\n";
    out << QCoreApplication::translate("dprobe", "지오메트리:     실린더 %1개, 헤드 %2개, 트랙당 %3섹터, 섹터당 %4바이트\n")
               .arg(disk.Cylinders).arg(disk.Tracks_Per_Cylinder)
               .arg(disk.Sectors_Per_Track).arg(disk.Bytes_Per_Sector);
    out << QCoreApplication::translate("dprobe", "삭제 확인 문구:     ") << Q(Erase_Confirmation_Text(disk)) << "\n";
    Print_Identify_Decoding(out, disk.Identify_Data);
}

void Print_Decoded_Identify(QTextStream& out, const Ata_Block& stored) {
    DiskStrcture decoded;
    decoded.Rotation_Rate = Identify_Rotation_Rate(stored);
    Print_Checksum_Warning(out, stored);
    Print_Identity(out, Identify_Model(stored), Identify_Firmware(stored), Identify_Serial(stored),
                   Identify_Total_Sectors(stored), Disk_Kind(decoded));
    Print_Identify_Decoding(out, stored);
}

void Print_Smart(QTextStream& out, const std::vector<SMART_Info_D>& rows, const SMART_Catalogue& catalogue) {
    out << QString("%1  %2 %3 %4 %5 %6  %7\n")
               .arg("ID", 3)
               .arg(QCoreApplication::translate("dprobe", "이름"), -34)
               .arg(QCoreApplication::translate("dprobe", "현재"), 4)
               .arg(QCoreApplication::translate("dprobe", "최악"), 4)
               .arg(QCoreApplication::translate("dprobe", "임계값"), 5)
               .arg(QCoreApplication::translate("dprobe", "데이터"), 15)
               .arg(QCoreApplication::translate("dprobe", "상태"));
    for (const SMART_Info_D& row : rows) {
        QString status = Attribute_Failed(row) ? QCoreApplication::translate("dprobe", "실패")
                                               : QCoreApplication::translate("dprobe", "정상");
        if (!Attribute_Failed(row) && Attribute_Failed_In_Past(row))
            status += QCoreApplication::translate("dprobe", " (과거에 실패)");
        out << QString("%1  %2 %3 %4 %5 %6  %7\n")
                   .arg(row.ID, 3).arg(Q(catalogue.Name_Of(row.ID)), -36)
                   .arg(row.Current, 6).arg(row.Worst, 6).arg(row.Threshold, 8)
                   .arg(row.Raw_Data, 18).arg(status);
    }
    const auto temperature = Temperature_Celsius(rows);
    const auto power_on = Power_On_Hours(rows);
    out << QCoreApplication::translate("dprobe", "온도:  ")
        << (temperature ? QString("%1 °C").arg(*temperature) : QString("N/A")) << "\n";
    out << QCoreApplication::translate("dprobe", "사용시간:  ")
        << (power_on ? QCoreApplication::translate("dprobe", "%1시간").arg(Q(Group_Sectors(*power_on))) : QString("N/A"))
        << "\n";
}

} // namespace dprobe
