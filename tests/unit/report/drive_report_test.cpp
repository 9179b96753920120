#include "ata_block_builder.h"
#include "ata/identify_data.h"
#include "report/drive_report.h"

#include <gtest/gtest.h>

namespace dprobe {
namespace {

using test::Identify_Builder;

std::vector<std::string> Keys(const std::vector<Labelled_Field>& fields) {
    std::vector<std::string> keys;
    for (const Labelled_Field& field : fields)
        keys.push_back(field.key);
    return keys;
}

const Labelled_Field& Field(const Drive_Report& report, const char* key) {
    const Labelled_Field* field = Find_Field(report.fields, key);
    EXPECT_NE(field, nullptr) << key;
    static const Labelled_Field none;
    return field ? *field : none;
}

DiskStrcture Sata_Drive() {
    Identify_Builder identify;
    identify.Word(76, 0x010E).Word(88, 0x207F).Word(80, 0x01F0).Word(82, 1 << 0 | 1 << 5).Word(69, 1 << 14);
    DiskStrcture disk;
    disk.Device_Path = "/dev/sda";
    disk.Model = "Samsung SSD 860 EVO 1TB";
    disk.Serial_Number = "S3Z9NB0K";
    disk.Firmware = "RVT03B6Q";
    disk.Total_Sector = 1953525168;
    disk.Bus_Type = "SATA Drive";
    disk.Rotation_Rate = 1;
    disk.Cylinders = 121602;
    disk.Tracks_Per_Cylinder = 255;
    disk.Sectors_Per_Track = 63;
    disk.Bytes_Per_Sector = 512;
    disk.Identify_Data = Exchange_Word_Bytes(identify.block);
    return disk;
}

TEST(DriveReport, ADriveThatNamedItselfNowhereShowsTheDefaultNamesAndWhy) {
    DiskStrcture disk;
    disk.Identify_Failure = Failure(Failure_Kind::Refused, "IDENTIFY DEVICE");
    disk.Total_Sector = 2048;
    const Drive_Report report = Build_Drive_Report(disk);
    EXPECT_EQ(Field(report, "model").value, Field_Value(std::string("Removable Drive")));
    EXPECT_EQ(Field(report, "serial").value, Field_Value(std::string("None")));
    EXPECT_EQ(Field(report, "identify_failure").value, Field_Value(disk.Identify_Failure->Describe()));
    EXPECT_EQ(Field(report, "erase_confirmation").value, Field_Value(std::string("Removable Drive 2048")));
    EXPECT_EQ(Field(Build_Drive_Report(Sata_Drive()), "identify_failure").value, Field_Value(std::monostate{}));
}

TEST(DriveReport, QueriedDriveListsEveryFieldInReadingOrder) {
    const Drive_Report report = Build_Drive_Report(Sata_Drive());
    EXPECT_EQ(Keys(report.fields),
              (std::vector<std::string>{"path", "model", "firmware", "serial", "capacity_gb", "total_sectors", "kind",
                                        "bus_type", "identify_failure", "rotation_rate", "media_type", "geometry", "erase_confirmation",
                                        "interface", "udma", "ata_level", "features", "identify_checksum"}));
    EXPECT_TRUE(report.warnings.empty());
    EXPECT_EQ(Field_Text(Field(report, "capacity_gb")), "1000 GB");
    EXPECT_EQ(Field_Text(Field(report, "total_sectors")), "1,953,525,168");
    EXPECT_EQ(Field(report, "capacity_gb").value, Field_Value(std::uint64_t{1000}));
    EXPECT_EQ(Field_Text(Field(report, "kind")), "SSD (솔리드 스테이트 드라이브)");
    EXPECT_EQ(Field(report, "kind").value, Field_Value(std::string("SSD")));
    EXPECT_EQ(Field_Text(Field(report, "interface")), "SATA 3 (6.0Gb/s)");
    EXPECT_EQ(Field_Text(Field(report, "udma")), "UDMA Mode 6");
    EXPECT_EQ(Field_Text(Field(report, "ata_level")), "ATA/ATPI 8");
    EXPECT_EQ(Field(report, "erase_confirmation").value, Field_Value(std::string("S3Z9NB0K")));
    EXPECT_EQ(Keys(Field(report, "geometry").members),
              (std::vector<std::string>{"cylinders", "tracks_per_cylinder", "sectors_per_track", "bytes_per_sector"}));
    EXPECT_EQ(Field(report, "geometry").members[0].value, Field_Value(std::uint64_t{121602}));

    const std::vector<Labelled_Field>& features = Field(report, "features").members;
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
    stick.Total_Sector = 524288;  // 268 MB
    stick.Bus_Type = "USB Drive";
    const Drive_Report report = Build_Drive_Report(stick);
    EXPECT_EQ(Field_Text(Field(report, "capacity_gb")), "268 MB");
    EXPECT_EQ(Field(report, "capacity_gb").value, Field_Value(std::uint64_t{0}));
    EXPECT_EQ(Field(report, "model").value, Field_Value(std::string("USB\x1b[2JStick")));  // programs get it as it is
    EXPECT_EQ(Field_Text(Field(report, "model")), "USB\xEF\xBF\xBD[2JStick");
    EXPECT_TRUE(std::holds_alternative<std::monostate>(Field(report, "interface").value));
    EXPECT_EQ(Field_Text(Field(report, "interface")), "N/A");
    EXPECT_EQ(Field_Text(Field(report, "kind")), "USB (범용 직렬 버스)");

    DiskStrcture unknown_bus;
    EXPECT_EQ(Field_Text(Field(Build_Drive_Report(unknown_bus), "bus_type")), "N/A");
    EXPECT_EQ(Field(Build_Drive_Report(unknown_bus), "bus_type").value, Field_Value(std::string()));
}

TEST(DriveReport, CapturedBlockLeavesWhatOnlyADeviceKnowsNullAndWarnsOfAWrongChecksum) {
    Identify_Builder identify;
    identify.Model("ST320410A").Word(83, 1 << 10).Word(100, 0x5000).Word(217, 7200).Word(255, 0x12A5);
    const Drive_Report report = Build_Identify_Report(Exchange_Word_Bytes(identify.block));
    for (const char* key : {"path", "bus_type", "media_type", "geometry"}) {
        EXPECT_TRUE(std::holds_alternative<std::monostate>(Field(report, key).value)) << key;
        EXPECT_TRUE(Field(report, key).label.empty()) << key;
    }
    EXPECT_EQ(Field(report, "model").value, Field_Value(std::string("ST320410A")));
    EXPECT_EQ(Field(report, "total_sectors").value, Field_Value(std::uint64_t{0x5000}));
    EXPECT_EQ(Field(report, "rotation_rate").value, Field_Value(std::uint64_t{7200}));
    EXPECT_EQ(Field(report, "kind").value, Field_Value(std::string("HDD")));
    EXPECT_EQ(Field(report, "identify_checksum").value, Field_Value(std::string("wrong")));
    ASSERT_EQ(report.warnings.size(), 1u);
    EXPECT_NE(report.warnings[0].find("IDENTIFY"), std::string::npos);
}

} // namespace
} // namespace dprobe
