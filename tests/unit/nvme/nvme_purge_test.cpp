// The NVMe purge commands over a scripted admin channel: what Identify says is offered, the
// dwords of Format NVM and Sanitize, how far a Format reaches, and the sanitize status log.
#include "nvme/nvme_purge.h"

#include "fake_nvme_controller.h"

#include <gtest/gtest.h>

namespace dprobe {
namespace {

using test::Fake_Nvme_Controller;

// Lays out the three Identify Controller fields the purge checks read: OACS little-endian at 256,
// SANICAP little-endian at 328, and FNA at 524. Every other byte stays zero.
Nvme_Identify_Data Controller(std::uint16_t oacs, std::uint8_t fna, std::uint32_t sanicap) {
    Nvme_Identify_Data data{};
    data[256] = static_cast<std::uint8_t>(oacs);
    data[257] = static_cast<std::uint8_t>(oacs >> 8);
    for (int i = 0; i < 4; ++i)
        data[328 + i] = static_cast<std::uint8_t>(sanicap >> 8 * i);
    data[524] = fna;
    return data;
}

TEST(Nvme_Purge_Capabilities, Read_From_Oacs_Fna_And_Sanicap) {
    // QEMU's controller: Format NVM, no sanitize, FNA 0.
    const Nvme_Purge_Capabilities qemu = Parse_Nvme_Purge_Capabilities(Controller(0x10a, 0, 0));
    // 0x10a includes bit 1 (0x2), which is what makes Format NVM offered. That bit is the only
    // OACS bit set in the later Controller(0x2, ...) calls.
    EXPECT_TRUE(qemu.format);
    EXPECT_FALSE(qemu.format_reaches_all || qemu.secure_erase_reaches_all || qemu.crypto_erase_format);
    EXPECT_FALSE(qemu.Sanitize());

    // FNA 0x0F sets all four format attribute bits. The low three SANICAP bits are crypto erase,
    // block erase and overwrite, as the block-only (0x2) and crypto-and-overwrite (0x5) cases
    // confirm.
    const Nvme_Purge_Capabilities full = Parse_Nvme_Purge_Capabilities(Controller(0x0002, 0x0F, 0x20000007));
    EXPECT_TRUE(full.format_reaches_all && full.secure_erase_reaches_all && full.crypto_erase_format &&
                full.broadcast_format_refused);
    EXPECT_TRUE(full.sanitize_crypto && full.sanitize_block && full.sanitize_overwrite);

    // With OACS 0, Format is not offered, yet block erase sanitize still is, because the two come
    // from separate fields.
    const Nvme_Purge_Capabilities block_only = Parse_Nvme_Purge_Capabilities(Controller(0, 0, 0x2));
    EXPECT_FALSE(block_only.format);
    EXPECT_TRUE(block_only.sanitize_block);
    EXPECT_FALSE(block_only.sanitize_crypto || block_only.sanitize_overwrite);
}

// Format_Offered rejects crypto erase unless FNA bit 2 is set, and rejects the broadcast NSID when
// FNA bit 3 is set. Format_Reaches_All_Namespaces is true for the broadcast NSID, for any format
// under FNA bit 0, and for a secure erase under FNA bit 1.
TEST(Nvme_Format, Secure_Erase_Settings_Against_Fna) {
    struct Case {
        std::uint8_t fna;
        std::uint32_t nsid;
        Nvme_Secure_Erase ses;
        bool offered;
        bool reaches_all;
    };
    const Case cases[] = {
        {0x0, 1, Nvme_Secure_Erase::User_Data, true, false},
        {0x0, 1, Nvme_Secure_Erase::Cryptographic, false, false},   // no crypto erase in FNA
        {0x4, 1, Nvme_Secure_Erase::Cryptographic, true, false},
        {0x1, 1, Nvme_Secure_Erase::None, true, true},              // every format reaches all
        {0x2, 1, Nvme_Secure_Erase::None, true, false},             // a plain format stays on one
        {0x2, 1, Nvme_Secure_Erase::User_Data, true, true},         // a secure erase reaches all
        {0x0, NVME_NSID_ALL, Nvme_Secure_Erase::User_Data, true, true},
        {0x8, NVME_NSID_ALL, Nvme_Secure_Erase::User_Data, false, true},  // no broadcast format
        {0x8, 2, Nvme_Secure_Erase::User_Data, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("FNA " + std::to_string(c.fna) + ", NSID " + std::to_string(c.nsid) + ", SES " +
                     std::to_string(static_cast<int>(c.ses)));
        const Nvme_Purge_Capabilities capabilities = Parse_Nvme_Purge_Capabilities(Controller(0x2, c.fna, 0));
        EXPECT_EQ(Format_Offered(capabilities, c.nsid, c.ses), c.offered);
        EXPECT_EQ(Format_Reaches_All_Namespaces(capabilities, c.nsid, c.ses), c.reaches_all);
    }
    // Without the OACS format bit nothing is offered, whatever FNA says.
    EXPECT_FALSE(Format_Offered(Parse_Nvme_Purge_Capabilities(Controller(0, 0x7, 0)), 1, Nvme_Secure_Erase::User_Data));
}

TEST(Nvme_Format, Keeps_The_Namespace_Format_And_Sets_Ses) {
    Nvme_Identify_Data name_space{};
    name_space[26] = 0x53;  // FLBAS: format 0x13 (upper bits 2:1 -> 01), metadata with the data
    name_space[29] = 0x0A;  // DPS: protection type 2, first
    const Nvme_Format_Settings settings = Parse_Nvme_Format_Settings(name_space);
    // The low nibble 3 and FLBAS bits 5-6 (value 2) combine as 2 << 4 | 3 = 0x23. Bit 4 marks
    // extended metadata.
    EXPECT_EQ(settings.lba_format, 0x23);
    EXPECT_TRUE(settings.metadata_extended);
    // DPS 0x0A holds protection type 2 in bits 0-2 and the first-position flag in bit 3.
    EXPECT_EQ(settings.protection_type, 2);
    EXPECT_TRUE(settings.protection_first);

    Fake_Nvme_Controller controller;
    controller.status_of[NVME_ADMIN_FORMAT_NVM] = 0;
    // Format keeps the namespace's own format and protection settings. Only the secure erase
    // setting comes from the caller, and Cryptographic goes out as SES 2.
    ASSERT_TRUE(Nvme_Format(controller, 3, settings, Nvme_Secure_Erase::Cryptographic, 600'000));
    ASSERT_EQ(controller.sent.size(), 1u);
    const Nvme_Admin_Command& sent = controller.sent[0];
    EXPECT_EQ(sent.opcode, 0x80);
    EXPECT_EQ(sent.nsid, 3u);
    // LBAFL 3, MSET, PI 2, PIL, SES 2, LBAFU 2
    EXPECT_EQ(sent.cdw10, 0x3u | 1u << 4 | 2u << 5 | 1u << 8 | 2u << 9 | 2u << 12);
    // The caller's timeout is passed through unchanged, and Format transfers no data.
    EXPECT_EQ(sent.timeout_ms, 600'000u);
    EXPECT_EQ(sent.data_in_length, 0u);
}

// Sanitize and Format share one status-to-kind mapping, so each case runs through both commands.
TEST(Nvme_Purge_Commands, Refusals_Keep_Their_Status_And_Kind) {
    struct Case {
        std::uint16_t status;
        Failure_Kind kind;
    };
    const Case cases[] = {
        {NVME_STATUS_INVALID_OPCODE, Failure_Kind::Not_Supported},  // QEMU's answer to Sanitize
        {NVME_STATUS_INVALID_FIELD, Failure_Kind::Bad_Request},
        {0x10A, Failure_Kind::Refused},       // invalid format
        {0x11D, Failure_Kind::Busy},          // a self-test is running
        {0x281, Failure_Kind::Medium_Error},  // unrecovered read error
    };
    for (const Case& c : cases) {
        Fake_Nvme_Controller controller;
        controller.status_of[NVME_ADMIN_SANITIZE] = c.status;
        controller.status_of[NVME_ADMIN_FORMAT_NVM] = c.status;
        for (const Device_Status& sent : {Nvme_Sanitize(controller, Nvme_Sanitize_Action::Block_Erase),
                                          Nvme_Format(controller, 1, {}, Nvme_Secure_Erase::User_Data, 1000)}) {
            ASSERT_FALSE(sent);
            EXPECT_EQ(sent.error().kind, c.kind) << c.status;
            EXPECT_EQ(sent.error().nvme_status, c.status);
        }
    }
    Fake_Nvme_Controller gone;
    // When the channel itself cannot reach a controller, Nvme_Sanitize returns that failure with
    // its kind unchanged.
    gone.unreachable = Failure(Failure_Kind::Gone, "no controller");
    EXPECT_EQ(Nvme_Sanitize(gone, Nvme_Sanitize_Action::Crypto_Erase).error().kind, Failure_Kind::Gone);
}

// Sanitize sends opcode 0x84 with the action in the low bits of CDW10: 1 exit failure mode, 2
// block erase, 3 overwrite, 4 crypto erase. CDW11 stays 0.
TEST(Nvme_Sanitize, Actions_And_Their_Dwords) {
    // SANICAP 0x5 offers crypto erase and overwrite but not block erase. Exiting failure mode is
    // offered as well.
    const Nvme_Purge_Capabilities crypto_and_overwrite = Parse_Nvme_Purge_Capabilities(Controller(0, 0, 0x5));
    struct Case {
        Nvme_Sanitize_Action action;
        std::uint32_t cdw10;
        bool offered;
    };
    const Case cases[] = {
        {Nvme_Sanitize_Action::Crypto_Erase, 0x4, true},
        {Nvme_Sanitize_Action::Block_Erase, 0x2, false},
        {Nvme_Sanitize_Action::Overwrite, 0x3 | 1 << 4, true},  // one pass of zeros
        {Nvme_Sanitize_Action::Exit_Failure_Mode, 0x1, true},
    };
    for (const Case& c : cases) {
        Fake_Nvme_Controller controller;
        controller.status_of[NVME_ADMIN_SANITIZE] = 0;
        ASSERT_TRUE(Nvme_Sanitize(controller, c.action));
        EXPECT_EQ(controller.sent.at(0).opcode, 0x84);
        EXPECT_EQ(controller.sent.at(0).cdw10, c.cdw10);
        EXPECT_EQ(controller.sent.at(0).cdw11, 0u);
        EXPECT_EQ(Sanitize_Offered(crypto_and_overwrite, c.action), c.offered);
    }
}

// Builds a 512-byte sanitize status log: SPROG at 0, SSTAT at 2 and the last Sanitize CDW10 at 4,
// all little-endian.
std::vector<std::uint8_t> Sanitize_Log(std::uint16_t sprog, std::uint16_t sstat, std::uint32_t scdw10) {
    std::vector<std::uint8_t> log(512);
    log[0] = static_cast<std::uint8_t>(sprog);
    log[1] = static_cast<std::uint8_t>(sprog >> 8);
    log[2] = static_cast<std::uint8_t>(sstat);
    log[3] = static_cast<std::uint8_t>(sstat >> 8);
    for (int i = 0; i < 4; ++i)
        log[4 + i] = static_cast<std::uint8_t>(scdw10 >> 8 * i);
    log[16] = 0x3C;  // crypto erase: 60 s
    return log;
}

// Progress is SPROG out of 65536: 0xFFFF gives 99.998 %, 0x8000 gives 50 % and 0x4000 gives 25 %.
// The low three SSTAT bits give the state (0 never, 1 completed, 2 in progress, 3 failed, 4
// completed without deallocate, 7 unknown here). Bit 8 (0x0100) sets global_data_erased.
TEST(Nvme_Sanitize_Status, Progress_States_And_Failure_Mode) {
    using State = Nvme_Sanitize_Status::State;
    struct Case {
        std::uint16_t sprog, sstat;
        State state;
        double percent;
        bool global_data_erased;
    };
    const Case cases[] = {
        {0xFFFF, 0x0000, State::Never, 99.998, false},
        {0x8000, 0x0002, State::In_Progress, 50.0, false},
        {0xFFFF, 0x0101, State::Completed, 99.998, true},
        {0x4000, 0x0003, State::Failed, 25.0, false},  // failure mode: only another sanitize leaves it
        {0xFFFF, 0x0104, State::Completed_Without_Deallocate, 99.998, true},
        {0x0000, 0x0007, State::Unknown, 0.0, false},
    };
    for (const Case& c : cases) {
        Fake_Nvme_Controller controller;
        controller.log_pages[NVME_LOG_SANITIZE_STATUS] = Sanitize_Log(c.sprog, c.sstat, 0x4);
        const auto status = Read_Nvme_Sanitize_Status(controller);
        ASSERT_TRUE(status);
        EXPECT_EQ(status.value().state, c.state) << c.sstat;
        EXPECT_NEAR(status.value().Percent(), c.percent, 0.001);
        EXPECT_EQ(status.value().global_data_erased, c.global_data_erased);
        EXPECT_EQ(status.value().last_command, 0x4u);
        EXPECT_EQ(status.value().crypto_erase_seconds, 60u);
        // The status is read as log 0x81 for all namespaces, 512 bytes from offset 0.
        EXPECT_EQ(controller.Log_Requests().at(0), (Nvme_Log_Request{0x81, NVME_NSID_ALL, 512, 0}));
    }
    // A controller without the log page (QEMU's answers it with Invalid Field): no status.
    Fake_Nvme_Controller without;
    EXPECT_FALSE(Read_Nvme_Sanitize_Status(without));
    // An 8-byte page is too short for the fields above and fails to parse.
    EXPECT_FALSE(Parse_Nvme_Sanitize_Status(std::vector<std::uint8_t>(8)));
}

} // namespace
} // namespace dprobe
