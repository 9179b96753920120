/*
 * Parses the 512-byte SMART / Health Information page into an Nvme_Health_Log and renders its
 * 128-bit counters as decimal text. Parse_Nvme_Health_Log reads fixed little-endian offsets, and
 * Counter joins two 8-byte halves into a Uint128. Kelvin_To_Celsius converts the kelvin
 * temperatures the log keeps.
 */
#include "nvme/nvme_health.h"

#include "text/byte_fields.h"

#include <algorithm>

namespace dprobe {

// A high half of zero takes the plain 64-bit path. Otherwise each pass divides the whole value by
// 10 in place, and the remainder is the next digit from the right, so the digits are built
// backwards and reversed at the end. For 2^64 (high 1, low 0) the passes yield 6, 1, 6, 1, 5, ...,
// and the reversal gives 18446744073709551616.
std::string Uint128::Decimal() const {
    if (high == 0)
        return std::to_string(low);
    // Long division by 10 on four 32-bit limbs, most significant first.
    std::array<std::uint32_t, 4> limbs{static_cast<std::uint32_t>(high >> 32), static_cast<std::uint32_t>(high),
                                       static_cast<std::uint32_t>(low >> 32), static_cast<std::uint32_t>(low)};
    std::string digits;
    while (std::any_of(limbs.begin(), limbs.end(), [](std::uint32_t limb) { return limb != 0; })) {
        std::uint64_t remainder = 0;
        for (std::uint32_t& limb : limbs) {
            // The remainder is below 10, so current stays below 10 * 2^32 and fits in 64 bits.
            const std::uint64_t current = remainder << 32 | limb;
            limb = static_cast<std::uint32_t>(current / 10);
            remainder = current % 10;
        }
        digits += static_cast<char>('0' + remainder);
    }
    return std::string(digits.rbegin(), digits.rend());
}

namespace {

Uint128 Counter(std::span<const std::uint8_t> page, std::size_t offset) {
    return Uint128{Little_Endian(page, offset, 8), Little_Endian(page, offset + 8, 8)};
}

} // namespace

std::optional<Nvme_Health_Log> Parse_Nvme_Health_Log(std::span<const std::uint8_t> page) {
    if (page.size() < NVME_HEALTH_LOG_SIZE)
        return std::nullopt;
    Nvme_Health_Log log;
    log.critical_warning = page[0];
    log.temperature_kelvin = static_cast<std::uint16_t>(Little_Endian(page, 1, 2));
    log.available_spare = page[3];
    log.available_spare_threshold = page[4];
    log.percentage_used = page[5];
    log.data_units_read = Counter(page, 32);
    log.data_units_written = Counter(page, 48);
    log.host_reads = Counter(page, 64);
    log.host_writes = Counter(page, 80);
    log.controller_busy_time = Counter(page, 96);
    log.power_cycles = Counter(page, 112);
    log.power_on_hours = Counter(page, 128);
    log.unsafe_shutdowns = Counter(page, 144);
    log.media_errors = Counter(page, 160);
    log.error_log_entries = Counter(page, 176);
    log.warning_temperature_minutes = static_cast<std::uint32_t>(Little_Endian(page, 192, 4));
    log.critical_temperature_minutes = static_cast<std::uint32_t>(Little_Endian(page, 196, 4));
    for (int i = 0; i < NVME_TEMPERATURE_SENSORS; ++i)
        log.sensor_kelvin[i] = static_cast<std::uint16_t>(Little_Endian(page, 200 + 2 * i, 2));
    return log;
}

// Zero means not reported, so it gives no value rather than -273. 300 K gives 27, since 273 is
// subtracted as a whole number.
std::optional<int> Kelvin_To_Celsius(std::uint16_t kelvin) {
    if (kelvin == 0)
        return std::nullopt;
    return static_cast<int>(kelvin) - 273;
}

} // namespace dprobe
