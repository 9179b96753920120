/*
 * Tests Decode_Ata_Pass_Through_Result, which turns a finished ATA pass-through command, given as
 * a Scsi_Completion, into either success with optional returned registers or a Device_Error. The
 * builders below make sense data in descriptor format and in fixed format. Sense_Cases pairs each
 * SCSI status, host status, driver status and sense buffer with the outcome expected. The table
 * shows the rule: success needs GOOD status, or CHECK CONDITION with ASC/ASCQ 00/1D, a
 * current-error response code and an ATA status without the error or fault bits.
 */
#include "sat_passthrough.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <vector>

namespace dprobe {
namespace {

// SCSI status bytes as the SCSI standard defines them.
constexpr std::uint8_t GOOD = 0x00;
constexpr std::uint8_t CHECK_CONDITION = 0x02;
constexpr std::uint8_t BUSY = 0x08;
// The Linux SG driver status that says sense data was returned.
constexpr std::uint16_t DRIVER_SENSE = 0x08;

// ATA Status Return descriptor: code 09h, length 0Ch, ERROR at 3, DEVICE at 12, STATUS at 13.
std::vector<std::uint8_t> Ata_Return(std::uint8_t status, std::uint8_t error) {
    // Only ERROR and STATUS vary between callers; the device byte and the other register bytes are
    // fixed.
    return {0x09, 0x0C, 0x00, error, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0xA0, status};
}

std::vector<std::uint8_t> Descriptor_Sense(std::uint8_t key, std::uint8_t asc, std::uint8_t ascq,
                                           const std::vector<std::uint8_t>& descriptors, std::uint8_t code = 0x72) {
    // Eight-byte header: response code, sense key, ASC, ASCQ, three reserved bytes and the
    // additional length, set to the number of descriptor bytes that follow.
    std::vector<std::uint8_t> sense{code, key, asc, ascq, 0, 0, 0, static_cast<std::uint8_t>(descriptors.size())};
    sense.insert(sense.end(), descriptors.begin(), descriptors.end());
    return sense;
}

// Fixed format with the VALID bit; the INFORMATION field holds ERROR, STATUS, DEVICE, COUNT.
std::vector<std::uint8_t> Fixed_Sense(std::uint8_t key, std::uint8_t asc, std::uint8_t ascq,
                                      std::uint8_t ata_status = 0, std::uint8_t ata_error = 0) {
    std::vector<std::uint8_t> sense(18, 0);
    // Response code 0x70 (current error) with the VALID bit 0x80 set.
    sense[0] = 0xF0;
    sense[2] = key;
    sense[3] = ata_error;
    sense[4] = ata_status;
    sense[5] = 0xA0;
    // Additional length 10, making the buffer 8 + 10 = 18 bytes long.
    sense[7] = 10;
    sense[12] = asc;
    sense[13] = ascq;
    return sense;
}

std::vector<std::uint8_t> Concatenate(std::vector<std::uint8_t> first, const std::vector<std::uint8_t>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// One row of the table; the fields after succeeds have defaults, so success rows give only six
// values.
struct Sense_Case {
    const char* situation;
    std::uint8_t status;
    std::uint16_t host_status;
    std::uint16_t driver_status;
    std::vector<std::uint8_t> sense;
    bool succeeds;
    // Checked on failure only.
    int error_number = 0;
    std::uint8_t sense_key = 0, asc = 0, ascq = 0, ata_status = 0, ata_error = 0;
    // The answer Is_Opcode_Refused is expected to give.
    bool refused = false;
};

std::vector<Sense_Case> Sense_Cases() {
    // Notable rows: the ATA descriptor is found even behind an Information descriptor, and 00/1D
    // without an ATA descriptor fails with zero registers. A deferred code 0x73 fails despite a
    // ready status. Only ILLEGAL REQUEST with 20/00 counts as a refused opcode, not 24/00. No
    // sense, BUSY, a host error or a driver timeout all carry EIO.
    return {
        {"GOOD status, no sense", GOOD, 0, 0, {}, true},
        {"descriptor 00/1D, ATA status ready", CHECK_CONDITION, 0, DRIVER_SENSE,
         Descriptor_Sense(0x1, 0x00, 0x1D, Ata_Return(0x50, 0x00)), true},
        {"descriptor 00/1D with NO SENSE key", CHECK_CONDITION, 0, DRIVER_SENSE,
         Descriptor_Sense(0x0, 0x00, 0x1D, Ata_Return(0x50, 0x00)), true},
        {"ATA descriptor after an information descriptor", CHECK_CONDITION, 0, DRIVER_SENSE,
         Descriptor_Sense(0x1, 0x00, 0x1D,
                          Concatenate({0x00, 0x0A, 0x80, 0, 0, 0, 0, 0, 0, 0, 0, 0}, Ata_Return(0x50, 0x00))),
         true},
        {"fixed 00/1D, ATA status ready", CHECK_CONDITION, 0, DRIVER_SENSE, Fixed_Sense(0x1, 0x00, 0x1D, 0x50), true},
        {"descriptor, ABORTED COMMAND, ERR set", CHECK_CONDITION, 0, DRIVER_SENSE,
         Descriptor_Sense(0xB, 0x00, 0x00, Ata_Return(0x51, 0x04)), false, 0, 0xB, 0x00, 0x00, 0x51, 0x04},
        {"descriptor 00/1D but ERR set", CHECK_CONDITION, 0, DRIVER_SENSE,
         Descriptor_Sense(0x1, 0x00, 0x1D, Ata_Return(0x51, 0x04)), false, 0, 0x1, 0x00, 0x1D, 0x51, 0x04},
        {"descriptor 00/1D, device fault", CHECK_CONDITION, 0, DRIVER_SENSE,
         Descriptor_Sense(0x1, 0x00, 0x1D, Ata_Return(0x70, 0x00)), false, 0, 0x1, 0x00, 0x1D, 0x70, 0x00},
        {"fixed 00/1D but ERR set", CHECK_CONDITION, 0, DRIVER_SENSE, Fixed_Sense(0x1, 0x00, 0x1D, 0x51, 0x04),
         false, 0, 0x1, 0x00, 0x1D, 0x51, 0x04},
        {"00/1D announced, no ATA descriptor", CHECK_CONDITION, 0, DRIVER_SENSE, Descriptor_Sense(0x1, 0x00, 0x1D, {}),
         false, 0, 0x1, 0x00, 0x1D},
        {"ILLEGAL REQUEST, invalid opcode", CHECK_CONDITION, 0, DRIVER_SENSE, Fixed_Sense(0x5, 0x20, 0x00), false, 0,
         0x5, 0x20, 0x00, 0, 0, true},
        {"ILLEGAL REQUEST, invalid field in CDB", CHECK_CONDITION, 0, DRIVER_SENSE,
         Descriptor_Sense(0x5, 0x24, 0x00, {}), false, 0, 0x5, 0x24, 0x00},
        {"deferred error", CHECK_CONDITION, 0, DRIVER_SENSE,
         Descriptor_Sense(0x1, 0x00, 0x1D, Ata_Return(0x50, 0x00), 0x73), false, 0, 0x1, 0x00, 0x1D, 0x50},
        {"CHECK CONDITION without sense", CHECK_CONDITION, 0, 0, {}, false, EIO},
        {"BUSY status", BUSY, 0, 0, {}, false, EIO},
        {"host error (DID_ERROR)", GOOD, 0x07, 0, {}, false, EIO},
        {"driver timeout", GOOD, 0, 0x06, {}, false, EIO},
    };
}

TEST(Sat_Result, Success_Only_When_The_Drive_Answered_Without_Error) {
    for (const Sense_Case& c : Sense_Cases()) {
        SCOPED_TRACE(c.situation);
        Scsi_Completion completion;
        completion.status = c.status;
        // Linux SG reports masked_status as the status shifted right one bit, so CHECK CONDITION
        // 0x02 becomes 0x01.
        completion.masked_status = c.status >> 1;
        completion.host_status = c.host_status;
        completion.driver_status = c.driver_status;
        completion.sense = c.sense;
        const auto outcome = Decode_Ata_Pass_Through_Result(completion);
        ASSERT_EQ(outcome.ok(), c.succeeds);
        if (c.succeeds) {
            // Registers come back whenever the sense carried them.
            EXPECT_EQ(outcome.value().has_value(), !c.sense.empty());
            continue;
        }
        const Device_Error& error = outcome.error();
        // Zero for failures decided from sense data, and EIO when there was no sense to decide
        // from.
        EXPECT_EQ(error.error_number, c.error_number);
        EXPECT_EQ(error.sense_key, c.sense_key);
        EXPECT_EQ(error.asc, c.asc);
        EXPECT_EQ(error.ascq, c.ascq);
        EXPECT_EQ(error.ata_status, c.ata_status);
        EXPECT_EQ(error.ata_error, c.ata_error);
        EXPECT_EQ(Is_Opcode_Refused(error), c.refused);
        // Every failure must carry a description.
        EXPECT_FALSE(error.what.empty());
    }
}

TEST(Sat_Result, Truncated_Sense_Is_Never_Read_Past_Its_End) {
    // A descriptor header that promises more than was written.
    const std::vector<std::uint8_t> sense{0x72, 0x1, 0x00, 0x1D, 0, 0, 0, 14, 0x09, 0x0C, 0x00, 0x00};
    Scsi_Completion completion;
    completion.status = CHECK_CONDITION;
    completion.masked_status = CHECK_CONDITION >> 1;
    completion.sense = sense;
    // The header announces 14 descriptor bytes and the ATA descriptor claims 12, but only four
    // bytes follow, so the decoder must fail rather than take registers from beyond the buffer.
    EXPECT_FALSE(Decode_Ata_Pass_Through_Result(completion).ok());
}

} // namespace
} // namespace dprobe
