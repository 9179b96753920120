// Block I/O on a Linux node: sizes from block-device ioctls, transfers with pread/pwrite,
// reads with a time limit as SCSI READ (16) through SG_IO.
#pragma once

#include "device/block_io.h"
#include "linux_node.h"

#include <optional>

namespace dprobe {

class Linux_Block_Io final : public Block_Io {
public:
    explicit Linux_Block_Io(const Linux_Node& node) : node_(node) {}

    // Size BLKGETSIZE64, logical sector BLKSSZGET, heads and sectors per track HDIO_GETGEO
    // (255 x 63 when the driver has none); cylinders = size / (heads x sectors x sector
    // size), since the 16-bit count HDIO_GETGEO gives overflows on any modern disk.
    // A regular file counts its bytes and 512-byte sectors.
    Device_Result<Drive_Geometry> Geometry() override;
    Device_Status Read_At(std::uint64_t offset, void* buffer, std::size_t length) override;
    Device_Status Write_At(std::uint64_t offset, const void* buffer, std::size_t length) override;
    // SCSI READ (16) through SG_IO, split at the most the queue takes in one request, each
    // command with the time limit; only on a whole SCSI disk (sd): partitions, NVMe, virtio,
    // loop and MMC drives answer "not supported" and are read with Read_At.
    Device_Status Read_Within(std::uint64_t offset, void* buffer, std::size_t length, std::uint32_t timeout_ms) override;
    // fsync, then BLKFLSBUF so that later reads through other handles see the drive.
    Device_Status Flush() override;
    // The block queue's max_sectors_kb (what the kernel splits larger requests into).
    Device_Result<std::uint64_t> Largest_Transfer_Bytes() override;
    // The device number still has its sysfs entry (a regular file: it still has a name).
    bool Still_Attached() override;

private:
    // Whether this node takes block reads as SCSI commands, found out once.
    bool Takes_Scsi_Reads();

    const Linux_Node& node_;
    std::optional<bool> scsi_reads_;
    std::uint32_t logical_sector_bytes_ = 0;
    std::size_t max_request_bytes_ = 0;
};

} // namespace dprobe
