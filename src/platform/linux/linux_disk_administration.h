// What Linux knows of the disk behind a node: its bus and disk sequence number from sysfs
// and ioctls, its users, its signatures through libblkid, its partition table.
#pragma once

#include "device/disk_administration.h"
#include "linux_node.h"

namespace dprobe {

class Linux_Disk_Administration final : public Disk_Administration {
public:
    explicit Linux_Disk_Administration(const Linux_Node& node) : node_(node) {}

    Device_Result<int> Bus_Type() override;
    Device_Result<Pcie_Link> Link() override;
    // "diskseq N" (BLKGETDISKSEQ) of a block device, "file D:I" (device and inode) of a
    // regular file; not supported for other nodes or on kernels without disk sequence numbers.
    Device_Result<std::string> Disk_Instance() override;
    // The parent disk of a partition node, from sysfs.
    Device_Result<std::string> Whole_Drive() override;
    Device_Result<std::vector<std::string>> Users() override;
    // From /proc: processes with the device, one of its partitions or the image file open.
    Device_Result<std::vector<Process_Handle>> Open_Handles() override;
    // BLKROGET on this handle: the kernel's read-only flag, which the disk drivers set from
    // the drive's own write protection (the SCSI write-protect bit, an SD card's switch).
    Device_Result<bool> Write_Protected() override;
    // BLKRRPART; where the driver reads no tables itself (loop devices without partition
    // scanning) the partitions sysfs lists are deleted one by one (BLKPG) instead.
    Device_Status Reread_Partition_Table() override;
    Device_Result<Disk_Signatures> Probe_Signatures() override;
    // libblkid's wipe through this handle.
    Device_Result<std::vector<std::string>> Wipe_Signatures() override;

private:
    const Linux_Node& node_;
};

} // namespace dprobe
