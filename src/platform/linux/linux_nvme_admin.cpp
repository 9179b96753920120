#include "linux_nvme_admin.h"

#include "errno_failure.h"

#include <sys/ioctl.h>

#include <cerrno>
#include <cstdint>

namespace dprobe {

namespace {

// The kernel's admin pass-through argument, laid out as its user-space ABI fixes it: 72
// bytes, naturally aligned, the completion's dword 0 returned in `result`.
struct Admin_Passthrough {
    std::uint8_t opcode;
    std::uint8_t flags;
    std::uint16_t reserved;
    std::uint32_t nsid;
    std::uint32_t cdw2;
    std::uint32_t cdw3;
    std::uint64_t metadata;
    std::uint64_t addr;
    std::uint32_t metadata_len;
    std::uint32_t data_len;
    std::uint32_t cdw10, cdw11, cdw12, cdw13, cdw14, cdw15;
    std::uint32_t timeout_ms;
    std::uint32_t result;
};
static_assert(sizeof(Admin_Passthrough) == 72, "the kernel's admin pass-through argument is 72 bytes");

// The NVMe ioctl numbers: type 'N', 0x40 the namespace of a node, 0x41 an admin command.
const unsigned long IOCTL_NAMESPACE_ID = _IO('N', 0x40);
const unsigned long IOCTL_ADMIN_COMMAND = _IOWR('N', 0x41, Admin_Passthrough);

// The status field of the completion as the ioctl returns it: type and code, without the
// retry and more-information bits.
constexpr int STATUS_TYPE_AND_CODE = 0x7FF;

} // namespace

Device_Result<Nvme_Completion> Linux_Nvme_Admin::Nvme_Admin(const Nvme_Admin_Command& command,
                                                           std::span<const std::uint8_t> data_out) {
    if (!data_out.empty() && command.data_in_length != 0)
        return Errno_Failure(EINVAL, "an NVMe admin command moves data one way");
    Nvme_Completion completion;
    completion.data.resize(command.data_in_length);  // zeroed: nothing stale passes for an answer
    Admin_Passthrough passthrough{};
    passthrough.opcode = command.opcode;
    passthrough.nsid = command.nsid;
    passthrough.cdw10 = command.cdw10;
    passthrough.cdw11 = command.cdw11;
    passthrough.cdw12 = command.cdw12;
    passthrough.cdw13 = command.cdw13;
    passthrough.cdw14 = command.cdw14;
    passthrough.cdw15 = command.cdw15;
    passthrough.timeout_ms = command.timeout_ms;
    if (!data_out.empty()) {
        passthrough.addr = reinterpret_cast<std::uintptr_t>(data_out.data());
        passthrough.data_len = static_cast<std::uint32_t>(data_out.size());
    } else if (command.data_in_length != 0) {
        passthrough.addr = reinterpret_cast<std::uintptr_t>(completion.data.data());
        passthrough.data_len = command.data_in_length;
    }
    int result;
    do {
        result = ::ioctl(node_.Fd(), IOCTL_ADMIN_COMMAND, &passthrough);
    } while (result < 0 && errno == EINTR);
    if (result < 0)
        return Errno_Failure(errno, "NVMe admin command " + std::to_string(command.opcode) + " (admin ioctl) on " + node_.path);
    completion.status = static_cast<std::uint16_t>(result & STATUS_TYPE_AND_CODE);
    completion.result = passthrough.result;
    return completion;
}

std::uint32_t Linux_Nvme_Admin::Node_Namespace() {
    const int nsid = ::ioctl(node_.Fd(), IOCTL_NAMESPACE_ID);
    return nsid > 0 ? static_cast<std::uint32_t>(nsid) : 1;
}

} // namespace dprobe
