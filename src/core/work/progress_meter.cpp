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
    remaining_ = percent_ == 0 ? 0 : elapsed * static_cast<double>(100.0f / percent_) - elapsed;
}

void Progress_Meter::Count_Transfer(std::uint64_t bytes, std::uint64_t microseconds) {
    speed_bytes_ += bytes;
    speed_us_ += microseconds;
    if (speed_us_ <= 1000000)
        return;
    speed_text_ = std::to_string((speed_bytes_ / 1048576) / (speed_us_ / 1000000));
    speed_bytes_ = speed_us_ = 0;
}

void Progress_Meter::Complete() {
    percent_ = 100;
    speed_text_ = "0";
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
