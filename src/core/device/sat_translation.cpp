#include "device/sat_translation.h"

#include <algorithm>

namespace dprobe {

namespace {

// Operation codes (SAT-4, "ATA PASS-THROUGH (12)/(16) command").
constexpr std::uint8_t OPCODE_ATA_PASS_THROUGH_16 = 0x85;
constexpr std::uint8_t OPCODE_ATA_PASS_THROUGH_12 = 0xA1;

// CDB byte 1: PROTOCOL in bits 4:1 (SAT-4, "PROTOCOL field"), EXTEND in bit 0.
constexpr std::uint8_t PROTOCOL_NON_DATA = 3;
constexpr std::uint8_t PROTOCOL_PIO_DATA_IN = 4;
constexpr std::uint8_t PROTOCOL_PIO_DATA_OUT = 5;
constexpr std::uint8_t EXTEND = 1;

// CDB byte 2: OFF_LINE 0, CK_COND (bit 5), T_TYPE (bit 4) 0 = blocks of 512 bytes,
// T_DIR (bit 3) 1 = from the device, BYT_BLOK (bit 2) 1 = length counted in blocks,
// T_LENGTH (bits 1:0) 2 = the length is in the SECTOR COUNT field, 0 = no data.
constexpr std::uint8_t CK_COND = 1 << 5;
constexpr std::uint8_t T_DIR_FROM_DEVICE = 1 << 3;
constexpr std::uint8_t BYT_BLOK_BLOCKS = 1 << 2;
constexpr std::uint8_t T_LENGTH_IN_SECTOR_COUNT = 2;

std::uint8_t Byte_1(const Ata_Command& command) {
    const std::uint8_t protocol = command.protocol == Ata_Protocol::Non_Data ? PROTOCOL_NON_DATA
                                  : command.protocol == Ata_Protocol::Pio_In ? PROTOCOL_PIO_DATA_IN
                                                                              : PROTOCOL_PIO_DATA_OUT;
    return static_cast<std::uint8_t>(protocol << 1 | (command.extended ? EXTEND : 0));
}

std::uint8_t Byte_2(const Ata_Command& command) {
    std::uint8_t byte = command.wants_output ? CK_COND : 0;
    if (command.protocol != Ata_Protocol::Non_Data)
        byte |= BYT_BLOK_BLOCKS | T_LENGTH_IN_SECTOR_COUNT;
    if (command.protocol == Ata_Protocol::Pio_In)
        byte |= T_DIR_FROM_DEVICE;
    return byte;
}

// Sense data (SPC-4): response codes, the descriptor list from byte 8 (its length in byte 7).
constexpr std::uint8_t SENSE_FIXED_CURRENT = 0x70;
constexpr std::uint8_t SENSE_FIXED_DEFERRED = 0x71;
constexpr std::uint8_t SENSE_DESCRIPTOR_CURRENT = 0x72;
constexpr std::uint8_t SENSE_DESCRIPTOR_DEFERRED = 0x73;
constexpr std::size_t DESCRIPTOR_HEADER_LENGTH = 8;

// ATA Status Return descriptor (SAT-4 12.2.2.6): code 09h, 14 bytes; EXTEND is bit 0 of byte 2.
constexpr std::uint8_t DESCRIPTOR_ATA_STATUS_RETURN = 0x09;
constexpr std::size_t ATA_DESCRIPTOR_LENGTH = 14;

// Fixed format (SAT-4 12.2.2.7): ERROR, STATUS, DEVICE, COUNT in the INFORMATION field
// (bytes 3-6); LBA 7:0, 15:8, 23:16 in bytes 9-11; ASC/ASCQ in bytes 12/13.
constexpr std::size_t FIXED_LENGTH = 14;
constexpr std::uint8_t ASC_ATA_INFORMATION = 0x00;
constexpr std::uint8_t ASCQ_ATA_INFORMATION = 0x1D;

std::optional<Ata_Output_Registers> From_Descriptors(std::span<const std::uint8_t> sense) {
    const std::size_t end = std::min(sense.size(), DESCRIPTOR_HEADER_LENGTH + sense[7]);
    std::size_t offset = DESCRIPTOR_HEADER_LENGTH;
    while (offset + 2 <= end) {
        const std::uint8_t* d = sense.data() + offset;
        if (d[0] == DESCRIPTOR_ATA_STATUS_RETURN && offset + ATA_DESCRIPTOR_LENGTH <= end) {
            Ata_Output_Registers out;
            out.extended = (d[2] & 1) != 0;
            out.error = d[3];
            out.high.sector_count = d[4];
            out.sector_count = d[5];
            out.high.lba_low = d[6];
            out.lba_low = d[7];
            out.high.lba_mid = d[8];
            out.lba_mid = d[9];
            out.high.lba_high = d[10];
            out.lba_high = d[11];
            out.device = d[12];
            out.status = d[13];
            if (!out.extended)
                out.high = {};
            return out;
        }
        offset += std::size_t{d[1]} + 2;
    }
    return std::nullopt;
}

} // namespace

Sat_Cdb_16 Build_Ata_Pass_Through_16(const Ata_Command& command) {
    const Ata_Registers& r = command.registers;
    const Ata_Registers_High high = command.extended ? command.high : Ata_Registers_High{};
    return Sat_Cdb_16{OPCODE_ATA_PASS_THROUGH_16, Byte_1(command), Byte_2(command),
                      high.features, r.features, high.sector_count, r.sector_count,
                      high.lba_low, r.lba_low, high.lba_mid, r.lba_mid, high.lba_high, r.lba_high,
                      r.device, r.command, 0x00};
}

std::optional<Sat_Cdb_12> Build_Ata_Pass_Through_12(const Ata_Command& command) {
    if (command.extended)
        return std::nullopt;
    const Ata_Registers& r = command.registers;
    return Sat_Cdb_12{OPCODE_ATA_PASS_THROUGH_12, Byte_1(command), Byte_2(command), r.features, r.sector_count,
                      r.lba_low, r.lba_mid, r.lba_high, r.device, r.command, 0x00, 0x00};
}

std::optional<Ata_Output_Registers> Ata_Return_Registers(std::span<const std::uint8_t> sense) {
    if (sense.empty())
        return std::nullopt;
    switch (sense[0] & 0x7F) {  // bit 7 is the VALID bit
    case SENSE_DESCRIPTOR_CURRENT:
    case SENSE_DESCRIPTOR_DEFERRED:
        if (sense.size() < DESCRIPTOR_HEADER_LENGTH)
            return std::nullopt;
        return From_Descriptors(sense);
    case SENSE_FIXED_CURRENT:
    case SENSE_FIXED_DEFERRED: {
        if (sense.size() < FIXED_LENGTH || sense[12] != ASC_ATA_INFORMATION || sense[13] != ASCQ_ATA_INFORMATION)
            return std::nullopt;
        Ata_Output_Registers out;
        out.error = sense[3];
        out.status = sense[4];
        out.device = sense[5];
        out.sector_count = sense[6];
        out.lba_low = sense[9];
        out.lba_mid = sense[10];
        out.lba_high = sense[11];
        return out;
    }
    default:
        return std::nullopt;
    }
}

} // namespace dprobe
