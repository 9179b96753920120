/*
 * Finds what is using a block device or an image file: mounts, swap, sysfs holders and attached
 * loop devices, all read under the paths in Block_Users_Sources. Collect_Block_Users matches these
 * against the numbers of the device and, for a whole disk, its partitions. When the device is
 * itself a loop, it also follows what the loop is built on, up to a fixed depth. Attached_Loops is
 * rebuilt from sysfs on each call.
 */
#include "block_users.h"

#include "linux_volumes.h"

#include <fcntl.h>
#include <linux/loop.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <sstream>

namespace dprobe {

namespace fs = std::filesystem;

namespace {

// A loop over a loop over ... : deeper chains than this are not followed.
constexpr int MAX_STACK_DEPTH = 8;

std::string Number_Text(dev_t device) {
    return std::to_string(major(device)) + ":" + std::to_string(minor(device));
}

std::optional<std::string> First_Line(const fs::path& file) {
    std::ifstream in(file);
    std::string line;
    if (!in || !std::getline(in, line))
        return std::nullopt;
    return line;
}

// The kernel's 64-bit device encoding of the loop status (huge_encode_dev).
dev_t Kernel_Device(std::uint64_t encoded) {
    // Major comes from bits 8-19. Minor is the low 8 bits plus bits 20-31 moved down to bits 8-19.
    // Examples: 0x703 gives 7:3, and 0x100703 gives 7:259.
    return makedev(static_cast<unsigned>((encoded & 0xfff00) >> 8),
                   static_cast<unsigned>((encoded & 0xff) | ((encoded >> 12) & 0xfff00)));
}

// What one attached loop device is built on.
struct Loop_Backing {
    std::string name;           // "loop3"
    dev_t loop_device = 0;
    bool block_device = false;  // backed by a block device (rdev) rather than a file (device, inode)
    dev_t device = 0;
    ino_t inode = 0;
};

std::optional<Loop_Backing> Backing_Of(const Block_Users_Sources& sources, const std::string& name) {
    const fs::path sysfs = sources.sysfs_root / "block" / name;
    // A loop device that is not attached has no backing_file, so it is skipped.
    const auto backing_file = First_Line(sysfs / "loop" / "backing_file");
    const auto number = First_Line(sysfs / "dev");
    unsigned loop_major = 0, loop_minor = 0;
    if (!backing_file || !number || std::sscanf(number->c_str(), "%u:%u", &loop_major, &loop_minor) != 2)
        return std::nullopt;
    Loop_Backing backing{name, makedev(loop_major, loop_minor)};

    // The loop's own status names the backing file by device and inode, even after it was
    // renamed or deleted; the sysfs path is the fallback.
    const int fd = ::open((sources.dev_root / name).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    loop_info64 status{};
    // The node is opened only for this ioctl and closed right after. If the ioctl fails, stat on
    // the sysfs path is used instead.
    const bool answered = fd >= 0 && ::ioctl(fd, LOOP_GET_STATUS64, &status) == 0;
    if (fd >= 0)
        ::close(fd);
    struct stat info {};
    if (answered) {
        // A nonzero lo_rdevice means the loop is backed by a block device, identified by that
        // number alone. A file backing is identified by its device and inode together.
        backing.block_device = status.lo_rdevice != 0;
        backing.device = Kernel_Device(backing.block_device ? status.lo_rdevice : status.lo_device);
        backing.inode = static_cast<ino_t>(status.lo_inode);
    } else if (::stat(backing_file->c_str(), &info) == 0) {
        backing.block_device = S_ISBLK(info.st_mode);
        backing.device = backing.block_device ? info.st_rdev : info.st_dev;
        backing.inode = info.st_ino;
    } else {
        return std::nullopt;
    }
    return backing;
}

std::vector<Loop_Backing> Attached_Loops(const Block_Users_Sources& sources) {
    std::vector<Loop_Backing> loops;
    std::error_code error;
    // An unreadable directory sets `error` and yields no loops instead of throwing.
    for (const auto& entry : fs::directory_iterator(sources.sysfs_root / "block", error)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("loop"))
            if (auto backing = Backing_Of(sources, name))
                loops.push_back(*backing);
    }
    return loops;
}

std::vector<Mount_Entry> Mounts(const Block_Users_Sources& sources) {
    std::ifstream file(sources.mountinfo);
    std::stringstream text;
    text << file.rdbuf();
    return Parse_Mountinfo(text.str());
}

// The paths of /proc/swaps, every escape (blank, tab, new line, backslash) decoded.
std::vector<std::string> Swap_Paths(const Block_Users_Sources& sources) {
    std::ifstream file(sources.swaps);
    std::string line;
    std::vector<std::string> paths;
    std::getline(file, line);  // the header
    while (std::getline(file, line)) {
        // Blanks inside a path are written as octal escapes, so the first blank or tab ends the
        // path field.
        const std::string path = Unescape_Octal(line.substr(0, line.find_first_of(" \t")));
        if (!path.empty())
            paths.push_back(path);
    }
    return paths;
}

struct Node {
    std::string name;
    std::string number;  // "major:minor"
};

// The device and, for a whole disk, its partitions.
std::vector<Node> Device_And_Partitions(const Block_Users_Sources& sources, dev_t device) {
    std::error_code error;
    // canonical resolves the /sys/dev/block/M:m link to the device's own directory. A number with
    // no entry gives no nodes, so nothing can match it.
    const fs::path directory = fs::canonical(sources.sysfs_root / "dev" / "block" / Number_Text(device), error);
    if (error)
        return {};
    std::vector<Node> nodes{{directory.filename().string(), Number_Text(device)}};
    // A partition is returned alone. A whole disk also gets each child directory holding a
    // partition file, with the child's number read from its dev file.
    if (fs::exists(directory / "partition"))
        return nodes;
    for (const auto& child : fs::directory_iterator(directory, error))
        if (fs::exists(child.path() / "partition"))
            if (auto number = First_Line(child.path() / "dev"))
                nodes.push_back({child.path().filename().string(), *number});
    return nodes;
}

void Collect_Block_Users(const Block_Users_Sources& sources, dev_t device, const std::string& skipped_loop,
                         int depth, std::vector<std::string>& users);

void Collect_Loop_Users(const Block_Users_Sources& sources, const std::vector<Loop_Backing>& loops,
                        const std::function<bool(const Loop_Backing&)>& built_on_it, const std::string& skipped_loop,
                        std::vector<std::string>& users) {
    for (const Loop_Backing& loop : loops)
        if (loop.name != skipped_loop && built_on_it(loop))
            users.push_back("loop device " + (sources.dev_root / loop.name).string());
}

void Collect_Block_Users(const Block_Users_Sources& sources, dev_t device, const std::string& skipped_loop,
                         int depth, std::vector<std::string>& users) {
    const std::vector<Node> nodes = Device_And_Partitions(sources, device);
    std::set<std::string> numbers;
    for (const Node& node : nodes)
        numbers.insert(node.number);

    for (const Mount_Entry& mount : Mounts(sources)) {
        std::string number = mount.device_number;
        struct stat info {};
        // File systems such as btrfs report an anonymous device number: ask the source node.
        if (number.starts_with("0:") && ::stat(mount.source.c_str(), &info) == 0 && S_ISBLK(info.st_mode))
            number = Number_Text(info.st_rdev);
        // A mount counts when its number, or the block device behind an anonymous number, is the
        // device or one of its partitions.
        if (numbers.count(number))
            users.push_back(mount.source + " mounted on " + mount.mount_point);
    }
    for (const std::string& path : Swap_Paths(sources)) {
        struct stat info {};
        if (::stat(path.c_str(), &info) == 0 && S_ISBLK(info.st_mode) && numbers.count(Number_Text(info.st_rdev)))
            users.push_back("swap on " + path);
    }
    // Each entry under holders/ of the device or a partition names a device stacked on it.
    for (const Node& node : nodes) {
        std::error_code error;
        for (const auto& holder :
             fs::directory_iterator(sources.sysfs_root / "dev" / "block" / node.number / "holders", error))
            users.push_back(node.name + " held by " + holder.path().filename().string());
    }

    const std::vector<Loop_Backing> loops = Attached_Loops(sources);
    // Skips skipped_loop so that a loop whose backing is being searched is not reported as a user
    // of that backing.
    Collect_Loop_Users(sources, loops, [&](const Loop_Backing& loop) {
        return loop.block_device && numbers.count(Number_Text(loop.device));
    }, skipped_loop, users);

    // A loop device is in use when what it is built on is.
    if (depth >= MAX_STACK_DEPTH)
        return;
    // Only the loop that is the queried device itself is followed. With a block backing, the
    // search restarts one level deeper on that backing. With a file backing, other loops on the
    // same device and inode count as users.
    for (const Loop_Backing& loop : loops) {
        if (loop.loop_device != device)
            continue;
        if (loop.block_device) {
            Collect_Block_Users(sources, loop.device, loop.name, depth + 1, users);
        } else {
            Collect_Loop_Users(sources, loops, [&](const Loop_Backing& other) {
                return !other.block_device && other.device == loop.device && other.inode == loop.inode;
            }, loop.name, users);
        }
    }
}

} // namespace

std::vector<std::string> Block_Device_Users(const Block_Users_Sources& sources, dev_t device) {
    std::vector<std::string> users;
    Collect_Block_Users(sources, device, {}, 0, users);
    // Sorting gives a fixed order, and unique then drops users that were reported more than once.
    std::sort(users.begin(), users.end());
    users.erase(std::unique(users.begin(), users.end()), users.end());
    return users;
}

std::vector<dev_t> Device_And_Partition_Numbers(const Block_Users_Sources& sources, dev_t device) {
    // The device always comes first. Its own node is skipped so that it appears once, and a number
    // that sysfs does not know still yields itself.
    std::vector<dev_t> numbers{device};
    for (const Node& node : Device_And_Partitions(sources, device)) {
        unsigned node_major = 0, node_minor = 0;
        if (std::sscanf(node.number.c_str(), "%u:%u", &node_major, &node_minor) == 2 && makedev(node_major, node_minor) != device)
            numbers.push_back(makedev(node_major, node_minor));
    }
    return numbers;
}

std::vector<std::string> Image_File_Users(const Block_Users_Sources& sources, dev_t file_device, ino_t inode) {
    std::vector<std::string> users;
    // An image file is in use when a loop is attached to the same device and inode, or when it is
    // an active swap file.
    Collect_Loop_Users(sources, Attached_Loops(sources), [&](const Loop_Backing& loop) {
        return !loop.block_device && loop.device == file_device && loop.inode == inode;
    }, {}, users);
    for (const std::string& path : Swap_Paths(sources)) {
        struct stat info {};
        if (::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_dev == file_device &&
            info.st_ino == inode)
            users.push_back("swap on " + path);
    }
    return users;
}

} // namespace dprobe
