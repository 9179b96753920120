/*
 * Reads a drive's health over NVMe or ATA into one Drive_Health, answers questions about it, and
 * starts and follows self-tests. Reading first captures raw bytes (Read_Nvme, Read_Ata), then
 * Decode_Health turns a capture into rows, logs and a verdict. Read_Drive_Health picks the
 * protocol. The self-test functions branch on which capture the health holds, so they need a
 * Drive_Health read from the same device they are given.
 */
#include "health/drive_health.h"

#include "nvme/nvme_admin_commands.h"
#include "text/ui_text.h"

#include <algorithm>

namespace dprobe {

namespace {

// Only the health log is required. Namespace identify, the error log and the self-test log are
// best-effort, and each is left empty when refused.
Device_Result<Nvme_Health_Capture> Read_Nvme(Nvme_Admin_Channel& nvme, const Nvme_Identify_Data& controller) {
    Nvme_Health_Capture capture;
    capture.identify_controller = controller;
    auto health = Nvme_Get_Log_Page(nvme, {NVME_LOG_SMART_HEALTH, NVME_NSID_ALL, NVME_HEALTH_LOG_SIZE, 0});
    if (!health)
        return health.error();
    capture.health_log = std::move(health.value());
    if (auto identify = Nvme_Identify(nvme, Nvme_Identify_Target::Namespace))
        capture.identify_namespace = identify.value();
    const Nvme_Controller_Identity identity = Parse_Nvme_Identify_Controller(controller);
    // The error log length is the controller's stated entry count times the entry size, so the
    // request covers exactly the entries it keeps.
    const auto error_bytes = static_cast<std::uint32_t>(identity.error_log_entries * NVME_ERROR_ENTRY_SIZE);
    if (auto errors = Nvme_Get_Log_Page(nvme, {NVME_LOG_ERROR_INFORMATION, NVME_NSID_ALL, error_bytes, 0}))
        capture.error_log = std::move(errors.value());
    // The self-test log is requested only when Identify reports self-test support.
    if (identity.self_test_supported)
        if (auto tests = Nvme_Get_Log_Page(nvme, {NVME_LOG_DEVICE_SELF_TEST, NVME_NSID_ALL, NVME_SELF_TEST_LOG_SIZE, 0}))
            capture.self_test_log = std::move(tests.value());
    return capture;
}

// Reads one block of a SMART log. Any failure, or a reply that is not exactly ATA_BLOCK_SIZE
// bytes, gives no log.
std::optional<Ata_Block> Read_Smart_Log(Ata_Channel& ata, std::uint8_t address) {
    auto answer = ata.Ata_Execute(Smart_Read_Log_Command(address, 1), {});
    if (!answer || answer.value().data.size() != ATA_BLOCK_SIZE)
        return std::nullopt;
    Ata_Block block{};
    std::copy(answer.value().data.begin(), answer.value().data.end(), block.begin());
    return block;
}

// SMART READ DATA is the one required command, and its failure ends the read. Later commands only
// add to the capture.
Device_Result<Ata_Health_Capture> Read_Ata(Drive_Device& device) {
    auto channel = device.Ata();
    if (!channel)
        return Failure(Failure_Kind::Not_Supported, "the device carries no ATA commands");
    Ata_Channel& ata = *channel.value();
    auto data = Ata_Pio_In(ata, SMART_READ_DATA);
    if (!data)
        return data.error();
    Ata_Health_Capture capture;
    capture.smart_data = data.value();
    // Some drives and bridges refuse READ THRESHOLDS after READ DATA: the attributes stand
    // without their thresholds, and the verdict says so. A drive that stopped answering is
    // asked nothing more: each further command would wait out its time limit.
    auto thresholds = Ata_Pio_In(ata, SMART_READ_THRESHOLDS);
    if (thresholds)
        capture.smart_thresholds = thresholds.value();
    else if (thresholds.error().kind == Failure_Kind::Timeout || thresholds.error().kind == Failure_Kind::Gone)
        return thresholds.error();
    // A path that cannot return output registers leaves the status unknown.
    if (auto status = ata.Ata_Execute(Smart_Return_Status_Command(), {}); status && status.value().output_returned)
        capture.smart_status = Decode_Smart_Return_Status(status.value().output);
    // The capability bits in the SMART data decide which logs are requested, so a drive that lacks
    // a log is never asked for it.
    const Smart_Self_Test_Capabilities capabilities = Decode_Self_Test_Capabilities(capture.smart_data);
    if (capabilities.self_test)
        capture.self_test_log = Read_Smart_Log(ata, SMART_LOG_SELF_TEST);
    if (capabilities.error_logging)
        capture.error_log = Read_Smart_Log(ata, SMART_LOG_SUMMARY_ERROR);
    return capture;
}

} // namespace

// The ATA decode never fails. Missing thresholds pass a null pointer to the row parser, and
// missing logs leave their fields empty.
Drive_Health Decode_Health(const Ata_Health_Capture& capture) {
    Drive_Health health;
    health.ata = capture;
    health.rows = Parse_SMART_Rows(capture.smart_data, capture.smart_thresholds ? &*capture.smart_thresholds : nullptr);
    health.self_test_capabilities = Decode_Self_Test_Capabilities(capture.smart_data);
    health.self_test_execution = Decode_Self_Test_Execution(capture.smart_data);
    if (capture.self_test_log)
        health.self_tests = Parse_Ata_Self_Test_Log(*capture.self_test_log);
    if (capture.error_log)
        health.ata_errors = Parse_Ata_Error_Log(*capture.error_log);
    // The verdict combines the RETURN STATUS result, Unknown when it could not be read, with the
    // parsed rows.
    health.verdict = Assess_Health(capture.smart_status, health.rows);
    return health;
}

// The NVMe decode fails only when the health log does not parse. The identify data and the other
// logs are optional.
std::optional<Drive_Health> Decode_Health(const Nvme_Health_Capture& capture) {
    const std::optional<Nvme_Health_Log> log = Parse_Nvme_Health_Log(capture.health_log);
    if (!log)
        return std::nullopt;
    Drive_Health health;
    health.nvme = capture;
    health.nvme_log = log;
    if (capture.identify_controller)
        health.nvme_identity = Parse_Nvme_Identify_Controller(*capture.identify_controller);
    if (capture.identify_namespace)
        health.nvme_capacity = Parse_Nvme_Identify_Namespace(*capture.identify_namespace);
    if (capture.error_log)
        health.nvme_errors = Parse_Nvme_Error_Log(*capture.error_log);
    if (capture.self_test_log)
        health.self_tests = Parse_Nvme_Self_Test_Log(*capture.self_test_log);
    health.verdict = Assess_Health(*log);
    return health;
}

namespace {

// An ATA read that yields no attribute rows becomes Not_Supported, so an empty health is never
// returned as success.
Device_Result<Drive_Health> Read_Ata_Health(Drive_Device& device) {
    auto capture = Read_Ata(device);
    if (!capture)
        return capture.error();
    Drive_Health health = Decode_Health(capture.value());
    if (health.rows.empty())
        return Failure(Failure_Kind::Not_Supported, "the drive reports no SMART attributes");
    return health;
}

// NVMe commands go to drives on the NVMe bus, or of a bus nobody names: other nodes refuse
// them in their own ways (a SCSI generic node says "not permitted").
bool May_Be_Nvme(Drive_Device& device) {
    const auto bus = Bus_Type_Of(device);
    return !bus || bus.value() == BUS_NVME;
}

} // namespace

// Drives on a known bus other than NVMe go straight to ATA. Otherwise Identify Controller decides.
// If it succeeds, the read commits to NVMe and any later failure is returned. A Not_Supported
// result, from the channel or the command, falls back to ATA. Other errors, such as a timeout, are
// returned without trying ATA.
Device_Result<Drive_Health> Read_Drive_Health(Drive_Device& device) {
    if (!May_Be_Nvme(device))
        return Read_Ata_Health(device);
    auto nvme = device.Nvme_Admin();
    // A missing admin channel becomes a failed Identify carrying the channel's error, so both
    // cases share the fallback test below.
    auto controller = nvme ? Nvme_Identify(*nvme.value(), Nvme_Identify_Target::Controller)
                           : Device_Result<Nvme_Identify_Data>(nvme.error());
    if (controller) {
        auto capture = Read_Nvme(*nvme.value(), controller.value());
        if (!capture)
            return capture.error();
        if (auto health = Decode_Health(capture.value()))
            return *health;
        return Failure(Failure_Kind::Other, "the controller sent a short health log");
    }
    if (controller.error().kind != Failure_Kind::Not_Supported)
        return controller.error();
    return Read_Ata_Health(device);
}

std::optional<std::uint64_t> Drive_Temperature_Celsius(const Drive_Health& health) {
    if (health.nvme_log) {
        // NVMe reports temperature in Kelvin. A result below 0 °C gives no value, because the
        // return type is unsigned.
        const std::optional<int> celsius = Kelvin_To_Celsius(health.nvme_log->temperature_kelvin);
        return celsius && *celsius >= 0 ? std::optional<std::uint64_t>(static_cast<std::uint64_t>(*celsius)) : std::nullopt;
    }
    return Temperature_Celsius(health.rows, health.settings);
}

std::optional<std::uint64_t> Drive_Power_On_Hours(const Drive_Health& health) {
    // A 128-bit NVMe counter that does not fit in 64 bits gives no value rather than a truncated
    // one.
    if (health.nvme_log)
        return health.nvme_log->power_on_hours.Fits_64() ? std::optional<std::uint64_t>(health.nvme_log->power_on_hours.low)
                                                          : std::nullopt;
    return Power_On_Hours(health.rows, health.settings);
}

bool Offers_Self_Test(const Drive_Health& health, Self_Test_Subcommand test) {
    // NVMe has no conveyance test. Short, extended and abort all need the controller's self-test
    // support bit.
    if (health.nvme)
        return health.nvme_identity && health.nvme_identity->self_test_supported && test != SELF_TEST_CONVEYANCE;
    // An ATA drive uses the capability bits from its SMART data. A health with neither capture
    // offers no test.
    return health.ata && Supports(health.self_test_capabilities, test);
}

Device_Status Start_Self_Test(Drive_Device& device, const Drive_Health& health, Self_Test_Subcommand test) {
    if (health.nvme) {
        if (!Offers_Self_Test(health, test))
            return Failure(Failure_Kind::Not_Supported, "the controller offers no such self-test");
        auto nvme = device.Nvme_Admin();
        if (!nvme)
            return nvme.error();
        // Conveyance was refused above, so any subcommand other than short or extended is the
        // abort.
        return Nvme_Device_Self_Test(*nvme.value(), test == SELF_TEST_SHORT      ? Nvme_Self_Test_Code::Short
                                                    : test == SELF_TEST_EXTENDED ? Nvme_Self_Test_Code::Extended
                                                                                 : Nvme_Self_Test_Code::Abort);
    }
    if (!Offers_Self_Test(health, test))
        return Failure(Failure_Kind::Not_Supported, "the drive offers no such self-test");
    auto ata = device.Ata();
    if (!ata)
        return ata.error();
    // Success only means the drive accepted the command. The test then runs on the drive and is
    // followed with Self_Test_Remaining.
    auto answer = ata.value()->Ata_Execute(Smart_Execute_Offline_Command(test), {});
    if (!answer)
        return answer.error();
    return Done{};
}

// Asks the drive afresh: NVMe rereads the self-test log page, and ATA rereads the SMART data.
Device_Result<std::optional<unsigned>> Self_Test_Remaining(Drive_Device& device, const Drive_Health& health) {
    if (health.nvme) {
        auto nvme = device.Nvme_Admin();
        if (!nvme)
            return nvme.error();
        auto log = Nvme_Get_Log_Page(*nvme.value(), {NVME_LOG_DEVICE_SELF_TEST, NVME_NSID_ALL, NVME_SELF_TEST_LOG_SIZE, 0});
        if (!log)
            return log.error();
        const std::optional<unsigned> done = Nvme_Self_Test_Percent_Done(log.value());
        // The log gives the percent done, so 30 done yields 70 remaining. No percent means no test
        // is running.
        return done ? std::optional<unsigned>(100 - *done) : std::nullopt;
    }
    auto data = Ata_Pio_In(device, SMART_READ_DATA);
    if (!data)
        return data.error();
    const Self_Test_Execution execution = Decode_Self_Test_Execution(data.value());
    return execution.Running() ? std::optional<unsigned>(execution.remaining_percent) : std::nullopt;
}

// Uses the logs captured when the health was read, so the answer is only as fresh as that read.
std::optional<unsigned> Self_Test_Remaining(const Drive_Health& health) {
    if (health.nvme) {
        if (!health.nvme->self_test_log)
            return std::nullopt;
        const std::optional<unsigned> done = Nvme_Self_Test_Percent_Done(*health.nvme->self_test_log);
        return done ? std::optional<unsigned>(100 - *done) : std::nullopt;
    }
    if (!health.ata || !health.self_test_execution.Running())
        return std::nullopt;
    return health.self_test_execution.remaining_percent;
}

unsigned Self_Test_Minutes(const Drive_Health& health, Self_Test_Subcommand test) {
    // NVMe: a short test ends within two minutes; the extended one's time is in Identify.
    constexpr unsigned NVME_SHORT_MINUTES = 2;
    if (health.nvme)
        return test == SELF_TEST_EXTENDED && health.nvme_identity
                   ? std::max(1u, health.nvme_identity->extended_self_test_minutes)
                   : NVME_SHORT_MINUTES;
    return Polling_Minutes(health.self_test_capabilities, test);
}

std::chrono::milliseconds Self_Test_Poll_Interval(const Drive_Health& health, Self_Test_Subcommand test) {
    using namespace std::chrono_literals;
    // A tenth of the test's time, clamped. A 2-minute test polls every 12 s, while a 24-minute
    // test gives 144 s, clamped to 60 s.
    const std::chrono::milliseconds tenth = std::chrono::milliseconds(std::chrono::minutes(Self_Test_Minutes(health, test))) / 10;
    return std::clamp<std::chrono::milliseconds>(tenth, 1s, 60s);
}

std::string Self_Test_Running_Text(unsigned remaining_percent) {
    return Fill_Text(Ui_Text("Self_Test", "자가 검사 진행 중: 남은 양 %1%"), {std::to_string(remaining_percent)});
}

std::string Self_Test_Stopped_Text() { return Ui_Text("Self_Test", "자가 검사를 중지했습니다."); }

std::string Self_Test_Stop_Failed_Text(const std::string& reason) {
    return Fill_Text(Ui_Text("Self_Test", "자가 검사를 중지할 수 없습니다: %1"), {reason});
}

void Apply_Drive_Database(Drive_Health& health, const Drive_Database* database, const std::string& model,
                          const std::string& firmware) {
    // Without a database the settings reset to empty, discarding any applied earlier.
    health.settings = database ? database->Settings_For(model, firmware) : Drive_Settings{};
}

} // namespace dprobe
