// The self-tests image drives run, as their captured data say a drive runs them: started by
// SMART EXECUTE OFF-LINE IMMEDIATE or NVMe Device Self-test when that data offers the test,
// running for the minutes it gives (or the fault model's `self-test-seconds`), reporting their
// progress where a drive does (SMART data byte 363, bytes 0-1 of the NVMe self-test log) and
// entering their result in the self-test log when they end or are stopped. A test outlives the
// handle that started it, as in a drive: the drive system keeps one state per image.
#pragma once

#include "device/ata_commands.h"
#include "device/device_result.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace dprobe {

class Image_Self_Tests {
public:
    using Bytes = std::vector<std::uint8_t>;
    using Clock = std::chrono::steady_clock;

    // What one image drive holds that its self-tests read or change.
    struct Drive_Data {
        const std::string& image;
        std::chrono::seconds test_length_override;  // 0: the drive's own minutes
        const std::optional<Bytes>& smart_data;
        const std::optional<Bytes>& ata_log;
        const std::optional<Bytes>& nvme_controller;
        const std::optional<Bytes>& nvme_health;
        const std::optional<Bytes>& nvme_log;
    };

    // SMART EXECUTE OFF-LINE IMMEDIATE with a self-test subcommand (or the abort).
    Device_Status Ata_Execute(const Drive_Data& drive, std::uint8_t subcommand);
    // SMART READ DATA with byte 363 telling the running or last test; the log with the tests run here.
    Bytes Ata_Smart_Data(const Drive_Data& drive);
    std::optional<Bytes> Ata_Log(const Drive_Data& drive);

    // Device Self-test with a self-test code: the completion status (0 success).
    std::uint16_t Nvme_Execute(const Drive_Data& drive, std::uint8_t code);
    std::optional<Bytes> Nvme_Log(const Drive_Data& drive);

private:
    struct Running {
        std::uint8_t code = 0;  // ATA subcommand or NVMe self-test code
        Clock::time_point started;
        Clock::duration length;
    };
    struct State {
        std::optional<Running> running;
        std::optional<std::uint8_t> last_ata_status;  // byte 363 once a test ended here
        std::optional<Bytes> ata_log, nvme_log;       // the logs with the tests run here
    };

    State& State_Of(const Drive_Data& drive);
    // Ends the running test when its time is up.
    void Catch_Up(const Drive_Data& drive, State& state);
    void End(const Drive_Data& drive, State& state, bool aborted);
    unsigned Remaining_Percent(const Running& running) const;

    std::mutex lock_;
    std::map<std::string, State> states_;
};

} // namespace dprobe
