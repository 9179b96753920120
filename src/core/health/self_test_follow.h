// Following a running self-test to its end, and stopping it on the drive when the operator
// stops waiting: what the drive answered to that abort is kept, never assumed.
#pragma once

#include "health/drive_health.h"

#include <chrono>
#include <functional>
#include <optional>

namespace dprobe {

struct Self_Test_Follow {
    bool stopped = false;                       // the operator stopped waiting: the abort was sent
    std::optional<Device_Error> abort_refused;  // the drive's refusal of that abort
    std::optional<Device_Error> lost;           // the drive stopped answering while it was asked
};

// Asks the drive how far TEST is until it ends. WAIT sleeps up to an interval and returns
// false when the operator stops; SHOW gets the percent still to do.
Self_Test_Follow Follow_Self_Test(Drive_Device& device, const Drive_Health& health, Self_Test_Subcommand test,
                                  const std::function<bool(std::chrono::milliseconds)>& wait,
                                  const std::function<void(unsigned remaining_percent)>& show);

} // namespace dprobe
