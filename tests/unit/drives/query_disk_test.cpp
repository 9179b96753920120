/*
 * Checks Query_Disk, which opens a drive by index or by path and fills a DiskStrcture from its
 * geometry, bus type, ATA IDENTIFY block and NVMe Identify Controller data. Each test scripts the
 * fake drive system for one case: a missing drive, a silent one, a full answer, NVMe without ATA,
 * and a damaged or all-zero IDENTIFY. The tests check the display fallbacks and the failure
 * records that explain a missing answer. One test also reads the identity again through an open
 * handle, to show that Same_Disk tells drives apart by serial.
 */
#include "ata_block_builder.h"
#include "fake_drive.h"
#include "ata/identify_data.h"
#include "drives/query_disk.h"
#include "drives/read_disk_identity.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace dprobe {
namespace {

TEST(QueryDisk, ADriveThatDoesNotOpenIsNotOpened) {
    test::Fake_Drive_System system;
    // No drive is scripted, so index 3 finds nothing to open.
    const DiskStrcture disk = Query_Disk(system, 3);
    EXPECT_EQ(disk.Opened, 0);
    EXPECT_EQ(disk.Model, "");
}

TEST(QueryDisk, ADriveThatAnswersNothingKeepsTheDefaults) {
    test::Fake_Drive_System system;
    // Every scripted value is a default: the drive opens but gives no geometry, bus type or
    // IDENTIFY.
    system.drives["/dev/sdz"] = {};
    const DiskStrcture disk = Query_Disk(system, 0);
    EXPECT_EQ(disk.Opened, 1);
    EXPECT_EQ(disk.Drive_Number, 0);
    EXPECT_EQ(disk.Device_Path, "/dev/sdz");
    EXPECT_EQ(disk.Total_Sector, 0u);
    EXPECT_EQ(disk.Bus_Type, "");
    EXPECT_EQ(disk.Model, "");
    EXPECT_EQ(disk.Serial_Number, "");
    // An empty model and serial are shown as these fallback texts.
    EXPECT_EQ(Shown_Model(disk), "Removable Drive");
    EXPECT_EQ(Shown_Serial(disk), "None");
    EXPECT_TRUE(disk.Identify_Failure);
    EXPECT_EQ(disk.Firmware, "");
    EXPECT_EQ(disk.Identify_Data, Ata_Block{});
}

TEST(QueryDisk, FillsGeometryBusAndIdentity) {
    test::Fake_Drive_System system;
    test::Identify_Builder identify;
    identify.Model("Samsung SSD 860 EVO 500GB").Serial("S3Z1NB0K862928X").Firmware("RVT01B6Q").Word(217, 1);
    auto& script = system.drives["/dev/sda"];
    // 4096-byte sectors: the record still counts 512-byte sectors
    script.geometry = Drive_Geometry{.cylinders = 0x1'0000'0010ULL, .tracks_per_cylinder = 255,
                                     .sectors_per_track = 63, .bytes_per_sector = 4096,
                                     .size_bytes = 500107862016ULL};
    script.bus_type = BUS_NVME;
    script.identify = identify.block;

    const DiskStrcture disk = Query_Disk(system, "/dev/sda", 4);
    EXPECT_EQ(disk.Drive_Number, 4);
    EXPECT_EQ(disk.Cylinders, 0x11u);  // low 32 bits, plus one
    EXPECT_EQ(disk.Total_Sector, 976773168u);
    EXPECT_EQ(disk.Bytes_Per_Sector, 4096u);
    EXPECT_EQ(disk.Bus_Type, "NVMe Drive");
    EXPECT_EQ(disk.Model, "Samsung SSD 860 EVO 500GB");
    EXPECT_EQ(disk.Serial_Number, "S3Z1NB0K862928X");
    EXPECT_EQ(disk.Firmware, "RVT01B6Q");
    EXPECT_EQ(disk.Rotation_Rate, 1);
    // The stored block has each word's two bytes swapped relative to what the drive returned.
    EXPECT_EQ(disk.Identify_Data, Exchange_Word_Bytes(identify.block));
}

TEST(QueryDisk, AnNvmeDriveWithoutIdentifyIsSolidState) {
    test::Fake_Drive_System system;
    system.drives["/dev/nvme0n1"].bus_type = BUS_NVME;
    system.drives["/dev/sdc"].bus_type = BUS_SATA;
    // Without IDENTIFY there is no rotation rate, so the NVMe bus alone makes the drive solid
    // state, while SATA falls to HDD.
    EXPECT_EQ(Disk_Kind(Query_Disk(system, "/dev/nvme0n1", 0)), Drive_Kind::SSD);
    EXPECT_EQ(Disk_Kind(Query_Disk(system, "/dev/sdc", 1)), Drive_Kind::HDD);
}

Nvme_Identify_Data Identify_Controller(const std::string& serial, const std::string& model) {
    Nvme_Identify_Data data{};
    // Both fields are blank-padded, so Query_Disk has to drop the trailing spaces to give the bare
    // strings the test expects.
    std::fill(data.begin() + 4, data.begin() + 64, ' ');
    std::copy(serial.begin(), serial.end(), data.begin() + 4);  // SN: bytes 4-23
    std::copy(model.begin(), model.end(), data.begin() + 24);   // MN: bytes 24-63
    return data;
}

// An NVMe drive answers no ATA IDENTIFY: the serial it gives in Identify Controller is what
// tells a swapped drive of the same size from the one that was chosen.
TEST(QueryDisk, AnNvmeDriveIsKnownByTheSerialItNamesItselfWith) {
    test::Fake_Drive_System system;
    test::Fake_Drive_Script& script = system.drives["/dev/nvme0n1"];
    script.bus_type = BUS_NVME;
    script.geometry = Drive_Geometry{};
    // Both controllers sit on a drive of the same 1 GiB size, so only the serial can tell them
    // apart.
    script.geometry->size_bytes = 1 << 30;
    script.nvme_controller = Identify_Controller("SERIAL-A", "NVME MODEL");
    const DiskStrcture disk = Query_Disk(system, "/dev/nvme0n1", 0);
    EXPECT_EQ(disk.Identity.serial, "SERIAL-A");
    EXPECT_EQ(disk.Identity.model, "NVME MODEL");

    auto device = system.Open("/dev/nvme0n1", Open_Mode{});
    ASSERT_TRUE(device);
    EXPECT_TRUE(Same_Disk(disk.Identity, Read_Disk_Identity(*device.value())));
    // The script is consulted on each query, so changing it changes what the already open handle
    // reports next.
    script.nvme_controller = Identify_Controller("SERIAL-B", "NVME MODEL");
    EXPECT_FALSE(Same_Disk(disk.Identity, Read_Disk_Identity(*device.value())));
}

TEST(QueryDisk, IdentifyWithAWrongChecksumIsKeptAndMarked) {
    test::Fake_Drive_System system;
    test::Identify_Builder identify;
    // Word 255 carries a signature, but its checksum does not match the block.
    identify.Model("DAMAGED").Word(255, 0x00A5);  // signature with a wrong checksum
    system.drives["/dev/sdb"].identify = identify.block;
    const DiskStrcture disk = Query_Disk(system, 0);
    EXPECT_EQ(disk.Model, "DAMAGED");
    EXPECT_EQ(Check_Identify_Checksum(disk.Identify_Data), Identify_Checksum::Wrong);

    // An all-zero block counts as no answer and gets its own failure text.
    system.drives["/dev/sdb"].identify = Ata_Block{};  // all zero: no answer
    const DiskStrcture zeros = Query_Disk(system, 0);
    EXPECT_EQ(Shown_Model(zeros), "Removable Drive");
    ASSERT_TRUE(zeros.Identify_Failure);
    EXPECT_EQ(zeros.Identify_Failure->what, "IDENTIFY DEVICE answered with zeros");
}

} // namespace
TEST(QueryDisk, ADriveThatDoesNotOpenKeepsWhy) {
    test::Fake_Drive_System system;
    // The path is not scripted, so the open fails and the reason is kept as Not_Found.
    const DiskStrcture disk = Query_Disk(system, "/dev/gone", 4);
    EXPECT_EQ(disk.Opened, 0);
    ASSERT_TRUE(disk.Open_Failure);
    EXPECT_EQ(disk.Open_Failure->kind, Failure_Kind::Not_Found);
}

} // namespace dprobe
