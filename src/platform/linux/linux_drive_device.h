// A drive opened through a Linux device node (/dev/sdX, /dev/sgN, /dev/nvme0n1, /dev/vdX,
// /dev/loopN) or a regular file, with the channels the node takes.
#pragma once

#include "device/drive_device.h"
#include "linux_ata_channel.h"
#include "linux_block_io.h"
#include "linux_disk_administration.h"
#include "linux_node.h"
#include "linux_nvme_admin.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace dprobe {

class Linux_Drive_Device final : public Drive_Device {
public:
    // Opens PATH read-only or read-write, O_DIRECT and O_EXCL as MODE asks (on a block
    // device O_EXCL makes the kernel refuse a disk that is mounted or otherwise held: EBUSY).
    // A read-only query open also passes O_NONBLOCK so that a card reader without a card
    // still opens; its size query then fails instead.
    static Device_Result<std::unique_ptr<Drive_Device>> Open(const std::string& path, Open_Mode mode,
                                                             const std::filesystem::path& sysfs_root = "/sys");

protected:
    Block_Io* Offered_Block_Io() override { return &block_io_; }
    // Nodes that take SCSI generic commands (sd and sg nodes; not NVMe, virtio, loop).
    Ata_Channel* Offered_Ata_Channel() override;
    // Nodes of an NVMe controller, by the devices sysfs hangs them from.
    Nvme_Admin_Channel* Offered_Nvme_Admin_Channel() override;
    Disk_Administration* Offered_Disk_Administration() override { return &administration_; }

private:
    explicit Linux_Drive_Device(Linux_Node node);

    Linux_Node node_;
    Linux_Block_Io block_io_{node_};
    Linux_Ata_Channel ata_{node_};
    Linux_Nvme_Admin nvme_{node_};
    Linux_Disk_Administration administration_{node_};
    std::optional<bool> takes_ata_, takes_nvme_;
};

} // namespace dprobe
