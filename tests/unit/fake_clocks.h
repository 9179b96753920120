// Clocks that move only when a test moves them (the wall clock: a second per look).
#pragma once

#include "clocks.h"

namespace dprobe::test {

struct Fake_Ms_Clock : Millisecond_Clock {
    std::uint32_t now = 1000;
    std::uint32_t Now_Ms() override { return now; }
};

struct Fake_Wall_Clock : Wall_Clock {
    double now = 45000.0;
    double Now() override { return now += 1.0 / 86400; }
};

} // namespace dprobe::test
