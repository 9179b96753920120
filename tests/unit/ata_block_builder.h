// Builds IDENTIFY and SMART blocks in the byte order drives send them.
#pragma once

#include "device/ata_commands.h"

#include <cstdint>
#include <string>

namespace dprobe::test {

struct Identify_Builder {
    Ata_Block block{};  // drive order: little-endian words

    Identify_Builder& Word(int word, std::uint16_t value) {
        block[2 * word] = value & 0xFF;
        block[2 * word + 1] = value >> 8;
        return *this;
    }
    // ATA strings put the first character of each pair in the high byte of the word.
    Identify_Builder& Text(int first_word, int words, const std::string& text) {
        std::string padded = text;
        padded.resize(2 * words, ' ');
        for (int i = 0; i < words; ++i)
            Word(first_word + i, static_cast<std::uint16_t>(std::uint8_t(padded[2 * i]) << 8 | std::uint8_t(padded[2 * i + 1])));
        return *this;
    }
    Identify_Builder& Model(const std::string& text) { return Text(27, 20, text); }
    Identify_Builder& Serial(const std::string& text) { return Text(10, 10, text); }
    Identify_Builder& Firmware(const std::string& text) { return Text(23, 4, text); }
};

struct Smart_Slot {
    std::uint8_t id;
    std::uint8_t current;
    std::uint8_t worst;
    std::uint64_t raw48;
};

inline void Put_Slot(Ata_Block& block, int k, const Smart_Slot& slot) {
    std::uint8_t* p = block.data() + 2 + 12 * k;
    p[0] = slot.id;
    p[3] = slot.current;
    p[4] = slot.worst;
    for (int i = 0; i < 6; ++i)
        p[5 + i] = (slot.raw48 >> (8 * i)) & 0xFF;
}

inline void Put_Threshold(Ata_Block& block, int k, std::uint8_t id, std::uint8_t threshold) {
    block[2 + 12 * k] = id;
    block[2 + 12 * k + 1] = threshold;
}

} // namespace dprobe::test
