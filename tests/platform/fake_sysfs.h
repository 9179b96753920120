// A small sysfs tree in a temporary directory, laid out with the kernel's relative links:
// SYSFS/block/NAME and SYSFS/class/block/NAME point into SYSFS/devices, a disk's `device`
// link points to the device it hangs from.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace dprobe::testing {

class Fake_Sysfs {
public:
    Fake_Sysfs();
    ~Fake_Sysfs();
    Fake_Sysfs(const Fake_Sysfs&) = delete;
    Fake_Sysfs& operator=(const Fake_Sysfs&) = delete;

    const std::filesystem::path& Root() const { return root_; }

    // A disk hanging from DEVICE (a path below SYSFS/devices). Its directory is
    // DEVICE/block/NAME unless PARENT (also below SYSFS/devices) says otherwise, as for NVMe.
    void Add_Disk(const std::string& name, const std::string& device, std::uint64_t size_sectors = 1000,
                  const std::string& parent = "");
    // A disk with no device behind it (loop, zram, dm): devices/virtual/block/NAME.
    void Add_Virtual_Disk(const std::string& name, std::uint64_t size_sectors);
    void Add_Partition(const std::string& disk, const std::string& name, std::uint64_t number,
                       std::uint64_t start, std::uint64_t size);
    // SYSFS/class/scsi_generic/NAME for the SCSI device DEVICE.
    void Add_Scsi_Generic(const std::string& name, const std::string& device);
    // SYSFS/class/nvme/NAME for the NVMe controller DEVICE.
    void Add_Nvme_Controller(const std::string& name, const std::string& device);
    // A text attribute at PATH (below the root), directories made as needed.
    void Write(const std::string& path, const std::string& text);

private:
    void Link(const std::filesystem::path& link, const std::filesystem::path& target);
    std::filesystem::path Disk_Directory(const std::string& name) const;

    std::filesystem::path root_;
};

} // namespace dprobe::testing
