/*
 * Builds a throwaway directory tree laid out like sysfs, for tests that read block devices from
 * it. Disks are real directories under devices, and entries under block and class/block are
 * relative symlinks to them. Partitions go inside their disk's resolved directory, so Add_Disk or
 * Add_Virtual_Disk must come before Add_Partition for that disk. The destructor deletes the whole
 * tree.
 */
#include "fake_sysfs.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace dprobe::testing {

namespace fs = std::filesystem;

Fake_Sysfs::Fake_Sysfs() {
    std::string pattern = (fs::temp_directory_path() / "dprobe-sysfs-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so root_ takes the changed name from pattern.
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    root_ = pattern;
    fs::create_directories(root_ / "block");
    fs::create_directories(root_ / "class" / "block");
    fs::create_directories(root_ / "devices" / "virtual" / "block");
}

Fake_Sysfs::~Fake_Sysfs() {
    std::error_code ignored;
    // The error_code overload keeps the destructor from throwing if removal fails.
    fs::remove_all(root_, ignored);
}

void Fake_Sysfs::Write(const std::string& path, const std::string& text) {
    const fs::path file = root_ / path;
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text << "\n";
}

void Fake_Sysfs::Link(const fs::path& link, const fs::path& target) {
    fs::create_directories(link.parent_path());
    // A relative target keeps the link valid wherever the tree sits: linking root/block/sda to
    // root/devices/x/block/sda stores ../devices/x/block/sda.
    fs::create_directory_symlink(target.lexically_relative(link.parent_path()), link);
}

fs::path Fake_Sysfs::Disk_Directory(const std::string& name) const {
    // fs::canonical follows the class/block link to the real directory and throws if that disk was
    // never added.
    return fs::canonical(root_ / "class" / "block" / name);
}

void Fake_Sysfs::Add_Disk(const std::string& name, const std::string& device, std::uint64_t size_sectors,
                          const std::string& parent) {
    const fs::path device_directory = root_ / "devices" / device;
    // With a parent, the disk goes at devices/<parent>/<name>, while its device link still points
    // at devices/<device>.
    const fs::path disk = (parent.empty() ? device_directory / "block" : root_ / "devices" / parent) / name;
    fs::create_directories(disk);
    std::ofstream(disk / "size") << size_sectors << "\n";
    Link(disk / "device", device_directory);
    Link(root_ / "block" / name, disk);
    Link(root_ / "class" / "block" / name, disk);
}

void Fake_Sysfs::Add_Virtual_Disk(const std::string& name, std::uint64_t size_sectors) {
    const fs::path disk = root_ / "devices" / "virtual" / "block" / name;
    fs::create_directories(disk);
    std::ofstream(disk / "size") << size_sectors << "\n";
    Link(root_ / "block" / name, disk);
    Link(root_ / "class" / "block" / name, disk);
}

void Fake_Sysfs::Add_Partition(const std::string& disk, const std::string& name, std::uint64_t number,
                               std::uint64_t start, std::uint64_t size) {
    const fs::path partition = Disk_Directory(disk) / name;
    fs::create_directories(partition);
    std::ofstream(partition / "partition") << number << "\n";
    std::ofstream(partition / "start") << start << "\n";
    std::ofstream(partition / "size") << size << "\n";
    Link(root_ / "class" / "block" / name, partition);
}

void Fake_Sysfs::Add_Scsi_Generic(const std::string& name, const std::string& device) {
    const fs::path device_directory = root_ / "devices" / device;
    const fs::path node = device_directory / "scsi_generic" / name;
    fs::create_directories(node);
    Link(node / "device", device_directory);
    Link(root_ / "class" / "scsi_generic" / name, node);
}

void Fake_Sysfs::Add_Nvme_Controller(const std::string& name, const std::string& device) {
    const fs::path device_directory = root_ / "devices" / device;
    fs::create_directories(device_directory);
    // Here the class link points straight at the device directory, with no node of its own.
    Link(root_ / "class" / "nvme" / name, device_directory);
}

} // namespace dprobe::testing
