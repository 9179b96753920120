/*
 * Turns percentages and day-count date-times into the text the window shows, with percentages in
 * the user's locale.
 */
#include "locale_texts.h"

#include "text/time_format.h"

#include <QLocale>

QString Percent_Text(float percent) {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(static_cast<double>(percent), 'f', 2);
}

QString Date_Time_Text(double days) {
    return QString::fromStdString(dprobe::Iso_Date_Time_Text(days));
}
