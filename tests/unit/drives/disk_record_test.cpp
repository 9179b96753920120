/*
 * Checks the pure helpers that turn a drive record's numbers and strings into display text:
 * capacity in decimal gigabytes or megabytes, comma-grouped sector counts, the drive kind from bus
 * name and rotation rate, trimming, and bus type names. Each test is a table of inputs with exact
 * outputs, and none touches a device.
 */
#include "drives/disk_record.h"
#include "text/display_text.h"
#include "text/digit_groups.h"

#include <gtest/gtest.h>

#include <limits>

namespace dprobe {
namespace {

TEST(DiskRecord, CapacityTruncatesToDecimalGigabytes) {
    // Capacity is sectors * 512 / 10^9, truncated. 1953125 sectors are exactly 10^9 bytes and give
    // 1, one sector fewer gives 0, and 976773168 sectors (500,107,862,016 bytes) give 500.
    const struct { std::uint64_t sectors, gb; } cases[] = {
        {0, 0}, {1953124, 0}, {1953125, 1}, {976773168, 500}, {1953525168, 1000},
        // 2^55 sectors still multiply by 512 without overflow
        {std::uint64_t(1) << 55, (std::uint64_t(1) << 55) * 512 / 1000000000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Capacity_GB(c.sectors), c.gb) << c.sectors;
}

TEST(DiskRecord, SizesBelowAGigabyteShowMegabytesNotZero) {
    // Below 10^9 bytes the text switches to decimal megabytes, also truncated: 1048576 sectors are
    // 536,870,912 bytes, so 536 MB.
    const struct { std::uint64_t sectors; const char* text; } cases[] = {
        {0, "0 MB"}, {1048576, "536 MB"},  // a 512 MiB stick
        {585937, "299 MB"}, {1953124, "999 MB"}, {1953125, "1 GB"}, {1953525168, "1000 GB"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Capacity_Text(c.sectors), c.text) << c.sectors;
    // Size_Text takes bytes, not sectors.
    EXPECT_EQ(Size_Text(300'000'000), "300 MB");
}

TEST(DiskRecord, GroupsSectorCountsExactlyOn64Bits) {
    // Zero groups to the empty string, not to "0".
    const struct { std::uint64_t value; const char* text; } cases[] = {
        {0, ""}, {7, "7"}, {999, "999"}, {1000, "1,000"}, {100000, "100,000"},
        {1953525168, "1,953,525,168"},
        {9007199254740993ULL, "9,007,199,254,740,993"},  // 2^53 + 1: a double would lose the 3
        {std::numeric_limits<std::uint64_t>::max(), "18,446,744,073,709,551,615"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Group_Sectors(c.value), c.text);
}

TEST(DiskRecord, KindTestsUsbThenSolidStateThenDisk) {
    // USB is decided first, by exact bus name, so its rotation rate is ignored. Otherwise a rate
    // of 1 gives SSD and any other rate HDD.
    const struct { const char* bus; int rotation; Drive_Kind kind; } cases[] = {
        {"USB Drive", 1, Drive_Kind::USB},
        {"USB Drive", 0x20, Drive_Kind::USB},
        {"usb drive", 1, Drive_Kind::SSD},  // the bus name compares exactly
        {"SATA Drive", 1, Drive_Kind::SSD},
        {"SATA Drive", 0x20, Drive_Kind::HDD},  // word 217 = 0x1C20 (7200 rpm) keeps its low byte
        {"", 0, Drive_Kind::HDD},
    };
    for (const auto& c : cases) {
        DiskStrcture disk;
        disk.Bus_Type = c.bus;
        disk.Rotation_Rate = c.rotation;
        EXPECT_EQ(Disk_Kind(disk), c.kind) << c.bus << " " << c.rotation;
    }
}

TEST(DiskRecord, TrimRemovesBlanksAndControlCharactersAtBothEnds) {
    EXPECT_EQ(Trim_Text("  \t WDC WD2500 \r\n\x01"), "WDC WD2500");
    EXPECT_EQ(Trim_Text("a  b"), "a  b");
    EXPECT_EQ(Trim_Text("    "), "");
    EXPECT_EQ(Trim_Text(""), "");
}

TEST(DiskRecord, BusTypeNames) {
    EXPECT_EQ(Bus_Type_Name(0), "Unknown Drive");
    EXPECT_EQ(Bus_Type_Name(7), "USB Drive");
    EXPECT_EQ(Bus_Type_Name(11), "SATA Drive");
    EXPECT_EQ(Bus_Type_Name(15), "FileBackedVirtual Drive");
    EXPECT_EQ(Bus_Type_Name(16), "MAX Drive");
    EXPECT_EQ(Bus_Type_Name(17), "NVMe Drive");
    // Codes above 17 and negative codes give an empty name.
    EXPECT_EQ(Bus_Type_Name(18), "");
    EXPECT_EQ(Bus_Type_Name(-1), "");
}

} // namespace
} // namespace dprobe
