#include "sat_passthrough.h"

#include "scsi_sense.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <sstream>

namespace dprobe {

namespace {

// Operation codes (SAT-4, the "ATA PASS-THROUGH (12) command" and "ATA PASS-THROUGH (16)
// command" tables; SPC-4 lists them among the operation codes).
constexpr std::uint8_t OPCODE_ATA_PASS_THROUGH_16 = 0x85;
constexpr std::uint8_t OPCODE_ATA_PASS_THROUGH_12 = 0xA1;

// CDB byte 1: PROTOCOL in bits 4:1 (SAT-4, "PROTOCOL field" table: 4 = PIO Data-In),
// EXTEND (bit 0) stays 0 for 28-bit commands.
constexpr std::uint8_t PROTOCOL_PIO_DATA_IN = 4;
constexpr std::uint8_t BYTE_1_PIO_DATA_IN = PROTOCOL_PIO_DATA_IN << 1;

// CDB byte 2 (SAT-4, ATA PASS-THROUGH CDB fields): OFF_LINE 0, CK_COND (bit 5) 0,
// T_TYPE (bit 4) 0 = blocks of 512 bytes, T_DIR (bit 3) 1 = from the device,
// BYT_BLOK (bit 2) 1 = length counted in blocks, T_LENGTH (bits 1:0) 2 = the length is
// in the SECTOR COUNT field.
constexpr std::uint8_t T_DIR_FROM_DEVICE = 1 << 3;
constexpr std::uint8_t BYT_BLOK_BLOCKS = 1 << 2;
constexpr std::uint8_t T_LENGTH_IN_SECTOR_COUNT = 2;
constexpr std::uint8_t BYTE_2_READ_BLOCKS = T_DIR_FROM_DEVICE | BYT_BLOK_BLOCKS | T_LENGTH_IN_SECTOR_COUNT;

// SCSI status codes (SAM-5, "Status codes" table).
constexpr std::uint8_t SCSI_STATUS_GOOD = 0x00;
constexpr std::uint8_t SCSI_STATUS_CHECK_CONDITION = 0x02;

// Linux SCSI midlayer: host byte DID_OK, driver byte DRIVER_SENSE (the SCSI generic HOWTO).
constexpr std::uint16_t HOST_STATUS_OK = 0x00;
constexpr std::uint16_t DRIVER_STATUS_MASK = 0x0F; // the upper bits are old "suggestions"
constexpr std::uint16_t DRIVER_SENSE = 0x08;

// Additional sense code 00h/1Dh ATA PASS-THROUGH INFORMATION AVAILABLE (SPC-4, Annex D).
constexpr std::uint8_t ASC_ATA_INFORMATION = 0x00;
constexpr std::uint8_t ASCQ_ATA_INFORMATION = 0x1D;

// ATA Status Return sense data descriptor (SAT-6 12.2.2.7): code 09h, ERROR at byte 3,
// STATUS at byte 13, 14 bytes in all.
constexpr std::uint8_t DESCRIPTOR_ATA_STATUS_RETURN = 0x09;
constexpr std::size_t ATA_DESCRIPTOR_ERROR = 3;
constexpr std::size_t ATA_DESCRIPTOR_STATUS = 13;
constexpr std::size_t ATA_DESCRIPTOR_LENGTH = 14;

// Fixed format sense data of ATA PASS-THROUGH (SAT-5 12.2.2.8, table 211 in r08): the
// INFORMATION field carries ERROR at byte 3 and STATUS at byte 4.
constexpr std::size_t FIXED_ATA_ERROR = 3;
constexpr std::size_t FIXED_ATA_STATUS = 4;
// Descriptor format (SPC-4): descriptors from byte 8, their total length in byte 7.
constexpr std::size_t DESCRIPTOR_HEADER_LENGTH = 8;

// ATA status register bits (ACS-3, "Normal outputs"): BSY makes the others meaningless,
// DF is a device fault, ERR says the ERROR register tells what went wrong.
constexpr std::uint8_t ATA_STATUS_ERR = 1 << 0;
constexpr std::uint8_t ATA_STATUS_DF = 1 << 5;
constexpr std::uint8_t ATA_STATUS_BSY = 1 << 7;

struct Sense_Fields : Sense_Data {
    std::optional<std::uint8_t> ata_status;
    std::uint8_t ata_error = 0;
};

void Read_Ata_Status_Descriptor(std::span<const std::uint8_t> sense, Sense_Fields& fields) {
    const std::size_t end = std::min(sense.size(), DESCRIPTOR_HEADER_LENGTH + sense[7]);
    std::size_t offset = DESCRIPTOR_HEADER_LENGTH;
    while (offset + 2 <= end) {
        const std::size_t length = std::size_t{sense[offset + 1]} + 2;
        if (sense[offset] == DESCRIPTOR_ATA_STATUS_RETURN && offset + ATA_DESCRIPTOR_LENGTH <= end) {
            fields.ata_error = sense[offset + ATA_DESCRIPTOR_ERROR];
            fields.ata_status = sense[offset + ATA_DESCRIPTOR_STATUS];
            return;
        }
        offset += length;
    }
}

// The sense with the ATA registers it returns; empty when the bytes are no sense data this
// code knows.
std::optional<Sense_Fields> Parse_Sense(std::span<const std::uint8_t> sense) {
    const std::optional<Sense_Data> data = Parse_Sense_Data(sense);
    if (!data)
        return std::nullopt;
    Sense_Fields fields{*data, std::nullopt, 0};
    if (fields.descriptor_format) {
        if (sense.size() >= DESCRIPTOR_HEADER_LENGTH)
            Read_Ata_Status_Descriptor(sense, fields);
    } else if (fields.asc == ASC_ATA_INFORMATION && fields.ascq == ASCQ_ATA_INFORMATION) {
        // Only this ASC/ASCQ says the INFORMATION field holds ATA registers.
        fields.ata_error = sense[FIXED_ATA_ERROR];
        fields.ata_status = sense[FIXED_ATA_STATUS];
    }
    return fields;
}

std::string Hex(unsigned value) {
    std::ostringstream text;
    text << "0x" << std::hex << std::uppercase << value;
    return text.str();
}

Device_Error Transport_Error(std::string what) {
    return Failure(Failure_Kind::Other, std::move(what), EIO);
}

// Sense keys (SPC-4) as the kinds the core acts on.
Failure_Kind Failure_Kind_Of_Sense(std::uint8_t key) {
    switch (key) {
    case SENSE_KEY_MEDIUM_ERROR: return Failure_Kind::Medium_Error;
    case SENSE_KEY_ILLEGAL_REQUEST: return Failure_Kind::Refused;
    case SENSE_KEY_ABORTED_COMMAND: return Failure_Kind::Refused;
    case SENSE_KEY_NOT_READY: return Failure_Kind::Gone;
    default: return Failure_Kind::Other;
    }
}

Device_Error Sense_Error(const Sense_Fields& fields, std::string what) {
    Device_Error error;
    // The drive answered with an error status: a refusal, unless the sense says more.
    error.kind = fields.key == SENSE_KEY_NO_SENSE || fields.key == SENSE_KEY_RECOVERED_ERROR
                     ? Failure_Kind::Refused : Failure_Kind_Of_Sense(fields.key);
    error.sense_key = fields.key;
    error.asc = fields.asc;
    error.ascq = fields.ascq;
    error.ata_status = fields.ata_status.value_or(0);
    error.ata_error = fields.ata_error;
    error.what = std::move(what);
    return error;
}

bool Ata_Status_Reports_Failure(std::uint8_t status) {
    return (status & (ATA_STATUS_BSY | ATA_STATUS_DF | ATA_STATUS_ERR)) != 0;
}

} // namespace

Sat_Cdb_16 Build_Ata_Pass_Through_16(const Ata_Registers& registers) {
    // Bytes 3, 5, 7, 9 and 11 hold the upper halves of 48-bit registers: 0 here.
    Sat_Cdb_16 cdb{};
    cdb[0] = OPCODE_ATA_PASS_THROUGH_16;
    cdb[1] = BYTE_1_PIO_DATA_IN;
    cdb[2] = BYTE_2_READ_BLOCKS;
    cdb[4] = registers.features;
    cdb[6] = registers.sector_count;
    cdb[8] = registers.lba_low;
    cdb[10] = registers.lba_mid;
    cdb[12] = registers.lba_high;
    cdb[13] = registers.device;
    cdb[14] = registers.command;
    return cdb;
}

Sat_Cdb_12 Build_Ata_Pass_Through_12(const Ata_Registers& registers) {
    Sat_Cdb_12 cdb{};
    cdb[0] = OPCODE_ATA_PASS_THROUGH_12;
    cdb[1] = BYTE_1_PIO_DATA_IN;
    cdb[2] = BYTE_2_READ_BLOCKS;
    cdb[3] = registers.features;
    cdb[4] = registers.sector_count;
    cdb[5] = registers.lba_low;
    cdb[6] = registers.lba_mid;
    cdb[7] = registers.lba_high;
    cdb[8] = registers.device;
    cdb[9] = registers.command;
    return cdb;
}

Device_Status Decode_Ata_Pass_Through_Result(const Scsi_Completion& completion) {
    if (completion.host_status != HOST_STATUS_OK)
        return Transport_Error("ATA pass-through: transport failed (host status " + Hex(completion.host_status) + ")");
    const std::uint16_t driver = completion.driver_status & DRIVER_STATUS_MASK;
    if (driver != 0 && driver != DRIVER_SENSE)
        return Transport_Error("ATA pass-through: driver failed (driver status " + Hex(completion.driver_status) + ")");

    const bool good = completion.status == SCSI_STATUS_GOOD && completion.masked_status == 0;
    const bool check_condition = completion.status == SCSI_STATUS_CHECK_CONDITION ||
                                 completion.masked_status == (SCSI_STATUS_CHECK_CONDITION >> 1);
    if (!good && !check_condition)
        return Transport_Error("ATA pass-through: SCSI status " + Hex(completion.status));

    const std::optional<Sense_Fields> sense = Parse_Sense(completion.sense);
    if (!sense) {
        if (good)
            return Done{};
        return Transport_Error(completion.sense.empty() ? "ATA pass-through: CHECK CONDITION without sense data"
                                                        : "ATA pass-through: unreadable sense data");
    }
    if (sense->deferred)
        return Sense_Error(*sense, "ATA pass-through: deferred error of an earlier command");
    if (sense->ata_status && Ata_Status_Reports_Failure(*sense->ata_status))
        return Sense_Error(*sense, "ATA pass-through: the drive reported an error");

    const bool quiet_key = sense->key == SENSE_KEY_NO_SENSE || sense->key == SENSE_KEY_RECOVERED_ERROR;
    const bool ata_information = sense->asc == ASC_ATA_INFORMATION && sense->ascq == ASCQ_ATA_INFORMATION;
    if (quiet_key && ata_information) {
        if (sense->ata_status)
            return Done{};
        return Sense_Error(*sense, "ATA pass-through: ATA information announced but not returned");
    }
    // GOOD status with sense that reports nothing at all is still a completion.
    if (good && sense->key == SENSE_KEY_NO_SENSE && sense->asc == 0 && sense->ascq == 0)
        return Done{};
    if (sense->key == SENSE_KEY_ILLEGAL_REQUEST)
        return Sense_Error(*sense, "ATA pass-through: command refused (not an ATA device, or the bridge does not translate it)");
    return Sense_Error(*sense, "ATA pass-through: command failed");
}

bool Is_Opcode_Refused(const Device_Error& error) {
    return error.sense_key == SENSE_KEY_ILLEGAL_REQUEST && error.asc == ASC_INVALID_OPCODE;
}

} // namespace dprobe
