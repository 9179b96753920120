/*
 * Turns one drive's record, or a captured IDENTIFY block alone, into an ordered list of labelled
 * fields that each carry a stable key, a translated label, a value for programs and, where it
 * differs, text for people. Build_Drive_Report emits the common identity fields first and then
 * branches. An NVMe drive fills the ATA-only keys (udma, ata_level, features, identify_checksum,
 * and geometry) with nulls in the same positions and adds an "nvme" group built from its Identify
 * Controller and Namespace blocks. An ATA drive gets its geometry and the IDENTIFY decoding
 * instead. Build_Identify_Report reuses the same helpers but sets null whatever only a device
 * could supply.
 */
#include "report/drive_report.h"

#include "ata/identify_data.h"
#include "erase/erase_guard.h"
#include "nvme/nvme_identify.h"
#include "nvme/nvme_purge.h"
#include "text/digit_groups.h"
#include "text/display_text.h"
#include "text/ui_text.h"

#include <algorithm>
#include <string_view>

namespace dprobe {

namespace {

// Text from the drive: kept as it is for programs, without control characters for people.
Labelled_Field Text_Field(std::string key, std::string label, const std::string& value) {
    // The value keeps the drive's raw string while the text slot holds the displayable form; the
    // unit and member slots stay empty.
    return {std::move(key), std::move(label), value, {}, Displayable_Text(value), {}};
}

// A missing value becomes a null value under the same key and label rather than an empty string,
// so "not reported" stays distinct from empty text.
Labelled_Field Optional_Text_Field(std::string key, std::string label, const std::optional<std::string>& value) {
    if (!value)
        return {std::move(key), std::move(label), std::monostate{}, {}, {}, {}};
    return Text_Field(std::move(key), std::move(label), *value);
}

// Only the value is set; any people-facing text is assigned afterwards by the caller where needed,
// as Add_Identity does.
Labelled_Field Number_Field(std::string key, std::string label, std::uint64_t value) {
    return {std::move(key), std::move(label), value, {}, {}, {}};
}

// Carries neither a label nor a value, only the key, so the key keeps its position in the list
// even when there is nothing to show.
Labelled_Field Null_Field(std::string key) { return {std::move(key), {}, std::monostate{}, {}, {}, {}}; }

// The HDD case breaks out to the final return, so HDD and any value outside the listed cases both
// read as a hard disk drive.
std::string Kind_Text(Drive_Kind kind) {
    switch (kind) {
    case Drive_Kind::USB: return Ui_Text("Drive_Report", "USB (범용 직렬 버스)");
    case Drive_Kind::SSD: return Ui_Text("Drive_Report", "SSD (솔리드 스테이트 드라이브)");
    case Drive_Kind::HDD: break;
    }
    return Ui_Text("Drive_Report", "HDD (하드 디스크 드라이브)");
}

Labelled_Field Kind_Field(Drive_Kind kind) {
    // Programs get Drive_Kind_Name's string as the value, while people get the translated
    // description as text.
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
    // Zero sectors skip Group_Sectors and read plainly as "0".
    count.text = sectors ? Group_Sectors(sectors) : "0";
    fields.push_back(std::move(count));
}

// What the IDENTIFY block alone decides.
void Add_Identify_Decoding(std::vector<Labelled_Field>& fields, const Ata_Block& stored) {
    fields.push_back(Optional_Text_Field("interface", Ui_Text("Drive_Report", "인터페이스"), Interface_Text(stored)));
    fields.push_back(Optional_Text_Field("udma", Ui_Text("Drive_Report", "UDMA 지원"), Udma_Mode_Text(stored)));
    fields.push_back(Optional_Text_Field("ata_level", Ui_Text("Drive_Report", "ATA / ATAPI 규격"), Ata_Level_Text(stored)));
    // The features group has no label and a null value of its own; its members hold one boolean
    // per entry of IDENTIFY_FEATURES, in that table's order.
    Labelled_Field features{"features", {}, std::monostate{}, {}, {}, {}};
    for (const Identify_Feature& feature : IDENTIFY_FEATURES)
        features.members.push_back(
            {feature.key, Ui_Text("Identify_Feature", feature.label), Feature_Supported(stored, feature), {}, {}, {}});
    fields.push_back(std::move(features));
    // Has no label, and its value is the name of the checksum result, so the human-facing side of
    // a damaged block is the warning built by Checksum_Warnings.
    fields.push_back(Text_Field("identify_checksum", {}, Identify_Checksum_Name(Check_Identify_Checksum(stored))));
}

Labelled_Field Flag_Field(std::string key, std::string label, bool offered) {
    return {std::move(key), std::move(label), offered, {}, {}, {}};
}

// A threshold in Kelvin as degrees Celsius; null when the controller reports none.
Labelled_Field Temperature_Field(std::string key, std::string label, std::uint16_t kelvin) {
    // Integer Kelvin minus 273, so 343 K reads as 70 °C; zero Kelvin is the "none reported" case
    // handled below.
    constexpr std::int64_t ZERO_CELSIUS = 273;
    if (kelvin == 0)
        return {std::move(key), std::move(label), std::monostate{}, {}, {}, {}};
    return {std::move(key), std::move(label), std::int64_t{kelvin} - ZERO_CELSIUS, "°C", {}, {}};
}

// "8.0 GT/s x4": the speed without the " PCIe" newer kernels put after it.
std::string Link_Text(std::string speed, unsigned width) {
    constexpr std::string_view SUFFIX = " PCIe";
    // Requiring the string to be longer than the suffix keeps a speed that is exactly " PCIe"
    // unchanged. For example, "8.0 GT/s PCIe" with width 4 gives "8.0 GT/s x4", and with width 0
    // it gives "8.0 GT/s".
    if (speed.size() > SUFFIX.size() && speed.ends_with(SUFFIX))
        speed.resize(speed.size() - SUFFIX.size());
    return width ? speed + " x" + std::to_string(width) : speed;
}

std::string Lba_Format_Text(const Nvme_Lba_Format& format) {
    // Zero data bytes reads "N/A". Metadata is added only when it is nonzero, so 512 data bytes
    // with 8 metadata bytes read "512 B + 메타데이터 8 B" in the source language.
    const std::string size = format.data_bytes ? std::to_string(format.data_bytes) + " B" : "N/A";
    return format.metadata_bytes
               ? Fill_Text(Ui_Text("Drive_Report", "%1 + 메타데이터 %2 B"), {size, std::to_string(format.metadata_bytes)})
               : size;
}

// What an NVMe drive says of itself in place of the ATA features: its controller (version,
// namespaces, what it offers, temperature thresholds), its link and its namespace's formats.
Labelled_Field Nvme_Identity_Field(const DiskStrcture& disk) {
    // Dereferences Nvme_Controller without checking it, so callers must only reach this function
    // when that block is present, as Build_Drive_Report does.
    const Nvme_Controller_Identity controller = Parse_Nvme_Identify_Controller(*disk.Nvme_Controller);
    const Nvme_Purge_Capabilities offers = Parse_Nvme_Purge_Capabilities(*disk.Nvme_Controller);
    Labelled_Field nvme{"nvme", Ui_Text("Drive_Report", "NVMe 정보"), std::monostate{}, {}, {}, {}};
    std::vector<Labelled_Field>& members = nvme.members;
    // A major version of zero is treated as unreported and yields a null version rather than
    // "0.x".
    members.push_back(controller.version_major
                          ? Text_Field("version", Ui_Text("Drive_Report", "NVMe 규격"),
                                       std::to_string(controller.version_major) + "." +
                                           std::to_string(controller.version_minor))
                          : Optional_Text_Field("version", Ui_Text("Drive_Report", "NVMe 규격"), std::nullopt));
    if (disk.Link) {
        // The value keeps the raw speed string; the text trims it, appends the width and, when a
        // maximum speed is known, puts the maximum link in parentheses.
        Labelled_Field speed = Text_Field("pcie_link_speed", Ui_Text("Drive_Report", "PCIe 링크"), disk.Link->speed);
        speed.text = Link_Text(disk.Link->speed, disk.Link->width);
        if (!disk.Link->max_speed.empty())
            speed.text = Fill_Text(Ui_Text("Drive_Report", "%1 (최대 %2)"),
                                   {speed.text, Link_Text(disk.Link->max_speed, disk.Link->max_width)});
        members.push_back(std::move(speed));
        // The width is also given as a separate unlabelled number for programs.
        members.push_back(Number_Field("pcie_link_width", {}, disk.Link->width));
    } else {
        // Without a link, both link keys are still emitted as null so the group's key order stays
        // fixed.
        members.push_back(Optional_Text_Field("pcie_link_speed", Ui_Text("Drive_Report", "PCIe 링크"), std::nullopt));
        members.push_back(Null_Field("pcie_link_width"));
    }
    members.push_back(Number_Field("namespaces", Ui_Text("Drive_Report", "네임스페이스 수"), controller.namespace_count));
    // The namespace keys are omitted entirely, not set to null, when no Identify Namespace block
    // was read.
    if (disk.Nvme_Namespace) {
        const Nvme_Namespace_Capacity capacity = Parse_Nvme_Identify_Namespace(*disk.Nvme_Namespace);
        const Nvme_Namespace_Formats formats = Parse_Nvme_Lba_Formats(*disk.Nvme_Namespace);
        Labelled_Field blocks = Number_Field("namespace_blocks", Ui_Text("Drive_Report", "네임스페이스 크기"), capacity.blocks);
        blocks.text = Fill_Text(Ui_Text("Drive_Report", "%1 블록 (%2)"),
                                {Group_Sectors(capacity.blocks), Size_Text(capacity.Bytes())});
        members.push_back(std::move(blocks));
        Labelled_Field in_use = Number_Field("lba_format_in_use", Ui_Text("Drive_Report", "사용 중인 LBA 형식"), formats.in_use);
        // The index is checked against the list before indexing; an index outside it leaves only
        // the bare number with no description.
        if (formats.in_use < formats.formats.size())
            in_use.text = std::to_string(formats.in_use) + " (" + Lba_Format_Text(formats.formats[formats.in_use]) + ")";
        members.push_back(std::move(in_use));
        Labelled_Field listed{"lba_formats", Ui_Text("Drive_Report", "LBA 형식"), std::monostate{}, {}, {}, {}};
        for (std::size_t index = 0; index < formats.formats.size(); ++index) {
            const Nvme_Lba_Format& format = formats.formats[index];
            // Member keys are the format indices as strings, "0", "1", and so on, with the data
            // size as each entry's value.
            Labelled_Field entry = Number_Field(std::to_string(index), "LBA " + std::to_string(index), format.data_bytes);
            entry.text = Lba_Format_Text(format);
            listed.members.push_back(std::move(entry));
        }
        members.push_back(std::move(listed));
    }
    members.push_back(Flag_Field("format_nvm", Ui_Text("Drive_Report", "포맷 (Format NVM)"), offers.format));
    members.push_back(Flag_Field("sanitize_crypto_erase", Ui_Text("Drive_Report", "Sanitize: 암호화 삭제"), offers.sanitize_crypto));
    members.push_back(Flag_Field("sanitize_block_erase", Ui_Text("Drive_Report", "Sanitize: 블록 삭제"), offers.sanitize_block));
    members.push_back(Flag_Field("sanitize_overwrite", Ui_Text("Drive_Report", "Sanitize: 덮어쓰기"), offers.sanitize_overwrite));
    members.push_back(Flag_Field("self_test", Ui_Text("Drive_Report", "자가 검사"), controller.self_test_supported));
    members.push_back(Flag_Field("volatile_write_cache", Ui_Text("Drive_Report", "휘발성 쓰기 캐시"), controller.volatile_write_cache));
    members.push_back(Temperature_Field("warning_temperature", Ui_Text("Drive_Report", "경고 온도 (WCTEMP)"),
                                        controller.warning_temperature_kelvin));
    members.push_back(Temperature_Field("critical_temperature", Ui_Text("Drive_Report", "위험 온도 (CCTEMP)"),
                                        controller.critical_temperature_kelvin));
    return nvme;
}

// Only a result of Wrong produces a warning; every other checksum result yields none.
std::vector<std::string> Checksum_Warnings(const Ata_Block& stored) {
    if (Check_Identify_Checksum(stored) != Identify_Checksum::Wrong)
        return {};
    return {Ui_Text("Drive_Report", "[!] IDENTIFY 체크섬 오류: 블록이 손상되었을 수 있습니다. 아래 값은 읽은 그대로입니다.")};
}

} // namespace

std::uint64_t Rotation_Rpm(const DiskStrcture& disk) {
    // A nonzero IDENTIFY block is preferred and its nominal rotation is decoded. Otherwise the
    // record's own rate is used, with negative values clamped to 0.
    return disk.Identify_Data != Ata_Block{} ? Identify_Nominal_Rotation(disk.Identify_Data)
                                             : static_cast<std::uint64_t>(std::max(disk.Rotation_Rate, 0));
}

std::string Capacity_With_Sectors_Text(std::uint64_t total_sectors) {
    // Zero sectors again bypass Group_Sectors, giving the value "0" in parentheses.
    return Fill_Text(Ui_Text("Drive_Report", "%1 (%2 섹터)"), {Capacity_Text(total_sectors), total_sectors ? Group_Sectors(total_sectors) : "0"});
}

Drive_Report Build_Drive_Report(const DiskStrcture& disk) {
    // The warnings come from the IDENTIFY block's checksum before any field is built.
    Drive_Report report{Checksum_Warnings(disk.Identify_Data), {}};
    std::vector<Labelled_Field>& fields = report.fields;
    fields.push_back(Text_Field("path", {}, disk.Device_Path));
    Add_Identity(fields, Shown_Model(disk), disk.Firmware, Shown_Serial(disk), disk.Total_Sector);
    fields.push_back(Kind_Field(Disk_Kind(disk)));
    Labelled_Field bus = Text_Field("bus_type", Ui_Text("Drive_Report", "버스"), disk.Bus_Type);
    // Only the text becomes "N/A"; the value stays the empty string the record holds.
    if (disk.Bus_Type.empty())
        bus.text = "N/A";
    fields.push_back(std::move(bus));
    // Why the drive named itself nowhere (no IDENTIFY, no Identify Controller).
    fields.push_back(disk.Identify_Failure ? Text_Field("identify_failure", Ui_Text("Drive_Report", "IDENTIFY 응답 없음"),
                                                        disk.Identify_Failure->Describe())
                                           : Null_Field("identify_failure"));
    fields.push_back(Number_Field("rotation_rate", {}, Rotation_Rpm(disk)));
    fields.push_back(Text_Field("media_type", {}, disk.Media_Type));
    // The NVMe branch returns early, so the ATA geometry and IDENTIFY decoding below are never
    // reached for it.
    if (disk.Nvme_Controller) {
        // An NVMe drive has no cylinders, ATA level or ATA features to show.
        fields.push_back(Null_Field("geometry"));
        fields.push_back(Text_Field("erase_confirmation", Ui_Text("Drive_Report", "삭제 확인 문구"),
                                    Erase_Confirmation_Text(disk)));
        // The NVMe interface text is "PCIe " plus the trimmed link, for example "PCIe 8.0 GT/s
        // x4".
        fields.push_back(disk.Link ? Text_Field("interface", Ui_Text("Drive_Report", "인터페이스"),
                                                "PCIe " + Link_Text(disk.Link->speed, disk.Link->width))
                                   : Optional_Text_Field("interface", Ui_Text("Drive_Report", "인터페이스"), std::nullopt));
        fields.push_back(Null_Field("udma"));
        fields.push_back(Null_Field("ata_level"));
        fields.push_back(Null_Field("features"));
        fields.push_back(Null_Field("identify_checksum"));
        fields.push_back(Nvme_Identity_Field(disk));
        return report;
    }
    // Geometry is a labelled group whose members are the record's four counts, in the order shown.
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
    // Only Rotation_Rate is filled from the block, so that is all Disk_Kind receives when judging
    // the kind here.
    DiskStrcture decoded;
    decoded.Rotation_Rate = Identify_Rotation_Rate(stored);
    Drive_Report report{Checksum_Warnings(stored), {}};
    std::vector<Labelled_Field>& fields = report.fields;
    // No identify_failure or erase_confirmation field is emitted in this report, so its key list
    // is shorter than a queried drive's.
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
