/*
 * Answers questions about volumes from the mount table, blkid and sysfs, matching everything by
 * "major:minor" device numbers. Volume_Information pairs a blkid probe of the node with the space
 * of a mount carrying the same number. Holds_Running_System follows sysfs slaves links from the
 * root mount's device down to what lies beneath it, and Is_Boot_Medium gathers live-medium mounts
 * and a kernel command line key; both then accept a disk whose own number or a partition's number
 * is in the set.
 */
#include "linux_volumes.h"

#include <blkid/blkid.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>

#include <fstream>
#include <memory>
#include <optional>
#include <sstream>

namespace dprobe {

namespace fs = std::filesystem;

namespace {

// Only block devices give a number, in the form sysfs uses under dev/block, e.g. "8:1".
std::optional<std::string> Device_Number_Of(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISBLK(info.st_mode))
        return std::nullopt;
    return std::to_string(major(info.st_rdev)) + ":" + std::to_string(minor(info.st_rdev));
}

struct Probe_Deleter {
    void operator()(blkid_probe probe) const { blkid_free_probe(probe); }
};

struct File_System_Identity {
    std::string type, label;
};

std::optional<File_System_Identity> Probe_File_System(const std::string& path) {
    std::unique_ptr<blkid_struct_probe, Probe_Deleter> probe(blkid_new_probe_from_filename(path.c_str()));
    if (!probe)
        return std::nullopt;
    blkid_probe_enable_superblocks(probe.get(), 1);
    blkid_probe_set_superblocks_flags(probe.get(), BLKID_SUBLKS_LABEL | BLKID_SUBLKS_TYPE);
    // Any nonzero result (no signature, conflicting signatures or an error) gives no identity.
    if (blkid_do_safeprobe(probe.get()) != 0)
        return std::nullopt;
    File_System_Identity identity;
    const char* value = nullptr;
    if (blkid_probe_lookup_value(probe.get(), "TYPE", &value, nullptr) == 0)
        identity.type = value;
    if (blkid_probe_lookup_value(probe.get(), "LABEL", &value, nullptr) == 0)
        identity.label = value;
    return identity;
}

} // namespace

std::string Unescape_Octal(const std::string& field) {
    std::string text;
    for (std::size_t i = 0; i < field.size(); ++i) {
        // The test needs three characters after the backslash, so "/mnt/my\040disk" becomes
        // "/mnt/my disk", while a trailing "\04" is copied as it stands.
        if (field[i] == '\\' && i + 3 < field.size()) {
            const std::string octal = field.substr(i + 1, 3);
            if (octal.find_first_not_of("01234567") == std::string::npos) {
                text += static_cast<char>(std::stoi(octal, nullptr, 8));
                i += 3;
                continue;
            }
        }
        text += field[i];
    }
    return text;
}

std::vector<Mount_Entry> Parse_Mountinfo(const std::string& text) {
    std::vector<Mount_Entry> mounts;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string id, parent, device_number, root, mount_point, field;
        // Lines with fewer than five fields are skipped; field three is "major:minor" and field
        // five the mount point.
        if (!(fields >> id >> parent >> device_number >> root >> mount_point))
            continue;
        // The number of optional fields varies, so reading stops at "-"; the file system type and
        // the mount source follow it.
        while (fields >> field && field != "-") {}  // optional fields end at the separator
        std::string file_system, source;
        fields >> file_system >> source;
        mounts.push_back({device_number, Unescape_Octal(mount_point), Unescape_Octal(source)});
    }
    return mounts;
}

std::set<std::string> Root_Backing_Devices(const fs::path& sysfs_root, const std::vector<Mount_Entry>& mounts) {
    std::vector<std::string> pending;
    for (const Mount_Entry& mount : mounts) {
        if (mount.mount_point != "/")
            continue;
        // File systems such as btrfs report an anonymous device number: ask the source node.
        if (mount.device_number.starts_with("0:")) {
            // A source that is no block node adds nothing for that mount.
            if (auto number = Device_Number_Of(mount.source))
                pending.push_back(*number);
        } else {
            pending.push_back(mount.device_number);
        }
    }
    std::set<std::string> devices;
    // Depth-first walk over slaves links, each number visited once thanks to the set: root on a
    // number whose slaves directory lists a partition with dev 8:2 adds 8:2 as well.
    while (!pending.empty()) {
        const std::string number = pending.back();
        pending.pop_back();
        if (!devices.insert(number).second)
            continue;
        std::error_code error;
        // A missing slaves directory sets error and the loop runs zero times.
        for (const auto& slave : fs::directory_iterator(sysfs_root / "dev" / "block" / number / "slaves", error)) {
            std::ifstream dev_file(slave.path() / "dev");
            std::string slave_number;
            if (dev_file >> slave_number)
                pending.push_back(slave_number);
        }
    }
    return devices;
}

