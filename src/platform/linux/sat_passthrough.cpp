#include "sat_passthrough.h"

#include "scsi_sense.h"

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

// Additional sense code 00h/1Dh ATA PASS-THROUGH INFORMATION AVAILABLE (SPC-4, Annex D).
constexpr std::uint8_t ASC_ATA_INFORMATION = 0x00;
constexpr std::uint8_t ASCQ_ATA_INFORMATION = 0x1D;

// ATA status register bits (ACS-3, "Normal outputs"): BSY makes the others meaningless,
// DF is a device fault, ERR says the ERROR register tells what went wrong.
constexpr std::uint8_t ATA_STATUS_ERR = 1 << 0;
constexpr std::uint8_t ATA_STATUS_DF = 1 << 5;
constexpr std::uint8_t ATA_STATUS_BSY = 1 << 7;

struct Sense_Fields : Sense_Data {
    std::optional<Ata_Output_Registers> ata;  // the drive's output registers, when returned
};

// The sense with the ATA registers it returns; empty when the bytes are no sense data this
// code knows.
std::optional<Sense_Fields> Parse_Sense(std::span<const std::uint8_t> sense) {
    const std::optional<Sense_Data> data = Parse_Sense_Data(sense);
    if (!data)
        return std::nullopt;
    return Sense_Fields{*data, Ata_Return_Registers(sense)};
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
