// What the NVMe Identify structures say about a drive: its identity and what it supports
// (Identify Controller), its capacity (Identify Namespace).
#pragma once

#include "device/nvme_commands.h"

#include <cstdint>
#include <string>

namespace dprobe {

struct Nvme_Controller_Identity {
    std::string model;
    std::string serial;
    std::string firmware;
    bool self_test_supported = false;      // OACS bit 4: Device Self-test
    unsigned extended_self_test_minutes = 0;  // EDSTT
    unsigned error_log_entries = 0;        // ELPE + 1: entries the error information log keeps
    std::uint16_t warning_temperature_kelvin = 0;   // WCTEMP, 0 when not reported
    std::uint16_t critical_temperature_kelvin = 0;  // CCTEMP
};

struct Nvme_Namespace_Capacity {
    std::uint64_t blocks = 0;        // NSZE
    std::uint32_t block_size = 0;    // bytes per logical block of the format in use
    std::uint64_t Bytes() const { return blocks * block_size; }
};

Nvme_Controller_Identity Parse_Nvme_Identify_Controller(const Nvme_Identify_Data& data);
// A block size outside 512 B .. 64 KiB (an unformatted or garbled structure) gives 0.
Nvme_Namespace_Capacity Parse_Nvme_Identify_Namespace(const Nvme_Identify_Data& data);

} // namespace dprobe
