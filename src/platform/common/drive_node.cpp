/*
 * Decides whether a path, or a handle already opened on it, may be treated as a drive. Both entry
 * points gather stat and statfs results and hand them to Check_Node, which sorts by file type: a
 * regular file passes unless its file system's magic number is one of the kernel interface ones, a
 * block device passes unless sysfs shows a loop device with nothing attached, and a character
 * device passes only when its sysfs subsystem is a drive class. Every refusal is a Not_A_Drive
 * failure whose text names what the path is instead.
 */
#include "drive_node.h"

#include "errno_failure.h"

#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/sysmacros.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <string_view>

namespace dprobe {

namespace fs = std::filesystem;

namespace {

// The file systems of kernel interfaces: their files hold settings and the memory of
// processes, never sectors.
constexpr std::array<unsigned long, 10> KERNEL_INTERFACE_MAGICS{
    PROC_SUPER_MAGIC, SYSFS_MAGIC,         DEBUGFS_MAGIC,   TRACEFS_MAGIC,    SECURITYFS_MAGIC,
    CGROUP_SUPER_MAGIC, CGROUP2_SUPER_MAGIC, EFIVARFS_MAGIC, PSTOREFS_MAGIC, BPF_FS_MAGIC,
};

// The character device classes that carry a drive's commands.
constexpr std::array<std::string_view, 3> DRIVE_CHARACTER_CLASSES{"scsi_generic", "nvme", "nvme-generic"};

// The "major:minor" text that sysfs uses for entries under dev/block and dev/char: major 8, minor
// 16 gives "8:16".
std::string Number_Text(dev_t device) {
    return std::to_string(major(device)) + ":" + std::to_string(minor(device));
}

Device_Error Not_A_Drive(const std::string& what) {
    return Failure(Failure_Kind::Not_A_Drive, what);
}

// A loop device is a drive while a file is attached: sysfs then shows its loop/ group.
bool Is_Unattached_Loop(const fs::path& sysfs_node) {
    std::error_code error;
    // Resolves the dev/block link to the device's own sysfs folder; if that fails, the device is
    // not called unattached, so it is accepted.
    const fs::path device = fs::canonical(sysfs_node, error);
    // A partition of a loop device also has a name starting with "loop" and no loop/ folder, so
    // the partition check keeps it from being refused here.
    return !error && device.filename().string().starts_with("loop") && !fs::exists(device / "loop", error) &&
           !fs::exists(device / "partition", error);
}

// The kind of a character device: its sysfs class ("scsi_generic"), empty when unknown.
std::string Character_Class(const fs::path& sysfs_root, dev_t device) {
    std::error_code error;
    // The subsystem link resolves into the class folder, so the last path component is the class
    // name; any failure gives an empty name, which is then refused.
    const fs::path subsystem = fs::canonical(sysfs_root / "dev" / "char" / Number_Text(device) / "subsystem", error);
    return error ? std::string{} : subsystem.filename().string();
}

Device_Status Check_Node(const struct stat& info, unsigned long file_system, const fs::path& sysfs_root) {
    if (S_ISREG(info.st_mode)) {
        const bool kernel_file =
            std::find(KERNEL_INTERFACE_MAGICS.begin(), KERNEL_INTERFACE_MAGICS.end(), file_system) != KERNEL_INTERFACE_MAGICS.end();
        return kernel_file ? Device_Status(Not_A_Drive("a file of a kernel interface")) : Done{};
    }
    if (S_ISBLK(info.st_mode)) {
        if (Is_Unattached_Loop(sysfs_root / "dev" / "block" / Number_Text(info.st_rdev)))
            return Not_A_Drive("a loop device with nothing attached");
        return Done{};
    }
    if (S_ISCHR(info.st_mode)) {
        const std::string kind = Character_Class(sysfs_root, info.st_rdev);
        if (std::find(DRIVE_CHARACTER_CLASSES.begin(), DRIVE_CHARACTER_CLASSES.end(), kind) != DRIVE_CHARACTER_CLASSES.end())
            return Done{};
        return Not_A_Drive(kind.empty() ? "a character device" : "a character device of " + kind);
    }
    if (S_ISDIR(info.st_mode))
        return Not_A_Drive("a folder");
    if (S_ISFIFO(info.st_mode))
        return Not_A_Drive("a FIFO");
    return Not_A_Drive("a socket");
}

} // namespace

Device_Status Check_Drive_Path(const std::string& path, const fs::path& sysfs_root) {
    struct stat info {};
    struct statfs file_system {};
    if (::stat(path.c_str(), &info) != 0 || ::statfs(path.c_str(), &file_system) != 0)
        return Errno_Failure(errno, "open " + path);
    return Check_Node(info, static_cast<unsigned long>(file_system.f_type), sysfs_root);
}

Device_Status Check_Drive_Handle(int fd, const std::string& path, const fs::path& sysfs_root) {
    struct stat info {};
    struct statfs file_system {};
    if (::fstat(fd, &info) != 0 || ::fstatfs(fd, &file_system) != 0)
        return Errno_Failure(errno, "fstat " + path);
    return Check_Node(info, static_cast<unsigned long>(file_system.f_type), sysfs_root);
}

} // namespace dprobe
