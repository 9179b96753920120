// What the system "knows" of an image drive, from an optional text file beside it,
// IMAGE.inventory, with key=value lines:
//   bus=7                      the bus type value (7 USB, 11 SATA, ...)
//   model=DEMO USB STICK       model, serial, firmware and media as an inventory reports them
//   serial=0123456789
//   firmware=1.00
//   media=Removable Media
//   pcie_link_speed=8.0 GT/s PCIe  the PCI Express link of an NVMe drive, as sysfs words it
//   pcie_link_width=4
// Also the volumes of an image drive: the primary partitions of its MBR.
#pragma once

#include "device/drive_device.h"
#include "drives/drive_inventory.h"
#include "drives/volume_information.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace dprobe {

std::string Inventory_Sidecar(const std::string& image);

// The key=value pairs of IMAGE.inventory; empty when there is none.
std::map<std::string, std::string> Read_Image_Inventory(const std::string& image);

// The primary partitions of an MBR (sector 0), named NAME + "p" + number; none for a
// sector without the 55AA signature or with only a protective GPT entry.
std::vector<Partition_Entry> Mbr_Partitions(const unsigned char* sector0, const std::string& name,
                                            const std::string& path_prefix);

class Image_Inventory : public Drive_Inventory {
public:
    explicit Image_Inventory(Drive_System& drives) : drives_(drives) {}
    bool Query_WMI_Disks(std::vector<DiskStrcture>& list) override;

private:
    Drive_System& drives_;
};

// Image volumes carry no file system the program reads: every one is unreadable, and none
// holds the running system.
class Image_Volume_Information : public Volume_Information_Source {
public:
    std::optional<Volume_Details> Volume_Information(const std::string&) override { return std::nullopt; }
    bool Holds_Running_System(const std::string&) override { return false; }
};

} // namespace dprobe
