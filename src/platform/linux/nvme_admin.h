// NVMe admin commands through the Linux NVMe admin ioctl, on a namespace block node
// (/dev/nvme0n1) or a controller character node (/dev/nvme0).
#pragma once

#include "device/device_result.h"
#include "device/nvme_commands.h"

#include <cstdint>
#include <string>
#include <vector>

namespace dprobe {

// The kind of failure an NVMe status field (status code type and code, without the phase
// bit) stands for.
Failure_Kind Failure_Kind_Of_Nvme_Status(std::uint16_t status);

Device_Result<Nvme_Identify_Data> Nvme_Identify_On(int fd, const std::string& path, Nvme_Identify_Target target);
Device_Result<std::vector<std::uint8_t>> Nvme_Get_Log_Page_On(int fd, const std::string& path,
                                                              const Nvme_Log_Request& request);
Device_Status Nvme_Device_Self_Test_On(int fd, const std::string& path, Nvme_Self_Test_Code code);

} // namespace dprobe
