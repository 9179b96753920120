// One opened Linux node (a block or character device, or a regular file) that the channels
// of a drive share: its descriptor, its path and where sysfs describes it.
#pragma once

#include "device/device_result.h"
#include "unique_fd.h"

#include <filesystem>
#include <string>

namespace dprobe {

struct Linux_Node {
    Unique_Fd fd;
    std::string path;
    std::filesystem::path sysfs_root;

    int Fd() const { return fd.Get(); }
    // The kernel name of the node ("sda", "sg0"), empty for a regular file.
    Device_Result<std::string> Sysfs_Name() const;
};

} // namespace dprobe
