// READ (16) bytes and what every kind of answer to it comes to.
#include "scsi_read.h"

#include <gtest/gtest.h>

#include <vector>

namespace dprobe {
namespace {

// READ (16) is opcode 0x88. The 64-bit block address fills bytes 2 to 9 and the 32-bit block count
// bytes 10 to 13, most significant byte first.
TEST(Scsi_Read, Read16CarriesTheBlockAndCountBigEndian) {
    const Read_16_Cdb cdb = Build_Read_16(0x0102030405060708ULL, 0x80);
    const Read_16_Cdb expected{0x88, 0, 1, 2, 3, 4, 5, 6, 7, 8, 0, 0, 0, 0x80, 0, 0};
    EXPECT_EQ(cdb, expected);
}

// Fixed sense with VALID and INFORMATION = 0x12345, key/ASC/ASCQ as given.
std::vector<std::uint8_t> Fixed_Sense(std::uint8_t key, std::uint8_t asc, std::uint8_t ascq, bool valid = true) {
    std::vector<std::uint8_t> sense(18, 0);
    // 0xF0 sets VALID on response code 0x70; with 0x70 alone, the "medium, not valid" row expects
    // no LBA.
    sense[0] = valid ? 0xF0 : 0x70;
    sense[2] = key;
    // The INFORMATION bytes 3 to 6 hold 0x00012345.
    sense[3] = 0x00, sense[4] = 0x01, sense[5] = 0x23, sense[6] = 0x45;
    sense[7] = 10;
    sense[12] = asc;
    sense[13] = ascq;
    return sense;
}

// Descriptor sense with an Information descriptor of 0x1_0000_0001 (past 32 bits).
std::vector<std::uint8_t> Descriptor_Sense(std::uint8_t key, std::uint8_t asc) {
    // Information descriptor: type 0x00, length 0x0A, VALID 0x80 in its third byte, then an
    // eight-byte address at bytes 12 to 19.
    return {0x72, key, asc, 0x00, 0, 0, 0, 12, 0x00, 0x0A, 0x80, 0, 0, 0, 0, 1, 0, 0, 0, 1};
}

TEST(Scsi_Read, EveryAnswerComesToItsKind) {
    struct Case {
        const char* name;
        std::uint8_t status;
        std::uint16_t host, driver;
        std::vector<std::uint8_t> sense;
        bool ok;
        Failure_Kind kind;
        std::optional<std::uint64_t> medium_lba;
    };
    // Status 2 with driver status 8 means CHECK CONDITION with sense. Recovered errors count as
    // success, and only medium errors report an LBA. Host codes 0x01, 0x03 and 0x08 map to Gone,
    // Timeout and Refused.
    const Case cases[] = {
        {"good", 0, 0, 0, {}, true, Failure_Kind::Other, {}},
        {"recovered", 2, 0, 8, Fixed_Sense(0x1, 0x17, 0x01), true, Failure_Kind::Other, {}},
        {"medium, fixed", 2, 0, 8, Fixed_Sense(0x3, 0x11, 0x04), false, Failure_Kind::Medium_Error, 0x12345},
        {"medium, not valid", 2, 0, 8, Fixed_Sense(0x3, 0x11, 0x00, false), false, Failure_Kind::Medium_Error, {}},
        {"medium, descriptor", 2, 0, 8, Descriptor_Sense(0x3, 0x11), false, Failure_Kind::Medium_Error, 0x100000001ULL},
        {"timeout", 0, 0x03, 0, {}, false, Failure_Kind::Timeout, {}},
        {"driver timeout", 0, 0, 0x06, {}, false, Failure_Kind::Timeout, {}},
        {"aborted", 2, 0, 8, Fixed_Sense(0xB, 0x47, 0x00), false, Failure_Kind::Refused, {}},
        {"bus reset", 0, 0x08, 0, {}, false, Failure_Kind::Refused, {}},
        {"gone", 0, 0x01, 0, {}, false, Failure_Kind::Gone, {}},
        {"no medium", 2, 0, 8, Fixed_Sense(0x2, 0x3A, 0x00), false, Failure_Kind::Gone, {}},
        {"unknown opcode", 2, 0, 8, Fixed_Sense(0x5, 0x20, 0x00), false, Failure_Kind::Not_Supported, {}},
        {"past the end", 2, 0, 8, Fixed_Sense(0x5, 0x21, 0x00), false, Failure_Kind::Bad_Request, {}},
        {"hardware", 2, 0, 8, Fixed_Sense(0x4, 0x44, 0x00), false, Failure_Kind::Other, {}},
        {"check without sense", 2, 0, 0, {}, false, Failure_Kind::Other, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scsi_Completion completion;
        completion.status = c.status;
        completion.host_status = c.host;
        completion.driver_status = c.driver;
        completion.sense = c.sense;
        const Device_Status result = Decode_Read_Result(completion);
        ASSERT_EQ(result.ok(), c.ok);
        if (!c.ok) {
            EXPECT_EQ(result.error().kind, c.kind);
            // Compared on every failure, so any kind other than Medium_Error must leave medium_lba
            // empty.
            EXPECT_EQ(result.error().medium_lba, c.medium_lba);
        }
    }
}

} // namespace
} // namespace dprobe
