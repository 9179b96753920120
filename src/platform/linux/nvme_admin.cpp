/*
 * Sends NVMe admin commands through the Linux admin ioctl and turns each outcome into a
 * Device_Result. The public command functions (Identify, Get Log Page, Device Self-test) each fill
 * an nvme_admin_cmd, pointing it at a buffer they own, and pass it to Admin. Admin sets the time
 * limit, retries interrupted calls and tells a failing ioctl apart from a status the controller
 * returned. Controller statuses are mapped to failure kinds by Failure_Kind_Of_Nvme_Status, and
 * the raw status is also kept in the error.
 */
#include "nvme_admin.h"

#include "errno_failure.h"

#include <cerrno>
#include <linux/nvme_ioctl.h>
#include <sys/ioctl.h>

namespace dprobe {

namespace {

// The admin opcodes this program sends.
constexpr std::uint8_t OPCODE_GET_LOG_PAGE = 0x02;
constexpr std::uint8_t OPCODE_IDENTIFY = 0x06;
constexpr std::uint8_t OPCODE_DEVICE_SELF_TEST = 0x14;
constexpr std::uint32_t CNS_NAMESPACE = 0x00;
constexpr std::uint32_t CNS_CONTROLLER = 0x01;
constexpr unsigned ADMIN_TIMEOUT_MS = 20'000;
// Larger log reads are not needed and some controllers cap a transfer far below this.
constexpr std::uint32_t MAX_LOG_LENGTH = 64 * 1024;

// Status code types, and the generic codes told apart.
constexpr std::uint16_t TYPE_GENERIC = 0x0;
constexpr std::uint16_t TYPE_COMMAND_SPECIFIC = 0x1;
constexpr std::uint16_t TYPE_MEDIA = 0x2;
constexpr std::uint16_t GENERIC_INVALID_OPCODE = 0x01;
constexpr std::uint16_t GENERIC_INVALID_FIELD = 0x02;
constexpr std::uint16_t GENERIC_INVALID_NAMESPACE = 0x0B;
constexpr std::uint16_t COMMAND_INVALID_LOG_PAGE = 0x09;
constexpr std::uint16_t COMMAND_SELF_TEST_IN_PROGRESS = 0x1D;

// The command must stay alive and its addr buffer valid for the whole call; it is filled in place
// and any timeout_ms the caller set is overwritten.
Device_Result<Done> Admin(int fd, const std::string& path, nvme_admin_cmd& command, const std::string& what) {
    command.timeout_ms = ADMIN_TIMEOUT_MS;
    int result;
    // A signal interrupting the ioctl (EINTR) repeats the command instead of failing it.
    do {
        result = ::ioctl(fd, NVME_IOCTL_ADMIN_CMD, &command);
    } while (result < 0 && errno == EINTR);
    if (result < 0)
        return Errno_Failure(errno, what + " (NVMe admin ioctl) on " + path);
    // A positive result is the controller's completion status; the low 11 bits keep the status
    // code and its type, as Failure_Kind_Of_Nvme_Status expects.
    if (result > 0) {
        const auto status = static_cast<std::uint16_t>(result & 0x7FF);
        Device_Error error = Failure(Failure_Kind_Of_Nvme_Status(status), what + " refused by the controller of " + path);
        error.nvme_status = status;
        return error;
    }
    return Done{};
}

// The namespace a node stands for: its own on a namespace node, the first on a controller node.
std::uint32_t Namespace_Of(int fd) {
    const int nsid = ::ioctl(fd, NVME_IOCTL_ID);
    // Zero or an ioctl error, as on a controller node, falls back to namespace 1.
    return nsid > 0 ? static_cast<std::uint32_t>(nsid) : 1;
}

} // namespace

// Bits 8-10 are the status code type and bits 0-7 the code. For example 0x0109 gives type 1, code
// 0x09, an invalid log page, so Not_Supported; any status of type 2 is Medium_Error; unlisted
// combinations are Refused.
Failure_Kind Failure_Kind_Of_Nvme_Status(std::uint16_t status) {
    const std::uint16_t type = (status >> 8) & 0x7;
    const std::uint16_t code = status & 0xFF;
    if (type == TYPE_GENERIC && code == GENERIC_INVALID_OPCODE)
        return Failure_Kind::Not_Supported;
    if (type == TYPE_GENERIC && (code == GENERIC_INVALID_FIELD || code == GENERIC_INVALID_NAMESPACE))
        return Failure_Kind::Bad_Request;
    if (type == TYPE_COMMAND_SPECIFIC && code == COMMAND_INVALID_LOG_PAGE)
        return Failure_Kind::Not_Supported;
    if (type == TYPE_COMMAND_SPECIFIC && code == COMMAND_SELF_TEST_IN_PROGRESS)
        return Failure_Kind::Busy;
    if (type == TYPE_MEDIA)
        return Failure_Kind::Medium_Error;
    return Failure_Kind::Refused;
}

Device_Result<Nvme_Identify_Data> Nvme_Identify_On(int fd, const std::string& path, Nvme_Identify_Target target) {
    Nvme_Identify_Data data{};
    nvme_admin_cmd command{};
    command.opcode = OPCODE_IDENTIFY;
    const bool controller = target == Nvme_Identify_Target::Controller;
    // Identify Controller addresses no namespace, so nsid stays 0.
    command.nsid = controller ? 0 : Namespace_Of(fd);
    command.cdw10 = controller ? CNS_CONTROLLER : CNS_NAMESPACE;
    command.addr = reinterpret_cast<std::uintptr_t>(data.data());
    command.data_len = data.size();
    auto done = Admin(fd, path, command, controller ? "Identify Controller" : "Identify Namespace");
    if (!done)
        return done.error();
    return data;
}

Device_Result<std::vector<std::uint8_t>> Nvme_Get_Log_Page_On(int fd, const std::string& path,
                                                              const Nvme_Log_Request& request) {
    const std::string what = "Get Log Page " + std::to_string(request.log_id);
    // The zero check comes first so that length / 4 - 1 cannot wrap around below.
    if (request.length == 0 || request.length % 4 != 0 || request.offset % 4 != 0 || request.length > MAX_LOG_LENGTH)
        return Failure(Failure_Kind::Bad_Request, what + ": length and offset are whole dwords", EINVAL);
    std::vector<std::uint8_t> data(request.length);
    // For example a 512-byte read gives 127 dwords; the 64 KiB cap gives at most 16383, so the
    // upper half in cdw11 is always 0 here.
    const std::uint32_t dwords = request.length / 4 - 1;  // NUMD is zero-based
    nvme_admin_cmd command{};
    command.opcode = OPCODE_GET_LOG_PAGE;
    command.nsid = request.nsid;
    command.cdw10 = request.log_id | (dwords & 0xFFFF) << 16;
    command.cdw11 = dwords >> 16;
    // The 64-bit byte offset is split: low 32 bits in cdw12, high 32 bits in cdw13.
    command.cdw12 = static_cast<std::uint32_t>(request.offset);
    command.cdw13 = static_cast<std::uint32_t>(request.offset >> 32);
    command.addr = reinterpret_cast<std::uintptr_t>(data.data());
    command.data_len = request.length;
    auto done = Admin(fd, path, command, what);
    if (!done)
        return done.error();
    return data;
}

} // namespace dprobe

namespace dprobe {

Device_Status Nvme_Device_Self_Test_On(int fd, const std::string& path, Nvme_Self_Test_Code code) {
    nvme_admin_cmd command{};
    command.opcode = OPCODE_DEVICE_SELF_TEST;
    // The self-test is addressed to all namespaces; the test code goes straight into cdw10.
    command.nsid = NVME_NSID_ALL;
    command.cdw10 = static_cast<std::uint32_t>(code);
    return Admin(fd, path, command, "Device Self-test");
}

} // namespace dprobe
