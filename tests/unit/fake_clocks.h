// Clocks that move only when a test moves them (the wall clock: a second per look).
#pragma once

#include "work/clocks.h"

namespace dprobe::test {

struct Fake_Ms_Clock : Millisecond_Clock {
    std::uint64_t now_us = 1000000;
    void Advance_Ms(std::uint64_t ms) { now_us += ms * 1000; }
    void Advance_Us(std::uint64_t us) { now_us += us; }
    std::uint32_t Now_Ms() override { return static_cast<std::uint32_t>(now_us / 1000); }
    std::uint64_t Now_Us() override { return now_us; }
};

struct Fake_Wall_Clock : Wall_Clock {
    double now = 45000.0;
    double Now() override { return now += 1.0 / 86400; }
};

} // namespace dprobe::test
