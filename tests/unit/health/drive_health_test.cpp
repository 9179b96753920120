// Reading a drive's health through the device interface: which commands go out, and what
// a refusal of each does to the result.
#include "health/drive_health.h"
#include "health/self_test_follow.h"

#include "fake_nvme_controller.h"

#include <gtest/gtest.h>

#include <map>

namespace dprobe {
namespace {

// ATA, NVMe and a bus, as a test sets them; an NVMe refusal other than "not supported"
// stands for a node whose NVMe ioctl fails.
class Scripted_Device : public Drive_Device, Ata_Channel, Nvme_Admin_Channel, Disk_Administration {
public:
    // When unset, Bus_Type fails with Not_Supported, as a device that names no bus would.
    std::optional<int> bus;  // none: the device names no bus
    // ATA
    bool accepts_ata = true;
    // Features D0h and D1h are looked up here by the features register itself. D5h reads go to
    // smart_logs, keyed by the lba_low register instead.
    std::map<std::uint8_t, Ata_Block> smart_blocks;  // by feature: D0h data, D1h thresholds
    std::map<std::uint8_t, Ata_Block> smart_logs;    // by log address
    std::optional<Ata_Output_Registers> return_status;
    bool refuses_abort = false;  // SMART EXECUTE OFF-LINE IMMEDIATE with the abort code is refused
    // The default Refused lets a health read go on without the missing block. A test sets Timeout
    // to see the read give up instead.
    Failure_Kind missing_block = Failure_Kind::Refused;  // how a block the script lacks fails
    // Holds every ATA command in the order sent, including RETURN STATUS and self-test commands.
    // Tests clear it between calls.
    std::vector<Ata_Command> sent;
    // NVMe
    std::optional<Nvme_Identify_Data> controller;
    // Left at Not_Supported with no controller, the NVMe channel is not offered at all. Any other
    // kind offers the channel, and then every admin command fails with that kind.
    Failure_Kind nvme_refusal = Failure_Kind::Not_Supported;
    std::map<std::uint8_t, std::vector<std::uint8_t>> log_pages;
    std::vector<Nvme_Log_Request> log_requests;
    std::vector<Nvme_Self_Test_Code> nvme_self_tests;

protected:
    Ata_Channel* Offered_Ata_Channel() override { return accepts_ata ? this : nullptr; }
    Nvme_Admin_Channel* Offered_Nvme_Admin_Channel() override {
        return controller || nvme_refusal != Failure_Kind::Not_Supported ? this : nullptr;
    }
    Disk_Administration* Offered_Disk_Administration() override { return this; }

private:
    Device_Result<int> Bus_Type() override {
        if (bus)
            return *bus;
        return Failure(Failure_Kind::Not_Supported, "no bus");
    }
    // Dispatches on the features register. DAh with return_status set answers the output
    // registers. D4h succeeds with no data unless it is a refused abort. D5h reads smart_logs by
    // log address, and anything else reads smart_blocks. DAh without return_status falls through
    // to smart_blocks and fails like a missing block.
    Device_Result<Ata_Answer> Ata_Execute(const Ata_Command& command, std::span<const std::uint8_t>) override {
        sent.push_back(command);
        Ata_Answer answer;
        const std::uint8_t feature = command.registers.features;
        if (feature == 0xDA && return_status) {
            answer.output_returned = true;
            answer.output = *return_status;
            return answer;
        }
        if (feature == 0xD4 && refuses_abort && command.registers.lba_low == SELF_TEST_ABORT)
            return Failure(Failure_Kind::Refused, "aborted");
        if (feature == 0xD4)
            return answer;
        const auto& source = feature == 0xD5 ? smart_logs : smart_blocks;
        const auto found = source.find(feature == 0xD5 ? command.registers.lba_low : feature);
        if (found == source.end())
            return Failure(missing_block, "aborted");
        answer.data.assign(found->second.begin(), found->second.end());
        return answer;
    }
    // Without a controller, every command fails with nvme_refusal. Identify answers only CNS 01h,
    // so the namespace read is refused. Self-test codes and log requests are recorded for the
    // tests to check.
    Device_Result<Nvme_Completion> Nvme_Admin(const Nvme_Admin_Command& command, std::span<const std::uint8_t>) override {
        if (!controller)
            return Failure(nvme_refusal, "no NVMe");
        Nvme_Completion completion;
        switch (command.opcode) {
        case NVME_ADMIN_IDENTIFY:
            if ((command.cdw10 & 0xFF) == 0x01)
                completion.data.assign(controller->begin(), controller->end());
            else
                completion.status = NVME_STATUS_INVALID_FIELD;  // no namespace
            break;
        case NVME_ADMIN_DEVICE_SELF_TEST:
            nvme_self_tests.push_back(static_cast<Nvme_Self_Test_Code>(command.cdw10));
            break;
        case NVME_ADMIN_GET_LOG_PAGE: {
            const Nvme_Log_Request request = test::Log_Request_Of(command);
            log_requests.push_back(request);
            const auto found = log_pages.find(request.log_id);
            if (found == log_pages.end()) {
                completion.status = NVME_STATUS_INVALID_LOG_PAGE;
                break;
            }
            completion.data = found->second;
            // The stored page is padded with zeros or cut to the length the command asks for. For
            // example, a 512-byte health page answers a 512-byte read unchanged.
            completion.data.resize(command.data_in_length);
            break;
        }
        default:
            completion.status = NVME_STATUS_INVALID_OPCODE;
        }
        return completion;
    }
    std::uint32_t Node_Namespace() override { return 1; }
};

// Builds a SMART data block with one attribute (id 5, flags 33h, current and worst 100) and the
// given capability byte at offset 367. The tests pass 11h where self-tests are offered without
// conveyance, and 00h where none are.
Ata_Block Smart_Data_With_One_Attribute(std::uint8_t capabilities) {
    Ata_Block data{};
    data[2] = 5;      // reallocated sectors
    data[3] = 0x33;   // pre-failure
    data[5] = 100;
    data[6] = 100;
    data[367] = capabilities;
    data[370] = 1;
    return data;
}

// Status 50h with the given LBA mid and high. The first test passes F4h/2Ch and expects the SMART
// status to read as Failed.
Ata_Output_Registers Status_Registers(std::uint8_t mid, std::uint8_t high) {
    Ata_Output_Registers out;
    out.status = 0x50;
    out.lba_mid = mid;
    out.lba_high = high;
    return out;
}

TEST(Read_Drive_Health, Ata_Reads_Status_And_The_Logs_It_Offers) {
    Scripted_Device device;
    device.smart_blocks[0xD0] = Smart_Data_With_One_Attribute(0x11);
    device.smart_blocks[0xD1] = Ata_Block{};
    Ata_Block self_tests{};
    self_tests[2] = 1;
    self_tests[508] = 1;
    device.smart_logs[0x06] = self_tests;
    // RETURN STATUS answers F4h/2Ch here. So the verdict is Failed and Bad even though the only
    // attribute is at 100.
    device.return_status = Status_Registers(0xF4, 0x2C);

    auto health = Read_Drive_Health(device);
    ASSERT_TRUE(health) << health.error().Describe();
    EXPECT_EQ(health.value().rows.size(), 1u);
    EXPECT_EQ(health.value().verdict.smart_status, Smart_Status::Failed);
    EXPECT_EQ(health.value().verdict.level, Health_Level::Bad);
    ASSERT_TRUE(health.value().self_tests);
    EXPECT_EQ(health.value().self_tests->size(), 1u);
    // The error log address is not in smart_logs. Its read therefore fails with the default
    // Refused, and only that part is dropped.
    EXPECT_FALSE(health.value().ata_errors);  // refused: left out, not a failure
    // Only RETURN STATUS asks for output registers.
    for (const Ata_Command& command : device.sent)
        EXPECT_EQ(command.wants_output, command.registers.features == 0xDA);
}

TEST(Read_Drive_Health, Without_Output_Registers_The_Verdict_Rests_On_The_Attributes) {
    Scripted_Device device;
    device.smart_blocks[0xD0] = Smart_Data_With_One_Attribute(0x00);
    device.smart_blocks[0xD1] = Ata_Block{};
    // With no return_status, the DAh command falls through to smart_blocks and is refused. The
    // status becomes Unknown, and the level comes from the one healthy attribute.
    auto health = Read_Drive_Health(device);
    ASSERT_TRUE(health);
    EXPECT_EQ(health.value().verdict.smart_status, Smart_Status::Unknown);
    EXPECT_EQ(health.value().verdict.level, Health_Level::Good);
    EXPECT_FALSE(health.value().verdict.basis_note.empty());
    EXPECT_FALSE(health.value().self_tests);  // no self-test capability: the log is not asked for
    for (const Ata_Command& command : device.sent)
        EXPECT_NE(command.registers.lba_low, SMART_LOG_SELF_TEST);
}

TEST(Read_Drive_Health, Nvme_Health_With_The_Error_Log_The_Controller_Keeps) {
    Scripted_Device device;
    device.accepts_ata = false;
    device.controller = Nvme_Identify_Data{};
    (*device.controller)[262] = 15;  // 16 error entries
    std::vector<std::uint8_t> health(512, 0);
    // With byte 0 set to 04h in the health page, the verdict is Bad.
    health[0] = 0x04;
    health[3] = 100;
    device.log_pages[NVME_LOG_SMART_HEALTH] = health;
    device.log_pages[NVME_LOG_ERROR_INFORMATION] = std::vector<std::uint8_t>(16 * 64, 0);

    auto read = Read_Drive_Health(device);
    ASSERT_TRUE(read) << read.error().Describe();
    EXPECT_TRUE(read.value().nvme_log);
    EXPECT_FALSE(read.value().nvme_capacity);  // the namespace was refused: left out
    EXPECT_EQ(read.value().verdict.level, Health_Level::Bad);
    ASSERT_EQ(device.log_requests.size(), 2u);  // no self-test log without OACS bit 4
    EXPECT_EQ(device.log_requests[0], (Nvme_Log_Request{NVME_LOG_SMART_HEALTH, NVME_NSID_ALL, 512, 0}));
    EXPECT_EQ(device.log_requests[1], (Nvme_Log_Request{NVME_LOG_ERROR_INFORMATION, NVME_NSID_ALL, 16 * 64, 0}));
    // Sixteen all-zero entries yield a present but empty error list.
    EXPECT_TRUE(read.value().nvme_errors && read.value().nvme_errors->empty());
}

// A SCSI generic node refuses the NVMe ioctl as "not permitted": on a SATA drive that must
// not hide its SMART.
TEST(Read_Drive_Health, Nvme_Is_Not_Asked_Of_Drives_On_Other_Buses) {
    Scripted_Device device;
    device.bus = BUS_SATA;
    // With Permission, the NVMe channel is offered and every admin command on it would fail. The
    // read can succeed only if the SATA bus keeps NVMe from being asked.
    device.nvme_refusal = Failure_Kind::Permission;
    device.smart_blocks[0xD0] = Smart_Data_With_One_Attribute(0x00);
    device.smart_blocks[0xD1] = Ata_Block{};
    EXPECT_TRUE(Read_Drive_Health(device));
}

TEST(Read_Drive_Health, Refusals_Say_Why_There_Is_No_Health) {
    Scripted_Device no_health_log;
    // The controller answers Identify, but the health log page is missing. The resulting
    // invalid-log-page status surfaces as Not_Supported.
    no_health_log.controller = Nvme_Identify_Data{};
    EXPECT_EQ(Read_Drive_Health(no_health_log).error().kind, Failure_Kind::Not_Supported);

    Scripted_Device not_permitted;
    // No controller, and the refusal is Permission. Every admin command fails that way, and the
    // health read passes the kind through.
    not_permitted.nvme_refusal = Failure_Kind::Permission;
    EXPECT_EQ(Read_Drive_Health(not_permitted).error().kind, Failure_Kind::Permission);

    Scripted_Device no_ata;
    // With no ATA channel and no NVMe channel offered, there is nothing to read from.
    no_ata.accepts_ata = false;
    EXPECT_EQ(Read_Drive_Health(no_ata).error().kind, Failure_Kind::Not_Supported);

    // READ DATA answered, READ THRESHOLDS not: refused, the rows stand; unanswered, nothing more is asked.
    Scripted_Device no_thresholds;
    no_thresholds.smart_blocks[0xD0] = Smart_Data_With_One_Attribute(0x11);
    EXPECT_TRUE(Read_Drive_Health(no_thresholds));
    // Now a missing block times out instead of being refused. Clearing sent leaves only this
    // second read's commands to count.
    no_thresholds.missing_block = Failure_Kind::Timeout;
    no_thresholds.sent.clear();
    EXPECT_EQ(Read_Drive_Health(no_thresholds).error().kind, Failure_Kind::Timeout);
    // The two commands are the answered READ DATA and the timed-out READ THRESHOLDS. Nothing
    // follows the timeout.
    EXPECT_EQ(no_thresholds.sent.size(), 2u);

    Scripted_Device no_attributes;
    // An all-zero data block holds no attribute, so the read fails.
    no_attributes.smart_blocks[0xD0] = Ata_Block{};
    no_attributes.smart_blocks[0xD1] = Ata_Block{};
    EXPECT_FALSE(Read_Drive_Health(no_attributes));
}

TEST(Start_Self_Test, Only_Tests_The_Drive_Offers) {
    Scripted_Device device;
    device.smart_blocks[0xD0] = Smart_Data_With_One_Attribute(0x11);  // self-tests, no conveyance
    device.smart_blocks[0xD1] = Ata_Block{};
    auto health = Read_Drive_Health(device);
    ASSERT_TRUE(health);
    device.sent.clear();
    // Capability byte 11h offers no conveyance test. The request is refused before any command
    // goes out.
    EXPECT_EQ(Start_Self_Test(device, health.value(), SELF_TEST_CONVEYANCE).error().kind, Failure_Kind::Not_Supported);
    EXPECT_TRUE(device.sent.empty());
    ASSERT_TRUE(Start_Self_Test(device, health.value(), SELF_TEST_SHORT));
    ASSERT_EQ(device.sent.size(), 1u);
    EXPECT_EQ(device.sent[0], Smart_Execute_Offline_Command(SELF_TEST_SHORT));
}

} // namespace
} // namespace dprobe

