/*
 * Tests the Linux inventory, the volume logic and udev text decoding against Fake_Sysfs trees and
 * inline mountinfo text. The inventory test builds disks on several buses in one fake tree, then
 * checks the names, serials, firmware and media types read from each disk's device and the devices
 * above it. The volume tests parse mountinfo lines, follow slaves links from the root mount's
 * device number down to the devices beneath it, and find a live system's boot medium from its
 * mount and the kernel command line.
 */
#include "fake_sysfs.h"
#include "linux_drive_system.h"
#include "linux_inventory.h"
#include "linux_volumes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace dprobe {
namespace {

using testing::Fake_Sysfs;

// Paths below SYSFS/devices, each passed to Add_Disk as the device a disk hangs from.
const std::string AHCI_DISK = "pci0000:00/0000:00:1f.2/ata1/host0/target0:0:0/0:0:0:0";
const std::string USB_DISK = "pci0000:00/0000:00:14.0/usb2/2-1/2-1:1.0/host6/target6:0:0/6:0:0:0";
const std::string NVME_CONTROLLER = "pci0000:00/0000:00:1d.0/0000:3d:00.0/nvme/nvme0";
const std::string VIRTIO_BLOCK = "pci0000:00/0000:00:02.0/virtio1";

TEST(Linux_Inventory, Decodes_Udev_Escapes) {
    // Each backslash-x escape with two hex digits becomes its byte.
    EXPECT_EQ(Decode_Udev_Text("WDC\\x20WD2500AAJS\\x2d60"), "WDC WD2500AAJS-60");
    // An escape cut short, or one with non-hex digits on the next line, is kept as written.
    EXPECT_EQ(Decode_Udev_Text("odd\\x2"), "odd\\x2");
    EXPECT_EQ(Decode_Udev_Text("\\xZZ"), "\\xZZ");
}

TEST(Linux_Inventory, Reads_Each_Kind_Of_Device_From_Sysfs) {
    Fake_Sysfs sysfs;
    sysfs.Add_Disk("sda", AHCI_DISK);
    sysfs.Write("devices/" + AHCI_DISK + "/model", "QEMU HARDDISK   \n");
    sysfs.Write("devices/" + AHCI_DISK + "/rev", "2.5+\n");
    // The serial comes from this VPD page, not from a serial file, and arrives trimmed as QM00001.
    sysfs.Write("devices/" + AHCI_DISK + "/vpd_pg80", std::string("\0\x80\0\x0A  QM00001 ", 14));
    sysfs.Add_Disk("sdb", USB_DISK);
    sysfs.Write("devices/" + USB_DISK + "/model", "Flash Disk      \n");
    sysfs.Write("devices/" + USB_DISK + "/rev", "8.07\n");
    // The USB vendor and serial sit on the USB device several levels above the SCSI device, so the
    // inventory must climb the tree to find them.
    sysfs.Write("devices/pci0000:00/0000:00:14.0/usb2/2-1/idVendor", "0781\n");
    sysfs.Write("devices/pci0000:00/0000:00:14.0/usb2/2-1/serial", "4C530001\n");
    // Passing the controller as parent puts the disk directly under the controller, not under a
    // block folder.
    sysfs.Add_Disk("nvme0n1", NVME_CONTROLLER, 1000, NVME_CONTROLLER);
    sysfs.Write("devices/" + NVME_CONTROLLER + "/model", "Samsung SSD 970 EVO Plus 1TB            \n");
    sysfs.Write("devices/" + NVME_CONTROLLER + "/serial", "S4EWNX0R123456      \n");
    sysfs.Write("devices/" + NVME_CONTROLLER + "/firmware_rev", "2B2QEXM7\n");
    sysfs.Add_Disk("vda", VIRTIO_BLOCK);
    // The virtio serial lives in the disk's own block folder.
    sysfs.Write("devices/" + VIRTIO_BLOCK + "/block/vda/serial", "disk-7\n");
    sysfs.Add_Virtual_Disk("loop0", 2048);

    Linux_Drive_System drives({.sysfs_root = sysfs.Root(), .dev_root = "/dev", .include_loop = true});
    Linux_Inventory inventory(drives, sysfs.Root());
    std::vector<DiskStrcture> list;
    ASSERT_TRUE(inventory.Query_WMI_Disks(list));
    ASSERT_EQ(list.size(), 4u);  // the loop device has no inventory entry

    EXPECT_EQ(list[0].Model, "QEMU HARDDISK");  // sysfs pads its fixed-width fields
    EXPECT_EQ(list[0].Serial_Number, "QM00001");
    EXPECT_EQ(list[0].Firmware, "2.5+");
    EXPECT_EQ(list[0].Media_Type, "Fixed hard disk media");
    EXPECT_EQ(list[1].Media_Type, "Removable Media");  // on USB
    EXPECT_EQ(list[1].Serial_Number, "4C530001");  // the USB device's own serial
    // The NVMe disk is the third entry and is numbered 2.
    EXPECT_EQ(list[2].Drive_Number, 2);
    EXPECT_EQ(list[2].Serial_Number, "S4EWNX0R123456");
    EXPECT_EQ(list[2].Firmware, "2B2QEXM7");
    EXPECT_EQ(list[3].Serial_Number, "disk-7");
}

TEST(Linux_Volumes, Mountinfo_Lines_With_Escapes_And_Optional_Fields) {
    // The first line has no optional fields. The second has two before the "-" and a \040 octal
    // escape, and the garbage line is dropped.
    const auto mounts = Parse_Mountinfo(
        "28 1 254:0 / / rw,relatime - ext4 /dev/vda rw\n"
        "46 28 259:0 / /media/my\\040disk rw shared:7 master:2 - vfat /dev/sdb1 rw\n"
        "garbage\n");
    ASSERT_EQ(mounts.size(), 2u);
    EXPECT_EQ(mounts[0].device_number, "254:0");
    EXPECT_EQ(mounts[0].mount_point, "/");
    EXPECT_EQ(mounts[1].mount_point, "/media/my disk");
    EXPECT_EQ(mounts[1].source, "/dev/sdb1");
}

TEST(Linux_Volumes, Root_Rests_On_The_Devices_Under_Its_Device_Mapper_And_Raid_Layers) {
    // / on dm-0 (LVM) over md0 (RAID 1) over sda2 and sdb2.
    Fake_Sysfs sysfs;
    namespace fs = std::filesystem;
    // Makes a virtual block folder named by its MAJ:MIN number, links it from dev/block, and links
    // each lower device into its slaves folder.
    auto block_device = [&](const std::string& number, const std::vector<std::string>& slaves) {
        sysfs.Write("devices/virtual/block/" + number + "/dev", number + "\n");
        fs::create_directories(sysfs.Root() / "dev" / "block");
        fs::create_directories(sysfs.Root() / "devices/virtual/block" / number / "slaves");
        fs::create_directory_symlink(sysfs.Root() / "devices/virtual/block" / number, sysfs.Root() / "dev/block" / number);
        for (const std::string& slave : slaves)
            fs::create_directory_symlink(sysfs.Root() / "devices/virtual/block" / slave,
                                         sysfs.Root() / "devices/virtual/block" / number / "slaves" / slave);
    };
    block_device("8:2", {});
    block_device("8:18", {});
    block_device("9:0", {"8:2", "8:18"});
    block_device("253:0", {"9:0"});
    block_device("8:33", {});

    // The root mount's device number is followed down through slaves. The /home mount on 8:33 is
    // not part of root.
    const auto backing = Root_Backing_Devices(sysfs.Root(), Parse_Mountinfo(
        "1 0 253:0 / / rw - ext4 /dev/mapper/vg-root rw\n2 1 8:33 / /home rw - ext4 /dev/sdc1 rw\n"));
    // The result includes the root's own device as well as every layer beneath it.
    EXPECT_EQ(backing, (std::set<std::string>{"253:0", "9:0", "8:2", "8:18"}));
}

TEST(Linux_Volumes, The_Boot_Medium_Is_The_Live_Systems_Mounted_Medium) {
    const auto mounts = Parse_Mountinfo(
        "1 0 0:27 / / rw - overlay overlay rw\n"
        "2 1 8:17 / /run/live/medium ro - iso9660 /dev/sdb1 ro\n"
        "3 1 8:33 / /media/usb rw - vfat /dev/sdc1 rw\n");
    // Only the mount at the live system's medium place counts, so the vfat stick at /media/usb is
    // left out.
    EXPECT_EQ(Boot_Medium_Devices(mounts, "boot=live quiet", "/nonexistent"), (std::set<std::string>{"8:17"}));

    // Copied to memory (toram), the medium's place is a tmpfs; the UUID named on the kernel
    // command line must then tell the stick, and a UUID no device has names nothing.
    const auto in_memory = Parse_Mountinfo("2 1 0:45 / /run/live/medium ro - tmpfs tmpfs ro\n");
    // Cases: toram with no named medium, a named UUID that no device under the third path carries,
    // and empty or path-like values. Each gives the empty set.
    for (const std::string command_line : {"boot=live toram", "boot=live toram dprobe.medium=2026-12-14-17-22-26-00",
                                           "dprobe.medium= dprobe.medium=../../sda"}) {
        SCOPED_TRACE(command_line);
        EXPECT_TRUE(Boot_Medium_Devices(in_memory, command_line, "/nonexistent").empty());
    }
}

} // namespace
} // namespace dprobe
