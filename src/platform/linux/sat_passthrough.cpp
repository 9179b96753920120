#include "sat_passthrough.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <sstream>

namespace dprobe {

namespace {

// SCSI status codes (SAM-5, "Status codes" table).
constexpr std::uint8_t SCSI_STATUS_GOOD = 0x00;
constexpr std::uint8_t SCSI_STATUS_CHECK_CONDITION = 0x02;

// Linux SCSI midlayer: host byte DID_OK, driver byte DRIVER_SENSE (the SCSI generic HOWTO).
constexpr std::uint16_t HOST_STATUS_OK = 0x00;
constexpr std::uint16_t DRIVER_STATUS_MASK = 0x0F; // the upper bits are old "suggestions"
constexpr std::uint16_t DRIVER_SENSE = 0x08;

// Sense data response codes (SPC-4, "Sense data response codes" table).
constexpr std::uint8_t SENSE_FIXED_CURRENT = 0x70;
constexpr std::uint8_t SENSE_FIXED_DEFERRED = 0x71;
constexpr std::uint8_t SENSE_DESCRIPTOR_CURRENT = 0x72;
constexpr std::uint8_t SENSE_DESCRIPTOR_DEFERRED = 0x73;

// Sense keys (SPC-4, "Sense key descriptions" table).
constexpr std::uint8_t SENSE_KEY_NO_SENSE = 0x0;
constexpr std::uint8_t SENSE_KEY_RECOVERED_ERROR = 0x1;
constexpr std::uint8_t SENSE_KEY_NOT_READY = 0x2;
constexpr std::uint8_t SENSE_KEY_MEDIUM_ERROR = 0x3;
constexpr std::uint8_t SENSE_KEY_ILLEGAL_REQUEST = 0x5;
constexpr std::uint8_t SENSE_KEY_ABORTED_COMMAND = 0xB;

// Additional sense codes (SPC-4, Annex D): 00h/1Dh ATA PASS-THROUGH INFORMATION AVAILABLE,
// 20h/00h INVALID COMMAND OPERATION CODE.
constexpr std::uint8_t ASC_ATA_INFORMATION = 0x00;
constexpr std::uint8_t ASCQ_ATA_INFORMATION = 0x1D;
constexpr std::uint8_t ASC_INVALID_OPCODE = 0x20;

// Fixed format layout (SPC-4): sense key in byte 2, ASC/ASCQ in bytes 12/13.
constexpr std::size_t FIXED_SENSE_KEY = 2;
constexpr std::size_t FIXED_ASC = 12;
constexpr std::size_t FIXED_ASCQ = 13;
// Descriptor format layout (SPC-4): key/ASC/ASCQ in bytes 1-3.

// ATA status register bits (ACS-3, "Normal outputs"): BSY makes the others meaningless,
// DF is a device fault, ERR says the ERROR register tells what went wrong.
constexpr std::uint8_t ATA_STATUS_ERR = 1 << 0;
constexpr std::uint8_t ATA_STATUS_DF = 1 << 5;
constexpr std::uint8_t ATA_STATUS_BSY = 1 << 7;

struct Sense_Fields {
    bool deferred = false;
    std::uint8_t key = 0;
    std::uint8_t asc = 0;
    std::uint8_t ascq = 0;
    std::optional<Ata_Output_Registers> ata;  // the drive's output registers, when returned
};

// Empty when the bytes are no sense data this code knows.
std::optional<Sense_Fields> Parse_Sense(std::span<const std::uint8_t> sense) {
    if (sense.empty())
        return std::nullopt;
    Sense_Fields fields;
    const std::uint8_t response_code = sense[0] & 0x7F; // bit 7 is the VALID bit
    switch (response_code) {
    case SENSE_DESCRIPTOR_CURRENT:
    case SENSE_DESCRIPTOR_DEFERRED:
        if (sense.size() < 4)
            return std::nullopt;
        fields.deferred = response_code == SENSE_DESCRIPTOR_DEFERRED;
        fields.key = sense[1] & 0x0F;
        fields.asc = sense[2];
        fields.ascq = sense[3];
        fields.ata = Ata_Return_Registers(sense);
        return fields;
    case SENSE_FIXED_CURRENT:
    case SENSE_FIXED_DEFERRED:
        if (sense.size() <= FIXED_SENSE_KEY)
            return std::nullopt;
        fields.deferred = response_code == SENSE_FIXED_DEFERRED;
        fields.key = sense[FIXED_SENSE_KEY] & 0x0F;
        if (sense.size() > FIXED_ASCQ) {
            fields.asc = sense[FIXED_ASC];
            fields.ascq = sense[FIXED_ASCQ];
        }
        fields.ata = Ata_Return_Registers(sense);
        return fields;
    default:
        return std::nullopt;
    }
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
    error.ata_status = fields.ata ? fields.ata->status : 0;
    error.ata_error = fields.ata ? fields.ata->error : 0;
    error.what = std::move(what);
    return error;
}

bool Ata_Status_Reports_Failure(std::uint8_t status) {
    return (status & (ATA_STATUS_BSY | ATA_STATUS_DF | ATA_STATUS_ERR)) != 0;
}

} // namespace

Device_Result<std::optional<Ata_Output_Registers>> Decode_Ata_Pass_Through_Result(const Scsi_Completion& completion) {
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
            return std::optional<Ata_Output_Registers>{};
        return Transport_Error(completion.sense.empty() ? "ATA pass-through: CHECK CONDITION without sense data"
                                                        : "ATA pass-through: unreadable sense data");
    }
    if (sense->deferred)
        return Sense_Error(*sense, "ATA pass-through: deferred error of an earlier command");
    if (sense->ata && Ata_Status_Reports_Failure(sense->ata->status))
        return Sense_Error(*sense, "ATA pass-through: the drive reported an error");

    const bool quiet_key = sense->key == SENSE_KEY_NO_SENSE || sense->key == SENSE_KEY_RECOVERED_ERROR;
    const bool ata_information = sense->asc == ASC_ATA_INFORMATION && sense->ascq == ASCQ_ATA_INFORMATION;
    if (quiet_key && ata_information) {
        if (sense->ata)
            return sense->ata;
        return Sense_Error(*sense, "ATA pass-through: ATA information announced but not returned");
    }
    // GOOD status with sense that reports nothing at all is still a completion.
    if (good && sense->key == SENSE_KEY_NO_SENSE && sense->asc == 0 && sense->ascq == 0)
        return sense->ata;
    if (sense->key == SENSE_KEY_ILLEGAL_REQUEST)
        return Sense_Error(*sense, "ATA pass-through: command refused (not an ATA device, or the bridge does not translate it)");
    return Sense_Error(*sense, "ATA pass-through: command failed");
}

bool Is_Opcode_Refused(const Device_Error& error) {
    return error.sense_key == SENSE_KEY_ILLEGAL_REQUEST && error.asc == ASC_INVALID_OPCODE;
}

} // namespace dprobe
