/*
 * Checks byte-level parsing of the 512-byte NVMe health log and of the Identify Controller and
 * Namespace data. It also checks the text forms of 128-bit counters and byte sizes. Pages are
 * built by hand with Put or direct byte writes at known offsets, so each expected value traces
 * back to one offset.
 */
#include "nvme/nvme_health.h"
#include "nvme/nvme_identify.h"
#include "health/nvme_health_fields.h"

#include <gtest/gtest.h>

#include <vector>

namespace dprobe {
namespace {

// Writes value little-endian, lowest byte first, into the given number of bytes. The page must
// already be large enough to hold them.
void Put(std::vector<std::uint8_t>& page, std::size_t offset, std::uint64_t value, std::size_t bytes) {
    for (std::size_t i = 0; i < bytes; ++i)
        page[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

TEST(Nvme_Health_Log, Every_Field_Is_Read_From_Its_Offset) {
    std::vector<std::uint8_t> page(512, 0);
    page[0] = 0x3F;
    // 310 K minus 273 gives 37 °C.
    Put(page, 1, 310, 2);  // 37 °C
    page[3] = 97;
    page[4] = 10;
    page[5] = 3;
    // Distinct values so that a field read from a neighbour's offset shows.
    for (std::size_t k = 0; k < 10; ++k)
        Put(page, 32 + 16 * k, 1000 + k, 8);
    // Sets the high qword of the first counter to 1, so it reads 2^64 + 1000 =
    // 18446744073709552616, which is too big for 64 bits.
    Put(page, 32 + 8, 1, 8);        // data units read: 2^64 + 1000
    Put(page, 192, 0x01020304, 4);
    Put(page, 196, 0x0A0B0C0D, 4);
    // Sensor 1 sits at offset 200 and sensor 8 at 214, two bytes each. Sensors left unwritten read
    // 0.
    Put(page, 200, 300, 2);
    Put(page, 214, 320, 2);

    const auto log = Parse_Nvme_Health_Log(page);
    ASSERT_TRUE(log);
    EXPECT_EQ(log->critical_warning, 0x3F);
    EXPECT_EQ(log->temperature_kelvin, 310);
    EXPECT_EQ(Kelvin_To_Celsius(log->temperature_kelvin), 37);
    EXPECT_EQ(log->available_spare, 97);
    EXPECT_EQ(log->available_spare_threshold, 10);
    EXPECT_EQ(log->percentage_used, 3);
    EXPECT_EQ(log->data_units_read, (Uint128{1000, 1}));
    EXPECT_FALSE(log->data_units_read.Fits_64());
    EXPECT_EQ(log->data_units_read.Decimal(), "18446744073709552616");
    EXPECT_EQ(log->data_units_written, (Uint128{1001, 0}));
    EXPECT_EQ(log->host_reads.low, 1002u);
    EXPECT_EQ(log->host_writes.low, 1003u);
    EXPECT_EQ(log->controller_busy_time.low, 1004u);
    EXPECT_EQ(log->power_cycles.low, 1005u);
    EXPECT_EQ(log->power_on_hours.low, 1006u);
    EXPECT_EQ(log->unsafe_shutdowns.low, 1007u);
    EXPECT_EQ(log->media_errors.low, 1008u);
    EXPECT_EQ(log->error_log_entries.low, 1009u);
    EXPECT_EQ(log->warning_temperature_minutes, 0x01020304u);
    EXPECT_EQ(log->critical_temperature_minutes, 0x0A0B0C0Du);
    EXPECT_EQ(log->sensor_kelvin[0], 300);
    EXPECT_EQ(log->sensor_kelvin[7], 320);
    EXPECT_EQ(log->sensor_kelvin[1], 0);
    // 0 K is how an absent sensor reads, so it yields no Celsius value.
    EXPECT_EQ(Kelvin_To_Celsius(0), std::nullopt);

    // A page one byte short of 512 must fail rather than be read past its end.
    page.resize(511);
    EXPECT_FALSE(Parse_Nvme_Health_Log(page));
}

TEST(Nvme_Health_Log, Largest_Counter_In_Decimal) {
    // 2^128 - 1 has 39 digits. Uint128{0, 1} is the high word alone, i.e. 2^64.
    EXPECT_EQ((Uint128{~0ull, ~0ull}).Decimal(), "340282366920938463463374607431768211455");
    EXPECT_EQ((Uint128{0, 0}).Decimal(), "0");
    EXPECT_EQ((Uint128{0, 1}).Decimal(), "18446744073709551616");
}

TEST(Nvme_Health_Log, Byte_Sizes_Keep_Every_Digit_And_Their_Unit) {
    EXPECT_EQ(Byte_Size_Text(999), "999 B");
    // Sizes use decimal prefixes with two decimals, so 1.5e12 bytes is 1.50 TB. A size under 1000
    // stays in plain bytes.
    EXPECT_EQ(Byte_Size_Text(1.5e12), "1.50 TB");
    // 2^128 - 1 data units: 1.7 * 10^26 EB, 27 digits before the point.
    const std::string largest = Byte_Size_Text(340282366920938463463374607431768211455.0 * 512000);
    EXPECT_TRUE(largest.starts_with("174224571863520") && largest.ends_with(".00 EB")) << largest;
    // 27 digits, ".00" and " EB" make 33 characters, so the value is printed in full rather than
    // in exponent form.
    EXPECT_EQ(largest.size(), 27u + 3 + 3) << largest;
}

TEST(Nvme_Identify, Identity_Capacity_And_Capabilities) {
    Nvme_Identify_Data controller{};
    // The serial carries a control byte and trailing blanks, to check that both are stripped.
    const std::string serial = "SN-1234\x01    ", model = "QEMU NVMe Ctrl", firmware = "1.0";
    std::copy(serial.begin(), serial.end(), controller.begin() + 4);
    // The model field runs 40 bytes from offset 24 to 64, so the unused part is blank-padded.
    std::fill(controller.begin() + 24, controller.begin() + 64, ' ');
    std::copy(model.begin(), model.end(), controller.begin() + 24);
    std::copy(firmware.begin(), firmware.end(), controller.begin() + 64);
    controller[256] = 0x10;  // OACS: device self-test
    controller[262] = 63;    // ELPE: 64 entries
    controller[266] = 0x57;  // WCTEMP 343 K
    controller[267] = 0x01;
    const Nvme_Controller_Identity identity = Parse_Nvme_Identify_Controller(controller);
    EXPECT_EQ(identity.serial, "SN-1234");  // control characters left out, blanks trimmed
    EXPECT_EQ(identity.model, "QEMU NVMe Ctrl");
    EXPECT_EQ(identity.firmware, "1.0");
    EXPECT_TRUE(identity.self_test_supported);
    EXPECT_EQ(identity.error_log_entries, 64u);
    EXPECT_EQ(identity.warning_temperature_kelvin, 343);

    Nvme_Identify_Data ns{};
    ns[0] = 0x00;
    ns[1] = 0x00;
    ns[2] = 0x05;  // 0x50000 blocks
    ns[26] = 1;    // format 1 in use
    // Each LBA format descriptor is 4 bytes, starting at offset 128. Byte 2 holds the block size
    // as a power of two: format 0 is 2^9 = 512 and format 1 is 2^12 = 4096, and FLBAS picks format
    // 1.
    ns[128 + 4 * 0 + 2] = 9;
    ns[128 + 4 * 1 + 2] = 12;
    const Nvme_Namespace_Capacity capacity = Parse_Nvme_Identify_Namespace(ns);
    EXPECT_EQ(capacity.blocks, 0x50000u);
    EXPECT_EQ(capacity.block_size, 4096u);
    // Capacity is blocks times block size: 0x50000 blocks of 4096 bytes each.
    EXPECT_EQ(capacity.Bytes(), 0x50000ull * 4096);

    ns[128 + 4 * 1 + 2] = 40;  // garbled: no such block size
    EXPECT_EQ(Parse_Nvme_Identify_Namespace(ns).block_size, 0u);
}

} // namespace
} // namespace dprobe
