#include "report/drive_report.h"

#include "ata/identify_data.h"
#include "erase/erase_guard.h"
#include "text/digit_groups.h"
#include "text/display_text.h"
#include "text/ui_text.h"

#include <algorithm>

namespace dprobe {

namespace {

// Text from the drive: kept as it is for programs, without control characters for people.
Labelled_Field Text_Field(std::string key, std::string label, const std::string& value) {
    return {std::move(key), std::move(label), value, {}, Displayable_Text(value), {}};
}

Labelled_Field Optional_Text_Field(std::string key, std::string label, const std::optional<std::string>& value) {
    if (!value)
        return {std::move(key), std::move(label), std::monostate{}, {}, {}, {}};
    return Text_Field(std::move(key), std::move(label), *value);
}

Labelled_Field Number_Field(std::string key, std::string label, std::uint64_t value) {
    return {std::move(key), std::move(label), value, {}, {}, {}};
}

Labelled_Field Null_Field(std::string key) { return {std::move(key), {}, std::monostate{}, {}, {}, {}}; }

std::string Kind_Text(Drive_Kind kind) {
    switch (kind) {
    case Drive_Kind::USB: return Ui_Text("Drive_Report", "USB (범용 직렬 버스)");
    case Drive_Kind::SSD: return Ui_Text("Drive_Report", "SSD (솔리드 스테이트 드라이브)");
    case Drive_Kind::HDD: break;
    }
    return Ui_Text("Drive_Report", "HDD (하드 디스크 드라이브)");
}

Labelled_Field Kind_Field(Drive_Kind kind) {
    return {"kind", Ui_Text("Drive_Report", "종류"), std::string(Drive_Kind_Name(kind)), {}, Kind_Text(kind), {}};
}

void Add_Identity(std::vector<Labelled_Field>& fields, const std::string& model, const std::string& firmware,
                  const std::string& serial, std::uint64_t sectors) {
    fields.push_back(Text_Field("model", Ui_Text("Drive_Report", "디스크 모델"), model));
    fields.push_back(Text_Field("firmware", Ui_Text("Drive_Report", "펌웨어 버전"), firmware));
    fields.push_back(Text_Field("serial", Ui_Text("Drive_Report", "시리얼 번호"), serial));
    // Whole gigabytes for programs; people read the size as "268 MB" below a gigabyte.
    Labelled_Field size = Number_Field("capacity_gb", Ui_Text("Drive_Report", "디스크 용량"), Capacity_GB(sectors));
    size.text = Capacity_Text(sectors);
    fields.push_back(std::move(size));
    Labelled_Field count = Number_Field("total_sectors", Ui_Text("Drive_Report", "섹터 수"), sectors);
    count.text = sectors ? Group_Sectors(sectors) : "0";
    fields.push_back(std::move(count));
}

// What the IDENTIFY block alone decides.
void Add_Identify_Decoding(std::vector<Labelled_Field>& fields, const Ata_Block& stored) {
    fields.push_back(Optional_Text_Field("interface", Ui_Text("Drive_Report", "인터페이스"), Interface_Text(stored)));
    fields.push_back(Optional_Text_Field("udma", Ui_Text("Drive_Report", "UDMA 지원"), Udma_Mode_Text(stored)));
    fields.push_back(Optional_Text_Field("ata_level", Ui_Text("Drive_Report", "ATA / ATAPI 규격"), Ata_Level_Text(stored)));
    Labelled_Field features{"features", {}, std::monostate{}, {}, {}, {}};
    for (const Identify_Feature& feature : IDENTIFY_FEATURES)
        features.members.push_back(
            {feature.key, Ui_Text("Identify_Feature", feature.label), Feature_Supported(stored, feature), {}, {}, {}});
    fields.push_back(std::move(features));
    fields.push_back(Text_Field("identify_checksum", {}, Identify_Checksum_Name(Check_Identify_Checksum(stored))));
}

std::vector<std::string> Checksum_Warnings(const Ata_Block& stored) {
    if (Check_Identify_Checksum(stored) != Identify_Checksum::Wrong)
        return {};
    return {Ui_Text("Drive_Report", "[!] IDENTIFY 체크섬 오류: 블록이 손상되었을 수 있습니다. 아래 값은 읽은 그대로입니다.")};
}

} // namespace

std::uint64_t Rotation_Rpm(const DiskStrcture& disk) {
    return disk.Identify_Data != Ata_Block{} ? Identify_Nominal_Rotation(disk.Identify_Data)
                                             : static_cast<std::uint64_t>(std::max(disk.Rotation_Rate, 0));
}

std::string Capacity_With_Sectors_Text(std::uint64_t total_sectors) {
    return Fill_Text(Ui_Text("Drive_Report", "%1 (%2 섹터)"), {Capacity_Text(total_sectors), total_sectors ? Group_Sectors(total_sectors) : "0"});
}

Drive_Report Build_Drive_Report(const DiskStrcture& disk) {
    Drive_Report report{Checksum_Warnings(disk.Identify_Data), {}};
    std::vector<Labelled_Field>& fields = report.fields;
    fields.push_back(Text_Field("path", {}, disk.Device_Path));
    Add_Identity(fields, Shown_Model(disk), disk.Firmware, Shown_Serial(disk), disk.Total_Sector);
    fields.push_back(Kind_Field(Disk_Kind(disk)));
    Labelled_Field bus = Text_Field("bus_type", Ui_Text("Drive_Report", "버스"), disk.Bus_Type);
    if (disk.Bus_Type.empty())
        bus.text = "N/A";
    fields.push_back(std::move(bus));
    // Why the drive named itself nowhere (no IDENTIFY, no Identify Controller).
    fields.push_back(disk.Identify_Failure ? Text_Field("identify_failure", Ui_Text("Drive_Report", "IDENTIFY 응답 없음"),
                                                        disk.Identify_Failure->Describe())
                                           : Null_Field("identify_failure"));
    fields.push_back(Number_Field("rotation_rate", {}, Rotation_Rpm(disk)));
    fields.push_back(Text_Field("media_type", {}, disk.Media_Type));
    Labelled_Field geometry{"geometry", Ui_Text("Drive_Report", "지오메트리"), std::monostate{}, {}, {}, {}};
    geometry.members = {
        Number_Field("cylinders", Ui_Text("Drive_Report", "실린더"), disk.Cylinders),
        Number_Field("tracks_per_cylinder", Ui_Text("Drive_Report", "헤드"), disk.Tracks_Per_Cylinder),
        Number_Field("sectors_per_track", Ui_Text("Drive_Report", "트랙당 섹터"), disk.Sectors_Per_Track),
        Number_Field("bytes_per_sector", Ui_Text("Drive_Report", "섹터당 바이트"), disk.Bytes_Per_Sector),
    };
    fields.push_back(std::move(geometry));
    fields.push_back(Text_Field("erase_confirmation", Ui_Text("Drive_Report", "삭제 확인 문구"),
                                Erase_Confirmation_Text(disk)));
    Add_Identify_Decoding(fields, disk.Identify_Data);
    return report;
}

Drive_Report Build_Identify_Report(const Ata_Block& stored) {
    DiskStrcture decoded;
    decoded.Rotation_Rate = Identify_Rotation_Rate(stored);
    Drive_Report report{Checksum_Warnings(stored), {}};
    std::vector<Labelled_Field>& fields = report.fields;
    fields.push_back(Null_Field("path"));
    Add_Identity(fields, Identify_Model(stored), Identify_Firmware(stored), Identify_Serial(stored),
                 Identify_Total_Sectors(stored));
    fields.push_back(Kind_Field(Disk_Kind(decoded)));
    fields.push_back(Null_Field("bus_type"));
    fields.push_back(Number_Field("rotation_rate", {}, Identify_Nominal_Rotation(stored)));
    fields.push_back(Null_Field("media_type"));
    fields.push_back(Null_Field("geometry"));
    Add_Identify_Decoding(fields, stored);
    return report;
}

} // namespace dprobe
