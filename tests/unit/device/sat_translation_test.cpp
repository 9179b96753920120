/*
 * Checks the ATA pass-through blocks built from ATA commands against hand-written bytes, in both
 * the 16-byte and the 12-byte form. It then reads each block back the way a translator would and
 * requires the original command to come out. The last test goes the other way. It builds the sense
 * data a translator returns, in descriptor and fixed format, and checks that the output registers
 * and the SMART verdict are recovered, and that sense carrying no registers yields nothing.
 * CDB_CASES feeds the first two tests.
 */
#include "device/sat_translation.h"

#include <gtest/gtest.h>

#include <vector>

namespace dprobe {
namespace {

// Written out by hand from the SAT field layout, not computed.
struct Cdb_Case {
    // Streamed into every failure message, so a failing row names itself.
    const char* command;
    Ata_Command ata;
    Sat_Cdb_16 long_form;
    // Empty when the 12-byte form cannot carry the command; the 48-bit READ LOG EXT row is the
    // only such row.
    std::optional<Sat_Cdb_12> short_form;
};

// Splits count and page into low bytes in registers and high bytes in high. Read_Log_Ext(0x07,
// 0x0102, 0x0203) puts 0x03 and 0x02 in the low registers and 0x02 and 0x01 in the high ones. The
// protocol is left as constructed.
Ata_Command Read_Log_Ext(std::uint8_t address, std::uint16_t page, std::uint16_t count) {
    Ata_Command command;
    command.registers = {0x00, static_cast<std::uint8_t>(count), address, static_cast<std::uint8_t>(page), 0x00, 0xA0, 0x2F};
    command.extended = true;
    command.high = {0x00, static_cast<std::uint8_t>(count >> 8), 0x00, static_cast<std::uint8_t>(page >> 8), 0x00};
    command.sectors = count;
    return command;
}

// A 28-bit data-out command of one sector. extended stays unset, so both forms can carry it, and
// sectors = 1 agrees with the count register.
Ata_Command Write_Log(std::uint8_t address) {
    Ata_Command command;
    command.registers = {0xD6, 1, address, 0x4F, 0xC2, 0xA0, 0xB0};
    command.protocol = Ata_Protocol::Pio_Out;
    command.sectors = 1;
    return command;
}

// The same rows feed the round-trip test, so a row whose bytes are right but lose a field on
// reading back still fails there.
const Cdb_Case CDB_CASES[] = {
    {"IDENTIFY DEVICE", Pio_In_Command(IDENTIFY_DEVICE),
     {0x85, 0x08, 0x0E, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0xA0, 0xEC, 0x00},
     Sat_Cdb_12{0xA1, 0x08, 0x0E, 0x00, 0x01, 0x01, 0x00, 0x00, 0xA0, 0xEC, 0x00, 0x00}},
    {"SMART READ DATA", Pio_In_Command(SMART_READ_DATA),
     {0x85, 0x08, 0x0E, 0x00, 0xD0, 0x00, 0x01, 0x00, 0x01, 0x00, 0x4F, 0x00, 0xC2, 0xA0, 0xB0, 0x00},
     Sat_Cdb_12{0xA1, 0x08, 0x0E, 0xD0, 0x01, 0x01, 0x4F, 0xC2, 0xA0, 0xB0, 0x00, 0x00}},
    // Non-data (protocol 3), CK_COND on, no transfer.
    {"SMART RETURN STATUS", Smart_Return_Status_Command(),
     {0x85, 0x06, 0x20, 0x00, 0xDA, 0x00, 0x00, 0x00, 0x00, 0x00, 0x4F, 0x00, 0xC2, 0xA0, 0xB0, 0x00},
     Sat_Cdb_12{0xA1, 0x06, 0x20, 0xDA, 0x00, 0x00, 0x4F, 0xC2, 0xA0, 0xB0, 0x00, 0x00}},
    {"SMART EXECUTE OFF-LINE IMMEDIATE, short self-test", Smart_Execute_Offline_Command(0x01),
     {0x85, 0x06, 0x00, 0x00, 0xD4, 0x00, 0x00, 0x00, 0x01, 0x00, 0x4F, 0x00, 0xC2, 0xA0, 0xB0, 0x00},
     Sat_Cdb_12{0xA1, 0x06, 0x00, 0xD4, 0x00, 0x01, 0x4F, 0xC2, 0xA0, 0xB0, 0x00, 0x00}},
    {"SMART READ LOG 06h", Smart_Read_Log_Command(0x06, 1),
     {0x85, 0x08, 0x0E, 0x00, 0xD5, 0x00, 0x01, 0x00, 0x06, 0x00, 0x4F, 0x00, 0xC2, 0xA0, 0xB0, 0x00},
     Sat_Cdb_12{0xA1, 0x08, 0x0E, 0xD5, 0x01, 0x06, 0x4F, 0xC2, 0xA0, 0xB0, 0x00, 0x00}},
    // PIO data-out (protocol 5), T_DIR to the device.
    {"SMART WRITE LOG", Write_Log(0x80),
     {0x85, 0x0A, 0x06, 0x00, 0xD6, 0x00, 0x01, 0x00, 0x80, 0x00, 0x4F, 0x00, 0xC2, 0xA0, 0xB0, 0x00},
     Sat_Cdb_12{0xA1, 0x0A, 0x06, 0xD6, 0x01, 0x80, 0x4F, 0xC2, 0xA0, 0xB0, 0x00, 0x00}},
    // 48-bit: EXTEND set, upper bytes in 3, 5, 7, 9, 11; the 12-byte form cannot carry it.
    {"READ LOG EXT 07h, page 0x0102, 0x0203 sectors", Read_Log_Ext(0x07, 0x0102, 0x0203),
     {0x85, 0x09, 0x0E, 0x00, 0x00, 0x02, 0x03, 0x00, 0x07, 0x01, 0x02, 0x00, 0x00, 0xA0, 0x2F, 0x00},
     std::nullopt},
};

TEST(Sat_Cdb, Both_Forms_Match_The_Hand_Written_Bytes) {
    for (const Cdb_Case& c : CDB_CASES) {
        EXPECT_EQ(Build_Ata_Pass_Through_16(c.ata), c.long_form) << c.command;
        // Comparing the optional itself also checks that a 48-bit command yields no short form at
        // all.
        EXPECT_EQ(Build_Ata_Pass_Through_12(c.ata), c.short_form) << c.command;
    }
}

// What a translator reads out of the 16-byte block: the registers must survive the trip.
Ata_Command Translator_Reads_16(const Sat_Cdb_16& cdb) {
    Ata_Command command;
    // The low bit of byte 1 is the extend flag; 0x09 in the READ LOG EXT row gives 1.
    command.extended = cdb[1] & 1;
    // Bits 1-4 of byte 1 hold the protocol: 0x09 gives 4, 0x0A gives 5, 0x06 gives 3.
    const int protocol = cdb[1] >> 1 & 0xF;
    // Only 3 and 4 are told apart; every other value reads as Pio_Out, which covers the protocols
    // the rows use.
    command.protocol = protocol == 3 ? Ata_Protocol::Non_Data : protocol == 4 ? Ata_Protocol::Pio_In : Ata_Protocol::Pio_Out;
    // Bit 0x20 of byte 2 asks for the output registers back; among the rows only SMART RETURN
    // STATUS sets it.
    command.wants_output = cdb[2] & 0x20;
    // The low register bytes sit at offsets 4, 6, 8, 10, 12, 13 and 14, in Ata_Command's register
    // order.
    command.registers = {cdb[4], cdb[6], cdb[8], cdb[10], cdb[12], cdb[13], cdb[14]};
    // High bytes are read only from 48-bit blocks, at offsets 3, 5, 7, 9 and 11; for 28-bit blocks
    // high keeps its constructed value.
    if (command.extended)
        command.high = {cdb[3], cdb[5], cdb[7], cdb[9], cdb[11]};
    // The low two bits of byte 2 at zero mean no transfer, so sectors is 0. Otherwise the count is
    // high:low, so 0x02 << 8 | 0x03 = 0x0203 for READ LOG EXT.
    command.sectors = (cdb[2] & 3) == 0 ? 0 : static_cast<std::uint16_t>(command.high.sector_count << 8 | command.registers.sector_count);
    return command;
}

// The 12-byte form has no extend bit and no high bytes. Registers are bytes 3-9, and the count is
// byte 4 alone.
Ata_Command Translator_Reads_12(const Sat_Cdb_12& cdb) {
    Ata_Command command;
    const int protocol = cdb[1] >> 1 & 0xF;
    command.protocol = protocol == 3 ? Ata_Protocol::Non_Data : protocol == 4 ? Ata_Protocol::Pio_In : Ata_Protocol::Pio_Out;
    command.wants_output = cdb[2] & 0x20;
    command.registers = {cdb[3], cdb[4], cdb[5], cdb[6], cdb[7], cdb[8], cdb[9]};
    command.sectors = (cdb[2] & 3) == 0 ? 0 : cdb[4];
    return command;
}

TEST(Sat_Cdb, Registers_Survive_The_Trip_Through_Both_Forms) {
    for (const Cdb_Case& c : CDB_CASES) {
        EXPECT_EQ(Translator_Reads_16(Build_Ata_Pass_Through_16(c.ata)), c.ata) << c.command;
        // Only commands the short form can carry get one; the 48-bit row is checked through the
        // 16-byte form alone.
        if (const auto short_form = Build_Ata_Pass_Through_12(c.ata)) {
            EXPECT_EQ(Translator_Reads_12(*short_form), c.ata) << c.command;
        }
    }
    // Upper bytes of a 28-bit command never leak into the block.
    Ata_Command stray = Pio_In_Command(IDENTIFY_DEVICE);
    // Nonzero high bytes on a command whose extended flag is unset; equality with the clean
    // command shows the builder drops them.
    stray.high = {1, 2, 3, 4, 5};
    EXPECT_EQ(Build_Ata_Pass_Through_16(stray), Build_Ata_Pass_Through_16(Pio_In_Command(IDENTIFY_DEVICE)));
}

// The ATA Status Return descriptor a translator writes for output registers OUT.
std::vector<std::uint8_t> Descriptor_Sense(const Ata_Output_Registers& out) {
    // 22 bytes: an 8-byte header whose byte 7 (14) counts the descriptor after it, then the
    // descriptor, whose second byte (12) counts what follows its first two. Each register appears
    // as its high byte, then its low byte.
    return {0x72, 0x01, 0x00, 0x1D, 0, 0, 0, 14,
            0x09, 0x0C, static_cast<std::uint8_t>(out.extended), out.error, out.high.sector_count, out.sector_count,
            out.high.lba_low, out.lba_low, out.high.lba_mid, out.lba_mid, out.high.lba_high, out.lba_high, out.device, out.status};
}

std::vector<std::uint8_t> Fixed_Sense(const Ata_Output_Registers& out) {
    // 18 bytes, with byte 7 = 10 counting those after the first 8. Only 28-bit registers have
    // places, so high bytes and the extended flag cannot travel in this form.
    std::vector<std::uint8_t> sense(18, 0);
    sense[0] = 0xF0;
    sense[2] = 0x01;
    sense[3] = out.error;
    sense[4] = out.status;
    sense[5] = out.device;
    sense[6] = out.sector_count;
    sense[7] = 10;
    sense[9] = out.lba_low;
    sense[10] = out.lba_mid;
    sense[11] = out.lba_high;
    // Bytes 12 and 13 carry the same 0x00 0x1D the descriptor header has at bytes 2 and 3; the
    // test changes byte 12 to show that another code yields no registers.
    sense[12] = 0x00;
    sense[13] = 0x1D;
    return sense;
}

TEST(Sat_Sense, Output_Registers_Come_Back_From_Both_Sense_Formats) {
    Ata_Output_Registers passed;
    passed.status = 0x50;
    passed.lba_mid = 0x4F;
    passed.lba_high = 0xC2;
    passed.device = 0xA0;
    Ata_Output_Registers failed = passed;
    failed.lba_mid = 0xF4;
    failed.lba_high = 0x2C;
    // extended and high are set, so this set round-trips only through the descriptor form, which
    // has places for them.
    Ata_Output_Registers wide{0x50, 0x04, 0x11, 0x22, 0x33, 0x44, 0xE0, true, {0, 0x55, 0x66, 0x77, 0x88}};

    // Only 28-bit register sets go through both formats.
    for (const auto& out : {passed, failed}) {
        EXPECT_EQ(Ata_Return_Registers(Descriptor_Sense(out)), out);
        EXPECT_EQ(Ata_Return_Registers(Fixed_Sense(out)), out);
    }
    // passed has 0x4F and 0xC2 in lba_mid and lba_high and decodes as Passed; failed has 0xF4 and
    // 0x2C and decodes as Failed.
    EXPECT_EQ(Decode_Smart_Return_Status(*Ata_Return_Registers(Descriptor_Sense(passed))), Smart_Status::Passed);
    EXPECT_EQ(Decode_Smart_Return_Status(*Ata_Return_Registers(Fixed_Sense(failed))), Smart_Status::Failed);
    // A default register set matches neither pair and gives Unknown.
    EXPECT_EQ(Decode_Smart_Return_Status(Ata_Output_Registers{}), Smart_Status::Unknown);
    EXPECT_EQ(Ata_Return_Registers(Descriptor_Sense(wide)), wide);

    // Sense that carries no registers: another ASC, no ATA descriptor, truncated, empty.
    std::vector<std::uint8_t> other_asc = Fixed_Sense(passed);
    other_asc[12] = 0x24;
    EXPECT_FALSE(Ata_Return_Registers(other_asc));
    // A header whose length byte is 0 has no descriptor after it.
    EXPECT_FALSE(Ata_Return_Registers(std::vector<std::uint8_t>{0x72, 0x01, 0x00, 0x1D, 0, 0, 0, 0}));
    std::vector<std::uint8_t> truncated = Descriptor_Sense(passed);
    // 20 of the 22 bytes: the device and status bytes are cut off, so the descriptor is incomplete
    // and yields nothing.
    truncated.resize(20);
    EXPECT_FALSE(Ata_Return_Registers(truncated));
    EXPECT_FALSE(Ata_Return_Registers(std::vector<std::uint8_t>{}));
}

} // namespace
} // namespace dprobe
