/*
 * Finds the processes with an open descriptor on a drive by walking /proc. Each numeric entry is a
 * process; each of its fd links is stat'ed and compared with the block devices or the file in
 * Held_Drive. The first match creates the process's entry, and every match may mark it as writing
 * from the flags in the matching fdinfo file. Unreadable directories and links are skipped without
 * error, and the result is sorted by process id.
 */
#include "process_handles.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <string>

namespace dprobe {

namespace fs = std::filesystem;

namespace {

std::optional<pid_t> Process_Id(const std::string& name) {
    pid_t pid = 0;
    // The whole name must parse as a number, so entries such as "self" or "12abc" are not
    // processes.
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), pid);
    if (error != std::errc{} || end != name.data() + name.size())
        return std::nullopt;
    return pid;
}

bool Is_Held(const Held_Drive& drive, const struct stat& target) {
    // Block devices are matched by the device number they stand for (st_rdev), regular files by
    // the device and inode they live on.
    if (S_ISBLK(target.st_mode))
        return std::find(drive.block_devices.begin(), drive.block_devices.end(), target.st_rdev) != drive.block_devices.end();
    return S_ISREG(target.st_mode) && drive.file && drive.file->first == target.st_dev &&
           drive.file->second == target.st_ino;
}

// The access mode in the "flags:" line of fdinfo (octal, as open(2) took it).
bool Opened_For_Writing(const fs::path& fdinfo) {
    std::ifstream in(fdinfo);
    std::string key;
    std::string value;
    while (in >> key >> value)
        if (key == "flags:") {
            unsigned long flags = 0;
            // An unparsable value leaves flags at 0, which reads as read-only.
            std::from_chars(value.data(), value.data() + value.size(), flags, 8);
            return (flags & O_ACCMODE) != O_RDONLY;
        }
    return false;
}

std::string Command_Name(const fs::path& process) {
    std::ifstream in(process / "comm");
    std::string name;
    std::getline(in, name);
    return name;
}

} // namespace

std::vector<Process_Handle> Processes_Holding(const fs::path& proc_root, const Held_Drive& drive, pid_t excluded) {
    std::vector<Process_Handle> holders;
    std::error_code error;
    // Errors go to error codes, so an unreadable proc root yields an empty list and a process
    // whose fd directory cannot be read is skipped.
    for (const auto& process : fs::directory_iterator(proc_root, error)) {
        const std::optional<pid_t> pid = Process_Id(process.path().filename().string());
        if (!pid || *pid == excluded)
            continue;
        std::optional<Process_Handle> holder;
        std::error_code fd_error;
        for (const auto& fd : fs::directory_iterator(process.path() / "fd", fd_error)) {
            // Only links to paths: sockets, pipes and anonymous inodes are never a drive.
            std::error_code link_error;
            const fs::path target = fs::read_symlink(fd.path(), link_error);
            struct stat info {};
            // stat on the fd link itself follows it to the open file, giving its device and inode.
            if (link_error || !target.is_absolute() || ::stat(fd.path().c_str(), &info) != 0 || !Is_Held(drive, info))
                continue;
            if (!holder)
                holder = Process_Handle{*pid, Command_Name(process.path()), false};
            // Once writing is true, later descriptors skip the fdinfo read.
            holder->writing = holder->writing || Opened_For_Writing(process.path() / "fdinfo" / fd.path().filename());
        }
        if (holder)
            holders.push_back(*holder);
    }
    std::sort(holders.begin(), holders.end(), [](const Process_Handle& a, const Process_Handle& b) { return a.pid < b.pid; });
    return holders;
}

} // namespace dprobe
