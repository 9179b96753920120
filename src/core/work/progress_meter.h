// The speed, elapsed and remaining time of long work over a drive (a scan, an erase, a
// read-back), computed one way for all of them.
#pragma once

#include <cstdint>
#include <string>

namespace dprobe {

// What the progress texts of any long work show.
struct Work_Progress {
    float percent = 0;             // of the units done before the current one
    std::string speed_text = "0";  // whole MB/s as decimal digits
    double elapsed_days = 0;
    double remaining_days = 0;
};

class Progress_Meter {
public:
    // Everything back to nothing done; the work starts at `now` (a day count).
    void Start(double now);
    // Before each unit: `done` of `total` units are behind at `now`. The remaining time is
    // the elapsed time stretched to the whole (none while nothing is done).
    void Sample(std::uint64_t done, std::uint64_t total, double now);
    // After each transfer: its bytes, and the microseconds it took when it succeeded (0 when
    // it failed: its bytes count, its time does not). The speed is MiB per second of transfer
    // time, whole MiB/s: over the first second the average so far, then the average of each
    // stretch of more than a second, counted anew after each.
    void Count_Transfer(std::uint64_t bytes, std::uint64_t microseconds);
    // The work has reached its end: 100 %, nothing left, and the speed of the whole work.
    void Complete();
    // The work ends before its end: no speed and no remaining time stay on show.
    void Halt();

    Work_Progress Progress() const;
    double Start_Time() const { return start_time_; }
    double Sample_Time() const { return sample_time_; }

private:
    float percent_ = 0;
    double start_time_ = 0;
    double sample_time_ = 0;
    double remaining_ = 0;
    std::uint64_t speed_bytes_ = 0;
    std::uint64_t speed_us_ = 0;
    std::uint64_t total_bytes_ = 0;
    std::uint64_t total_us_ = 0;
    bool stretch_done_ = false;  // a stretch of more than a second has been measured
    std::string speed_text_ = "0";
};

} // namespace dprobe
