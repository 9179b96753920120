// The NVMe admin channel of an open drive: any admin command, as the controller's admin
// queue takes it. What each command means lives with the helpers that build them.
#pragma once

#include "device/device_result.h"

#include <cstdint>
#include <span>
#include <vector>

namespace dprobe {

// Long enough for a controller that is busy with housekeeping; commands that run for
// minutes (Format NVM) ask for more.
constexpr std::uint32_t NVME_ADMIN_TIMEOUT_MS = 20'000;

struct Nvme_Admin_Command {
    std::uint8_t opcode = 0;
    std::uint32_t nsid = 0;
    std::uint32_t cdw10 = 0, cdw11 = 0, cdw12 = 0, cdw13 = 0, cdw14 = 0, cdw15 = 0;
    std::uint32_t data_in_length = 0;  // bytes the controller sends back; 0 when it sends none
    std::uint32_t timeout_ms = NVME_ADMIN_TIMEOUT_MS;

    friend bool operator==(const Nvme_Admin_Command&, const Nvme_Admin_Command&) = default;
};

struct Nvme_Completion {
    // Status code type (bits 10:8) and status code (7:0) of the completion; 0 is success.
    std::uint16_t status = 0;
    std::uint32_t result = 0;        // completion dword 0
    std::vector<std::uint8_t> data;  // data-in, exactly as the controller sent it

    bool Succeeded() const { return status == 0; }
};

class Nvme_Admin_Channel {
public:
    virtual ~Nvme_Admin_Channel() = default;

    // One admin command with DATA_OUT for the controller (empty when it takes none) or
    // `data_in_length` bytes back, never both. A failure means the command never completed;
    // a completion carries the controller's status, whether it succeeded or not.
    virtual Device_Result<Nvme_Completion> Nvme_Admin(const Nvme_Admin_Command& command,
                                                      std::span<const std::uint8_t> data_out) = 0;
    // The namespace the opened node stands for: its own on a namespace node, the first on a
    // controller node.
    virtual std::uint32_t Node_Namespace() = 0;
};

} // namespace dprobe
