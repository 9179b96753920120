/*
 * Maps an open node to its kernel name through fstat: a regular file gets an empty name, block and
 * character devices are looked up in sysfs by major and minor number, and anything else fails with
 * ENODEV.
 */
#include "linux_node.h"

#include "errno_failure.h"
#include "sysfs_block.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <cerrno>

namespace dprobe {

Device_Result<std::string> Linux_Node::Sysfs_Name() const {
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0)
        return Errno_Failure(errno, "fstat " + path);
    if (S_ISREG(info.st_mode))
        return std::string{};
    if (!S_ISBLK(info.st_mode) && !S_ISCHR(info.st_mode))
        return Errno_Failure(ENODEV, path + " is no device");
    auto name = Sysfs_Device_Name(sysfs_root, S_ISBLK(info.st_mode), major(info.st_rdev), minor(info.st_rdev));
    if (!name)
        return Errno_Failure(ENODEV, "no sysfs entry for " + path);
    return *name;
}

} // namespace dprobe
