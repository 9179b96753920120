// What the core needs from an open drive and from the system that lists drives.
// Backends (real Linux drives, image files, test fakes) implement these.
#pragma once

#include "device/ata_commands.h"
#include "device/device_result.h"
#include "device/nvme_commands.h"

#include <cstdint>
#include <memory>
#include <span>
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

struct Drive_Geometry {
    std::uint64_t cylinders = 0;
    std::uint32_t tracks_per_cylinder = 0;
    std::uint32_t sectors_per_track = 0;
    std::uint32_t bytes_per_sector = 0;
    std::uint64_t size_bytes = 0;
};

// One partition as the system sees it, in 512-byte sectors.
struct Partition_Entry {
    std::string name;          // e.g. "sda1"
    std::string path;          // e.g. "/dev/sda1"
    std::uint64_t start_sector = 0;
    std::uint64_t sector_count = 0;
};

// What a signature probe finds at the start and end of a drive.
struct Disk_Signatures {
    std::string partition_table_type;  // "dos", "gpt", ...; empty when there is none
    std::string partition_table_id;    // e.g. "0000270f" for a dos table
    int partition_count = 0;
    std::vector<std::string> other_signatures;  // file systems, RAID or pool members, ...
};

struct Open_Mode {
    bool write = false;     // read-write instead of read-only
    bool direct = false;    // bypass the page cache (reads/writes need aligned buffers)
    bool exclusive = false; // refuse a drive the system holds (mounted, in a RAID, ...)
};

// An open drive. A backend answers what it can; every capability it lacks answers
// "not supported", so fakes and partial backends implement only what they use.
class Drive_Device {
public:
    virtual ~Drive_Device() = default;

    virtual Device_Result<Drive_Geometry> Geometry() { return Unsupported("geometry"); }
    virtual Device_Result<int> Bus_Type() { return Unsupported("bus type"); }
    // Whether the device carries ATA commands at all (the SMART_GET_VERSION capability test).
    virtual Device_Result<bool> Accepts_Ata_Commands() { return false; }
    // One ATA command: PIO data-out sends DATA_OUT (sectors x 512 bytes), PIO data-in brings
    // its blocks back exactly as the drive sent them, with the output registers when asked
    // for and the path returns them.
    virtual Device_Result<Ata_Answer> Ata_Execute(const Ata_Command&, std::span<const std::uint8_t> /*data_out*/) {
        return Unsupported("ATA commands");
    }
    // One single-block PIO data-in ATA command (IDENTIFY DEVICE, SMART READ DATA ...).
    virtual Device_Result<Ata_Block> Ata_Pio_In(const Ata_Registers& registers);
    // NVMe admin commands: Identify (the controller, or the namespace the node stands for)
    // and Get Log Page; the data comes back exactly as the controller sent it.
    virtual Device_Result<Nvme_Identify_Data> Nvme_Identify(Nvme_Identify_Target) { return Unsupported("NVMe commands"); }
    virtual Device_Result<std::vector<std::uint8_t>> Nvme_Get_Log_Page(const Nvme_Log_Request&) {
        return Unsupported("NVMe commands");
    }
    // Device Self-test (admin 14h) with a self-test code, on every namespace of the controller.
    virtual Device_Status Nvme_Device_Self_Test(Nvme_Self_Test_Code) { return Unsupported("NVMe commands"); }
    // Whole-buffer transfers at a byte offset; a short transfer is a failure.
    virtual Device_Status Read_At(std::uint64_t, void*, std::size_t) { return Unsupported("reading"); }
    virtual Device_Status Write_At(std::uint64_t, const void*, std::size_t) { return Unsupported("writing"); }
    // The largest transfer the system hands the drive as one request, in bytes.
    virtual Device_Result<std::uint64_t> Largest_Transfer_Bytes() { return Unsupported("the largest transfer"); }
    // A read of whole logical sectors that the drive must answer within `timeout_ms`, with no
    // retries of the system's own: a sector the drive fights for costs at most that. Where
    // the drive takes no such command, the caller reads with Read_At instead.
    virtual Device_Status Read_Within(std::uint64_t, void*, std::size_t, std::uint32_t /*timeout_ms*/) {
        return Unsupported("reads with a time limit");
    }
    // False once the drive behind the open handle has gone (unplugged, its host removed).
    virtual bool Still_Attached() { return true; }
    // Makes written data durable on the drive.
    virtual Device_Status Flush() { return Unsupported("flushing"); }
    // Tells the system to forget the drive's old partitions and read its table again.
    virtual Device_Status Reread_Partition_Table() { return Unsupported("re-reading the partition table"); }
    virtual Device_Result<Disk_Signatures> Probe_Signatures() { return Unsupported("probing signatures"); }
    // Erases, through this handle, every signature a signature probe finds wherever it lies
    // (file systems, RAID and pool labels, partition tables); gives the names of those erased.
    virtual Device_Result<std::vector<std::string>> Wipe_Signatures() { return Unsupported("wiping signatures"); }

    // What tells this disk from another that takes the same name later: the kernel's disk
    // sequence number of a block device, the device and inode of an image file.
    virtual Device_Result<std::string> Disk_Instance() { return Unsupported("disk identity"); }
    // The whole drive this node is a partition of (e.g. "/dev/sda" for /dev/sda2); empty
    // when the node is a whole drive.
    virtual Device_Result<std::string> Whole_Drive() { return Unsupported("partition lookup"); }
    // What the system has built on the drive, its partitions or its image file, a few words
    // each: mounts, swaps, holders (device mapper, MD, bcache), loop devices over it.
    virtual Device_Result<std::vector<std::string>> Users() { return Unsupported("listing users"); }

protected:
    static Device_Error Unsupported(const std::string& what) {
        return Failure(Failure_Kind::Not_Supported, what + " is not supported by this drive");
    }
};

// A drive the system lists: its number in the drive list and the path that opens it.
struct Drive_Entry {
    int number = -1;
    std::string path;
};

class Drive_System {
public:
    virtual ~Drive_System() = default;

    virtual std::vector<Drive_Entry> Enumerate() = 0;
    virtual Device_Result<std::unique_ptr<Drive_Device>> Open(const std::string& path, Open_Mode mode) = 0;
    virtual std::vector<Partition_Entry> Partitions(const std::string& path) = 0;
};

} // namespace dprobe
