// Reading the IDENTIFY DEVICE block. Functions take the stored form (the two bytes of
// every word exchanged, so text fields read in natural order) unless they say otherwise.
#pragma once

#include "device/ata_commands.h"

#include <cstdint>
#include <optional>
#include <string>

namespace dprobe {

// Exchanges the two bytes of every 16-bit word: drive order <-> stored order.
Ata_Block Exchange_Word_Bytes(const Ata_Block& block);

// Word 255: the signature A5h in its low byte says its high byte makes the byte sum of the
// block zero. Without the signature the block carries no checksum.
enum class Identify_Checksum { Not_Given, Correct, Wrong };
Identify_Checksum Check_Identify_Checksum(const Ata_Block& stored);
const char* Identify_Checksum_Name(Identify_Checksum checksum);  // "not given", "correct", "wrong"

// Numeric value of word k of the stored block.
std::uint16_t Identify_Word(const Ata_Block& stored, int word);
bool Identify_Bit(const Ata_Block& stored, int word, int bit);

// Text of `length` stored bytes from `offset`, up to the first zero byte, trimmed.
std::string Identify_Text(const Ata_Block& stored, int offset, int length);

std::string Identify_Model(const Ata_Block& stored);     // words 27-46, all 40 characters
std::string Identify_Serial(const Ata_Block& stored);    // words 10-19
std::string Identify_Firmware(const Ata_Block& stored);  // words 23-26

// Low byte of word 217 (nominal media rotation rate): 1 = non-rotating.
std::int32_t Identify_Rotation_Rate(const Ata_Block& stored);

// Word 217 whole: 0 not reported, 1 non-rotating, otherwise revolutions per minute.
std::uint16_t Identify_Nominal_Rotation(const Ata_Block& stored);

// User-addressable sectors: words 100-103 when 48-bit addressing is supported, else 60-61.
std::uint64_t Identify_Total_Sectors(const Ata_Block& stored);

// The fifteen feature flags the information tab shows.
struct Identify_Features {
    bool smart = false;             // word 82 bit 0
    bool lba48 = false;             // word 83 bit 10
    bool read_look_ahead = false;   // word 82 bit 6
    bool write_cache = false;       // word 82 bit 5
    bool dco = false;               // word 83 bit 11
    bool security = false;          // word 82 bit 1
    bool aam = false;               // word 83 bit 9
    bool power_management = false;  // word 82 bit 3
    bool cfa = false;               // word 83 bit 2
    bool apm = false;               // word 83 bit 3
    bool hpa = false;               // word 82 bit 10
    bool puis = false;              // word 83 bit 5
    bool nop = false;               // word 82 bit 14
    bool ncq = false;               // word 76 bit 8
    bool trim = false;              // word 69 bit 14
};

Identify_Features Decode_Features(const Ata_Block& stored);

// "UDMA Mode k" for the highest mode of word 88 bits 0-6.
std::optional<std::string> Udma_Mode_Text(const Ata_Block& stored);
// "SATA n (x.xGb/s)" for the highest generation of word 76 bits 1-3.
std::optional<std::string> Interface_Text(const Ata_Block& stored);
// "ATA/ATPI n" from the major version word 80.
std::optional<std::string> Ata_Level_Text(const Ata_Block& stored);

// True when a drive answered IDENTIFY with something (drive order): not all zero. A wrong
// checksum is kept and shown marked (Check_Identify_Checksum), not taken for no answer.
bool Identify_Block_Answered(const Ata_Block& drive_order);

} // namespace dprobe
