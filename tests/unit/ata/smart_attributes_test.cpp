/*
 * Tests how SMART data and threshold blocks become attribute rows, how the rows are judged, and
 * how D_PROBE reads them from a fake drive system. Put_Slot writes 12-byte attribute slots from
 * byte 2, Put_Threshold writes the matching threshold slots, and Parse_SMART_Rows pairs them. The
 * fixture scripts one drive whose SMART commands land in command_log. Read_SMART is expected to
 * send read data, then read thresholds, and to rebuild SMART_List on each call.
 */
#include "ata_block_builder.h"
#include "health/d_probe.h"
#include "fake_drive.h"
#include "ata/smart_attributes.h"

#include <gtest/gtest.h>

namespace dprobe {
namespace {

using test::Put_Slot;
using test::Put_Threshold;

TEST(SmartRows, JoinBytesPutsTheFirstByteLowest) {
    // The first argument is the low byte, so 0x10 and 0x27 make 0x2710, which is 10000.
    EXPECT_EQ(Join_Bytes(0x10, 0x27, 0, 0, 0, 0, 0, 0), 10000u);
    EXPECT_EQ(Join_Bytes(1, 2, 3, 4, 5, 6, 7, 8), 0x0807060504030201ULL);
}

TEST(SmartRows, SlotOrderSkipsUnusedSlotsAndRawIsSixBytes) {
    Ata_Block data{};
    Put_Slot(data, 0, {9, 85, 85, 0x0000000105C715ULL});  // 10 27 01 00 00 00-style wide raw
    Put_Slot(data, 1, {1, 100, 100, 0});
    Put_Slot(data, 2, {5, 100, 100, 0x012710});
    Put_Slot(data, 4, {203, 1, 1, 1});  // after the unused slot 3, as real drives have it
    // Unused slot 3 (ID 0) is skipped without ending the table, so slot 4 still comes back as the
    // fourth row.
    const auto rows = Parse_SMART_Rows(data, nullptr);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].ID, 9);
    EXPECT_EQ(rows[0].Raw_Data, 0x0000000105C715ULL);
    EXPECT_EQ(rows[1].ID, 1);
    // 0x012710 is 75536, whereas keeping only two raw bytes would give 10000.
    EXPECT_EQ(rows[2].Raw_Data, 75536u);  // bytes 10 27 01: the third byte counts
    EXPECT_EQ(rows[2].Threshold, 0u);     // no threshold block
    EXPECT_EQ(rows[3].ID, 203);
}

TEST(SmartRows, AFullTableEndsBeforeTheSelfTestFields) {
    Ata_Block data{};
    for (int k = 0; k < 30; ++k)
        Put_Slot(data, k, {static_cast<std::uint8_t>(k + 1), 100, 100, 0});
    // 30 slots of 12 bytes end at byte 361, and the filler from byte 362 on would read as more
    // slots if the parser ran on.
    for (std::size_t i = 362; i < data.size(); ++i)
        data[i] = 0x5A;  // offline and self-test status: not attributes
    EXPECT_EQ(Parse_SMART_Rows(data, nullptr).size(), 30u);
}

TEST(SmartRows, ThresholdsPairBySlotThenById) {
    Ata_Block data{}, thresholds{};
    Put_Slot(data, 0, {1, 100, 100, 0});
    Put_Slot(data, 1, {5, 100, 100, 0});
    Put_Slot(data, 2, {194, 30, 40, 30});
    Put_Threshold(thresholds, 0, 1, 51);
    Put_Threshold(thresholds, 1, 10, 97);   // slot 1 carries another ID ...
    Put_Threshold(thresholds, 7, 5, 36);    // ... ID 5 is found in slot 7
    // Slot 1 holds ID 10, not the row's ID 5, so the threshold is found by searching for ID 5,
    // here in slot 7.
    const auto rows = Parse_SMART_Rows(data, &thresholds);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].Threshold, 51u);
    EXPECT_EQ(rows[1].Threshold, 36u);
    EXPECT_EQ(rows[2].Threshold, 0u);  // ID 194 nowhere: no threshold
}

TEST(SmartRows, StatusComparesTheNormalisedValueNotTheRaw) {
    // A row fails when the threshold is non-zero and the value is at or below it; Current decides
    // the present result and Worst decides the past one.
    const struct { std::uint64_t current, worst, threshold, raw; bool failed, failed_in_past; } cases[] = {
        {100, 100, 20, 1500, false, false},  // 1,500 power cycles against threshold 20: healthy
        {36, 36, 36, 0, true, true},
        {37, 36, 36, 0, false, true},
        {100, 100, 0, 500, false, false},    // threshold 0: always passing
        {0, 0, 0, 0, false, false},
        {96, 96, 97, 0, true, true},
    };
    for (const auto& c : cases) {
        const SMART_Info_D row{.ID = 1, .Current = c.current, .Worst = c.worst, .Raw_Data = c.raw, .Threshold = c.threshold};
        EXPECT_EQ(Attribute_Failed(row), c.failed) << c.current << "/" << c.threshold;
        EXPECT_EQ(Attribute_Failed_In_Past(row), c.failed_in_past) << c.worst << "/" << c.threshold;
    }
}

