// The NVMe SMART / Health Information log page (02h) of a whole controller.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace dprobe {

// The log's 128-bit counters. Every real value fits the low half for centuries; the high
// half is kept so that nothing is silently cut.
struct Uint128 {
    std::uint64_t low = 0;
    std::uint64_t high = 0;
    bool Fits_64() const { return high == 0; }
    std::string Decimal() const;
    friend bool operator==(const Uint128&, const Uint128&) = default;
};

// Critical warning bits of the health log (byte 0).
enum Nvme_Critical_Warning : std::uint8_t {
    NVME_WARNING_SPARE = 1 << 0,            // available spare below its threshold
    NVME_WARNING_TEMPERATURE = 1 << 1,      // temperature above or below a threshold
    NVME_WARNING_RELIABILITY = 1 << 2,      // reliability degraded by media or internal errors
    NVME_WARNING_READ_ONLY = 1 << 3,        // media placed in read-only mode
    NVME_WARNING_VOLATILE_BACKUP = 1 << 4,  // volatile memory backup failed
    NVME_WARNING_PERSISTENT_MEMORY = 1 << 5, // persistent memory region read-only or unreliable
};

constexpr int NVME_TEMPERATURE_SENSORS = 8;
// One data unit is 1000 units of 512 bytes.
constexpr std::uint64_t NVME_DATA_UNIT_BYTES = 512'000;

struct Nvme_Health_Log {
    std::uint8_t critical_warning = 0;
    std::uint16_t temperature_kelvin = 0;   // composite temperature
    std::uint8_t available_spare = 0;       // percent
    std::uint8_t available_spare_threshold = 0;
    std::uint8_t percentage_used = 0;       // may exceed 100
    Uint128 data_units_read, data_units_written;
    Uint128 host_reads, host_writes;
    Uint128 controller_busy_time;           // minutes
    Uint128 power_cycles, power_on_hours, unsafe_shutdowns;
    Uint128 media_errors, error_log_entries;
    std::uint32_t warning_temperature_minutes = 0;
    std::uint32_t critical_temperature_minutes = 0;
    std::array<std::uint16_t, NVME_TEMPERATURE_SENSORS> sensor_kelvin{};  // 0: not reported
};

constexpr std::size_t NVME_HEALTH_LOG_SIZE = 512;

// Empty when fewer than 512 bytes came.
std::optional<Nvme_Health_Log> Parse_Nvme_Health_Log(std::span<const std::uint8_t> page);

// Kelvin to whole degrees Celsius (kelvin - 273), as NVMe tools report it; 0 K stays "none".
std::optional<int> Kelvin_To_Celsius(std::uint16_t kelvin);

} // namespace dprobe
