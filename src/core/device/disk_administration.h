// The disk administration of an open drive: what the system knows of the disk around the
// data (its bus, which disk it is, what uses it) and what it keeps on it (signatures, the
// partition table).
#pragma once

#include "device/channel_support.h"
#include "device/device_result.h"

#include <string>
#include <vector>

namespace dprobe {

// Bus type values of the drive record (the STORAGE_BUS_TYPE numbering).
enum Bus_Type_Value : int {
    BUS_UNKNOWN = 0, BUS_SCSI = 1, BUS_ATAPI = 2, BUS_ATA = 3, BUS_1394 = 4, BUS_SSA = 5,
    BUS_FIBRE = 6, BUS_USB = 7, BUS_RAID = 8, BUS_ISCSI = 9, BUS_SAS = 10, BUS_SATA = 11,
    BUS_SD = 12, BUS_MMC = 13, BUS_VIRTUAL = 14, BUS_FILE_BACKED_VIRTUAL = 15, BUS_MAX = 16,
    BUS_NVME = 17,
};

// What a signature probe finds at the start and end of a drive.
struct Disk_Signatures {
    std::string partition_table_type;  // "dos", "gpt", ...; empty when there is none
    std::string partition_table_id;    // e.g. "0000270f" for a dos table
    int partition_count = 0;
    std::vector<std::string> other_signatures;  // file systems, RAID or pool members, ...
};

// A process that has a drive open: its id, its command name as the system gives it, and
// whether it opened the drive for writing.
struct Process_Handle {
    int pid = 0;
    std::string command;
    bool writing = false;

    friend bool operator==(const Process_Handle&, const Process_Handle&) = default;
};

// The PCI Express link of an NVMe controller as the system reports it; speeds as it words
// them ("8.0 GT/s PCIe").
struct Pcie_Link {
    std::string speed;
    unsigned width = 0;
    std::string max_speed;
    unsigned max_width = 0;
};

class Disk_Administration {
public:
    virtual ~Disk_Administration() = default;

    virtual Device_Result<int> Bus_Type() { return Unsupported("bus type"); }
    // The link of the PCI Express device the drive hangs from (an NVMe controller).
    virtual Device_Result<Pcie_Link> Link() { return Unsupported("the PCI Express link"); }
    // What tells this disk from another that takes the same name later: the kernel's disk
    // sequence number of a block device, the device and inode of an image file.
    virtual Device_Result<std::string> Disk_Instance() { return Unsupported("disk identity"); }
    // The whole drive this node is a partition of (e.g. "/dev/sda" for /dev/sda2); empty
    // when the node is a whole drive.
    virtual Device_Result<std::string> Whole_Drive() { return Unsupported("partition lookup"); }
    // What the system has built on the drive, its partitions or its image file, a few words
    // each: mounts, swaps, holders (device mapper, MD, bcache), loop devices over it.
    virtual Device_Result<std::vector<std::string>> Users() { return Unsupported("listing users"); }
    // The other processes (this one left out) that have the drive, one of its partitions or
    // its image file open: a virtual machine or a copy writing to it, a monitor reading it.
    virtual Device_Result<std::vector<Process_Handle>> Open_Handles() { return Unsupported("listing open handles"); }
    // Whether the drive takes no writes: the system's read-only flag on this handle, or the
    // drive's own write protection where it reports one (a locked SD card, a USB stick's switch).
    virtual Device_Result<bool> Write_Protected() { return Unsupported("the write-protect query"); }
    // Tells the system to forget the drive's old partitions and read its table again.
    virtual Device_Status Reread_Partition_Table() { return Unsupported("re-reading the partition table"); }
    virtual Device_Result<Disk_Signatures> Probe_Signatures() { return Unsupported("probing signatures"); }
    // Erases, through this handle, every signature a signature probe finds wherever it lies
    // (file systems, RAID and pool labels, partition tables); gives the names of those erased.
    virtual Device_Result<std::vector<std::string>> Wipe_Signatures() { return Unsupported("wiping signatures"); }
};

} // namespace dprobe
