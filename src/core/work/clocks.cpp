#include "work/clocks.h"

#include <chrono>
#include <ctime>
#include <mutex>

namespace dprobe {

std::uint32_t Steady_Millisecond_Clock::Now_Ms() {
    using namespace std::chrono;
    return static_cast<std::uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

std::uint64_t Steady_Millisecond_Clock::Now_Us() {
    using namespace std::chrono;
    return static_cast<std::uint64_t>(duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count());
}

double Local_Wall_Clock::Now() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    const auto milliseconds_part = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    // std::localtime looks the time zone up again on every call (a stat of its file): at one
    // call per block that is a fifth of a scan's CPU. Once per second is enough.
    std::tm local{};
    {
        static std::mutex localtime_lock;  // guards the cache and std::localtime's shared buffer
        static std::time_t cached_second = -1;
        static std::tm cached_local{};
        std::lock_guard<std::mutex> guard(localtime_lock);
        if (seconds != cached_second) {
            cached_local = *std::localtime(&seconds);
            cached_second = seconds;
        }
        local = cached_local;
    }
    // Days from 1899-12-30 to the local date (civil-from-days, proleptic Gregorian).
    const int year = local.tm_year + 1900 - (local.tm_mon < 2 ? 1 : 0);
    const int era = (year >= 0 ? year : year - 399) / 400;
    const int year_of_era = year - era * 400;
    const int month = local.tm_mon + 1;
    const int day_of_year = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + local.tm_mday - 1;
    const int day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
    const long days_since_1970 = static_cast<long>(era) * 146097 + day_of_era - 719468;
    const long days_since_1899 = days_since_1970 + 25569;
    const double seconds_of_day = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + milliseconds_part / 1000.0;
    return static_cast<double>(days_since_1899) + seconds_of_day / 86400.0;
}

} // namespace dprobe
