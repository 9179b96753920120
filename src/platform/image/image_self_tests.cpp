/*
 * Plays back drive self-tests for image drives from their captured SMART or NVMe data, keeping one
 * State per image path under lock_. Each public call takes the lock and goes through State_Of,
 * which seeds the state's logs from the captured ones and ends any test whose time has run out. So
 * a test finishes lazily, when a later call looks. The execute calls start or abort a Running
 * test, End enters the result in the state's ATA or NVMe log, and the read calls report progress
 * and results from that state.
 */
#include "image_self_tests.h"

#include "ata/self_test_log.h"
#include "device/nvme_commands.h"
#include "nvme/nvme_admin_commands.h"

#include <algorithm>

namespace dprobe {

namespace {

// SMART data structure and self-test log (06h) places.
constexpr std::size_t SELF_TEST_EXECUTION = 363;
constexpr std::size_t ATTRIBUTE_TABLE = 2, ATTRIBUTE_SIZE = 12, ATTRIBUTES = 30;
constexpr std::uint8_t POWER_ON_HOURS = 9;
constexpr std::size_t ATA_LOG_ENTRIES = 2, ATA_LOG_ENTRY_SIZE = 24, ATA_LOG_NEWEST = 508;
constexpr unsigned ATA_LOG_SLOTS = 21;
constexpr std::uint8_t ATA_STATUS_PASSED = 0x0, ATA_STATUS_ABORTED = 0x1, ATA_STATUS_RUNNING = 0xF;

// Identify Controller and the NVMe log pages.
constexpr std::size_t OACS = 256, EDSTT = 316;
constexpr std::uint8_t OACS_DEVICE_SELF_TEST = 1 << 4;
constexpr std::size_t HEALTH_POWER_ON_HOURS = 128;
constexpr std::size_t NVME_LOG_RESULTS = 4, NVME_LOG_RESULT_SIZE = 28, NVME_LOG_RESULT_COUNT = 20;
constexpr std::uint8_t NVME_RESULT_PASSED = 0x0, NVME_RESULT_ABORTED = 0x1, NVME_RESULT_UNUSED = 0xF;
constexpr std::chrono::minutes NVME_SHORT_TEST{2};

// Builds the value from the highest byte down. Bytes past the end of the vector count as zero, so
// a short buffer gives 0 instead of reading out of range.
std::uint64_t Little_Endian_At(const std::vector<std::uint8_t>& bytes, std::size_t at, int length) {
    std::uint64_t value = 0;
    for (int i = length - 1; i >= 0; --i)
        value = value << 8 | (at + i < bytes.size() ? bytes[at + i] : 0);
    return value;
}

// Stores the low `length` bytes, least significant first, and drops the higher ones: 70000 hours
// put in 2 bytes becomes 4464.
void Put(std::uint8_t* at, std::uint64_t value, int length) {
    for (int i = 0; i < length; ++i)
        at[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// Byte 511: the checksum that makes the block's byte sum zero.
void Seal(std::vector<std::uint8_t>& block) {
    unsigned sum = 0;
    for (std::size_t i = 0; i + 1 < block.size(); ++i)
        sum += block[i];
    // Example: if the sum is 0x1234, the byte is 0x100 - 0x34 = 0xCC. A sum ending in 00 gives
    // 0x100, which the cast turns into 0.
    block.back() = static_cast<std::uint8_t>(0x100 - (sum & 0xFF));
}

Ata_Block As_Block(const std::vector<std::uint8_t>& bytes) {
    Ata_Block block{};
    std::copy_n(bytes.begin(), std::min(bytes.size(), block.size()), block.begin());
    return block;
}

// The raw value of attribute 9 as the drive counts it (hours on most drives).
std::uint64_t Ata_Power_On(const std::vector<std::uint8_t>& smart_data) {
    // Scans thirty 12-byte slots from byte 2. A slot's first byte is the attribute id, and its
    // six-byte raw value starts at slot+5. Returns 0 when no slot holds attribute 9.
    for (std::size_t k = 0; k < ATTRIBUTES; ++k) {
        const std::size_t slot = ATTRIBUTE_TABLE + ATTRIBUTE_SIZE * k;
        if (smart_data[slot] == POWER_ON_HOURS)
            return Little_Endian_At(smart_data, slot + 5, 6);
    }
    return 0;
}

bool Nvme_Offers_Self_Test(const std::optional<std::vector<std::uint8_t>>& controller) {
    // Checks bit 4 of byte 256 of Identify Controller. No captured controller data means the test
    // is not offered.
    return controller && ((*controller)[OACS] & OACS_DEVICE_SELF_TEST) != 0;
}

// A log with no results yet: every entry unused.
std::vector<std::uint8_t> Empty_Nvme_Log() {
    std::vector<std::uint8_t> log(NVME_SELF_TEST_LOG_SIZE, 0);
    // A result's low nibble is its status, and 0xF there marks the slot as unused.
    for (std::size_t k = 0; k < NVME_LOG_RESULT_COUNT; ++k)
        log[NVME_LOG_RESULTS + NVME_LOG_RESULT_SIZE * k] = NVME_RESULT_UNUSED;
    return log;
}

} // namespace

Image_Self_Tests::State& Image_Self_Tests::State_Of(const Drive_Data& drive) {
    State& state = states_[drive.image];
    // Captured logs are copied in only while the state has none, so results written by End are
    // never replaced.
    if (!state.ata_log && drive.ata_log)
        state.ata_log = drive.ata_log;
    if (!state.nvme_log && drive.nvme_log)
        state.nvme_log = drive.nvme_log;
    Catch_Up(drive, state);
    return state;
}

unsigned Image_Self_Tests::Remaining_Percent(const Running& running) const {
    const auto elapsed = Clock::now() - running.started;
    if (elapsed >= running.length)
        return 0;
    const auto left = running.length - elapsed;
    // Adding 1 rounds up, which keeps the value between 1 and 100 while the test runs, so 0 means
    // only "finished". Example: a 120 s test after 30 s gives 100*90/120 + 1 = 76.
    return static_cast<unsigned>(std::clamp<std::int64_t>(100 * left.count() / running.length.count() + 1, 1, 100));
}

void Image_Self_Tests::Catch_Up(const Drive_Data& drive, State& state) {
    if (state.running && Remaining_Percent(*state.running) == 0)
        End(drive, state, false);
}

void Image_Self_Tests::End(const Drive_Data& drive, State& state, bool aborted) {
    const std::uint8_t code = state.running->code;
    state.running.reset();
    // A drive with captured Identify Controller data takes the NVMe path; every other drive gets
    // the ATA log.
    if (drive.nvme_controller) {
        if (!state.nvme_log)
            state.nvme_log = Empty_Nvme_Log();
        // Newest first: the others move down one place and the oldest falls out.
        std::uint8_t* results = state.nvme_log->data() + NVME_LOG_RESULTS;
        // Moves results 0-18 down one 28-byte slot. The copy runs backwards so that no slot is
        // overwritten before it has moved. Result 19 is dropped.
        std::copy_backward(results, results + NVME_LOG_RESULT_SIZE * (NVME_LOG_RESULT_COUNT - 1),
                           results + NVME_LOG_RESULT_SIZE * NVME_LOG_RESULT_COUNT);
        std::fill(results, results + NVME_LOG_RESULT_SIZE, 0);
        // Byte 0 holds the test code in the high nibble and the result in the low nibble. Bytes
        // 4-11 hold the power-on hours from byte 128 of the health log, or 0 when there is no
        // health log.
        results[0] = static_cast<std::uint8_t>(code << 4 | (aborted ? NVME_RESULT_ABORTED : NVME_RESULT_PASSED));
        Put(results + 4, drive.nvme_health ? Little_Endian_At(*drive.nvme_health, HEALTH_POWER_ON_HOURS, 8) : 0, 8);
        return;
    }
    const std::uint8_t status = aborted ? ATA_STATUS_ABORTED : ATA_STATUS_PASSED;
    // Ata_Smart_Data shows this in byte 363 once the test is over: 0x00 for passed, 0x10 for
    // aborted.
    state.last_ata_status = static_cast<std::uint8_t>(status << 4);
    if (!state.ata_log) {
        state.ata_log = Bytes(ATA_BLOCK_SIZE, 0);
        (*state.ata_log)[0] = 1;  // log revision
    }
    Bytes& log = *state.ata_log;
    // Byte 508 names the newest of the 21 entries, and the next one wraps around: 0 (a fresh log)
    // gives 1, 5 gives 6, and 21 gives 1.
    const unsigned newest = log[ATA_LOG_NEWEST] % ATA_LOG_SLOTS + 1;
    std::uint8_t* entry = log.data() + ATA_LOG_ENTRIES + ATA_LOG_ENTRY_SIZE * (newest - 1);
    std::fill(entry, entry + ATA_LOG_ENTRY_SIZE, 0);
    entry[0] = code;
    entry[1] = static_cast<std::uint8_t>(status << 4);
    // Keeps only the low two bytes of attribute 9's raw value, and writes 0 when there is no SMART
    // data.
    Put(entry + 2, drive.smart_data ? Ata_Power_On(*drive.smart_data) : 0, 2);
    log[ATA_LOG_NEWEST] = static_cast<std::uint8_t>(newest);
    Seal(log);
}

Device_Status Image_Self_Tests::Ata_Execute(const Drive_Data& drive, std::uint8_t subcommand) {
    const std::lock_guard<std::mutex> hold(lock_);
    State& state = State_Of(drive);
    if (subcommand == SELF_TEST_ABORT) {
        if (state.running)
            End(drive, state, true);
        return Done{};
    }
    const Smart_Self_Test_Capabilities offered = Decode_Self_Test_Capabilities(As_Block(*drive.smart_data));
    const auto test = static_cast<Self_Test_Subcommand>(subcommand);
    // Only the short, extended and conveyance tests start, and only when the captured capability
    // bits offer them. The refusal is checked before the busy check.
    if ((test != SELF_TEST_SHORT && test != SELF_TEST_EXTENDED && test != SELF_TEST_CONVEYANCE) || !Supports(offered, test))
        return Failure(Failure_Kind::Refused, "SMART EXECUTE OFF-LINE IMMEDIATE aborted: the drive offers no such self-test");
    if (state.running)
        return Failure(Failure_Kind::Busy, "SMART EXECUTE OFF-LINE IMMEDIATE aborted: a self-test is running");
    // A nonzero self-test-seconds override replaces the polling minutes that the SMART data give
    // for this test.
    const Clock::duration length = drive.test_length_override.count()
                                       ? Clock::duration(drive.test_length_override)
                                       : Clock::duration(std::chrono::minutes(Polling_Minutes(offered, test)));
    state.running = Running{subcommand, Clock::now(), length};
    return Done{};
}

Image_Self_Tests::Bytes Image_Self_Tests::Ata_Smart_Data(const Drive_Data& drive) {
    const std::lock_guard<std::mutex> hold(lock_);
    State& state = State_Of(drive);
    Bytes data = *drive.smart_data;
    // While a test runs, byte 363 has 0xF in the high nibble and, in the low nibble, the tenths
    // still to go, rounded up and capped at 9. Example: 76% left gives (76+9)/10 = 8, so 0xF8.
    // With no test run here, the captured block is returned unchanged and unsealed.
    if (state.running)
        data[SELF_TEST_EXECUTION] = static_cast<std::uint8_t>(
            ATA_STATUS_RUNNING << 4 | std::min(9u, (Remaining_Percent(*state.running) + 9) / 10));
    else if (state.last_ata_status)
        data[SELF_TEST_EXECUTION] = *state.last_ata_status;
    else
        return data;
    Seal(data);
    return data;
}

std::optional<Image_Self_Tests::Bytes> Image_Self_Tests::Ata_Log(const Drive_Data& drive) {
    const std::lock_guard<std::mutex> hold(lock_);
    return State_Of(drive).ata_log;
}

std::uint16_t Image_Self_Tests::Nvme_Execute(const Drive_Data& drive, std::uint8_t code) {
    // Checked before taking the lock, because it reads only the captured controller data.
    if (!Nvme_Offers_Self_Test(drive.nvme_controller))
        return NVME_STATUS_INVALID_OPCODE;
    const std::lock_guard<std::mutex> hold(lock_);
    State& state = State_Of(drive);
    if (code == static_cast<std::uint8_t>(Nvme_Self_Test_Code::Abort)) {
        if (state.running)
            End(drive, state, true);
        return 0;
    }
    if (code != static_cast<std::uint8_t>(Nvme_Self_Test_Code::Short) &&
        code != static_cast<std::uint8_t>(Nvme_Self_Test_Code::Extended))
        return NVME_STATUS_INVALID_FIELD;
    if (state.running)
        return NVME_STATUS_SELF_TEST_IN_PROGRESS;
    // A short test lasts 2 minutes. An extended test lasts the number of minutes in Identify
    // Controller bytes 316-317, and at least 1 minute when those bytes read 0.
    const std::chrono::minutes drive_length =
        code == static_cast<std::uint8_t>(Nvme_Self_Test_Code::Short)
            ? NVME_SHORT_TEST
            : std::chrono::minutes(std::max<std::uint64_t>(1, Little_Endian_At(*drive.nvme_controller, EDSTT, 2)));
    state.running = Running{code, Clock::now(),
                            drive.test_length_override.count() ? Clock::duration(drive.test_length_override)
                                                               : Clock::duration(drive_length)};
    return 0;
}

std::optional<Image_Self_Tests::Bytes> Image_Self_Tests::Nvme_Log(const Drive_Data& drive) {
    const std::lock_guard<std::mutex> hold(lock_);
    State& state = State_Of(drive);
    // With no test running, the stored log is returned as it is, which is nullopt if it was never
    // captured or written.
    if (!state.running)
        return state.nvme_log;
    Bytes log = state.nvme_log.value_or(Empty_Nvme_Log());
    // Byte 0 is the running test's code and byte 1 its percent done, which stays between 0 and 99.
    // Both are written into a copy, so they never persist.
    log[0] = state.running->code;
    log[1] = static_cast<std::uint8_t>(100 - Remaining_Percent(*state.running));
    return log;
}

} // namespace dprobe
