/*
 * Tests the IDENTIFY readers on blocks built in drive order and then passed through
 * Exchange_Word_Bytes, the stored form every reader here takes. They cover the byte swap, the
 * model, serial and firmware text, the sector count, feature bits, UDMA and interface text, the
 * ATA level and the word 255 checksum.
 */
#include "ata_block_builder.h"
#include "ata/identify_data.h"
#include "drives/query_disk.h"

#include <gtest/gtest.h>

#include <map>

namespace dprobe {
namespace {

using test::Identify_Builder;

// The builder writes little-endian words, and swapping each word's bytes gives the form the
// readers expect.
Ata_Block Stored(const Identify_Builder& builder) { return Exchange_Word_Bytes(builder.block); }

TEST(IdentifyData, StoredBlockExchangesTheBytesOfEveryWord) {
    Identify_Builder drive;
    drive.Word(0, 0x0040).Word(217, 0x1C20);
    const Ata_Block stored = Stored(drive);
    // Word 0, written as 40 00, is stored as 00 40.
    EXPECT_EQ(stored[0], 0x00);
    EXPECT_EQ(stored[1], 0x40);
    EXPECT_EQ(Identify_Word(stored, 217), 0x1C20);
    EXPECT_EQ(Identify_Rotation_Rate(stored), 0x20);
    // Swapping twice gives back the drive-order block.
    EXPECT_EQ(Exchange_Word_Bytes(stored), drive.block);
}

TEST(IdentifyData, TextFieldsReadInNaturalOrderAndKeepTheWholeModel) {
    Identify_Builder drive;
    drive.Model("WDC WD40EFRX-68N32N0 WITH A LONG NAME X")  // 39 characters: beyond 28
        .Serial("     WD-WCC7K1234567")
        .Firmware("82.00A82");
    const Ata_Block stored = Stored(drive);
    EXPECT_EQ(Identify_Model(stored), "WDC WD40EFRX-68N32N0 WITH A LONG NAME X");
    // The serial's leading blanks are trimmed, and so is the model's blank padding.
    EXPECT_EQ(Identify_Serial(stored), "WD-WCC7K1234567");
    EXPECT_EQ(Identify_Firmware(stored), "82.00A82");

    Identify_Builder short_model;
    short_model.Model("ST320410A").Serial("");  // all-blank serial stays empty
    EXPECT_EQ(Identify_Model(Stored(short_model)), "ST320410A");
    EXPECT_EQ(Identify_Serial(Stored(short_model)), "");
}

TEST(IdentifyData, TextStopsAtTheFirstZeroByte) {
    Identify_Builder drive;
    // The 7-byte string carries a zero byte at index 3, so reading stops after ABC.
    drive.Model(std::string("ABC\0DEF", 7));
    EXPECT_EQ(Identify_Model(Stored(drive)), "ABC");
}

TEST(IdentifyData, TotalSectorsFrom48BitWordsOnlyWhenSupported) {
    Identify_Builder lba48;
    // Word 83 bit 10 selects words 100 to 103, read low word first, so 0x6DB0, 0x3A38 and 0x0001
    // make 0x13A386DB0.
    lba48.Word(83, 1 << 10).Word(60, 0xFFFF).Word(61, 0x0FFF)
        .Word(100, 0x6DB0).Word(101, 0x3A38).Word(102, 0x0001).Word(103, 0);
    EXPECT_EQ(Identify_Total_Sectors(Stored(lba48)), 0x13A386DB0ULL);

    Identify_Builder lba28 = lba48;
    // Without bit 10 the count comes from words 60 and 61, so 0xFFFF and 0x0FFF make 0x0FFFFFFF.
    lba28.Word(83, 0);
    EXPECT_EQ(Identify_Total_Sectors(Stored(lba28)), 0x0FFFFFFFULL);
}

TEST(IdentifyData, FeatureFlagsFollowTheirWordsAndBits) {
    // Where each feature sits, as the ATA command set places it (read independently of the table).
    const std::map<std::string, std::pair<int, int>> places = {
        {"smart", {82, 0}}, {"lba48", {83, 10}}, {"read_look_ahead", {82, 6}}, {"write_cache", {82, 5}},
        {"dco", {83, 11}}, {"security", {82, 1}}, {"aam", {83, 9}}, {"power_management", {82, 3}},
        {"cfa", {83, 2}}, {"apm", {83, 3}}, {"hpa", {82, 10}}, {"puis", {83, 5}},
        {"nop", {82, 14}}, {"ncq", {76, 8}}, {"trim", {69, 14}},
    };
    // Equal sizes, together with at() throwing on a missing key, mean every feature in the table
    // has a place here.
    ASSERT_EQ(IDENTIFY_FEATURES.size(), places.size());
    for (const Identify_Feature& feature : IDENTIFY_FEATURES) {
        const auto [word, bit] = places.at(feature.key);
        Identify_Builder drive;
        drive.Word(word, static_cast<std::uint16_t>(1 << bit));
        int set = 0;
        // Only one bit is set, so exactly one feature may report supported, which also catches two
        // features sharing a place.
        for (const Identify_Feature& other : IDENTIFY_FEATURES)
            set += Feature_Supported(Stored(drive), other);
        EXPECT_TRUE(Feature_Supported(Stored(drive), feature)) << feature.key;
        EXPECT_EQ(set, 1) << feature.key;
        // An all-zero block supports nothing.
        EXPECT_FALSE(Feature_Supported(Ata_Block{}, feature)) << feature.key;
    }
}

TEST(IdentifyData, UltraDmaAndInterfaceTakeTheHighestBit) {
    Identify_Builder drive;
    // 0x7F in word 88 marks modes 0 to 6, so the highest is 6; in word 76, bits 1 to 3 give SATA 3
    // and bit 8 gives the NCQ flag.
    drive.Word(88, 0x207F).Word(76, 0x010E);
    EXPECT_EQ(Udma_Mode_Text(Stored(drive)), "UDMA Mode 6");
    EXPECT_EQ(Interface_Text(Stored(drive)), "SATA 3 (6.0Gb/s)");
    EXPECT_STREQ(IDENTIFY_FEATURES[13].key, "ncq");  // the information tab's 14th box
    EXPECT_TRUE(Feature_Supported(Stored(drive), IDENTIFY_FEATURES[13]));

    // Bits 0 to 2 give mode 2, and bit 1 of word 76 alone gives SATA 1.
    drive.Word(88, 0x0007).Word(76, 0x0002);
    EXPECT_EQ(Udma_Mode_Text(Stored(drive)), "UDMA Mode 2");
    EXPECT_EQ(Interface_Text(Stored(drive)), "SATA 1 (1.5Gb/s)");

    EXPECT_EQ(Udma_Mode_Text(Ata_Block{}), std::nullopt);
    EXPECT_EQ(Interface_Text(Ata_Block{}), std::nullopt);
}

TEST(IdentifyData, AtaLevelComparesCumulativePatterns) {
    // The level is the top of the unbroken run of set bits from bit 4, so 0x0EF0 breaks at bit 8
    // and reads 7, while 0x0FE0 lacks bit 4 and has no level.
    const struct { std::uint16_t word80; std::optional<std::string> text; } cases[] = {
        {0x01F0, "ATA/ATPI 8"}, {0x03F0, "ATA/ATPI 9"}, {0x07F0, "ATA/ATPI 10"},
        {0x0FF0, "ATA/ATPI 11"}, {0x1FF0, "ATA/ATPI 12"}, {0x3FF0, "ATA/ATPI 13"},
        {0x7FF0, "ATA/ATPI 14"}, {0x00FE, "ATA/ATPI 7"}, {0x0EF0, "ATA/ATPI 7"},
        {0x0070, "ATA/ATPI 6"}, {0x007E, "ATA/ATPI 6"}, {0x0030, "ATA/ATPI 5"},
        {0x0010, "ATA/ATPI 4"}, {0x0FE0, std::nullopt}, {0x0000, std::nullopt},
    };
    for (const auto& c : cases) {
        Identify_Builder drive;
        drive.Word(80, c.word80);
        EXPECT_EQ(Ata_Level_Text(Stored(drive)), c.text) << std::hex << c.word80;
    }
}

TEST(IdentifyData, ChecksumOfWord255) {
    Identify_Builder drive;
    drive.Model("ST320410A");
    EXPECT_EQ(Check_Identify_Checksum(Exchange_Word_Bytes(drive.block)), Identify_Checksum::Not_Given);

    // Byte 510 will hold the 0xA5 signature, so the sum starts with it and adds bytes 0 to 509.
    unsigned sum = 0xA5;
    for (int i = 0; i < 510; ++i)
        sum += drive.block[i];
    // The high byte is whatever brings the sum of all 512 bytes to 0 mod 256.
    drive.Word(255, static_cast<std::uint16_t>((((0x100 - (sum & 0xFF)) & 0xFF) << 8) | 0xA5));
    EXPECT_EQ(Check_Identify_Checksum(Exchange_Word_Bytes(drive.block)), Identify_Checksum::Correct);
    // Flipping one bit breaks that sum.
    drive.block[100] ^= 0x01;
    EXPECT_EQ(Check_Identify_Checksum(Exchange_Word_Bytes(drive.block)), Identify_Checksum::Wrong);
}

} // namespace
} // namespace dprobe
