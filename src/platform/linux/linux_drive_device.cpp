/*
 * Opens a drive path as a Linux_Node and offers the ATA and NVMe admin channels when the node
 * supports them. Open checks the path before opening and the opened descriptor afterwards, then
 * wraps the descriptor in a node owned by the new device. Each channel offer is probed once and
 * the answer cached.
 */
#include "linux_drive_device.h"

#include "drive_node.h"
#include "errno_failure.h"
#include "sysfs_block.h"

#include <fcntl.h>
#include <scsi/sg.h>
#include <sys/ioctl.h>

#include <cerrno>

namespace dprobe {

Linux_Drive_Device::Linux_Drive_Device(Linux_Node node) : node_(std::move(node)) {}

Device_Result<std::unique_ptr<Drive_Device>> Linux_Drive_Device::Open(const std::string& path, Open_Mode mode,
                                                                      const std::filesystem::path& sysfs_root) {
    // Refused before it is opened: opening a FIFO waits, and a device may act on an open.
    if (auto drive = Check_Drive_Path(path, sysfs_root); !drive)
        return drive.error();
    int flags = O_CLOEXEC | (mode.write ? O_RDWR : O_RDONLY);
    if (mode.direct)
        flags |= O_DIRECT;
    if (mode.exclusive)
        flags |= O_EXCL;
    // O_NONBLOCK is added only to plain read-only opens, never with O_RDWR or O_DIRECT.
    if (!mode.write && !mode.direct)
        flags |= O_NONBLOCK;
    int fd = -1;
    // An open interrupted by a signal is retried with the same flags.
    do {
        fd = ::open(path.c_str(), flags);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return Errno_Failure(errno, "open " + path);
    // Unique_Fd owns the descriptor from here, so a failed handle check returns without leaking
    // it.
    Unique_Fd opened(fd);
    // What was opened is what was checked, not something put in its place since.
    if (auto drive = Check_Drive_Handle(opened.Get(), path, sysfs_root); !drive)
        return drive.error();
    return std::unique_ptr<Drive_Device>(new Linux_Drive_Device(Linux_Node{std::move(opened), path, sysfs_root}));
}

Ata_Channel* Linux_Drive_Device::Offered_Ata_Channel() {
    if (!takes_ata_) {
        int version = 0;
        // Only a node that answers SG_GET_VERSION_NUM takes SG_IO, which the ATA channel needs;
        // the answer is cached after the first call.
        takes_ata_ = ::ioctl(node_.Fd(), SG_GET_VERSION_NUM, &version) == 0;
    }
    return *takes_ata_ ? &ata_ : nullptr;
}

Nvme_Admin_Channel* Linux_Drive_Device::Offered_Nvme_Admin_Channel() {
    if (!takes_nvme_) {
        const auto name = node_.Sysfs_Name();
        // An empty sysfs name (a regular file) or any bus but NVMe means no NVMe admin channel.
        takes_nvme_ = name && !name.value().empty() && Sysfs_Bus_Type(node_.sysfs_root, name.value()) == BUS_NVME;
    }
    return *takes_nvme_ ? &nvme_ : nullptr;
}

} // namespace dprobe
