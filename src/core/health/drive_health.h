// A drive's health as it answered it: the captured bytes (what `dprobe dump` saves) and
// what they say (attribute rows or the NVMe health log, self-test and error logs, verdict).
#pragma once

#include "device/drive_device.h"
#include "ata/error_logs.h"
#include "health/health_verdict.h"
#include "nvme/nvme_health.h"
#include "nvme/nvme_identify.h"
#include "ata/self_test_log.h"
#include "ata/smart_attributes.h"

#include <chrono>
#include <optional>
#include <vector>

namespace dprobe {

struct Ata_Health_Capture {
    Ata_Block smart_data{};
    std::optional<Ata_Block> smart_thresholds;
    Smart_Status smart_status = Smart_Status::Unknown;
    std::optional<Ata_Block> self_test_log;  // SMART log 06h
    std::optional<Ata_Block> error_log;      // SMART log 01h
};

struct Nvme_Health_Capture {
    std::vector<std::uint8_t> health_log;    // log page 02h, 512 bytes
    std::optional<Nvme_Identify_Data> identify_controller, identify_namespace;
    std::optional<std::vector<std::uint8_t>> error_log, self_test_log;
};

struct Drive_Health {
    std::optional<Ata_Health_Capture> ata;
    std::optional<Nvme_Health_Capture> nvme;
    // What the drive database says of the model (attribute names, units); empty without one.
    Drive_Settings settings;

    // ATA
    std::vector<SMART_Info_D> rows;
    Smart_Self_Test_Capabilities self_test_capabilities;
    Self_Test_Execution self_test_execution;
    std::optional<Ata_Error_Log> ata_errors;
    // NVMe
    std::optional<Nvme_Health_Log> nvme_log;
    std::optional<Nvme_Controller_Identity> nvme_identity;
    std::optional<Nvme_Namespace_Capacity> nvme_capacity;
    std::optional<std::vector<Nvme_Error_Entry>> nvme_errors;
    // Both; empty when the drive keeps no such log or it could not be read.
    std::optional<std::vector<Self_Test_Entry>> self_tests;
    Health_Verdict verdict;
};

Drive_Health Decode_Health(const Ata_Health_Capture& capture);
// Empty when the health log page is shorter than 512 bytes.
std::optional<Drive_Health> Decode_Health(const Nvme_Health_Capture& capture);

// NVMe when the device answers Identify Controller, ATA SMART otherwise. A failure says
// why there is no health at all; logs and RETURN STATUS a drive refuses are left out.
Device_Result<Drive_Health> Read_Drive_Health(Drive_Device& device);

// The drive's temperature and power-on hours, from the NVMe health log or the ATA rows (in the
// units the drive database gives); none when the drive does not say.
std::optional<std::uint64_t> Drive_Temperature_Celsius(const Drive_Health& health);
std::optional<std::uint64_t> Drive_Power_On_Hours(const Drive_Health& health);

// Whether the drive says it has that test (abort: whether it has any).
bool Offers_Self_Test(const Drive_Health& health, Self_Test_Subcommand test);
// Starts (or aborts) a self-test: SMART EXECUTE OFF-LINE IMMEDIATE on an ATA drive, Device
// Self-test on an NVMe drive; refused unless the drive says it has that test.
Device_Status Start_Self_Test(Drive_Device& device, const Drive_Health& health, Self_Test_Subcommand test);
// The percent of the running self-test still to do; empty when none runs.
Device_Result<std::optional<unsigned>> Self_Test_Remaining(Drive_Device& device, const Drive_Health& health);
// The same from what the drive answered when its health was read.
std::optional<unsigned> Self_Test_Remaining(const Drive_Health& health);
// The drive database's settings for the model into `health`; nothing without a database.
void Apply_Drive_Database(Drive_Health& health, const Drive_Database* database, const std::string& model,
                          const std::string& firmware);

// What every front end says while it follows a self-test, in the reader's language.
std::string Self_Test_Running_Text(unsigned remaining_percent);
std::string Self_Test_Stopped_Text();
std::string Self_Test_Stop_Failed_Text(const std::string& reason);

// How long the drive says a test takes, in minutes (at least 1).
unsigned Self_Test_Minutes(const Drive_Health& health, Self_Test_Subcommand test);
// How often to look at a running test: progress moves in 10 % steps, so a tenth of its time,
// within bounds that keep a short test responsive and a long one quiet (1 s to 1 min).
std::chrono::milliseconds Self_Test_Poll_Interval(const Drive_Health& health, Self_Test_Subcommand test);

} // namespace dprobe
