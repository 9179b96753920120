// The error logs: ATA's SMART summary error log (log 01h) and NVMe's Error Information
// log page (01h), newest entries first.
#pragma once

#include "device/ata_commands.h"

#include <cstdint>
#include <span>
#include <vector>

namespace dprobe {

// One ATA error as the drive recorded its registers when the command failed.
struct Ata_Error_Entry {
    unsigned number = 0;            // the error's number in the drive's count (the newest is the count)
    std::uint8_t error = 0;         // error register
    std::uint8_t status = 0;        // status register
    std::uint8_t sector_count = 0;
    std::uint32_t lba = 0;          // 28-bit LBA (device bits 3:0 on top)
    std::uint8_t device = 0;
    std::uint8_t command = 0;       // the command that failed (the last command block)
    std::uint64_t lifetime_hours = 0;
};

struct Ata_Error_Log {
    unsigned count = 0;             // errors the drive has counted over its life
    std::vector<Ata_Error_Entry> entries;  // at most the five newest
};

// Byte 1 names the newest of the five data structures (1-5; 0 or more: none logged).
Ata_Error_Log Parse_Ata_Error_Log(const Ata_Block& log);

struct Nvme_Error_Entry {
    std::uint64_t error_count = 0;  // unique, growing: 0 marks an unused entry
    std::uint16_t submission_queue = 0;
    std::uint16_t command_id = 0;
    std::uint16_t status = 0;       // status field without the phase bit
    std::uint16_t parameter_location = 0;
    std::uint64_t lba = 0;
    std::uint32_t nsid = 0;
};

constexpr std::size_t NVME_ERROR_ENTRY_SIZE = 64;

// Whole 64-byte entries of the page, unused ones left out, newest (highest count) first.
std::vector<Nvme_Error_Entry> Parse_Nvme_Error_Log(std::span<const std::uint8_t> page);

} // namespace dprobe
