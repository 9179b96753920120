/*
 * Tests the code that reads Linux sysfs: Linux_Drive_System's listing of whole disks and their
 * partitions, and the free functions that take a sysfs root and a kernel name and report a bus
 * type, a SCSI device type or a PCIe link. Each test builds a Fake_Sysfs tree with Add_Disk,
 * Add_Partition, Add_Scsi_Generic, Add_Nvme_Controller and Write. It then hands sysfs.Root() to
 * the code under test, so only that tree is read. The path constants below give each disk the
 * chain of parent devices its bus is judged from.
 */
#include "fake_sysfs.h"
#include "linux_drive_system.h"
#include "sysfs_block.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace dprobe {
namespace {

using testing::Fake_Sysfs;

// Kernel-shaped device paths below SYSFS/devices.
const std::string AHCI_DISK = "pci0000:00/0000:00:1f.2/ata1/host0/target0:0:0/0:0:0:0";
// Sits on ata3 as AHCI_DISK sits on ata1; the bus test writes "6.0 Gbps" for link1 and "<unknown>"
// for link3, and expects SATA for the first and plain ATA for the second.
const std::string PATA_DISK = "pci0000:00/0000:00:01.1/ata3/host2/target2:0:0/2:0:0:0";
// Passes through usb2 before its SCSI host; the bus test expects USB for both the disk and its sg
// node.
const std::string USB_DISK = "pci0000:00/0000:00:14.0/usb2/2-1/2-1:1.0/host6/target6:0:0/6:0:0:0";
// Has port and end_device levels between host and target; the bus test expects SAS.
const std::string SAS_DISK =
    "pci0000:00/0000:00:03.0/0000:02:00.0/host4/port-4:0/end_device-4:0/target4:0:0/4:0:0:0";
// A SCSI host right under a PCI function, expected as plain SCSI.
const std::string SCSI_DISK = "pci0000:00/0000:00:10.0/host3/target3:0:0/3:0:0:0";
// A SCSI host under a virtio device, also expected as plain SCSI and not as virtual.
const std::string VIRTIO_SCSI_DISK = "pci0000:00/0000:00:04.0/virtio2/host5/target5:0:0/5:0:0:0";
// Ends at controller node nvme0; the NVMe namespaces in these tests hang from it.
const std::string NVME_CONTROLLER = "pci0000:00/0000:00:1d.0/0000:3d:00.0/nvme/nvme0";
// A virtio device with no SCSI host below it, expected as BUS_VIRTUAL.
const std::string VIRTIO_BLOCK = "pci0000:00/0000:00:02.0/virtio1";
// SD_CARD and EMMC share the mmc_host shape; only the type file the tests write tells them apart.
const std::string SD_CARD = "pci0000:00/0000:00:1e.6/mmc_host/mmc0/mmc0:aaaa";
const std::string EMMC = "platform/sdhci.1/mmc_host/mmc1/mmc1:0001";
// A path with no known bus in it; the expected answer is BUS_UNKNOWN, not an empty optional.
const std::string XEN_DISK = "vbd-51712";

// Returns the device paths in order and checks that drives are numbered 0, 1, 2 and so on in the
// order returned, so every caller also tests numbering without gaps.
std::vector<std::string> Paths(const std::vector<Drive_Entry>& drives) {
    std::vector<std::string> paths;
    for (std::size_t i = 0; i < drives.size(); ++i) {
        EXPECT_EQ(drives[i].number, static_cast<int>(i));
        paths.push_back(drives[i].path);
    }
    return paths;
}

TEST(Linux_Enumerate, Whole_Disks_In_Natural_Order_And_Loops_Only_When_Asked) {
    Fake_Sysfs sysfs;
    // Gives each disk its own parent path: port0, port1 and so on.
    int port = 0;
    // Added in scrambled order so the test shows the sorting. Within a family, names sort by
    // length and then by letters (sdz before sdaa) and by number (nvme2n1 before nvme10n1). sr0
    // and mmcblk0boot0 are added but never listed.
    for (const char* name : {"sdb", "sdaa", "sda", "sdz", "vdb", "vda", "mmcblk1", "mmcblk0", "mmcblk0boot0", "sr0"})
        sysfs.Add_Disk(name, "pci0000:00/port" + std::to_string(port++));
    for (const char* name : {"nvme10n1", "nvme2n1", "nvme0n1", "nvme0c0n1"})
        sysfs.Add_Disk(name, "pci0000:00/nvme/" + std::string(name), 1000, "pci0000:00/nvme");
    // The hidden flag keeps nvme0c0n1 out of both lists, although it is added like the other
    // namespaces.
    sysfs.Write("block/nvme0c0n1/hidden", "1");
    // Still listed: sdc is in the expected list.
    sysfs.Add_Disk("sdc", "pci0000:00/reader", 0); // a card reader without a card
    sysfs.Add_Virtual_Disk("loop10", 64);
    sysfs.Add_Virtual_Disk("loop2", 64);
    // Left out even when loops are asked for, while loop2 and loop10 are kept.
    sysfs.Add_Virtual_Disk("loop1", 0); // nothing attached
    // None of these appear in either expected list.
    for (const char* name : {"zram0", "ram0", "dm-0", "md127"})
        sysfs.Add_Virtual_Disk(name, 2048);

    // Families come in a fixed order (sd, nvme, vd, mmcblk), each sorted naturally within.
    const std::vector<std::string> disks{"/dev/sda",    "/dev/sdb",     "/dev/sdc",      "/dev/sdz",
                                         "/dev/sdaa",   "/dev/nvme0n1", "/dev/nvme2n1",  "/dev/nvme10n1",
                                         "/dev/vda",    "/dev/vdb",     "/dev/mmcblk0",  "/dev/mmcblk1"};
    // The third field is false here, which leaves every loop device out; paths are formed under
    // the second field, "/dev".
    Linux_Drive_System plain({sysfs.Root(), "/dev", false});
    EXPECT_EQ(Paths(plain.Enumerate()), disks);

    std::vector<std::string> with_loops = disks;
    // Loop devices come after all other disks, loop2 before loop10.
    with_loops.insert(with_loops.end(), {"/dev/loop2", "/dev/loop10"});
    Linux_Drive_System loops({sysfs.Root(), "/dev", true});
    EXPECT_EQ(Paths(loops.Enumerate()), with_loops);
}

TEST(Linux_Enumerate, Numbers_Every_Disk_Of_A_Big_Server) {
    Fake_Sysfs sysfs;
    std::vector<std::string> names;
    // 32 names: sda to sdz, then sdaa to sdaf.
    for (char letter = 'a'; letter <= 'z'; ++letter)
        names.push_back(std::string("sd") + letter);
    for (char letter = 'a'; letter <= 'f'; ++letter)
        names.push_back(std::string("sda") + letter);
    for (const std::string& name : names)
        sysfs.Add_Disk(name, "pci0000:00/" + name);

    const std::vector<Drive_Entry> drives = Linux_Drive_System({sysfs.Root(), "/dev", false}).Enumerate();
    ASSERT_EQ(drives.size(), 32u);
    // Numbering runs from 0 to 31 and ends on sdaf, so two-letter names follow all 26 one-letter
    // ones.
    EXPECT_EQ(drives.back().number, 31);
    EXPECT_EQ(drives.back().path, "/dev/sdaf");
}

TEST(Linux_Bus_Type, Follows_The_Devices_A_Disk_Hangs_From) {
    Fake_Sysfs sysfs;
    sysfs.Add_Disk("sda", AHCI_DISK);
    sysfs.Write("class/ata_link/link1/sata_spd", "6.0 Gbps");
    sysfs.Add_Partition("sda", "sda1", 1, 2048, 1000);
    sysfs.Add_Scsi_Generic("sg0", AHCI_DISK);
    sysfs.Add_Disk("sdb", PATA_DISK);
    sysfs.Write("class/ata_link/link3/sata_spd", "<unknown>");
    sysfs.Add_Disk("sdc", USB_DISK);
    sysfs.Add_Scsi_Generic("sg2", USB_DISK);
    sysfs.Add_Disk("sdd", SAS_DISK);
    sysfs.Add_Disk("sde", SCSI_DISK);
    sysfs.Add_Disk("sdf", VIRTIO_SCSI_DISK);
    sysfs.Add_Disk("nvme0n1", NVME_CONTROLLER, 1000, NVME_CONTROLLER);
    sysfs.Add_Nvme_Controller("nvme0", NVME_CONTROLLER);
    sysfs.Add_Disk("vda", VIRTIO_BLOCK);
    sysfs.Add_Disk("mmcblk0", SD_CARD);
    // The type file on the mmc device decides the bus: "SD" is expected as BUS_SD and "MMC" as
    // BUS_MMC.
    sysfs.Write("devices/" + SD_CARD + "/type", "SD");
    sysfs.Add_Disk("mmcblk1", EMMC);
    sysfs.Write("devices/" + EMMC + "/type", "MMC");
    // A loop device counts as file-backed virtual, apart from vda's BUS_VIRTUAL.
    sysfs.Add_Virtual_Disk("loop0", 64);
    sysfs.Add_Disk("xvda", XEN_DISK);

    // Derived nodes take their bus from the disk's device: partition sda1 and sg0 give SATA, and
    // sg2 gives USB.
    const struct {
        const char* name;
        std::optional<int> bus;
    } cases[] = {
        {"sda", BUS_SATA},     {"sda1", BUS_SATA},   {"sg0", BUS_SATA},   {"sdb", BUS_ATA},
        {"sdc", BUS_USB},      {"sg2", BUS_USB},     {"sdd", BUS_SAS},    {"sde", BUS_SCSI},
        {"sdf", BUS_SCSI},     {"nvme0n1", BUS_NVME}, {"nvme0", BUS_NVME},  {"vda", BUS_VIRTUAL}, {"mmcblk0", BUS_SD},
        {"mmcblk1", BUS_MMC},  {"loop0", BUS_FILE_BACKED_VIRTUAL},       {"xvda", BUS_UNKNOWN},
        {"sdx", std::nullopt}, {"..", std::nullopt},
    };
    // A name absent from the tree (sdx) and ".." both give no answer, while xvda, which exists,
    // gives BUS_UNKNOWN.
    for (const auto& c : cases)
        EXPECT_EQ(Sysfs_Bus_Type(sysfs.Root(), c.name), c.bus) << c.name;
}

TEST(Linux_Bus_Type, Scsi_Device_Type_Tells_Disks_From_Optical_Drives) {
    Fake_Sysfs sysfs;
    sysfs.Add_Disk("sda", AHCI_DISK);
    // "0" is read back for sda and also for sg0, which hangs from the same device; sr0 reads "5",
    // and vda, with no SCSI device, gives nullopt.
    sysfs.Write("devices/" + AHCI_DISK + "/type", "0");
    sysfs.Add_Scsi_Generic("sg0", AHCI_DISK);
    const std::string optical = "pci0000:00/0000:00:1f.2/ata2/host1/target1:0:0/1:0:0:0";
    sysfs.Add_Disk("sr0", optical);
    sysfs.Write("devices/" + optical + "/type", "5");
    sysfs.Add_Disk("vda", VIRTIO_BLOCK);

    EXPECT_EQ(Sysfs_Scsi_Device_Type(sysfs.Root(), "sda"), 0);
    EXPECT_EQ(Sysfs_Scsi_Device_Type(sysfs.Root(), "sg0"), 0);
    EXPECT_EQ(Sysfs_Scsi_Device_Type(sysfs.Root(), "sr0"), 5);
    EXPECT_EQ(Sysfs_Scsi_Device_Type(sysfs.Root(), "vda"), std::nullopt);
}

TEST(Linux_Partitions, In_Partition_Number_Order_With_Start_And_Size) {
    Fake_Sysfs sysfs;
    sysfs.Add_Disk("sda", AHCI_DISK);
    // Added out of order (10, then 2, then 1). The result is sorted by partition number, so sda10
    // comes last, where text order would put it after sda1.
    sysfs.Add_Partition("sda", "sda10", 10, 900000, 50);
    sysfs.Add_Partition("sda", "sda2", 2, 206848, 1000);
    sysfs.Add_Partition("sda", "sda1", 1, 2048, 204800);
    // With 512-byte logical blocks the start and size come back exactly as added.
    sysfs.Write("devices/" + AHCI_DISK + "/block/sda/queue/logical_block_size", "512");
    sysfs.Add_Disk("nvme0n1", NVME_CONTROLLER, 1000, NVME_CONTROLLER);
    sysfs.Add_Partition("nvme0n1", "nvme0n1p1", 1, 2048, 4096);
    sysfs.Add_Disk("sdb", USB_DISK);

    Linux_Drive_System system({sysfs.Root(), "/dev", false});
    const std::vector<Partition_Entry> partitions = system.Partitions("/dev/sda");
    ASSERT_EQ(partitions.size(), 3u);
    const struct {
        const char* name;
        const char* path;
        std::uint64_t start, size;
    } expected[] = {{"sda1", "/dev/sda1", 2048, 204800}, {"sda2", "/dev/sda2", 206848, 1000},
                    {"sda10", "/dev/sda10", 900000, 50}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(partitions[i].name, expected[i].name);
        EXPECT_EQ(partitions[i].path, expected[i].path);
        EXPECT_EQ(partitions[i].start_sector, expected[i].start);
        EXPECT_EQ(partitions[i].sector_count, expected[i].size);
    }

    // NVMe partition paths use the kernel's own name, nvme0n1p1.
    const std::vector<Partition_Entry> nvme = system.Partitions("/dev/nvme0n1");
    ASSERT_EQ(nvme.size(), 1u);
    EXPECT_EQ(nvme[0].path, "/dev/nvme0n1p1");
    // A disk without partitions and a name not in the tree both give an empty list rather than an
    // error.
    EXPECT_TRUE(system.Partitions("/dev/sdb").empty());
    EXPECT_TRUE(system.Partitions("/dev/sdq").empty());
}

// The link of the PCI function under an NVMe controller, found from the namespace, from the
// controller node, and from a native-multipath namespace whose parent is the subsystem.
TEST(Linux_Sysfs, Pcie_Link_Of_An_Nvme_Namespace_And_Controller) {
    Fake_Sysfs sysfs;
    const std::string pci = "devices/pci0000:00/0000:00:1d.0/0000:3d:00.0/";
    sysfs.Add_Disk("nvme0n1", NVME_CONTROLLER, 1000, NVME_CONTROLLER);
    sysfs.Add_Nvme_Controller("nvme0", NVME_CONTROLLER);
    // The "device" link from nvme0 climbs two levels, to PCI function 0000:3d:00.0, where the link
    // files are written.
    std::filesystem::create_directory_symlink("../..", sysfs.Root() / "devices" / NVME_CONTROLLER / "device");
    // Trailing newlines are written on purpose; the expected values have none.
    sysfs.Write(pci + "current_link_speed", "8.0 GT/s PCIe\n");
    sysfs.Write(pci + "current_link_width", "2\n");
    sysfs.Write(pci + "max_link_speed", "16.0 GT/s PCIe\n");
    sysfs.Write(pci + "max_link_width", "4\n");
    // nvme1n1 hangs from a subsystem under devices/virtual, with no PCI device above it.
    sysfs.Add_Disk("nvme1n1", "virtual/nvme-subsystem/nvme-subsys1", 1000, "virtual/nvme-subsystem/nvme-subsys1");
    // "../../../" climbs from nvme-subsys1 to devices; this link to controller nvme0 is the only
    // route from nvme1n1 to a PCI function.
    std::filesystem::create_directory_symlink("../../../" + NVME_CONTROLLER,
                                              sysfs.Root() / "devices/virtual/nvme-subsystem/nvme-subsys1/nvme0");
    for (const char* name : {"nvme0n1", "nvme0", "nvme1n1"}) {
        const std::optional<Pcie_Link> link = Sysfs_Pcie_Link(sysfs.Root(), name);
        ASSERT_TRUE(link) << name;
        EXPECT_EQ(link->speed, "8.0 GT/s PCIe") << name;
        EXPECT_EQ(link->width, 2u) << name;
        EXPECT_EQ(link->max_speed, "16.0 GT/s PCIe") << name;
        EXPECT_EQ(link->max_width, 4u) << name;
    }
    // A SATA disk whose ancestors have no link files yields no link.
    sysfs.Add_Disk("sda", AHCI_DISK);
    EXPECT_FALSE(Sysfs_Pcie_Link(sysfs.Root(), "sda"));
}

} // namespace
} // namespace dprobe
