// Self-test and error logs of ATA and NVMe drives, from bytes laid out as the drives send them.
#include "ata/error_logs.h"
#include "ata/self_test_log.h"

#include <gtest/gtest.h>

#include <vector>

namespace dprobe {
namespace {

// One entry for the builder below: type and status_byte are written as given, hours as two bytes
// low first, and lba as four bytes low first.
struct Ata_Self_Test {
    std::uint8_t type, status_byte;
    std::uint16_t hours;
    std::uint32_t lba;
};

// A SMART self-test log with ENTRIES in slots 1, 2, ... and NEWEST as the index byte.
Ata_Block Ata_Self_Test_Log(const std::vector<Ata_Self_Test>& entries, std::uint8_t newest) {
    // Zero-filled, so every slot past the given entries stays all zero.
    Ata_Block log{};
    log[0] = 1;
    for (std::size_t k = 0; k < entries.size(); ++k) {
        // Entry k (counting from 0) fills slot k+1 at byte 2 + 24k, so slot 1 starts at byte 2 and
        // slot 21 at byte 482, ending at byte 505, short of the index byte at 508.
        std::uint8_t* entry = log.data() + 2 + 24 * k;
        entry[0] = entries[k].type;
        entry[1] = entries[k].status_byte;
        entry[2] = entries[k].hours & 0xFF;
        entry[3] = entries[k].hours >> 8;
        // The LBA goes to entry bytes 5 to 8, low byte first, so 0x00123456 is written 56 34 12
        // 00, and entry byte 4 stays zero.
        for (int i = 0; i < 4; ++i)
            entry[5 + i] = static_cast<std::uint8_t>(entries[k].lba >> (8 * i));
    }
    log[508] = newest;
    return log;
}

// With index 3 the parser is expected to start at slot 3 and walk back, numbering from 1, so
// entries[0] is the 0x81 test and entries[2] is the first one written.
TEST(Ata_Self_Test_Log, Newest_First_With_Status_Remaining_And_Failing_Lba) {
    const Ata_Block log = Ata_Self_Test_Log({
        {0x01, 0x00, 100, 0xFFFFFFFF},  // short, passed
        {0x02, 0x73, 250, 0x00123456},  // extended, read failure, 30 % left
        {0x81, 0xF9, 260, 0},           // short captive, in progress, 90 % left
    }, 3);
    const auto entries = Parse_Ata_Self_Test_Log(log);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].number, 1u);
    EXPECT_EQ(entries[0].kind, Self_Test_Kind::Short);
    EXPECT_TRUE(entries[0].in_progress);
    // The low nibble of 0xF9 counts tenths left, giving 90, and its high nibble 0xF marks the test
    // as running.
    EXPECT_EQ(entries[0].remaining_percent, 90u);
    EXPECT_EQ(entries[1].kind, Self_Test_Kind::Extended);
    // The high nibble of 0x73 is the status code 7, and its low nibble 3 gives the 30 % checked
    // below.
    EXPECT_EQ(entries[1].status_code, 7);
    EXPECT_STREQ(entries[1].status_text, "Completed: read failure");
    EXPECT_STREQ(entries[1].status_korean, "완료: 읽기 결함 발견");
    EXPECT_FALSE(entries[1].passed);
    EXPECT_TRUE(entries[1].found_fault);
    EXPECT_FALSE(entries[0].found_fault);  // still running
    EXPECT_EQ(entries[1].remaining_percent, 30u);
    EXPECT_EQ(entries[1].lifetime_hours, 250u);
    EXPECT_EQ(entries[1].first_error_lba, 0x00123456u);
    EXPECT_TRUE(entries[2].passed);
    // The passed entry's LBA field holds 0xFFFFFFFF, yet no LBA is reported for it.
    EXPECT_EQ(entries[2].first_error_lba, std::nullopt);  // only failures name an LBA
}

// Twenty-one entries fill every slot, each entry's hours equal to its slot number.
TEST(Ata_Self_Test_Log, The_Ring_Wraps_And_Bad_Indexes_Mean_No_Entry) {
    std::vector<Ata_Self_Test> full;
    for (std::uint16_t k = 0; k < 21; ++k)
        full.push_back({0x01, 0x00, static_cast<std::uint16_t>(k + 1), 0});
    // Slot 3 is the newest: then 2, 1, 21, 20 ...
    const auto entries = Parse_Ata_Self_Test_Log(Ata_Self_Test_Log(full, 3));
    ASSERT_EQ(entries.size(), 21u);
    // From index 3 the order is slots 3, 2, 1 and then wraps to 21, so the fourth entry has 21
    // hours.
    EXPECT_EQ(entries[0].lifetime_hours, 3u);
    EXPECT_EQ(entries[2].lifetime_hours, 1u);
    EXPECT_EQ(entries[3].lifetime_hours, 21u);
    // Indexes 0, 22 and 255 lie outside slots 1 to 21, and each must yield an empty list.
    for (std::uint8_t bad : {0, 22, 255})
        EXPECT_TRUE(Parse_Ata_Self_Test_Log(Ata_Self_Test_Log(full, bad)).empty()) << int(bad);
}

