// The ATA commands the program sends, as register sets in both directions. How a command
// travels to the drive (SAT pass-through, a captured file) is the device's business.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace dprobe {

constexpr std::size_t ATA_BLOCK_SIZE = 512;
using Ata_Block = std::array<std::uint8_t, ATA_BLOCK_SIZE>;

// Taskfile registers of a 28-bit command (ATA8-ACS, 7.x); in a 48-bit command these are
// the low bytes.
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

// The upper bytes of a 48-bit command's registers ("previous" contents in the taskfile).
struct Ata_Registers_High {
    std::uint8_t features = 0;
    std::uint8_t sector_count = 0;
    std::uint8_t lba_low = 0;   // LBA 31:24
    std::uint8_t lba_mid = 0;   // LBA 39:32
    std::uint8_t lba_high = 0;  // LBA 47:40

    friend bool operator==(const Ata_Registers_High&, const Ata_Registers_High&) = default;
};

enum class Ata_Protocol { Non_Data, Pio_In, Pio_Out };

// One ATA command: its registers, how data moves and whether the drive's output registers
// are wanted back (asking for them costs data on some USB bridges, so only when needed).
struct Ata_Command {
    Ata_Registers registers{};
    bool extended = false;          // a 48-bit command: `high` is sent too
    Ata_Registers_High high{};
    Ata_Protocol protocol = Ata_Protocol::Pio_In;
    std::uint16_t sectors = 0;      // 512-byte blocks moved (0 for non-data)
    bool wants_output = false;

    friend bool operator==(const Ata_Command&, const Ata_Command&) = default;
};

// The registers a drive leaves after a command (status, error, count, LBA, device).
struct Ata_Output_Registers {
    std::uint8_t status = 0;
    std::uint8_t error = 0;
    std::uint8_t sector_count = 0;
    std::uint8_t lba_low = 0;
    std::uint8_t lba_mid = 0;
    std::uint8_t lba_high = 0;
    std::uint8_t device = 0;
    bool extended = false;          // the upper bytes below were returned
    Ata_Registers_High high{};

    friend bool operator==(const Ata_Output_Registers&, const Ata_Output_Registers&) = default;
};

struct Ata_Answer {
    std::vector<std::uint8_t> data;            // PIO data-in: sectors x 512 bytes as the drive sent them
    bool output_returned = false;              // whether `output` holds what the drive answered
    Ata_Output_Registers output{};
};

// IDENTIFY DEVICE (ECh): 512 bytes of identity and capability words.
constexpr Ata_Registers IDENTIFY_DEVICE{0x00, 1, 1, 0x00, 0x00, 0xA0, 0xEC};
// SMART READ DATA (B0h, feature D0h); LBA mid/high carry the SMART signature 4Fh/C2h.
constexpr Ata_Registers SMART_READ_DATA{0xD0, 1, 1, 0x4F, 0xC2, 0xA0, 0xB0};
// SMART READ THRESHOLDS (B0h, feature D1h): obsolete in ACS-2, still answered by most drives.
constexpr Ata_Registers SMART_READ_THRESHOLDS{0xD1, 1, 1, 0x4F, 0xC2, 0xA0, 0xB0};

// A single-block PIO data-in command, as the three above are sent.
Ata_Command Pio_In_Command(const Ata_Registers& registers);

// SMART RETURN STATUS (B0h, feature DAh), non-data: the verdict comes back in LBA mid/high.
Ata_Command Smart_Return_Status_Command();
// SMART READ LOG (B0h, feature D5h): SECTORS blocks of log ADDRESS.
Ata_Command Smart_Read_Log_Command(std::uint8_t address, std::uint8_t sectors);
// SMART EXECUTE OFF-LINE IMMEDIATE (B0h, feature D4h), non-data, with a subcommand.
Ata_Command Smart_Execute_Offline_Command(std::uint8_t subcommand);

// SMART log addresses (ACS-3, "Log address definitions").
constexpr std::uint8_t SMART_LOG_SUMMARY_ERROR = 0x01;
constexpr std::uint8_t SMART_LOG_SELF_TEST = 0x06;

// What SMART RETURN STATUS's LBA mid/high say.
enum class Smart_Status { Passed, Failed, Unknown };
Smart_Status Decode_Smart_Return_Status(const Ata_Output_Registers& output);

} // namespace dprobe
