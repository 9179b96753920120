/*
 * Probes one drive into a DiskStrcture. It opens the drive and records its geometry and bus, then
 * takes model, serial and firmware from ATA IDENTIFY. For an NVMe drive that gives none, they come
 * from NVMe Identify Controller, and capacity from Identify Namespace. Failures are stored in the
 * record rather than returned, so a caller always gets a record, with Opened left unset when the
 * open fails. The disk identity is built last, from whatever the probe read.
 */
#include "drives/query_disk.h"

#include "ata/identify_data.h"
#include "nvme/nvme_admin_commands.h"
#include "nvme/nvme_identify.h"
#include "drives/read_disk_identity.h"

#include <algorithm>

namespace dprobe {

DiskStrcture Query_Disk(Drive_System& system, int drive_number) {
    // The first entry with a matching number is probed, and its path, not the number, opens the
    // drive.
    for (const Drive_Entry& entry : system.Enumerate())
        if (entry.number == drive_number)
            return Query_Disk(system, entry.path, drive_number);
    // With no such drive the record is default: no open failure is recorded either.
    return DiskStrcture{};
}

namespace {

// Identity from Identify Controller, capacity from Identify Namespace, where the controller
// answers. Why it did not name itself, when it did not.
std::optional<Device_Error> Fill_From_Nvme_Identify(Drive_Device& device, DiskStrcture& disk) {
    auto nvme = device.Nvme_Admin();
    if (!nvme)
        return nvme.error();
    const auto controller = Nvme_Identify(*nvme.value(), Nvme_Identify_Target::Controller);
    // The link is recorded before the controller's answer is checked, so it is kept even when
    // Identify Controller failed.
    if (auto administration = device.Administration())
        if (auto link = administration.value()->Link())
            disk.Link = link.value();
    if (controller) {
        disk.Nvme_Controller = controller.value();
        const Nvme_Controller_Identity identity = Parse_Nvme_Identify_Controller(controller.value());
        disk.Model = identity.model;
        disk.Serial_Number = identity.serial;
        disk.Firmware = identity.firmware;
    }
    if (auto name_space = Nvme_Identify(*nvme.value(), Nvme_Identify_Target::Namespace)) {
        disk.Nvme_Namespace = name_space.value();
        const Nvme_Namespace_Capacity capacity = Parse_Nvme_Identify_Namespace(name_space.value());
        // Both parsed values must be nonzero. The capacity then replaces the geometry's
        // Total_Sector, still in 512-byte units.
        if (capacity.block_size != 0 && capacity.blocks != 0)
            disk.Total_Sector = capacity.Bytes() / 512;
    }
    // The namespace answer does not decide the result, only the controller's does. A caller may
    // see a failure with Total_Sector already filled from the namespace.
    if (controller)
        return std::nullopt;
    return controller.error();
}

} // namespace

DiskStrcture Query_Disk(Drive_System& system, const std::string& path, int drive_number) {
    DiskStrcture disk;
    auto opened = system.Open(path, Open_Mode{});
    if (!opened) {
        disk.Open_Failure = opened.error();
        return disk;
    }
    Drive_Device& device = *opened.value();

    disk.Opened = 1;
    disk.Drive_Number = drive_number;
    disk.Device_Path = path;

    std::uint64_t size_bytes = 0;
    if (auto geometry = Geometry_Of(device)) {
        const Drive_Geometry& g = geometry.value();
        disk.Cylinders = static_cast<std::uint32_t>(g.cylinders) + 1;
        disk.Tracks_Per_Cylinder = g.tracks_per_cylinder;
        disk.Sectors_Per_Track = g.sectors_per_track;
        disk.Bytes_Per_Sector = g.bytes_per_sector;
        // Total_Sector is counted in 512-byte units whatever Bytes_Per_Sector says: 1 GiB on
        // 4096-byte sectors gives 2097152.
        disk.Total_Sector = g.size_bytes / 512;
        size_bytes = g.size_bytes;
    }

    auto bus = Bus_Type_Of(device);
    if (bus)
        disk.Bus_Type = Bus_Type_Name(bus.value());

    auto identify = Ata_Pio_In(device, IDENTIFY_DEVICE);
    if (identify && Identify_Block_Answered(identify.value())) {
        // The bytes of each 16-bit word are swapped before any text is taken from the block.
        disk.Identify_Data = Exchange_Word_Bytes(identify.value());
        disk.Model = Identify_Model(disk.Identify_Data);
        disk.Serial_Number = Identify_Serial(disk.Identify_Data);
        disk.Firmware = Identify_Firmware(disk.Identify_Data);
        disk.Rotation_Rate = Identify_Rotation_Rate(disk.Identify_Data);
    } else if (bus && bus.value() == BUS_NVME) {
        // NVMe answers no ATA IDENTIFY, but NVM Express storage is solid state.
        disk.Rotation_Rate = 1;
        disk.Identify_Failure = Fill_From_Nvme_Identify(device, disk);
    } else {
        // A command that went through but returned a block Identify_Block_Answered rejects gets
        // its own reason; a failed command keeps its error.
        disk.Identify_Failure = identify ? Failure(Failure_Kind::Other, "IDENTIFY DEVICE answered with zeros") : identify.error();
    }
    // size_bytes is still 0 here when the geometry could not be read.
    disk.Identity = disk.Identify_Failure ? Make_Disk_Identity(device, size_bytes, "", "")
                                          : Make_Disk_Identity(device, size_bytes, disk.Model, disk.Serial_Number);
    return disk;
}

} // namespace dprobe
