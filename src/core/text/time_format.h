// Texts of date-times and spans held as day counts, the way the window shows them.
#pragma once

#include <string>

namespace dprobe {

struct Civil_Date_Time {
    int year = 1899, month = 12, day = 30, hour = 0, minute = 0, second = 0, millisecond = 0;
};

// The calendar date and time of a day count (days since 1899-12-30).
Civil_Date_Time Decode_Date_Time(double days);

// "YYYY-MM-DD hh:mm:ss": a date-time for texts that must read the same everywhere.
std::string Iso_Date_Time_Text(double days);

// "hh:mm:ss" of the time-of-day part of a span: hours wrap at 24, a negative span shows
// its magnitude.
std::string Format_Hh_Mm_Ss(double span_days);
// "hh:mm ss": the same with a blank before the seconds (the scan report's elapsed time).
std::string Format_Hh_Mm_Blank_Ss(double span_days);

} // namespace dprobe
