// Numbers and date-times as the window shows them, in the operator's locale.
#pragma once

#include <QString>

// "12.50": two decimals with the locale's decimal separator.
QString Percent_Text(float percent);

// A day count (days since 1899-12-30) as the locale's short date and long time without the
// time zone; the date alone when the time is exactly midnight.
QString Date_Time_Text(double days);
