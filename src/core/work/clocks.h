// The two clocks long work runs on, replaceable in tests: a millisecond counter for timing
// reads, and the local date-time as a day count (days since 1899-12-30, time as fraction).
#pragma once

#include <cstdint>

namespace dprobe {

class Millisecond_Clock {
public:
    virtual ~Millisecond_Clock() = default;
    // Monotonic milliseconds; wraps like a 32-bit counter.
    virtual std::uint32_t Now_Ms() = 0;
    // The same clock in microseconds, for sums of transfers that each take under a millisecond.
    virtual std::uint64_t Now_Us() { return std::uint64_t(Now_Ms()) * 1000; }
};

class Wall_Clock {
public:
    virtual ~Wall_Clock() = default;
    // Local date-time in days.
    virtual double Now() = 0;
};

class Steady_Millisecond_Clock : public Millisecond_Clock {
public:
    std::uint32_t Now_Ms() override;
    std::uint64_t Now_Us() override;
};

class Local_Wall_Clock : public Wall_Clock {
public:
    double Now() override;
};

} // namespace dprobe
