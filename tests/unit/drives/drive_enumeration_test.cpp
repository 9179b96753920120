/*
 * Checks Enumerate_Drives against scripted drives, an inventory and volume information. It covers
 * which drives enter the disk table, how inventory records merge into them, and how partitions and
 * whole-disk file systems become volumes tied to their disk. Fake_Inventory and Fake_Volumes are
 * the two sources passed in beside the fake drive system. The later tests call Merge_Inventory,
 * the caption helper and the OS helper directly on hand-built records and volume lists.
 */
#include "ata_block_builder.h"
#include "drives/drive_enumeration.h"
#include "fake_drive.h"

#include <gtest/gtest.h>

#include <set>

namespace dprobe {
namespace {

struct Fake_Inventory : Drive_Inventory {
    std::vector<DiskStrcture> records;
    // Appends every record and reports success each time, so a failed inventory query is never
    // exercised.
    bool Query_WMI_Disks(std::vector<DiskStrcture>& list) override {
        list.insert(list.end(), records.begin(), records.end());
        return true;
    }
};

struct Fake_Volumes : Volume_Information_Source {
    std::set<std::string> system_volumes;
    std::set<std::string> file_systems;  // volumes that carry one
    // Only paths in file_systems report a file system, each as ext4 with an empty label and zero
    // sizes.
    std::optional<Volume_Details> Volume_Information(const std::string& path) override {
        if (!file_systems.count(path))
            return std::nullopt;
        return Volume_Details{.label = "", .file_system = "ext4", .total_bytes = 0, .free_bytes = 0};
    }
    // A path holds the running system only if it is listed in system_volumes.
    bool Holds_Running_System(const std::string& path) override { return system_volumes.count(path) > 0; }
};

// Gives a record as an inventory would. Firmware is fixed at 1.0, and the drive number is what
// merging matches on.
DiskStrcture Inventory_Record(int number, const char* serial, const char* model, const char* media) {
    DiskStrcture record;
    record.Drive_Number = number;
    record.Serial_Number = serial;
    record.Model = model;
    record.Firmware = "1.0";
    record.Media_Type = media;
    return record;
}

TEST(DriveEnumeration, KeepsOpenedDrivesInOrderMergesAndMapsVolumes) {
    test::Fake_Drive_System drives;
    test::Identify_Builder identify;
    identify.Model("WDC WD2500AAJS").Serial("WD-1").Word(217, 0x1C20);
    drives.drives["/dev/a"].identify = identify.block;
    // b is left out of the table, yet c keeps number 2: numbers follow enumeration position, not
    // table position.
    drives.drives["/dev/b"].opens = false;  // drive 1 does not open
    drives.drives["/dev/c"].bus_type = BUS_USB;  // drive 2 answers no IDENTIFY
    drives.partitions["/dev/a"] = {{"a1", "/dev/a1", 2048, 100}, {"a2", "/dev/a2", 4096, 100}};
    Fake_Inventory inventory;
    // Record 2 fills the stick, which gave no IDENTIFY; record 0 carries a serial that must not
    // replace the one disk a answered with.
    inventory.records = {Inventory_Record(2, "USB-SERIAL", " Stick Model ", "Removable Media"),
                         Inventory_Record(0, "OTHER", "Other", "Fixed hard disk media")};
    Fake_Volumes volumes;
    volumes.system_volumes = {"/dev/a2"};

    const Drive_Enumeration result = Enumerate_Drives(drives, inventory, volumes);
    ASSERT_EQ(result.Disk_Table.size(), 2u);
    const DiskStrcture& disk = result.Disk_Table[0];
    const DiskStrcture& stick = result.Disk_Table[1];
    EXPECT_EQ(disk.Drive_Number, 0);
    EXPECT_EQ(disk.Serial_Number, "WD-1");  // answered IDENTIFY: only the media type merges
    EXPECT_EQ(disk.Media_Type, "Fixed hard disk media");
    // Word 217 was 0x1C20; only its low byte 0x20 is kept.
    EXPECT_EQ(disk.Rotation_Rate, 0x20);
    EXPECT_EQ(stick.Drive_Number, 2);
    // Inventory text is copied as given, surrounding blanks included.
    EXPECT_EQ(stick.Model, " Stick Model ");
    EXPECT_EQ(stick.Serial_Number, "USB-SERIAL");
    EXPECT_EQ(stick.Media_Type, "Removable Media");

    ASSERT_EQ(result.Partition_List.size(), 2u);
    EXPECT_EQ(result.Partition_List[1].Drive_Letter, "a2");
    EXPECT_EQ(result.Partition_List[1].Volume_Path, "/dev/a2");
    // Each partition carries the number of the disk it came from.
    EXPECT_EQ(result.Partition_List[1].Disk_Number, 0);
    // a2 is in system_volumes, so disk 0 holds the operating system; the stick has no partitions.
    EXPECT_TRUE(Holds_Operating_System(disk, result.Partition_List));
    EXPECT_FALSE(Holds_Operating_System(stick, result.Partition_List));
}

TEST(DriveEnumeration, ADiskWithAFileSystemButNoTableIsItsOwnVolume) {
    test::Fake_Drive_System drives;
    drives.drives["/dev/vda"] = {};
    // vda has no table but has a file system, so it becomes one volume named after the node; vdb
    // has neither and yields no volume.
    drives.drives["/dev/vdb"] = {};  // neither a table nor a file system
    Fake_Inventory inventory;
    Fake_Volumes volumes;
    volumes.file_systems = {"/dev/vda"};
    volumes.system_volumes = {"/dev/vda"};
    const auto result = Enumerate_Drives(drives, inventory, volumes);
    ASSERT_EQ(result.Partition_List.size(), 1u);
    EXPECT_EQ(result.Partition_List[0].Drive_Letter, "vda");
    // 1 because vda is also listed as a system volume.
    EXPECT_EQ(result.Partition_List[0].OS_Drive, 1);
    EXPECT_TRUE(Holds_Operating_System(result.Disk_Table[0], result.Partition_List));
    // With no volume on vdb, its partition text is empty.
    EXPECT_EQ(Partition_Text(result.Disk_Table[1], result.Partition_List), "");
}

TEST(DriveEnumeration, KeepsEveryDriveOfABigServer) {
    test::Fake_Drive_System drives;
    for (int number = 0; number < 40; ++number)
        drives.drives["/dev/d" + std::to_string(100 + number)] = {};
    Fake_Inventory inventory;
    Fake_Volumes volumes;
    const auto result = Enumerate_Drives(drives, inventory, volumes);
    ASSERT_EQ(result.Disk_Table.size(), 40u);
    EXPECT_EQ(result.Disk_Table.back().Drive_Number, 39);
    EXPECT_EQ(result.Disk_Table.back().Device_Path, "/dev/d139");
}

TEST(DriveEnumeration, InventoryFillsOnlyDisksWithoutIdentifyAnswer) {
    DiskStrcture disk;
    disk.Drive_Number = 3;
    disk.Identify_Failure = Failure(Failure_Kind::Refused, "IDENTIFY DEVICE");
    // Only the records numbered 3 apply, in list order; number 4 is ignored.
    Merge_Inventory(disk, {Inventory_Record(3, "FIRST", "M1", "Removable Media"),
                           Inventory_Record(3, "SECOND", "M2", "Fixed hard disk media"),
                           Inventory_Record(4, "ELSE", "M4", "x")});
    EXPECT_EQ(disk.Serial_Number, "FIRST");  // the second record sees a serial and only sets media
    EXPECT_EQ(disk.Model, "M1");
    // Media is overwritten by every matching record, so the last one wins.
    EXPECT_EQ(disk.Media_Type, "Fixed hard disk media");

    DiskStrcture blank_serial;
    blank_serial.Drive_Number = 3;
    // No Identify_Failure is set, so the drive counts as having answered IDENTIFY and the record's
    // serial is not taken.
    Merge_Inventory(blank_serial, {Inventory_Record(3, "S", "M", "Removable Media")});
    EXPECT_EQ(blank_serial.Serial_Number, "");  // an empty serial is an answer, not a missing one
}

TEST(DriveEnumeration, ButtonCaptionsPerKindAndVolumes) {
    DiskStrcture ssd;
    ssd.Drive_Number = 1;
    ssd.Model = "M";
    ssd.Rotation_Rate = 1;
    ssd.Total_Sector = 488397168;
    // Only named volumes of drive 1 are listed, each followed by a space; X: belongs to another
    // disk and the unnamed entry adds nothing.
    const std::vector<PartitionInfo> volumes{{1, 1, "C:", "/dev/c"}, {0, 0, "X:", "/dev/x"}, {1, 0, "D:", "/dev/d"},
                                             {1, 0, "", ""}};
    // 488,397,168 sectors are 250,059,350,016 bytes, so 250 GB.
    EXPECT_EQ(Disk_Button_Caption(ssd, volumes),
              "Type : SSD\r\n모델명 : M\r\nLBA : 488,397,168  (250 GB)\r\nPartition : C: D: ");
    EXPECT_EQ(Disk_Button_Caption(ssd, {}),
              "Type : SSD\r모델명 : M\r\nLBA : 488,397,168  (250 GB)\r\nPartition : N/A");

    DiskStrcture usb = ssd;
    usb.Bus_Type = "USB Drive";
    usb.Total_Sector = 0;
    // A zero sector count groups to nothing, leaving only the blanks around it, and the size falls
    // back to 0 MB. The bus name makes it USB although its rotation rate says SSD.
    EXPECT_EQ(Disk_Button_Caption(usb, {}), "Type : USB\r\n모델명 : M\r\nLBA :   (0 MB)\r\nPartition : N/A");

    DiskStrcture hdd = ssd;
    hdd.Rotation_Rate = 0x20;
    EXPECT_EQ(Disk_Button_Caption(hdd, {}).substr(0, 12), "Type : HDD\r\n");
}

} // namespace
} // namespace dprobe
