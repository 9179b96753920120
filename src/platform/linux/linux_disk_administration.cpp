/*
 * Answers disk-level questions about a Linux node: its bus, PCIe link, disk identity, parent disk,
 * users, open handles, write protection and signatures. Most methods fstat the descriptor first
 * and branch: a regular file gets file answers keyed by its device and inode, a block device gets
 * ioctls and sysfs lookups, and other nodes get "not supported" or an empty answer. Users and open
 * handles are gathered by block_users and process_handles, signatures by the libblkid wrappers.
 * The partition-table reread falls back to deleting partitions one by one.
 */
#include "linux_disk_administration.h"

#include "blkid_signatures.h"
#include "block_users.h"
#include "errno_failure.h"
#include "process_handles.h"
#include "sysfs_block.h"

#include <linux/blkpg.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

namespace dprobe {

namespace {

// Linux 5.15's disk sequence number query, for headers older than the running kernel.
#ifndef BLKGETDISKSEQ
#define BLKGETDISKSEQ _IOR(0x12, 128, __u64)
#endif

} // namespace

Device_Status Linux_Disk_Administration::Reread_Partition_Table() {
    if (::ioctl(node_.Fd(), BLKRRPART) == 0)
        return Done{};
    // Only EINVAL, the driver reading no tables itself, leads to the BLKPG deletions; any other
    // errno is reported.
    if (errno != EINVAL)
        return Errno_Failure(errno, "re-read the partition table of " + node_.path);
    auto name = node_.Sysfs_Name();
    if (!name)
        return name.error();
    for (const Partition_Entry& partition : Sysfs_Partitions(node_.sysfs_root, "/dev", name.value())) {
        // The partition number is the run of trailing digits: "sdb3" gives 3, "loop0p12" gives 12.
        const auto digits = partition.name.find_last_not_of("0123456789");
        blkpg_partition gone{};
        gone.pno = std::stoi(partition.name.substr(digits + 1));
        blkpg_ioctl_arg request{};
        request.op = BLKPG_DEL_PARTITION;
        request.datalen = sizeof gone;
        request.data = &gone;
        // The first failed deletion stops the loop; partitions already deleted stay deleted.
        if (::ioctl(node_.Fd(), BLKPG, &request) != 0)
            return Errno_Failure(errno, "remove the partition " + partition.name);
    }
    return Done{};
}

Device_Result<Disk_Signatures> Linux_Disk_Administration::Probe_Signatures() {
    return Probe_Signatures_With_Blkid(node_.path);
}

Device_Result<std::vector<std::string>> Linux_Disk_Administration::Wipe_Signatures() {
    return Wipe_Signatures_With_Blkid(node_.Fd(), node_.path);
}

Device_Result<std::string> Linux_Disk_Administration::Disk_Instance() {
    struct stat info {};
    if (::fstat(node_.Fd(), &info) != 0)
        return Errno_Failure(errno, "fstat " + node_.path);
    if (S_ISREG(info.st_mode))
        return "file " + std::to_string(info.st_dev) + ":" + std::to_string(info.st_ino);
    std::uint64_t sequence = 0;
    if (!S_ISBLK(info.st_mode) || ::ioctl(node_.Fd(), BLKGETDISKSEQ, &sequence) != 0)
        return Unsupported("a disk sequence number");
    return "diskseq " + std::to_string(sequence);
}

Device_Result<std::string> Linux_Disk_Administration::Whole_Drive() {
    struct stat info {};
    if (::fstat(node_.Fd(), &info) != 0)
        return Errno_Failure(errno, "fstat " + node_.path);
    if (!S_ISBLK(info.st_mode))
        return std::string{};
    std::error_code error;
    // /sys/dev/block/MAJ:MIN resolves to the device's directory; a partition's directory lies
    // inside its disk's, so ".../block/sdb/sdb1" gives "/dev/sdb".
    const std::filesystem::path node = std::filesystem::canonical(
        node_.sysfs_root / "dev" / "block" / (std::to_string(major(info.st_rdev)) + ":" + std::to_string(minor(info.st_rdev))),
        error);
    if (error)
        return Errno_Failure(ENODEV, "no sysfs entry for " + node_.path);
    // A whole disk, like a node that is not a block device, has no parent and gets an empty
    // string.
    if (!std::filesystem::exists(node / "partition"))
        return std::string{};
    return "/dev/" + node.parent_path().filename().string();
}

Device_Result<std::vector<std::string>> Linux_Disk_Administration::Users() {
    struct stat info {};
    if (::fstat(node_.Fd(), &info) != 0)
        return Errno_Failure(errno, "fstat " + node_.path);
    // Only the sysfs root comes from the node; /dev, mountinfo and swaps keep their defaults.
    const Block_Users_Sources sources{.sysfs_root = node_.sysfs_root};
    if (S_ISREG(info.st_mode))
        return Image_File_Users(sources, info.st_dev, info.st_ino);
    if (S_ISBLK(info.st_mode))
        return Block_Device_Users(sources, info.st_rdev);
    return std::vector<std::string>{};
}

Device_Result<std::vector<Process_Handle>> Linux_Disk_Administration::Open_Handles() {
    struct stat info {};
    if (::fstat(node_.Fd(), &info) != 0)
        return Errno_Failure(errno, "fstat " + node_.path);
    Held_Drive drive;
    if (S_ISREG(info.st_mode))
        drive.file = std::pair{info.st_dev, info.st_ino};
    else if (S_ISBLK(info.st_mode))
        drive.block_devices = Device_And_Partition_Numbers(Block_Users_Sources{.sysfs_root = node_.sysfs_root}, info.st_rdev);
    else
        return Unsupported("listing open handles");
    return Processes_Holding("/proc", drive, ::getpid());
}

Device_Result<bool> Linux_Disk_Administration::Write_Protected() {
    struct stat info {};
    if (::fstat(node_.Fd(), &info) != 0)
        return Errno_Failure(errno, "fstat " + node_.path);
    if (!S_ISBLK(info.st_mode))
        return Unsupported("the write-protect query");
    int read_only = 0;
    if (::ioctl(node_.Fd(), BLKROGET, &read_only) != 0)
        return Errno_Failure(errno, "read-only query (BLKROGET) on " + node_.path);
    // Any nonzero flag from BLKROGET counts as write-protected.
    return read_only != 0;
}

Device_Result<int> Linux_Disk_Administration::Bus_Type() {
    auto name = node_.Sysfs_Name();
    if (!name)
        return name.error();
    // An empty sysfs name means a regular file, reported as the file-backed virtual bus.
    if (name.value().empty())
        return int{BUS_FILE_BACKED_VIRTUAL};
    const std::optional<int> bus = Sysfs_Bus_Type(node_.sysfs_root, name.value());
    if (!bus)
        return Errno_Failure(ENODEV, "no sysfs entry for " + name.value());
    return *bus;
}

Device_Result<Pcie_Link> Linux_Disk_Administration::Link() {
    auto name = node_.Sysfs_Name();
    if (!name)
        return name.error();
    // Not supported is returned whenever sysfs finds no PCI Express link for this name.
    if (const std::optional<Pcie_Link> link = Sysfs_Pcie_Link(node_.sysfs_root, name.value()))
        return *link;
    return Unsupported("the PCI Express link");
}

} // namespace dprobe
