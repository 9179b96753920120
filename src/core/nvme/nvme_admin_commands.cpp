/*
 * Builds and checks the NVMe admin commands: Identify, Get Log Page and Device Self-test. Each
 * builder fills the opcode, NSID and command dwords and passes the command to
 * Nvme_Admin_Succeeded. That function turns a transport error, a non-zero status or a short data
 * transfer into a Device_Error. Failure_Kind_Of_Nvme_Status maps status values to the failure
 * kinds the caller acts on.
 */
#include "nvme/nvme_admin_commands.h"

namespace dprobe {

namespace {

constexpr std::uint32_t CNS_NAMESPACE = 0x00;
constexpr std::uint32_t CNS_CONTROLLER = 0x01;
// Larger log reads are not needed and some controllers cap a transfer far below this.
constexpr std::uint32_t MAX_LOG_LENGTH = 64 * 1024;

} // namespace

// A few known codes get specific kinds. Any other status is classed by its status code type in
// bits 8–10. For example, 0x281 has type 2 and maps to Medium_Error, while 0x006 maps to Refused.
Failure_Kind Failure_Kind_Of_Nvme_Status(std::uint16_t status) {
    switch (status) {
    case NVME_STATUS_INVALID_OPCODE:
    case NVME_STATUS_INVALID_LOG_PAGE:
        return Failure_Kind::Not_Supported;
    case NVME_STATUS_INVALID_FIELD:
    case NVME_STATUS_INVALID_NAMESPACE:
        return Failure_Kind::Bad_Request;
    case NVME_STATUS_SELF_TEST_IN_PROGRESS:
        return Failure_Kind::Busy;
    }
    return (status >> 8 & 0x7) == NVME_STATUS_TYPE_MEDIA ? Failure_Kind::Medium_Error : Failure_Kind::Refused;
}

Device_Result<Nvme_Completion> Nvme_Admin_Succeeded(Nvme_Admin_Channel& channel, const Nvme_Admin_Command& command,
                                                    std::span<const std::uint8_t> data_out, const std::string& what) {
    // A failure of the channel itself passes through unchanged, with no NVMe status attached.
    auto completion = channel.Nvme_Admin(command, data_out);
    if (!completion)
        return completion.error();
    const std::uint16_t status = completion.value().status;
    if (status != 0) {
        // The raw status is kept on the error so that callers can still tell codes apart beyond
        // the mapped kind.
        Device_Error error = Failure(Failure_Kind_Of_Nvme_Status(status), what + " refused by the controller");
        error.nvme_status = status;
        return error;
    }
    // A completion that returns fewer or more bytes than requested counts as a failure. Callers
    // can therefore rely on the exact size.
    if (completion.value().data.size() != command.data_in_length)
        return Failure(Failure_Kind::Other, what + ": the controller sent " + std::to_string(completion.value().data.size()) +
                                               " of " + std::to_string(command.data_in_length) + " bytes");
    return completion;
}

Device_Result<Nvme_Identify_Data> Nvme_Identify(Nvme_Admin_Channel& channel, Nvme_Identify_Target target) {
    const bool controller = target == Nvme_Identify_Target::Controller;
    Nvme_Admin_Command command;
    command.opcode = NVME_ADMIN_IDENTIFY;
    // Identify Controller uses NSID 0. Identify Namespace uses the namespace of the opened node.
    command.nsid = controller ? 0 : channel.Node_Namespace();
    command.cdw10 = controller ? CNS_CONTROLLER : CNS_NAMESPACE;
    command.data_in_length = NVME_IDENTIFY_SIZE;
    auto completion = Nvme_Admin_Succeeded(channel, command, {}, controller ? "Identify Controller" : "Identify Namespace");
    if (!completion)
        return completion.error();
    Nvme_Identify_Data data{};
    // This copy stays within the array only because Nvme_Admin_Succeeded already checked that the
    // data size equals NVME_IDENTIFY_SIZE.
    std::copy(completion.value().data.begin(), completion.value().data.end(), data.begin());
    return data;
}

Device_Result<std::vector<std::uint8_t>> Nvme_Get_Log_Page(Nvme_Admin_Channel& channel, const Nvme_Log_Request& request) {
    const std::string what = "Get Log Page " + std::to_string(request.log_id);
    // Length must be non-zero, a multiple of 4 and at most 64 KiB, and offset must be a multiple
    // of 4.
    if (request.length == 0 || request.length % 4 != 0 || request.offset % 4 != 0 || request.length > MAX_LOG_LENGTH)
        return Failure(Failure_Kind::Bad_Request, what + ": length and offset are whole dwords");
    const std::uint32_t dwords = request.length / 4 - 1;  // NUMD is zero-based
    Nvme_Admin_Command command;
    command.opcode = NVME_ADMIN_GET_LOG_PAGE;
    command.nsid = request.nsid;
    // The zero-based dword count is split in two: the low 16 bits go in the top half of cdw10 and
    // the rest go in cdw11. For example, 512 bytes gives 128 dwords, so NUMD is 127. Under the 64
    // KiB cap the count is at most 16383, so cdw11 is always 0.
    command.cdw10 = request.log_id | (dwords & 0xFFFF) << 16;
    command.cdw11 = dwords >> 16;
    // The 64-bit byte offset is split into its low half in cdw12 and its high half in cdw13.
    command.cdw12 = static_cast<std::uint32_t>(request.offset);
    command.cdw13 = static_cast<std::uint32_t>(request.offset >> 32);
    command.data_in_length = request.length;
    auto completion = Nvme_Admin_Succeeded(channel, command, {}, what);
    if (!completion)
        return completion.error();
    return std::move(completion.value().data);
}

Device_Status Nvme_Device_Self_Test(Nvme_Admin_Channel& channel, Nvme_Self_Test_Code code) {
    Nvme_Admin_Command command;
    command.opcode = NVME_ADMIN_DEVICE_SELF_TEST;
    command.nsid = NVME_NSID_ALL;
    // Only cdw10 carries the self-test code. NVME_NSID_ALL applies the test to every namespace.
    command.cdw10 = static_cast<std::uint32_t>(code);
    auto completion = Nvme_Admin_Succeeded(channel, command, {}, "Device Self-test");
    if (!completion)
        return completion.error();
    return Done{};
}

} // namespace dprobe
