/*
 * Converts day counts from 1899-12-30 into calendar dates and clock texts. Whole days and
 * milliseconds are split with flooring, and a span shows only its time of day.
 */
#include "text/time_format.h"

#include <cmath>
#include <cstdio>

namespace dprobe {

namespace {

constexpr long long MS_PER_DAY = 86400000;

// Milliseconds into the day of the magnitude of a day count.
long long Time_Of_Day_Ms(double days) {
    // For 1.5 days: 129,600,000 ms % 86,400,000 is 43,200,000, which shows as 12:00:00.
    return std::llround(std::fabs(days) * MS_PER_DAY) % MS_PER_DAY;
}

std::string Format_Time(double span_days, const char* pattern) {
    const long long ms = Time_Of_Day_Ms(span_days);
    char text[16];
    std::snprintf(text, sizeof text, pattern, int(ms / 3600000), int(ms / 60000 % 60), int(ms / 1000 % 60));
    return text;
}

} // namespace

Civil_Date_Time Decode_Date_Time(double days) {
    Civil_Date_Time result;
    long long total_ms = std::llround(days * MS_PER_DAY);
    long long whole_days = total_ms / MS_PER_DAY;
    long long ms = total_ms % MS_PER_DAY;
    // Floors negative times. -0.25 days becomes 18:00 on the day before: ms -21,600,000 turns into
    // 64,800,000 and whole_days into -1.
    if (ms < 0) {
        ms += MS_PER_DAY;
        --whole_days;
    }
    // Days since 1970-01-01, then civil date (proleptic Gregorian).
    const long long z = whole_days - 25569 + 719468;
    // An era is a 400-year Gregorian cycle of 146097 days. Negative day numbers round down to the
    // earlier era.
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long day_of_era = z - era * 146097;
    const long long year_of_era = (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
    const long long day_of_year = day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
    const long long mp = (5 * day_of_year + 2) / 153;
    result.day = static_cast<int>(day_of_year - (153 * mp + 2) / 5 + 1);
    // Months count from March (mp 0), so January and February fall in the next year, as added
    // below.
    result.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    result.year = static_cast<int>(year_of_era + era * 400 + (result.month <= 2 ? 1 : 0));
    result.hour = static_cast<int>(ms / 3600000);
    result.minute = static_cast<int>(ms / 60000 % 60);
    result.second = static_cast<int>(ms / 1000 % 60);
    result.millisecond = static_cast<int>(ms % 1000);
    return result;
}

std::string Iso_Date_Time_Text(double days) {
    const Civil_Date_Time t = Decode_Date_Time(days);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return text;
}

std::string Format_Hh_Mm_Ss(double span_days) { return Format_Time(span_days, "%02d:%02d:%02d"); }

std::string Format_Hh_Mm_Blank_Ss(double span_days) { return Format_Time(span_days, "%02d:%02d %02d"); }

} // namespace dprobe
