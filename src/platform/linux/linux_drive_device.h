// A drive opened through a Linux device node (/dev/sdX, /dev/sgN, /dev/nvme0n1, /dev/vdX,
// /dev/loopN) or a regular file. Sizes come from block-device ioctls, the bus from sysfs,
// ATA commands from SG_IO with SAT pass-through.
#pragma once

#include "device/drive_device.h"
#include "unique_fd.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace dprobe {

class Linux_Drive_Device : public Drive_Device {
public:
    // Opens PATH read-only or read-write, O_DIRECT and O_EXCL as MODE asks (on a block
    // device O_EXCL makes the kernel refuse a disk that is mounted or otherwise held: EBUSY).
    // A read-only query open also passes O_NONBLOCK so that a card reader without a card
    // still opens; its size query then fails instead.
    static Device_Result<std::unique_ptr<Drive_Device>> Open(const std::string& path, Open_Mode mode,
                                                             const std::filesystem::path& sysfs_root = "/sys");

    // Size BLKGETSIZE64, logical sector BLKSSZGET, heads and sectors per track HDIO_GETGEO
    // (255 x 63 when the driver has none); cylinders = size / (heads x sectors x sector
    // size), since the 16-bit count HDIO_GETGEO gives overflows on any modern disk.
    // A regular file counts its bytes and 512-byte sectors.
    Device_Result<Drive_Geometry> Geometry() override;
    Device_Result<int> Bus_Type() override;
    // True when the node takes SCSI generic commands (sd and sg nodes; not NVMe, virtio, loop).
    Device_Result<bool> Accepts_Ata_Commands() override;
    // ATA PASS-THROUGH (16); once more as ATA PASS-THROUGH (12) when the translator does
    // not know the 16-byte opcode, the command fits 28 bits and the device is a SCSI disk.
    Device_Result<Ata_Answer> Ata_Execute(const Ata_Command& command, std::span<const std::uint8_t> data_out) override;
    // The NVMe admin ioctl (see nvme_admin.h); other nodes answer "not supported".
    Device_Result<Nvme_Identify_Data> Nvme_Identify(Nvme_Identify_Target target) override;
    Device_Result<std::vector<std::uint8_t>> Nvme_Get_Log_Page(const Nvme_Log_Request& request) override;
    Device_Status Nvme_Device_Self_Test(Nvme_Self_Test_Code code) override;
    Device_Status Read_At(std::uint64_t offset, void* buffer, std::size_t length) override;
    Device_Status Write_At(std::uint64_t offset, const void* buffer, std::size_t length) override;
    // The block queue's max_sectors_kb (what the kernel splits larger requests into).
    Device_Result<std::uint64_t> Largest_Transfer_Bytes() override;
    // SCSI READ (16) through SG_IO, split at the most the queue takes in one request, each
    // command with the time limit; only on a whole SCSI disk (sd): partitions, NVMe, virtio,
    // loop and MMC drives answer "not supported" and are read with Read_At.
    Device_Status Read_Within(std::uint64_t offset, void* buffer, std::size_t length, std::uint32_t timeout_ms) override;
    // The device number still has its sysfs entry (a regular file: it still has a name).
    bool Still_Attached() override;
    // fsync, then BLKFLSBUF so that later reads through other handles see the drive.
    Device_Status Flush() override;
    // BLKRRPART; where the driver reads no tables itself (loop devices without partition
    // scanning) the partitions sysfs lists are deleted one by one (BLKPG) instead.
    Device_Status Reread_Partition_Table() override;
    Device_Result<Disk_Signatures> Probe_Signatures() override;
    // libblkid's wipe through this handle.
    Device_Result<std::vector<std::string>> Wipe_Signatures() override;
    // "diskseq N" (BLKGETDISKSEQ) of a block device, "file D:I" (device and inode) of a
    // regular file; not supported for other nodes or on kernels without disk sequence numbers.
    Device_Result<std::string> Disk_Instance() override;
    // The parent disk of a partition node, from sysfs.
    Device_Result<std::string> Whole_Drive() override;
    Device_Result<std::vector<std::string>> Users() override;

private:
    Linux_Drive_Device(Unique_Fd fd, std::string path, std::filesystem::path sysfs_root);

    // The kernel name of the opened node ("sda", "sg0"), empty for a regular file.
    Device_Result<std::string> Sysfs_Name();
    // Whether this node takes block reads as SCSI commands, found out once.
    bool Takes_Scsi_Reads();
    Device_Result<Ata_Answer> Send_Ata(const Ata_Command& command, std::span<const std::uint8_t> data_out,
                                       const std::uint8_t* cdb, std::uint8_t cdb_length);

    Unique_Fd fd_;
    std::string path_;
    std::filesystem::path sysfs_root_;
    std::optional<bool> scsi_reads_;
    std::uint32_t logical_sector_bytes_ = 0;
    std::size_t max_request_bytes_ = 0;
};

} // namespace dprobe
