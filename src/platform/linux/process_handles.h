// Processes that have a drive open, as fuser and lsof find them: every /proc/PID/fd link
// whose target is the disk, one of its partitions or the image file, and the open mode
// /proc/PID/fdinfo gives for it. A loop device or a mount holds a disk without a process;
// block_users.h finds those.
#pragma once

#include "device/disk_administration.h"

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <vector>

namespace dprobe {

// What is looked for: block devices by device number, or one regular file by device and inode.
struct Held_Drive {
    std::vector<dev_t> block_devices;
    std::optional<std::pair<dev_t, ino_t>> file;
};

// Every process but `excluded` (this one) with an open file descriptor on `drive`, one entry
// per process, writing when any of its descriptors was opened for writing; by process id.
std::vector<Process_Handle> Processes_Holding(const std::filesystem::path& proc_root, const Held_Drive& drive,
                                              pid_t excluded);

} // namespace dprobe
