/*
 * Reads fields out of an IDENTIFY DEVICE block held in stored form, where each word's two bytes
 * are exchanged so text reads in order. Identify_Word rebuilds a word's numeric value from that
 * form, and the bit, capacity, mode, interface and level readers all build on it.
 * Exchange_Word_Bytes converts a block between drive and stored order in either direction.
 */
#include "ata/identify_data.h"

#include "text/display_text.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <utility>

namespace dprobe {

Ata_Block Exchange_Word_Bytes(const Ata_Block& block) {
    Ata_Block exchanged{};
    // Applying the exchange twice gives back the original block.
    for (std::size_t i = 0; i + 1 < block.size(); i += 2) {
        exchanged[i] = block[i + 1];
        exchanged[i + 1] = block[i];
    }
    return exchanged;
}

Identify_Checksum Check_Identify_Checksum(const Ata_Block& stored) {
    if (stored[511] != 0xA5)  // the low byte of word 255, exchanged into the odd place
        return Identify_Checksum::Not_Given;
    // Exchanging bytes leaves the byte sum unchanged, so the stored block can be summed directly;
    // only the low eight bits of the sum must be zero.
    const unsigned sum = std::accumulate(stored.begin(), stored.end(), 0u);
    return (sum & 0xFF) == 0 ? Identify_Checksum::Correct : Identify_Checksum::Wrong;
}

const char* Identify_Checksum_Name(Identify_Checksum checksum) {
    switch (checksum) {
    case Identify_Checksum::Not_Given: return "not given";
    case Identify_Checksum::Correct: return "correct";
    case Identify_Checksum::Wrong: return "wrong";
    }
    // Reached only for a value outside the enumerators.
    return "not given";
}

std::uint16_t Identify_Word(const Ata_Block& stored, int word) {
    // In stored form a word's high byte comes first. Example: stored bytes 12h, 34h at word k read
    // as 1234h.
    return static_cast<std::uint16_t>(stored[2 * word] << 8 | stored[2 * word + 1]);
}

bool Identify_Bit(const Ata_Block& stored, int word, int bit) {
    return (Identify_Word(stored, word) >> bit) & 1;
}

std::optional<bool> Security_Frozen(const Ata_Block& stored) {
    // An all-zero word 0 is taken as no IDENTIFY, giving nothing just as a drive without the
    // security feature set does.
    if (Identify_Word(stored, 0) == 0 || !Identify_Bit(stored, 128, 0))
        return std::nullopt;
    return Identify_Bit(stored, 128, 3);
}

std::string Identify_Text(const Ata_Block& stored, int offset, int length) {
    std::string text;
    for (int i = offset; i < offset + length && stored[i] != 0; ++i) {
        const std::uint8_t byte = stored[i];
        // Example: byte E9h becomes the two bytes C3h A9h.
        if (byte < 0x80) {
            text += static_cast<char>(byte);
        } else {  // not ASCII: read as Latin-1 so the text stays valid UTF-8
            text += static_cast<char>(0xC0 | byte >> 6);
            text += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return Trim_Text(text);
}

std::string Identify_Model(const Ata_Block& stored) { return Identify_Text(stored, 54, 40); }
std::string Identify_Serial(const Ata_Block& stored) { return Identify_Text(stored, 20, 20); }
std::string Identify_Firmware(const Ata_Block& stored) { return Identify_Text(stored, 46, 8); }

std::int32_t Identify_Rotation_Rate(const Ata_Block& stored) {
    return Identify_Word(stored, 217) & 0xFF;
}

std::uint16_t Identify_Nominal_Rotation(const Ata_Block& stored) { return Identify_Word(stored, 217); }

std::uint64_t Identify_Total_Sectors(const Ata_Block& stored) {
    if (Identify_Bit(stored, 83, 10)) {
        std::uint64_t sectors = 0;
        // Words 100-103 hold the count least significant word first, so reading from 103 down
        // shifts each higher word above the next.
        for (int word = 103; word >= 100; --word)
            sectors = sectors << 16 | Identify_Word(stored, word);
        return sectors;
    }
    // Without 48-bit support, word 61 is the high half and word 60 the low half.
    return std::uint64_t(Identify_Word(stored, 61)) << 16 | Identify_Word(stored, 60);
}

bool Feature_Supported(const Ata_Block& stored, const Identify_Feature& feature) {
    return Identify_Bit(stored, feature.word, feature.bit);
}

std::optional<std::string> Udma_Mode_Text(const Ata_Block& stored) {
    std::optional<std::string> text;
    // Each set bit overwrites the text, so the highest supported mode wins; no bit set gives
    // nothing.
    for (int mode = 0; mode <= 6; ++mode)
        if (Identify_Bit(stored, 88, mode))
            text = "UDMA Mode " + std::to_string(mode);
    return text;
}

std::optional<std::string> Interface_Text(const Ata_Block& stored) {
    std::optional<std::string> text;
    // Later lines overwrite earlier ones, so the highest set generation is reported.
    if (Identify_Bit(stored, 76, 1)) text = "SATA 1 (1.5Gb/s)";
    if (Identify_Bit(stored, 76, 2)) text = "SATA 2 (3.0Gb/s)";
    if (Identify_Bit(stored, 76, 3)) text = "SATA 3 (6.0Gb/s)";
    return text;
}

std::optional<std::string> Ata_Level_Text(const Ata_Block& stored) {
    const std::uint16_t word80 = Identify_Word(stored, 80);
    // low_nibble holds bits 4-7 of word 80 and high its bits 8-15.
    const unsigned low_nibble = word80 & 0xF0;
    const unsigned high = word80 >> 8;
    // Drives set every bit up to their level, so the high byte is compared with the
    // cumulative patterns; anything else with the lower levels all set reads as level 7.
    static constexpr std::array<std::pair<unsigned, int>, 7> by_high{
        {{1, 8}, {3, 9}, {7, 10}, {15, 11}, {31, 12}, {63, 13}, {127, 14}}};
    // Example: 01F0h has bits 4-7 set and high byte 1, giving "ATA/ATPI 8"; 00F0h matches no
    // pattern and gives level 7.
    if (low_nibble == 0xF0) {
        for (auto [pattern, level] : by_high)
            if (high == pattern)
                return "ATA/ATPI " + std::to_string(level);
        return "ATA/ATPI 7";
    }
    // Each lower level needs its own bit and every bit below it; any other combination gives
    // nothing.
    if (low_nibble == 0x70) return "ATA/ATPI 6";
    if (low_nibble == 0x30) return "ATA/ATPI 5";
    if (low_nibble == 0x10) return "ATA/ATPI 4";
    return std::nullopt;
}

bool Identify_Block_Answered(const Ata_Block& drive_order) {
    // An all-zero block means no answer.
    return std::any_of(drive_order.begin(), drive_order.end(), [](std::uint8_t b) { return b != 0; });
}

} // namespace dprobe