TEST(Smart_Data, Self_Test_Capabilities_Polling_Times_And_Execution_Status) {
    Ata_Block data{};
    // High nibble 0xF means running, and low nibble 4 means 40 % left.
    data[363] = 0xF4;  // running, 40 % left
    data[367] = 0x31;  // offline immediate, self-test, conveyance
    data[370] = 0x01;
    data[372] = 2;
    data[373] = 0xFF;  // extended time in word 375
    // Bytes 375 and 376 hold the extended time low byte first, so 0x012C gives 300 minutes.
    data[375] = 0x2C;
    data[376] = 0x01;
    data[374] = 5;
    const auto capabilities = Decode_Self_Test_Capabilities(data);
    EXPECT_TRUE(capabilities.self_test);
    EXPECT_TRUE(capabilities.conveyance);
    EXPECT_TRUE(capabilities.error_logging);
    EXPECT_EQ(Polling_Minutes(capabilities, SELF_TEST_SHORT), 2u);
    EXPECT_EQ(Polling_Minutes(capabilities, SELF_TEST_EXTENDED), 300u);
    EXPECT_EQ(Polling_Minutes(capabilities, SELF_TEST_CONVEYANCE), 5u);
    EXPECT_TRUE(Supports(capabilities, SELF_TEST_CONVEYANCE));
    const auto execution = Decode_Self_Test_Execution(data);
    EXPECT_TRUE(execution.Running());
    EXPECT_EQ(execution.remaining_percent, 40u);

    // 0x11 keeps bits 0 and 4 but clears bit 5, the conveyance bit of 0x31; 0x01 below clears bit
    // 4 as well.
    data[367] = 0x11;  // no conveyance test
    EXPECT_FALSE(Supports(Decode_Self_Test_Capabilities(data), SELF_TEST_CONVEYANCE));
    EXPECT_TRUE(Supports(Decode_Self_Test_Capabilities(data), SELF_TEST_EXTENDED));
    data[367] = 0x01;  // no self-tests at all
    EXPECT_FALSE(Supports(Decode_Self_Test_Capabilities(data), SELF_TEST_SHORT));
    // With the self-test bit gone, even the abort code is reported as unsupported.
    EXPECT_FALSE(Supports(Decode_Self_Test_Capabilities(data), SELF_TEST_ABORT));
}

TEST(Nvme_Self_Test_Log, Results_Newest_First_Unused_Left_Out) {
    // 564 bytes hold a 4-byte header, then 20 entries of 28 bytes each.
    std::vector<std::uint8_t> log(564, 0);
    for (std::size_t k = 0; k < 20; ++k)
        log[4 + 28 * k] = 0x0F;  // unused
    // High nibble 2 is the extended kind, and low nibble 7 is the status code checked below.
    log[4] = 0x27;                // extended, failed segments
    log[4 + 2] = 0x02;            // FLBA valid
    log[4 + 4] = 0x10;            // 16 hours
    log[4 + 16] = 0x99;           // failing LBA
    // Entry 1 starts at byte 32, and the 18 entries after it stay marked 0x0F, so they must be
    // left out.
    log[4 + 28] = 0x10;           // short, no error
    const auto entries = Parse_Nvme_Self_Test_Log(log);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].kind, Self_Test_Kind::Extended);
    EXPECT_EQ(entries[0].status_code, 7);
    EXPECT_EQ(entries[0].lifetime_hours, 16u);
    EXPECT_EQ(entries[0].first_error_lba, 0x99u);
    EXPECT_TRUE(entries[0].found_fault);
    EXPECT_TRUE(entries[1].passed);
    EXPECT_EQ(entries[1].first_error_lba, std::nullopt);

    EXPECT_EQ(Nvme_Self_Test_Percent_Done(log), std::nullopt);  // no test running
    // A non-zero byte 0 marks a test as running, and byte 1, 0x2D, is 45 percent done.
    log[0] = 0x02;
    log[1] = 0x2D;
    EXPECT_EQ(Nvme_Self_Test_Percent_Done(log), 45u);

    // 40 bytes hold the header and entry 0 (bytes 4 to 31) but only 8 bytes of entry 1, so entry 1
    // is dropped.
    log.resize(40);  // a short page: only the whole first entry
    EXPECT_EQ(Parse_Nvme_Self_Test_Log(log).size(), 1u);
}

