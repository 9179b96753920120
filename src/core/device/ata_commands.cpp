/*
 * Builds the commands for SMART subcommands and for plain single-block reads, and decodes the
 * verdict of SMART RETURN STATUS. Every SMART command built here shares opcode B0h, the 4Fh/C2h
 * signature in LBA mid/high and device A0h; only the feature, count and LBA low registers differ.
 */
#include "device/ata_commands.h"

namespace dprobe {

namespace {

constexpr std::uint8_t COMMAND_SMART = 0xB0;
constexpr std::uint8_t SMART_SIGNATURE_MID = 0x4F;
constexpr std::uint8_t SMART_SIGNATURE_HIGH = 0xC2;
// SMART RETURN STATUS answers F4h/2Ch in LBA mid/high when a threshold was exceeded.
constexpr std::uint8_t SMART_FAILED_MID = 0xF4;
constexpr std::uint8_t SMART_FAILED_HIGH = 0x2C;
constexpr std::uint8_t FEATURE_READ_LOG = 0xD5;
constexpr std::uint8_t FEATURE_EXECUTE_OFFLINE = 0xD4;
constexpr std::uint8_t FEATURE_RETURN_STATUS = 0xDA;
constexpr std::uint8_t DEVICE_LBA = 0xA0;

Ata_Command Smart_Command(std::uint8_t feature, std::uint8_t count, std::uint8_t lba_low, Ata_Protocol protocol) {
    Ata_Command command;
    command.registers = {feature, count, lba_low, SMART_SIGNATURE_MID, SMART_SIGNATURE_HIGH, DEVICE_LBA, COMMAND_SMART};
    command.protocol = protocol;
    // Non-data commands move no blocks whatever the count register says; data-in commands move
    // COUNT blocks, so a READ LOG with count 1 moves 512 bytes.
    command.sectors = protocol == Ata_Protocol::Non_Data ? 0 : count;
    return command;
}

} // namespace

Ata_Command Pio_In_Command(const Ata_Registers& registers) {
    Ata_Command command;
    command.registers = registers;
    command.protocol = Ata_Protocol::Pio_In;
    command.sectors = 1;
    return command;
}

Ata_Command Smart_Return_Status_Command() {
    Ata_Command command = Smart_Command(FEATURE_RETURN_STATUS, 0, 0, Ata_Protocol::Non_Data);
    // Of the commands built here, only this one asks for output registers, because its answer
    // comes back in them rather than as data.
    command.wants_output = true;
    return command;
}

Ata_Command Smart_Read_Log_Command(std::uint8_t address, std::uint8_t sectors) {
    return Smart_Command(FEATURE_READ_LOG, sectors, address, Ata_Protocol::Pio_In);
}

Ata_Command Smart_Execute_Offline_Command(std::uint8_t subcommand) {
    return Smart_Command(FEATURE_EXECUTE_OFFLINE, 0, subcommand, Ata_Protocol::Non_Data);
}

Smart_Status Decode_Smart_Return_Status(const Ata_Output_Registers& output) {
    if (output.lba_mid == SMART_SIGNATURE_MID && output.lba_high == SMART_SIGNATURE_HIGH)
        return Smart_Status::Passed;
    if (output.lba_mid == SMART_FAILED_MID && output.lba_high == SMART_FAILED_HIGH)
        return Smart_Status::Failed;
    // Any other pair is Unknown, including registers that were never returned and are still at
    // their zero defaults.
    return Smart_Status::Unknown;
}

} // namespace dprobe
