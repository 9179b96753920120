// What the kernel's sysfs says about block devices: which disks exist, the bus each one
// hangs from, its partitions. Every function takes the sysfs root ("/sys" on a running
// system) so that tests run them on a small fake tree.
#pragma once

#include "device/drive_device.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace dprobe {

// One entry of SYSFS/block (whole disks only: partitions live inside their disk).
struct Sysfs_Block_Entry {
    std::string name;
    bool has_device_link = false; // backed by a device (not a loop, RAM disk, dm or md node)
    bool hidden = false;          // a hidden disk, e.g. one path of a multipath NVMe namespace
    std::uint64_t size_sectors = 0; // the `size` attribute, 512-byte units
};

std::vector<Sysfs_Block_Entry> Sysfs_Block_Entries(const std::filesystem::path& sysfs_root);

// Bus type (a Bus_Type_Value) of a disk, a partition, a SCSI generic node ("sg0") or an NVMe
// controller node ("nvme0"), from the devices it hangs from. Checked in this order: loop → FileBackedVirtual; a USB root hub
// (usbN) above it → USB; nvme → NVMe; a SAS end device or expander → SAS; a Fibre Channel
// remote port → Fibre; an iSCSI session → iSCSI; a libata port ataN → SATA when its link
// reports a SATA speed, ATA (parallel) when it reports none; an mmc card → SD or MMC by
// its `type`; a virtio device directly → Virtual; any other SCSI host → SCSI; else Unknown.
// Empty when sysfs has no such device.
std::optional<int> Sysfs_Bus_Type(const std::filesystem::path& sysfs_root, const std::string& name);

// The PCI Express link of the PCI device an NVMe namespace ("nvme0n1") or controller node
// ("nvme0") hangs from; empty when sysfs reports none (no PCI device, a fabric transport).
std::optional<Pcie_Link> Sysfs_Pcie_Link(const std::filesystem::path& sysfs_root, const std::string& name);

// SCSI peripheral device type (0 disk, 5 CD/DVD, ...) of the SCSI device behind a disk, a
// partition or an sg node; empty when it is no SCSI device.
std::optional<int> Sysfs_Scsi_Device_Type(const std::filesystem::path& sysfs_root, const std::string& name);

// Kernel name ("sda", "sda1", "sg0") of the block or character device with this number.
std::optional<std::string> Sysfs_Device_Name(const std::filesystem::path& sysfs_root, bool block_device,
                                             unsigned major, unsigned minor);

// Partitions of a whole disk in partition-number order, start and size in 512-byte units,
// each at DEV_ROOT/its kernel name. Empty for an unknown disk or one without partitions.
std::vector<Partition_Entry> Sysfs_Partitions(const std::filesystem::path& sysfs_root,
                                              const std::filesystem::path& dev_root, const std::string& disk_name);

} // namespace dprobe
