// What the NVMe Identify structures say about a drive: its identity and what it supports
// (Identify Controller), its capacity and block formats (Identify Namespace).
#pragma once

#include "device/nvme_commands.h"

#include <cstdint>
#include <string>
#include <vector>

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
    unsigned version_major = 0, version_minor = 0;  // VER; 0.0 before NVMe 1.2 reported it
    std::uint32_t namespace_count = 0;     // NN: the most namespaces the controller takes
    bool volatile_write_cache = false;     // VWC bit 0
};

struct Nvme_Namespace_Capacity {
    std::uint64_t blocks = 0;        // NSZE
    std::uint32_t block_size = 0;    // bytes per logical block of the format in use
    std::uint64_t Bytes() const { return blocks * block_size; }
};

// One LBA format a namespace can be formatted with.
struct Nvme_Lba_Format {
    std::uint32_t data_bytes = 0;      // 2^LBADS; 0 for a size outside 512 B .. 64 KiB
    std::uint16_t metadata_bytes = 0;  // MS
    unsigned relative_performance = 0; // RP: 0 best .. 3 degraded
};

struct Nvme_Namespace_Formats {
    std::vector<Nvme_Lba_Format> formats;  // NLBAF + 1 of them
    unsigned in_use = 0;                   // FLBAS: the index of the one in use
};

Nvme_Controller_Identity Parse_Nvme_Identify_Controller(const Nvme_Identify_Data& data);
Nvme_Namespace_Formats Parse_Nvme_Lba_Formats(const Nvme_Identify_Data& data);
// A block size outside 512 B .. 64 KiB (an unformatted or garbled structure) gives 0.
Nvme_Namespace_Capacity Parse_Nvme_Identify_Namespace(const Nvme_Identify_Data& data);

} // namespace dprobe
