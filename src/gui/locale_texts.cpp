#include "locale_texts.h"

#include "time_format.h"

#include <QDateTime>
#include <QLocale>
#include <QStringList>

QString Percent_Text(float percent) {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(static_cast<double>(percent), 'f', 2);
}

namespace {

// Qt's long time format ends in the time zone, which the window's date-times never carry.
QString Long_Time_Format(const QLocale& locale) {
    QStringList parts = locale.timeFormat(QLocale::LongFormat).split(' ', Qt::SkipEmptyParts);
    parts.removeIf([](const QString& part) { return !part.isEmpty() && part.count('t') == part.size(); });
    return parts.join(' ');
}

} // namespace

QString Date_Time_Text(double days) {
    const dprobe::Civil_Date_Time when = dprobe::Decode_Date_Time(days);
    const QDate date(when.year, when.month, when.day);
    const QTime time(when.hour, when.minute, when.second, when.millisecond);
    const QLocale locale;
    const QString date_text = locale.toString(date, QLocale::ShortFormat);
    if (time == QTime(0, 0))
        return date_text;
    return date_text + ' ' + locale.toString(time, Long_Time_Format(locale));
}
