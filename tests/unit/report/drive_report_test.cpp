/*
 * Checks Build_Drive_Report and Build_Identify_Report against drives built in memory: a drive
 * whose IDENTIFY was refused, a SATA drive with an IDENTIFY block, a small USB stick, a bare
 * captured IDENTIFY block, and an NVMe drive with controller and namespace identify data. Each
 * report is a list of Labelled_Field entries found by key. Most checks compare both the typed
 * value given to programs and the text from Field_Text shown to people, because the two differ for
 * sizes, kinds and drive-supplied text.
 */
#include "ata_block_builder.h"
#include "ata/identify_data.h"
#include "report/drive_report.h"

#include <gtest/gtest.h>

namespace dprobe {
namespace {

using test::Identify_Builder;

// Collects the keys in order, so a test can check the order of the fields as well as which ones
// are present.
std::vector<std::string> Keys(const std::vector<Labelled_Field>& fields) {
    std::vector<std::string> keys;
    for (const Labelled_Field& field : fields)
        keys.push_back(field.key);
    return keys;
}

// Records a failure when the key is missing but still returns a field, so the test goes on instead
// of dereferencing null.
const Labelled_Field& Field(const Drive_Report& report, const char* key) {
    const Labelled_Field* field = Find_Field(report.fields, key);
    EXPECT_NE(field, nullptr) << key;
    // A function-local static gives the missing-key path a reference that outlives the call.
    static const Labelled_Field none;
    return field ? *field : none;
}

DiskStrcture Sata_Drive() {
    Identify_Builder identify;
    // Words 76, 88, 80, 82 and 69 are the inputs the later assertions trace to "SATA 3 (6.0Gb/s)",
    // "UDMA Mode 6", the ATA level, and the supported features smart, write_cache, ncq and trim.
    identify.Word(76, 0x010E).Word(88, 0x207F).Word(80, 0x01F0).Word(82, 1 << 0 | 1 << 5).Word(69, 1 << 14);
    DiskStrcture disk;
    disk.Device_Path = "/dev/sda";
    disk.Model = "Samsung SSD 860 EVO 1TB";
    disk.Serial_Number = "S3Z9NB0K";
    disk.Firmware = "RVT03B6Q";
    // 1953525168 sectors × 512 bytes = 1,000,204,886,016 bytes, which the report shows as "1000
    // GB" and stores as the value 1000.
    disk.Total_Sector = 1953525168;
    disk.Bus_Type = "SATA Drive";
    disk.Rotation_Rate = 1;
    disk.Cylinders = 121602;
    disk.Tracks_Per_Cylinder = 255;
    disk.Sectors_Per_Track = 63;
    disk.Bytes_Per_Sector = 512;
    // The builder's block goes through Exchange_Word_Bytes before it is stored, as in the
    // captured-block test below.
    disk.Identify_Data = Exchange_Word_Bytes(identify.block);
    return disk;
}

TEST(DriveReport, ADriveThatNamedItselfNowhereShowsTheDefaultNamesAndWhy) {
    DiskStrcture disk;
    // With no answer to IDENTIFY, the report falls back to default names and says why in
    // identify_failure.
    disk.Identify_Failure = Failure(Failure_Kind::Refused, "IDENTIFY DEVICE");
    disk.Total_Sector = 2048;
    const Drive_Report report = Build_Drive_Report(disk);
    EXPECT_EQ(Field(report, "model").value, Field_Value(std::string("Removable Drive")));
    EXPECT_EQ(Field(report, "serial").value, Field_Value(std::string("None")));
    EXPECT_EQ(Field(report, "identify_failure").value, Field_Value(disk.Identify_Failure->Describe()));
    // Without a serial number, the confirmation text is the model followed by the sector count:
    // "Removable Drive" plus 2048.
    EXPECT_EQ(Field(report, "erase_confirmation").value, Field_Value(std::string("Removable Drive 2048")));
    // A drive that did answer has no failure, so the field holds monostate and not an empty
    // string.
    EXPECT_EQ(Field(Build_Drive_Report(Sata_Drive()), "identify_failure").value, Field_Value(std::monostate{}));
}

TEST(DriveReport, QueriedDriveListsEveryFieldInReadingOrder) {
    const Drive_Report report = Build_Drive_Report(Sata_Drive());
    EXPECT_EQ(Keys(report.fields),
              (std::vector<std::string>{"path", "model", "firmware", "serial", "capacity_gb", "total_sectors", "kind",
                                        "bus_type", "identify_failure", "rotation_rate", "media_type", "geometry", "erase_confirmation",
                                        "interface", "udma", "ata_level", "features", "identify_checksum"}));
    EXPECT_TRUE(report.warnings.empty());
    // Capacity text is in decimal gigabytes, while total_sectors is grouped in threes with commas.
    EXPECT_EQ(Field_Text(Field(report, "capacity_gb")), "1000 GB");
    EXPECT_EQ(Field_Text(Field(report, "total_sectors")), "1,953,525,168");
    EXPECT_EQ(Field(report, "capacity_gb").value, Field_Value(std::uint64_t{1000}));
    EXPECT_EQ(Field_Text(Field(report, "kind")), "SSD (솔리드 스테이트 드라이브)");
    EXPECT_EQ(Field(report, "kind").value, Field_Value(std::string("SSD")));
    EXPECT_EQ(Field_Text(Field(report, "interface")), "SATA 3 (6.0Gb/s)");
    EXPECT_EQ(Field_Text(Field(report, "udma")), "UDMA Mode 6");
    EXPECT_EQ(Field_Text(Field(report, "ata_level")), "ATA/ATPI 8");
    // With a serial number present, the erase confirmation is the serial itself.
    EXPECT_EQ(Field(report, "erase_confirmation").value, Field_Value(std::string("S3Z9NB0K")));
    EXPECT_EQ(Keys(Field(report, "geometry").members),
              (std::vector<std::string>{"cylinders", "tracks_per_cylinder", "sectors_per_track", "bytes_per_sector"}));
    EXPECT_EQ(Field(report, "geometry").members[0].value, Field_Value(std::uint64_t{121602}));

    const std::vector<Labelled_Field>& features = Field(report, "features").members;
    // features has one entry for each IDENTIFY_FEATURES entry, in the same order, so features[0]
    // is the first table entry with its label.
    ASSERT_EQ(features.size(), IDENTIFY_FEATURES.size());
    std::vector<std::string> supported;
    for (const Labelled_Field& feature : features)
        if (std::get<bool>(feature.value))
            supported.push_back(feature.key);
    EXPECT_EQ(supported, (std::vector<std::string>{"smart", "write_cache", "ncq", "trim"}));
    EXPECT_EQ(features[0].label, "S.M.A.R.T 지원");
}

TEST(DriveReport, PeopleSeeSizesBelowAGigabyteUnknownValuesAndDriveTextWithoutControls) {
    DiskStrcture stick;
    stick.Model = "USB\x1b[2JStick";
    // 524288 × 512 = 268,435,456 bytes, under a gigabyte, so the text is "268 MB" while
    // capacity_gb holds 0.
    stick.Total_Sector = 524288;  // 268 MB
    stick.Bus_Type = "USB Drive";
    const Drive_Report report = Build_Drive_Report(stick);
    EXPECT_EQ(Field_Text(Field(report, "capacity_gb")), "268 MB");
    EXPECT_EQ(Field(report, "capacity_gb").value, Field_Value(std::uint64_t{0}));
    EXPECT_EQ(Field(report, "model").value, Field_Value(std::string("USB\x1b[2JStick")));  // programs get it as it is
    // For people, the ESC byte is replaced with U+FFFD (bytes EF BF BD) and the rest is kept, so
    // the drive's text cannot move the cursor or clear a terminal.
    EXPECT_EQ(Field_Text(Field(report, "model")), "USB\xEF\xBF\xBD[2JStick");
    // No link information gives monostate, which Field_Text shows as "N/A".
    EXPECT_TRUE(std::holds_alternative<std::monostate>(Field(report, "interface").value));
    EXPECT_EQ(Field_Text(Field(report, "interface")), "N/A");
    EXPECT_EQ(Field_Text(Field(report, "kind")), "USB (범용 직렬 버스)");

    DiskStrcture unknown_bus;
    // An empty bus type is kept as an empty string for programs but shown as "N/A".
    EXPECT_EQ(Field_Text(Field(Build_Drive_Report(unknown_bus), "bus_type")), "N/A");
    EXPECT_EQ(Field(Build_Drive_Report(unknown_bus), "bus_type").value, Field_Value(std::string()));
}

TEST(DriveReport, CapturedBlockLeavesWhatOnlyADeviceKnowsNullAndWarnsOfAWrongChecksum) {
    Identify_Builder identify;
    // Word 100 carries the sector count and word 217 the rotation rate, as the assertions below
    // show. Word 255 is set to a value that does not match the block's checksum.
    identify.Model("ST320410A").Word(83, 1 << 10).Word(100, 0x5000).Word(217, 7200).Word(255, 0x12A5);
    const Drive_Report report = Build_Identify_Report(Exchange_Word_Bytes(identify.block));
    // Values that only a live device could supply stay null, and their labels stay empty, when the
    // report is built from a captured block.
    for (const char* key : {"path", "bus_type", "media_type", "geometry"}) {
        EXPECT_TRUE(std::holds_alternative<std::monostate>(Field(report, key).value)) << key;
        EXPECT_TRUE(Field(report, key).label.empty()) << key;
    }
    EXPECT_EQ(Field(report, "model").value, Field_Value(std::string("ST320410A")));
    EXPECT_EQ(Field(report, "total_sectors").value, Field_Value(std::uint64_t{0x5000}));
    EXPECT_EQ(Field(report, "rotation_rate").value, Field_Value(std::uint64_t{7200}));
    // A rotation rate of 7200 makes the kind HDD, while a rate of 1 made the SATA drive an SSD.
    EXPECT_EQ(Field(report, "kind").value, Field_Value(std::string("HDD")));
    // A checksum mismatch is marked "wrong" in the field and also raises exactly one warning that
    // names IDENTIFY.
    EXPECT_EQ(Field(report, "identify_checksum").value, Field_Value(std::string("wrong")));
    ASSERT_EQ(report.warnings.size(), 1u);
    EXPECT_NE(report.warnings[0].find("IDENTIFY"), std::string::npos);
}

// Writes value into data one byte at a time, least significant byte first; any bits above bytes ×
// 8 are dropped.
void Put_Le(Nvme_Identify_Data& data, std::size_t at, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        data[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// An NVMe 2.0 controller of four namespaces offering format, crypto-erase and overwrite
// sanitize, no self-test, a volatile write cache, thresholds 75/80 °C; its namespace of
// 1,000,000 blocks in LBA format 17 (4096 B + 8 B metadata, FLBAS bits 6:5 used) of 18.
DiskStrcture Nvme_Drive() {
    // Both buffers start zeroed, so every field not written below reads as zero: unsupported,
    // absent, or LBADS 0.
    Nvme_Identify_Data controller{}, name_space{};
    // 0x00020000 in the version field is what the report shows as "2.0".
    Put_Le(controller, 80, 0x00020000, 4);
    Put_Le(controller, 256, 0x0002, 2);
    // The thresholds are stored in kelvin: 348 − 273 = 75 °C and 353 − 273 = 80 °C.
    Put_Le(controller, 266, 348, 2);
    Put_Le(controller, 268, 353, 2);
    Put_Le(controller, 328, 0x5, 4);
    // 4 here is what the report shows as the namespace count.
    Put_Le(controller, 516, 4, 4);
    controller[525] = 0x07;
    // The namespace size in blocks, read back as 1,000,000 and shown as 4 GB because each block in
    // format 17 is 4096 bytes.
    Put_Le(name_space, 0, 1'000'000, 8);
    // A value of 17 means 18 formats, indices 0 through 17, which is why lba_formats has 18
    // entries.
    name_space[25] = 17;
    name_space[26] = 1 | 1 << 4 | 1 << 5;  // index 0x11 = 17, metadata at the end
    // LBADS 9 for format 0 gives 2^9 = 512 bytes.
    name_space[128 + 2] = 9;
    // Format 17 is at 128 + 4 × 17: its first two bytes hold the 8 bytes of metadata, and the byte
    // at +2 holds LBADS 12, so 2^12 = 4096 bytes.
    Put_Le(name_space, 128 + 4 * 17, 8, 2);
    name_space[128 + 4 * 17 + 2] = 12;
    DiskStrcture disk;
    disk.Device_Path = "/dev/nvme0n1";
    disk.Model = "Fake NVMe 1TB";
    // The block layer counts 512-byte sectors: 1,000,000 × 4096 / 512 = 8,000,000.
    disk.Total_Sector = 1'000'000ULL * 4096 / 512;
    disk.Bus_Type = "NVMe Drive";
    disk.Rotation_Rate = 1;
    disk.Cylinders = 1000;  // what the block layer makes up
    disk.Nvme_Controller = controller;
    disk.Nvme_Namespace = name_space;
    disk.Link = Pcie_Link{"16.0 GT/s PCIe", 4, "16.0 GT/s PCIe", 4};
    return disk;
}

TEST(DriveReport, AnNvmeDriveShowsItsOwnIdentityInsteadOfAtaFeaturesAndGeometry) {
    const Drive_Report report = Build_Drive_Report(Nvme_Drive());
    for (const char* key : {"geometry", "udma", "ata_level", "features"})
        EXPECT_EQ(Field(report, key).value, Field_Value(std::monostate{})) << key;
    // The interface text comes from Link, not from IDENTIFY words.
    EXPECT_EQ(Field_Text(Field(report, "interface")), "PCIe 16.0 GT/s x4");
    const std::vector<Labelled_Field>& nvme = Field(report, "nvme").members;
    // Returns a copy so that a missing key gives an empty field instead of a dangling reference.
    const auto member = [&nvme](const char* key) {
        const Labelled_Field* field = Find_Field(nvme, key);
        EXPECT_NE(field, nullptr) << key;
        return field ? *field : Labelled_Field{};
    };
    EXPECT_EQ(member("version").value, Field_Value(std::string("2.0")));
    EXPECT_EQ(member("pcie_link_speed").value, Field_Value(std::string("16.0 GT/s PCIe")));
    EXPECT_EQ(member("pcie_link_width").value, Field_Value(std::uint64_t{4}));
    EXPECT_EQ(member("namespaces").value, Field_Value(std::uint64_t{4}));
    EXPECT_EQ(member("namespace_blocks").value, Field_Value(std::uint64_t{1'000'000}));
    EXPECT_EQ(Field_Text(member("namespace_blocks")), "1,000,000 블록 (4 GB)");
    EXPECT_EQ(member("lba_format_in_use").value, Field_Value(std::uint64_t{17}));
    EXPECT_EQ(Field_Text(member("lba_format_in_use")), "17 (4096 B + 메타데이터 8 B)");
    const std::vector<Labelled_Field>& formats = member("lba_formats").members;
    ASSERT_EQ(formats.size(), 18u);
    EXPECT_EQ(formats[0].value, Field_Value(std::uint64_t{512}));
    // Formats left zeroed have LBADS 0, and their value is 0, not 2^0 = 1.
    EXPECT_EQ(formats[1].value, Field_Value(std::uint64_t{0}));  // LBADS 0: no such size
    EXPECT_EQ(Field_Text(formats[17]), "4096 B + 메타데이터 8 B");
    const std::pair<const char*, bool> offers[] = {{"format_nvm", true}, {"sanitize_crypto_erase", true},
                                                   {"sanitize_block_erase", false}, {"sanitize_overwrite", true},
                                                   {"self_test", false}, {"volatile_write_cache", true}};
    for (const auto& [key, offered] : offers)
        EXPECT_EQ(member(key).value, Field_Value(offered)) << key;
    EXPECT_EQ(member("warning_temperature").value, Field_Value(std::int64_t{75}));
    EXPECT_EQ(Field_Text(member("critical_temperature")), "80 °C");
}

TEST(DriveReport, AnNvmeDriveWithoutLinkOrThresholdsSaysNotKnown) {
    DiskStrcture disk = Nvme_Drive();
    disk.Link.reset();
    // Four zero bytes at 266 clear both two-byte thresholds, the one at 266 and the one at 268.
    Put_Le(*disk.Nvme_Controller, 266, 0, 4);
    const Drive_Report report = Build_Drive_Report(disk);
    EXPECT_EQ(Field_Text(Field(report, "interface")), "N/A");
    const std::vector<Labelled_Field>& nvme = Field(report, "nvme").members;
    for (const char* key : {"pcie_link_speed", "pcie_link_width", "warning_temperature", "critical_temperature"})
        EXPECT_EQ(Find_Field(nvme, key)->value, Field_Value(std::monostate{})) << key;
}

} // namespace
} // namespace dprobe
