// The NVMe admin commands the program sends (NVMe 2.0 layouts): what to
// identify and which log page to read. How they reach the controller is the device's business.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace dprobe {

constexpr std::size_t NVME_IDENTIFY_SIZE = 4096;
using Nvme_Identify_Data = std::array<std::uint8_t, NVME_IDENTIFY_SIZE>;

enum class Nvme_Identify_Target {
    Controller,  // CNS 01h
    Namespace,   // CNS 00h, the namespace the opened node stands for (the first on a controller node)
};

// Log page identifiers.
constexpr std::uint8_t NVME_LOG_ERROR_INFORMATION = 0x01;
constexpr std::uint8_t NVME_LOG_SMART_HEALTH = 0x02;
constexpr std::uint8_t NVME_LOG_DEVICE_SELF_TEST = 0x06;
// The device self-test log: a 4-byte header and 20 results of 28 bytes.
constexpr std::uint32_t NVME_SELF_TEST_LOG_SIZE = 564;
// The namespace identifier that means "the whole controller".
constexpr std::uint32_t NVME_NSID_ALL = 0xFFFFFFFF;

// Self-test codes of the Device Self-test command.
enum class Nvme_Self_Test_Code : std::uint8_t { Short = 0x1, Extended = 0x2, Abort = 0xF };

struct Nvme_Log_Request {
    std::uint8_t log_id = 0;
    std::uint32_t nsid = NVME_NSID_ALL;
    std::uint32_t length = 0;   // bytes, a multiple of 4
    std::uint64_t offset = 0;   // bytes into the log page, a multiple of 4

    friend bool operator==(const Nvme_Log_Request&, const Nvme_Log_Request&) = default;
};

} // namespace dprobe
