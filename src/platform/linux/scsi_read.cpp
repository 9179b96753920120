/*
 * Builds READ (16) command blocks and reads what SG_IO returned for them. Decode_Read_Result
 * checks in a fixed order: timeouts first, then the host byte, the driver byte, the SCSI status,
 * and finally the sense key. Each failing step becomes a Device_Error with the failure kind and
 * errno the core acts on; sense-based failures also carry key, ASC and ASCQ through Sense_Failure.
 */
#include "scsi_read.h"

#include "scsi_sense.h"

#include <cerrno>
#include <sstream>

namespace dprobe {

namespace {

constexpr std::uint8_t OPCODE_READ_16 = 0x88;

// SCSI status (SAM-5).
constexpr std::uint8_t STATUS_GOOD = 0x00;
constexpr std::uint8_t STATUS_CHECK_CONDITION = 0x02;

// Host bytes of the Linux SCSI midlayer (include/scsi/scsi_status.h).
constexpr std::uint16_t DID_OK = 0x00;
constexpr std::uint16_t DID_NO_CONNECT = 0x01;
constexpr std::uint16_t DID_TIME_OUT = 0x03;
constexpr std::uint16_t DID_BAD_TARGET = 0x04;
constexpr std::uint16_t DID_MEDIUM_ERROR = 0x13;
// Driver bytes: DRIVER_SENSE says only that sense follows; DRIVER_TIMEOUT is a timeout.
constexpr std::uint16_t DRIVER_STATUS_MASK = 0x0F;
constexpr std::uint16_t DRIVER_SENSE = 0x08;
constexpr std::uint16_t DRIVER_TIMEOUT = 0x06;

// ASC 3Ah MEDIUM NOT PRESENT (SPC-4, Annex D).
constexpr std::uint8_t ASC_MEDIUM_NOT_PRESENT = 0x3A;

std::string Hex(unsigned value) {
    std::ostringstream text;
    text << "0x" << std::hex << std::uppercase << value;
    return text.str();
}

Device_Error Sense_Failure(Failure_Kind kind, const Sense_Data& sense, std::string what) {
    Device_Error error = Failure(kind, std::move(what));
    error.sense_key = sense.key;
    error.asc = sense.asc;
    error.ascq = sense.ascq;
    // The failing block is kept only for medium errors, and is empty when the sense carried no
    // valid INFORMATION.
    if (kind == Failure_Kind::Medium_Error)
        error.medium_lba = sense.information;
    return error;
}

} // namespace

// The LBA fills bytes 2-9 and the block count bytes 10-13, most significant byte first. For
// example lba 0x0102 and 8 blocks give cdb[8] = 0x01, cdb[9] = 0x02 and cdb[13] = 0x08; every
// other byte, flags included, stays 0.
Read_16_Cdb Build_Read_16(std::uint64_t lba, std::uint32_t blocks) {
    Read_16_Cdb cdb{};
    cdb[0] = OPCODE_READ_16;
    for (int i = 0; i < 8; ++i)
        cdb[2 + i] = static_cast<std::uint8_t>(lba >> (56 - 8 * i));
    for (int i = 0; i < 4; ++i)
        cdb[10 + i] = static_cast<std::uint8_t>(blocks >> (24 - 8 * i));
    return cdb;
}

Device_Status Decode_Read_Result(const Scsi_Completion& completion) {
    const std::uint16_t driver = completion.driver_status & DRIVER_STATUS_MASK;
    // Timeouts are checked before other host bytes, since a timed-out command may also carry a
    // non-OK host byte.
    if (completion.host_status == DID_TIME_OUT || driver == DRIVER_TIMEOUT)
        return Failure(Failure_Kind::Timeout, "READ (16): no answer within the time limit", ETIMEDOUT);
    if (completion.host_status == DID_NO_CONNECT || completion.host_status == DID_BAD_TARGET)
        return Failure(Failure_Kind::Gone, "READ (16): the device is no longer connected (host status " +
                                               Hex(completion.host_status) + ")", ENODEV);
    if (completion.host_status == DID_MEDIUM_ERROR)
        return Failure(Failure_Kind::Medium_Error, "READ (16): medium error reported by the host adapter", EIO);
    if (completion.host_status != DID_OK)
        return Failure(Failure_Kind::Refused, "READ (16): the transport failed the command (host status " +
                                                  Hex(completion.host_status) + ")", EIO);
    // DRIVER_SENSE alone is not a failure; the sense is judged below.
    if (driver != 0 && driver != DRIVER_SENSE)
        return Failure(Failure_Kind::Refused, "READ (16): the driver failed the command (driver status " +
                                                  Hex(completion.driver_status) + ")", EIO);

    // Old drivers report status shifted right by one, so CHECK CONDITION appears there as 1.
    const bool check_condition = completion.status == STATUS_CHECK_CONDITION ||
                                 completion.masked_status == (STATUS_CHECK_CONDITION >> 1);
    if (!check_condition && completion.status != STATUS_GOOD)
        return Failure(Failure_Kind::Refused, "READ (16): SCSI status " + Hex(completion.status), EIO);
    const std::optional<Sense_Data> sense = Parse_Sense_Data(completion.sense);
    // GOOD status with no sense, or sense saying nothing or a recovered error, is a success; GOOD
    // with any other sense key still falls through to the switch below.
    if (!check_condition && (!sense || sense->key == SENSE_KEY_NO_SENSE || sense->key == SENSE_KEY_RECOVERED_ERROR))
        return Done{};
    // Only CHECK CONDITION can reach here without sense, since every other case without sense has
    // already returned.
    if (!sense)
        return Failure(Failure_Kind::Other, "READ (16): CHECK CONDITION without readable sense data", EIO);

    switch (sense->key) {
    case SENSE_KEY_NO_SENSE:
    case SENSE_KEY_RECOVERED_ERROR:
        return Done{};
    case SENSE_KEY_MEDIUM_ERROR:
        return Sense_Failure(Failure_Kind::Medium_Error, *sense, "READ (16): medium error");
    case SENSE_KEY_ABORTED_COMMAND:
        return Sense_Failure(Failure_Kind::Refused, *sense, "READ (16): command aborted");
    case SENSE_KEY_ILLEGAL_REQUEST:
        // Invalid opcode means the drive or bridge lacks READ (16); any other ILLEGAL REQUEST is a
        // bad block address or field.
        return Sense_Failure(sense->asc == ASC_INVALID_OPCODE ? Failure_Kind::Not_Supported : Failure_Kind::Bad_Request,
                             *sense, "READ (16): refused as an illegal request");
    case SENSE_KEY_NOT_READY:
        if (sense->asc == ASC_MEDIUM_NOT_PRESENT)
            return Sense_Failure(Failure_Kind::Gone, *sense, "READ (16): no medium");
        return Sense_Failure(Failure_Kind::Other, *sense, "READ (16): the drive is not ready");
    default:
        return Sense_Failure(Failure_Kind::Other, *sense, "READ (16): command failed");
    }
}

} // namespace dprobe
