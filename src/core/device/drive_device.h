// What the core needs from an open drive and from the system that lists drives.
// An open drive offers channels by job; backends (real Linux drives, image files, test
// fakes) offer the ones they have.
#pragma once

#include "device/ata_channel.h"
#include "device/block_io.h"
#include "device/device_result.h"
#include "device/disk_administration.h"
#include "device/nvme_admin_channel.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace dprobe {

// One partition as the system sees it, in 512-byte sectors.
struct Partition_Entry {
    std::string name;          // e.g. "sda1"
    std::string path;          // e.g. "/dev/sda1"
    std::uint64_t start_sector = 0;
    std::uint64_t sector_count = 0;
};

struct Open_Mode {
    bool write = false;     // read-write instead of read-only
    bool direct = false;    // bypass the page cache (reads/writes need aligned buffers)
    bool exclusive = false; // refuse a drive the system holds (mounted, in a RAID, ...)
};

// An open drive. Code asks it for the channel it needs and gets "not supported" when the
// drive has none; the channels live as long as the drive.
class Drive_Device {
public:
    virtual ~Drive_Device() = default;

    Device_Result<Block_Io*> Blocks();
    Device_Result<Ata_Channel*> Ata();
    Device_Result<Nvme_Admin_Channel*> Nvme_Admin();
    Device_Result<Disk_Administration*> Administration();

protected:
    // What a backend offers: null where it has no such channel.
    virtual Block_Io* Offered_Block_Io() { return nullptr; }
    virtual Ata_Channel* Offered_Ata_Channel() { return nullptr; }
    virtual Nvme_Admin_Channel* Offered_Nvme_Admin_Channel() { return nullptr; }
    virtual Disk_Administration* Offered_Disk_Administration() { return nullptr; }
};

// The drive's size, from its block I/O.
Device_Result<Drive_Geometry> Geometry_Of(Drive_Device& device);
// The bus its disk administration names.
Device_Result<int> Bus_Type_Of(Drive_Device& device);
// One single-block PIO data-in command on the drive's ATA channel.
Device_Result<Ata_Block> Ata_Pio_In(Drive_Device& device, const Ata_Registers& registers);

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
