// The NVMe admin commands the program sends, built over the admin channel: each helper
// fills in the command's dwords and reads what the completion means.
#pragma once

#include "device/nvme_admin_channel.h"
#include "device/nvme_commands.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace dprobe {

// Admin opcodes.
constexpr std::uint8_t NVME_ADMIN_GET_LOG_PAGE = 0x02;
constexpr std::uint8_t NVME_ADMIN_IDENTIFY = 0x06;
constexpr std::uint8_t NVME_ADMIN_DEVICE_SELF_TEST = 0x14;

// Status fields (status code type << 8 | status code) the program tells apart.
constexpr std::uint16_t NVME_STATUS_INVALID_OPCODE = 0x001;
constexpr std::uint16_t NVME_STATUS_INVALID_FIELD = 0x002;
constexpr std::uint16_t NVME_STATUS_INVALID_NAMESPACE = 0x00B;
constexpr std::uint16_t NVME_STATUS_INVALID_LOG_PAGE = 0x109;
constexpr std::uint16_t NVME_STATUS_SELF_TEST_IN_PROGRESS = 0x11D;
constexpr std::uint16_t NVME_STATUS_TYPE_MEDIA = 0x2;

// The kind of failure an NVMe status field (status code type and code) stands for.
Failure_Kind Failure_Kind_Of_Nvme_Status(std::uint16_t status);

// Sends COMMAND and gives its completion when the controller completed it successfully;
// a completion with an error status is a failure of the kind the status stands for, WHAT
// naming the command.
Device_Result<Nvme_Completion> Nvme_Admin_Succeeded(Nvme_Admin_Channel& channel, const Nvme_Admin_Command& command,
                                                    std::span<const std::uint8_t> data_out, const std::string& what);

// Identify: the controller, or the namespace the opened node stands for.
Device_Result<Nvme_Identify_Data> Nvme_Identify(Nvme_Admin_Channel& channel, Nvme_Identify_Target target);
// Get Log Page: the data exactly as the controller sent it.
Device_Result<std::vector<std::uint8_t>> Nvme_Get_Log_Page(Nvme_Admin_Channel& channel, const Nvme_Log_Request& request);
// Device Self-test with a self-test code, on every namespace of the controller.
Device_Status Nvme_Device_Self_Test(Nvme_Admin_Channel& channel, Nvme_Self_Test_Code code);

} // namespace dprobe