TEST(Ata_Error_Log, Count_And_The_Newest_Entries_With_Their_Registers) {
    Ata_Block log{};
    log[0] = 1;
    log[1] = 1;  // the newest is structure 1; structure 5 came before it
    auto fill = [&](std::size_t structure, std::uint8_t error, std::uint32_t lba, std::uint16_t hours) {
        // Structures are 90 bytes each from byte 2, so structure 1 starts at byte 2 and structure
        // 5 at byte 362.
        std::uint8_t* base = log.data() + 2 + 90 * (structure - 1);
        // Byte 7 of the 12-byte command block at offset 48, the last of the five, holds the
        // command.
        base[48 + 7] = 0x25;  // READ DMA EXT failed
        // The error registers start 60 bytes in: error, count, three LBA bytes, then the device
        // byte with LBA bits 24 to 27 in its low nibble, then status, with the hours at bytes 28
        // and 29.
        std::uint8_t* e = base + 60;
        e[1] = error;
        e[2] = 8;
        e[3] = lba & 0xFF;
        e[4] = lba >> 8 & 0xFF;
        e[5] = lba >> 16 & 0xFF;
        // 0x0ABCDEF1 is split into F1 DE BC and device byte 0xEA, and it must come back whole.
        e[6] = 0xE0 | (lba >> 24 & 0x0F);
        e[7] = 0x51;
        e[28] = hours & 0xFF;
        e[29] = hours >> 8;
    };
    fill(1, 0x40, 0x0ABCDEF1, 700);
    fill(5, 0x04, 0x10, 650);
    log[452] = 7;  // seven errors over the drive's life
    const Ata_Error_Log parsed = Parse_Ata_Error_Log(log);
    EXPECT_EQ(parsed.count, 7u);
    ASSERT_EQ(parsed.entries.size(), 2u);
    // The newest entry takes the lifetime count, 7, as its number, and the structure before it, 5,
    // gets 6; structures 2 to 4 stay zero and are not listed.
    EXPECT_EQ(parsed.entries[0].number, 7u);
    EXPECT_EQ(parsed.entries[0].error, 0x40);
    EXPECT_EQ(parsed.entries[0].status, 0x51);
    EXPECT_EQ(parsed.entries[0].lba, 0x0ABCDEF1u);
    EXPECT_EQ(parsed.entries[0].command, 0x25);
    EXPECT_EQ(parsed.entries[0].lifetime_hours, 700u);
    EXPECT_EQ(parsed.entries[1].number, 6u);
    EXPECT_EQ(parsed.entries[1].lifetime_hours, 650u);

    log[1] = 6;  // out of range: nothing logged, the count still stands
    EXPECT_TRUE(Parse_Ata_Error_Log(log).entries.empty());
    EXPECT_EQ(Parse_Ata_Error_Log(log).count, 7u);
}

TEST(Nvme_Error_Log, Used_Entries_Newest_First) {
    std::vector<std::uint8_t> page(64 * 4 + 10, 0);  // four entries and a torn tail
    auto fill = [&](std::size_t k, std::uint64_t count, std::uint16_t status_field, std::uint64_t lba) {
        std::uint8_t* e = page.data() + 64 * k;
        e[0] = static_cast<std::uint8_t>(count);
        e[12] = status_field & 0xFF;
        e[13] = status_field >> 8;
        for (int i = 0; i < 8; ++i)
            e[16 + i] = static_cast<std::uint8_t>(lba >> (8 * i));
        e[24] = 1;
    };
    // 0x0281 << 1 | 1 puts 0x0503 in the field, and the parser is expected to drop bit 0 and
    // report 0x0281.
    fill(0, 3, 0x0281 << 1 | 1, 77);  // unrecovered read error, phase bit set
    fill(2, 5, 0x0002 << 1, 0);
    // Entries 1 and 3 have a zero error count and are left out, and the higher count, 5, comes
    // first even though it sits later in the page.
    const auto entries = Parse_Nvme_Error_Log(page);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].error_count, 5u);
    EXPECT_EQ(entries[0].status, 0x0002);
    EXPECT_EQ(entries[1].error_count, 3u);
    EXPECT_EQ(entries[1].status, 0x0281);
    EXPECT_EQ(entries[1].lba, 77u);
    EXPECT_EQ(entries[1].nsid, 1u);
}

} // namespace
} // namespace dprobe
