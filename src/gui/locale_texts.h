// Numbers and date-times as the window shows them.
#pragma once

#include <QString>

// "12.50": two decimals with the locale's decimal separator.
QString Percent_Text(float percent);

// A day count (days since 1899-12-30) as "YYYY-MM-DD hh:mm:ss", the one date format of every
// report and message.
QString Date_Time_Text(double days);