namespace dprobe {
namespace {

TEST(Start_Self_Test, Nvme_Device_Self_Test_Where_The_Controller_Offers_It) {
    Scripted_Device device;
    device.controller = Nvme_Identify_Data{};
    device.log_pages[NVME_LOG_SMART_HEALTH] = std::vector<std::uint8_t>(512, 0);
    auto without = Read_Drive_Health(device);
    ASSERT_TRUE(without);
    // The controller's OACS byte is still zero, so health reads but no device self-test is
    // offered.
    EXPECT_EQ(Start_Self_Test(device, without.value(), SELF_TEST_SHORT).error().kind, Failure_Kind::Not_Supported);

    (*device.controller)[256] = 0x10;  // OACS: device self-test
    std::vector<std::uint8_t> log(NVME_SELF_TEST_LOG_SIZE, 0);
    // With a short test at 30 % done, 100 - 30 = 70 % remains. Both the fresh query and the stored
    // health read report 70.
    log[0] = 0x1;   // a short test running,
    log[1] = 30;    // 30 % done
    device.log_pages[NVME_LOG_DEVICE_SELF_TEST] = log;
    auto with = Read_Drive_Health(device);
    ASSERT_TRUE(with);
    ASSERT_TRUE(Start_Self_Test(device, with.value(), SELF_TEST_EXTENDED));
    ASSERT_TRUE(Start_Self_Test(device, with.value(), SELF_TEST_ABORT));
    // The recorded cdw10 values show one Device Self-test per call, in call order.
    EXPECT_EQ(device.nvme_self_tests, (std::vector{Nvme_Self_Test_Code::Extended, Nvme_Self_Test_Code::Abort}));
    // Conveyance is refused here, and nothing is recorded for it.
    EXPECT_FALSE(Start_Self_Test(device, with.value(), SELF_TEST_CONVEYANCE));
    EXPECT_EQ(Self_Test_Remaining(device, with.value()).value(), 70u);
    EXPECT_EQ(Self_Test_Minutes(with.value(), SELF_TEST_SHORT), 2u);
    // What the health read said: the test was running then.
    EXPECT_EQ(Self_Test_Remaining(with.value()), 70u);
    EXPECT_TRUE(Offers_Self_Test(with.value(), SELF_TEST_SHORT));
    EXPECT_FALSE(Offers_Self_Test(without.value(), SELF_TEST_SHORT));
}

// A tenth of the test's time, within 1 s and 1 min: 2 minutes are looked at every 12 s.
// A stop while a self-test is followed aborts it on the drive, and what the drive answered
// is kept: a refused abort is no abort.
TEST(Follow_Self_Test, A_Stop_Aborts_And_Keeps_The_Drives_Answer) {
    struct Case {
        const char* what;
        bool operator_stops;
        bool refuses_abort;
    };
    for (const Case& c : {Case{"the test ends by itself", false, false}, Case{"the drive aborts", true, false},
                          Case{"the drive refuses the abort", true, true}}) {
        SCOPED_TRACE(c.what);
        Scripted_Device device;
        device.smart_blocks[0xD0] = Smart_Data_With_One_Attribute(0x11);
        device.smart_blocks[0xD1] = Ata_Block{};
        device.refuses_abort = c.refuses_abort;
        const auto health = Read_Drive_Health(device);
        ASSERT_TRUE(health);
        device.sent.clear();
        // The wait callback returns false when the operator stops, which ends the following. The
        // progress callback ignores what it is given.
        const Self_Test_Follow followed = Follow_Self_Test(
            device, health.value(), SELF_TEST_SHORT, [&](std::chrono::milliseconds) { return !c.operator_stops; },
            [](unsigned) {});
        EXPECT_EQ(followed.stopped, c.operator_stops);
        EXPECT_EQ(followed.abort_refused.has_value(), c.refuses_abort);
        EXPECT_FALSE(followed.lost);
        // A refused abort was still sent, since Ata_Execute records a command before refusing it.
        // So the abort is the last command whenever the operator stops.
        EXPECT_EQ(!device.sent.empty() && device.sent.back() == Smart_Execute_Offline_Command(SELF_TEST_ABORT),
                  c.operator_stops);
    }
}

TEST(Self_Test_Poll_Interval, ATenthOfTheTestTimeWithinBounds) {
    using namespace std::chrono_literals;
    Drive_Health health;
    // An engaged ATA part makes the short test's minutes apply.
    health.ata.emplace();
    // For 2 minutes (120 s), a tenth is 12 s. For 95 minutes, a tenth is 570 s, held to 60 s. Zero
    // minutes gives 6 s.
    for (const auto& [minutes, interval] : {std::pair{0u, 6s}, {2u, 12s}, {95u, 60s}}) {
        health.self_test_capabilities.short_minutes = minutes;
        EXPECT_EQ(Self_Test_Poll_Interval(health, SELF_TEST_SHORT), interval) << minutes;
    }
}

} // namespace
} // namespace dprobe
