// The NVMe admin channel through the Linux NVMe admin ioctl, on a namespace block node
// (/dev/nvme0n1) or a controller character node (/dev/nvme0).
#pragma once

#include "device/nvme_admin_channel.h"
#include "linux_node.h"

#include <string>

namespace dprobe {

class Linux_Nvme_Admin final : public Nvme_Admin_Channel {
public:
    explicit Linux_Nvme_Admin(const Linux_Node& node) : node_(node) {}

    Device_Result<Nvme_Completion> Nvme_Admin(const Nvme_Admin_Command& command,
                                              std::span<const std::uint8_t> data_out) override;
    std::uint32_t Node_Namespace() override;

private:
    const Linux_Node& node_;
};

} // namespace dprobe
