// The one speed and time arithmetic of long work.
#include "work/progress_meter.h"

#include <gtest/gtest.h>

namespace dprobe {
namespace {

// Times are in days, so one second is 1/86400 of a day.
constexpr double SECOND = 1.0 / 86400;

TEST(Progress_Meter, RemainingTimeStretchesTheElapsedTimeToTheWhole) {
    Progress_Meter meter;
    // Start takes the starting time in days.
    meter.Start(1000);
    meter.Sample(0, 400, 1000 + 5 * SECOND);
    EXPECT_EQ(meter.Progress().percent, 0);
    EXPECT_EQ(meter.Progress().remaining_days, 0) << "no estimate while nothing is done";

    // 100 of 400 done in 60 s; the remaining time is 60 × (400 − 100) / 100 = 180 s.
    meter.Sample(100, 400, 1000 + 60 * SECOND);  // a quarter in a minute: three more to go
    const Work_Progress progress = meter.Progress();
    EXPECT_EQ(progress.percent, 25.0f);
    EXPECT_NEAR(progress.elapsed_days / SECOND, 60, 1e-3);
    EXPECT_NEAR(progress.remaining_days / SECOND, 180, 1e-3);

    // Completion forces 100 percent and leaves no remaining time.
    meter.Complete();
    EXPECT_EQ(meter.Progress().percent, 100.0f);
    EXPECT_NEAR(meter.Progress().remaining_days, 0, 1e-9);
}

TEST(Progress_Meter, SpeedIsMibPerSecondOfSuccessfulTransfers) {
    Progress_Meter meter;
    meter.Start(0);
    // Count_Transfer takes bytes and microseconds: 100 MiB in 1 s.
    meter.Count_Transfer(100 * 1048576, 1000000);
    EXPECT_EQ(meter.Progress().speed_text, "100") << "within the first second: the speed so far";
    meter.Count_Transfer(100 * 1048576, 0);  // a failed transfer: its bytes count, its time not
    meter.Count_Transfer(50 * 1048576, 900000);
    // 100 + 100 + 50 MiB over 1.0 + 0.9 s is 131.6, shown truncated.
    EXPECT_EQ(meter.Progress().speed_text, "131");  // 250 MiB over 1.9 s
    meter.Count_Transfer(10 * 1048576, 500000);
    EXPECT_EQ(meter.Progress().speed_text, "131") << "a new stretch shows once it passes a second";
    meter.Count_Transfer(20 * 1048576, 1000000);
    // The new stretch is 10 + 20 MiB over 0.5 + 1.0 s.
    EXPECT_EQ(meter.Progress().speed_text, "20");  // 30 MiB over 1.5 s
}

TEST(Progress_Meter, CompletedWorkShowsTheSpeedOfTheWhole) {
    Progress_Meter meter;
    meter.Start(0);
    for (int i = 0; i < 2048; ++i)
        meter.Count_Transfer(512 * 1024, 976);  // 1 GiB in 2 s of fast transfers
    meter.Complete();
    EXPECT_EQ(meter.Progress().speed_text, "512");
    EXPECT_EQ(meter.Progress().percent, 100.0f);
}

TEST(Progress_Meter, AHaltLeavesNoSpeedAndNoRemainingTime) {
    Progress_Meter meter;
    meter.Start(0);
    // 300 MiB in 2 s gives 150 MiB/s.
    meter.Count_Transfer(300 * 1048576, 2000000);
    meter.Sample(10, 100, 30 * SECOND);
    ASSERT_EQ(meter.Progress().speed_text, "150");
    ASSERT_GT(meter.Progress().remaining_days, 0);
    // A halt zeroes the speed and the remaining time but keeps the percent reached.
    meter.Halt();
    EXPECT_EQ(meter.Progress().speed_text, "0");
    EXPECT_EQ(meter.Progress().remaining_days, 0);
    EXPECT_EQ(meter.Progress().percent, 10.0f);
}

} // namespace
} // namespace dprobe
