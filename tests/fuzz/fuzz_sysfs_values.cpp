// Values of sysfs attributes, read from a small tree whose files hold the input: the real
// readers of a disk's size, partitions, device numbers, SCSI type and link speed.
// Lines of the input fill the attribute files in turn.
#include "sysfs_block.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const fs::path DEVICE = "devices/pci0000:00/0000:00:1f.2/ata1/host0/target0:0:0/0:0:0:0";

// The tree is laid out once, in memory where there is /dev/shm, and goes with the fuzzer;
// each input only rewrites the attribute files.
struct Tree_Folder {
    fs::path root = (fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path()) /
                    ("dprobe-fuzz-sysfs-" + std::to_string(::getpid()));
    fs::path sys = root / "sys";

    Tree_Folder() {
        fs::create_directories(sys / DEVICE / "block/sda/sda1");
        fs::create_directories(sys / "block");
        fs::create_directories(sys / "dev/block");
        fs::create_directories(sys / "class/ata_link/link1");
        fs::create_symlink(sys / DEVICE / "block/sda", sys / "block/sda");
        fs::create_symlink(sys / DEVICE, sys / DEVICE / "block/sda/device");
        fs::create_symlink(sys / DEVICE / "block/sda", sys / "dev/block/8:0");
    }
    ~Tree_Folder() {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
};

const Tree_Folder& Tree() {
    static const Tree_Folder folder;
    return folder;
}

void Write(const fs::path& path, const std::string& value) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream input(std::string(reinterpret_cast<const char*>(data), size));
    auto next = [&] {
        std::string line;
        std::getline(input, line);
        return line + "\n";
    };
    const fs::path& sys = Tree().sys;
    const fs::path disk = sys / DEVICE / "block/sda";
    for (const fs::path& attribute : {disk / "size", disk / "hidden", disk / "dev", disk / "sda1/partition",
                                      disk / "sda1/start", disk / "sda1/size", disk / "sda1/dev", sys / DEVICE / "type",
                                      sys / "class/ata_link/link1/sata_spd"})
        Write(attribute, next());

    (void)dprobe::Sysfs_Block_Entries(sys);
    (void)dprobe::Sysfs_Partitions(sys, Tree().root / "dev", "sda");
    (void)dprobe::Sysfs_Bus_Type(sys, "sda");
    (void)dprobe::Sysfs_Scsi_Device_Type(sys, "sda1");
    (void)dprobe::Sysfs_Device_Name(sys, true, 8, 0);
    return 0;
}