TEST(SmartRows, TemperatureIsTheLowRawByteOfTheLast194Row) {
    using Rows = std::vector<SMART_Info_D>;
    // The low raw byte, 0x2A, is 42, and the higher bytes are ignored.
    EXPECT_EQ(Temperature_Celsius(Rows{{194, 100, 100, 0x0036000F002AULL, 0}}), 42u);
    EXPECT_EQ(Temperature_Celsius(Rows{{194, 100, 100, 0x012A, 0}}), 42u);  // high bytes: min/max
    EXPECT_EQ(Temperature_Celsius(Rows{{194, 100, 100, 0, 0}}), 0u);
    EXPECT_EQ(Temperature_Celsius(Rows{{194, 100, 100, 100, 0}}), 100u);
    // A value above 100 is rejected.
    EXPECT_EQ(Temperature_Celsius(Rows{{194, 100, 100, 101, 0}}), std::nullopt);
    EXPECT_EQ(Temperature_Celsius(Rows{{190, 100, 100, 30, 0}}), std::nullopt);  // 190 is not read
    // With two 194 rows, the last one is read.
    EXPECT_EQ(Temperature_Celsius(Rows{{194, 1, 1, 30, 0}, {194, 1, 1, 31, 0}}), 31u);
}

TEST(SmartRows, PowerOnIsTheLow24BitsOfAttribute9) {
    using Rows = std::vector<SMART_Info_D>;
    EXPECT_EQ(Power_On_Hours(Rows{{9, 85, 85, 378645, 0}}), 378645u);  // above 65,535
    // Only the low 24 bits count, so 0x3B00001234 gives 0x001234.
    EXPECT_EQ(Power_On_Hours(Rows{{9, 85, 85, 0x3B00001234ULL, 0}}), 0x001234u);
    EXPECT_EQ(Power_On_Hours(Rows{{12, 85, 85, 7, 0}}), std::nullopt);
}

// Drive() creates the /dev/fake0 script on first use through the map's operator[], and probe is
// built on the same system, so it sees that drive.
struct Probe_Fixture : ::testing::Test {
    test::Fake_Drive_System system;
    D_PROBE probe{system};

    test::Fake_Drive_Script& Drive() { return system.drives["/dev/fake0"]; }
    // Two attributes, with a threshold only for ID 1.
    void Give_Smart() {
        Ata_Block data{}, thresholds{};
        Put_Slot(data, 0, {1, 100, 100, 0});
        Put_Slot(data, 1, {9, 90, 90, 1234});
        Put_Threshold(thresholds, 0, 1, 51);
        Drive().smart_data = data;
        Drive().smart_thresholds = thresholds;
    }
};

TEST_F(Probe_Fixture, ReadsDataThenThresholdsIntoRows) {
    Give_Smart();
    ASSERT_TRUE(probe.Read_SMART(0));
    // 0xD0 and 0xD1 are SMART READ DATA then READ THRESHOLDS, in that order.
    EXPECT_EQ(system.command_log, (std::vector<std::uint8_t>{0xD0, 0xD1}));
    ASSERT_EQ(probe.SMART_List.size(), 2u);
    EXPECT_EQ(probe.SMART_List[0].Threshold, 51u);
    EXPECT_EQ(probe.Bytes_Returned, 512u);
    EXPECT_TRUE(probe.Smart_Data && probe.Smart_Thresholds);

    ASSERT_TRUE(probe.Read_SMART(0));  // a second read replaces the rows
    EXPECT_EQ(probe.SMART_List.size(), 2u);
}

TEST_F(Probe_Fixture, FailuresLeaveNoRows) {
    Give_Smart();
    ASSERT_TRUE(probe.Read_SMART(0));

    Drive().accepts_ata = false;  // no pass-through: no SMART command is sent at all
    system.command_log.clear();
    // With no ATA pass-through, Read_SMART fails before sending anything and clears the earlier
    // rows and data.
    EXPECT_FALSE(probe.Read_SMART(0));
    EXPECT_TRUE(system.command_log.empty());
    EXPECT_TRUE(probe.SMART_List.empty());
    EXPECT_FALSE(probe.Smart_Data);

    Drive().accepts_ata = true;
    Drive().smart_thresholds.reset();  // READ THRESHOLDS refused: the rows stand, their thresholds unknown
    EXPECT_TRUE(probe.Read_SMART(0));
    ASSERT_FALSE(probe.SMART_List.empty());
    EXPECT_FALSE(probe.SMART_List.front().Threshold_Known);

    Drive().smart_thresholds = Ata_Block{};
    Drive().smart_data = Ata_Block{};  // slot 0 empty
    // All-zero data has no attribute in slot 0, so the read fails.
    EXPECT_FALSE(probe.Read_SMART(0));

    EXPECT_FALSE(probe.Read_SMART(7));  // no such drive
    EXPECT_FALSE(probe.Read_SMART(std::string("/dev/absent")));
    // Looking up the missing path sets Last_Error to ENOENT.
    EXPECT_EQ(probe.Last_Error, static_cast<std::uint32_t>(ENOENT));
}

} // namespace
} // namespace dprobe