std::vector<Mount_Entry> Linux_Volume_Information::Mounts() const {
    std::ifstream file(mountinfo_);
    std::stringstream text;
    text << file.rdbuf();
    return Parse_Mountinfo(text.str());
}

std::optional<Volume_Details> Linux_Volume_Information::Volume_Information(const std::string& volume_path) {
    const auto number = Device_Number_Of(volume_path);
    if (!number)
        return std::nullopt;
    const auto identity = Probe_File_System(volume_path);
    Volume_Details details;
    bool mounted = false;
    for (const Mount_Entry& mount : Mounts()) {
        struct statvfs space {};
        // The first mount with a matching number and a working statvfs supplies the sizes, so a
        // volume mounted several times is measured once.
        if (mount.device_number != *number || ::statvfs(mount.mount_point.c_str(), &space) != 0)
            continue;
        // Sizes are in fragment units: f_blocks 1000 with f_frsize 4096 gives 4096000 bytes; the
        // free figure counts only blocks available to unprivileged users.
        details.total_bytes = std::uint64_t(space.f_blocks) * space.f_frsize;
        details.free_bytes = std::uint64_t(space.f_bavail) * space.f_frsize;
        details.mounted = mounted = true;
        break;
    }
    // A node that blkid cannot identify and that is not mounted gives no details; either one alone
    // is enough.
    if (!identity && !mounted)
        return std::nullopt;
    if (identity) {
        details.file_system = identity->type;
        details.label = identity->label;
    }
    return details;
}

std::set<std::string> Boot_Medium_Devices(const std::vector<Mount_Entry>& mounts, const std::string& kernel_command_line,
                                          const fs::path& dev_root) {
    std::set<std::string> devices;
    for (const Mount_Entry& mount : mounts) {
        // Copied to memory, the medium's place holds a tmpfs: an anonymous device, no disk.
        if (mount.mount_point == "/run/live/medium" && !mount.device_number.starts_with("0:"))
            devices.insert(mount.device_number);
    }
    std::istringstream words(kernel_command_line);
    const std::string key = "dprobe.medium=";
    for (std::string word; words >> word;) {
        // Only "dprobe.medium=" with a nonempty value and no '/' is used, so the value stays a
        // single name inside dev_root/disk/by-uuid.
        if (!word.starts_with(key) || word.size() == key.size() || word.find('/') != std::string::npos)
            continue;
        if (auto number = Device_Number_Of((dev_root / "disk" / "by-uuid" / word.substr(key.size())).string()))
            devices.insert(*number);
    }
    return devices;
}

bool Linux_Volume_Information::Holds_Running_System(const std::string& volume_path) {
    return Disk_Or_Partition_In(volume_path, Root_Backing_Devices(sysfs_root_, Mounts()));
}

bool Linux_Volume_Information::Is_Boot_Medium(const std::string& disk_path) {
    std::ifstream file(kernel_command_line_);
    std::string command_line;
    std::getline(file, command_line);
    return Disk_Or_Partition_In(disk_path, Boot_Medium_Devices(Mounts(), command_line, dev_root_));
}

bool Linux_Volume_Information::Disk_Or_Partition_In(const std::string& volume_path,
                                                    const std::set<std::string>& devices) const {
    // An empty set matches nothing, so no stat is done.
    if (devices.empty())
        return false;
    const auto number = Device_Number_Of(volume_path);
    if (!number)
        return false;
    if (devices.count(*number))
        return true;
    std::error_code error;
    // The dev/block entry links to the disk's sysfs directory; children holding a partition file
    // are its partitions, and each one's dev file gives its number, so a disk whose partition is
    // in the set matches.
    const fs::path disk = fs::canonical(sysfs_root_ / "dev" / "block" / *number, error);
    if (error)
        return false;
    for (const auto& child : fs::directory_iterator(disk, error)) {
        std::ifstream dev_file(child.path() / "dev");
        std::string child_number;
        if (fs::exists(child.path() / "partition") && dev_file >> child_number && devices.count(child_number))
            return true;
    }
    return false;
}

} // namespace dprobe
