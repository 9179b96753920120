/*
 * Polls a running self-test until it ends. Each round waits, asks the drive for the remaining
 * percent and shows it. The loop ends in one of three ways: when the drive reports that no test is
 * running, when it stops answering, or when WAIT returns false. In the last case an abort is sent
 * and the drive's reply is recorded.
 */
#include "health/self_test_follow.h"

namespace dprobe {

Self_Test_Follow Follow_Self_Test(Drive_Device& device, const Drive_Health& health, Self_Test_Subcommand test,
                                  const std::function<bool(std::chrono::milliseconds)>& wait,
                                  const std::function<void(unsigned remaining_percent)>& show) {
    Self_Test_Follow followed;
    for (;;) {
        // The interval depends on the test and on the drive's health data.
        if (!wait(Self_Test_Poll_Interval(health, test))) {
            followed.stopped = true;
            // A refused abort is kept, and stopped stays true either way.
            if (auto aborted = Start_Self_Test(device, health, SELF_TEST_ABORT); !aborted)
                followed.abort_refused = aborted.error();
            return followed;
        }
        auto remaining = Self_Test_Remaining(device, health);
        if (!remaining) {
            followed.lost = remaining.error();
            return followed;
        }
        // An empty remaining value means the test is no longer running, so the loop returns with
        // every field at its default.
        if (!remaining.value())
            return followed;
        show(*remaining.value());
    }
}

} // namespace dprobe
