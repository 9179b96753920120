// The three ATA commands the program sends, as register blocks. How a block travels to
// the drive (SAT pass-through, a Windows SMART ioctl, a captured file) is the device's business.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace dprobe {

constexpr std::size_t ATA_BLOCK_SIZE = 512;
using Ata_Block = std::array<std::uint8_t, ATA_BLOCK_SIZE>;

// Taskfile registers of a 28-bit non-data or PIO data-in command (ATA8-ACS, 7.x).
struct Ata_Registers {
    std::uint8_t features;
    std::uint8_t sector_count;
    std::uint8_t lba_low;   // sector number
    std::uint8_t lba_mid;   // cylinder low
    std::uint8_t lba_high;  // cylinder high
    std::uint8_t device;    // drive/head
    std::uint8_t command;

    friend bool operator==(const Ata_Registers&, const Ata_Registers&) = default;
};

// IDENTIFY DEVICE (ECh): 512 bytes of identity and capability words.
constexpr Ata_Registers IDENTIFY_DEVICE{0x00, 1, 1, 0x00, 0x00, 0xA0, 0xEC};
// SMART READ DATA (B0h, feature D0h); LBA mid/high carry the SMART signature 4Fh/C2h.
constexpr Ata_Registers SMART_READ_DATA{0xD0, 1, 1, 0x4F, 0xC2, 0xA0, 0xB0};
// SMART READ THRESHOLDS (B0h, feature D1h): obsolete in ACS-2, still answered by most drives.
constexpr Ata_Registers SMART_READ_THRESHOLDS{0xD1, 1, 1, 0x4F, 0xC2, 0xA0, 0xB0};

} // namespace dprobe
