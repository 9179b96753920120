/*
 * Turns per-unit samples and per-transfer timings into the percent, speed text and remaining time
 * of long work. Start clears all state, Sample updates percent and remaining time, and
 * Count_Transfer updates the speed. Complete or Halt then settle the last figures that Progress
 * reports.
 */
#include "work/progress_meter.h"

namespace dprobe {

void Progress_Meter::Start(double now) {
    *this = Progress_Meter{};
    start_time_ = sample_time_ = now;
}

void Progress_Meter::Sample(std::uint64_t done, std::uint64_t total, double now) {
    percent_ = total == 0 ? 0 : static_cast<float>(static_cast<double>(done) * 100.0 / static_cast<double>(total));
    sample_time_ = now;
    const double elapsed = sample_time_ - start_time_;
    // Remaining time is the elapsed time scaled up to 100 %. For example, 2 days elapsed at 25 %
    // gives 2*4-2 = 6 days. At 0 % it gives 0 instead of dividing by zero.
    remaining_ = percent_ == 0 ? 0 : elapsed * static_cast<double>(100.0f / percent_) - elapsed;
}

namespace {

// Whole MiB per second; "0" before any time was measured.
std::string Speed_Text(std::uint64_t bytes, std::uint64_t microseconds) {
    if (microseconds == 0)
        return "0";
    return std::to_string(static_cast<std::uint64_t>(static_cast<double>(bytes) * 1e6 / static_cast<double>(microseconds) / 1048576.0));
}

} // namespace

void Progress_Meter::Count_Transfer(std::uint64_t bytes, std::uint64_t microseconds) {
    speed_bytes_ += bytes;
    speed_us_ += microseconds;
    total_bytes_ += bytes;
    total_us_ += microseconds;
    // Until the first stretch passes one second, the shown speed is the running average of the
    // whole work. After that, each finished stretch's figure stays on show until the next stretch
    // passes a second.
    if (speed_us_ <= 1000000) {
        if (!stretch_done_)
            speed_text_ = Speed_Text(total_bytes_, total_us_);
        return;
    }
    speed_text_ = Speed_Text(speed_bytes_, speed_us_);
    speed_bytes_ = speed_us_ = 0;
    stretch_done_ = true;
}

void Progress_Meter::Complete() {
    percent_ = 100;
    speed_text_ = Speed_Text(total_bytes_, total_us_);
    remaining_ = 0;
}

void Progress_Meter::Halt() {
    speed_text_ = "0";
    remaining_ = 0;
}

Work_Progress Progress_Meter::Progress() const {
    Work_Progress progress;
    progress.percent = percent_;
    progress.speed_text = speed_text_;
    progress.elapsed_days = sample_time_ - start_time_;
    progress.remaining_days = remaining_;
    return progress;
}

} // namespace dprobe
