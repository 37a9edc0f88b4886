// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/GridDates.h"

#include <time.h>

namespace {

void appendTwoDigits(QString &out, int value)
{
    out += QChar(u'0' + static_cast<char16_t>(value / 10 % 10));
    out += QChar(u'0' + static_cast<char16_t>(value % 10));
}

void appendYear(QString &out, int year)
{
    if (year < 0 || year > 9999) {
        out += QString::number(year);
        return;
    }
    appendTwoDigits(out, year / 100);
    appendTwoDigits(out, year % 100);
}

} // namespace

GridDateFormatter::GridDateFormatter(const QLocale &locale)
    : m_am(locale.amText())
    , m_pm(locale.pmText())
    , m_separator(DateSeparator(locale))
{
    for (int m = 0; m < 12; ++m)
    {
        // German and French abbreviations end in a dot ("Jan."), which the dashes of the
        // format make needless.
        m_months[m] = locale.monthName(m + 1, QLocale::ShortFormat);
        if (m_months[m].endsWith(QLatin1Char('.')))
            m_months[m].chop(1);
    }
}

QChar GridDateFormatter::DateSeparator(const QLocale &locale)
{
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    for (const QChar c : format) {
        if (c.isLetter() || c == QLatin1Char('\'') || c.isSpace())
            continue;
        return c;
    }
    return QLatin1Char('/');
}

QString GridDateFormatter::text(int day, int month, int year, int hour, int minute, bool slash) const
{
    QString out;
    out.reserve(24);
    appendTwoDigits(out, day);
    if (slash) {
        out += m_separator;
        appendTwoDigits(out, month);
        out += m_separator;
    } else {
        out += QLatin1Char('-');
        out += m_months[month - 1];
        out += QLatin1Char('-');
    }
    appendYear(out, year);
    const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
    out += QLatin1Char(' ');
    appendTwoDigits(out, hour12);
    out += QLatin1Char(':');
    appendTwoDigits(out, minute);
    out += QLatin1Char(' ');
    out += hour < 12 ? m_am : m_pm;
    return out;
}

QString GridDateFormatter::gridText(const QDateTime &dateTime) const
{
    if (!dateTime.isValid())
        return {};
    const QDate date = dateTime.date();
    const QTime time = dateTime.time();
    return text(date.day(), date.month(), date.year(), time.hour(), time.minute(), false);
}

QString GridDateFormatter::slashText(const QDateTime &dateTime) const
{
    if (!dateTime.isValid())
        return {};
    const QDate date = dateTime.date();
    const QTime time = dateTime.time();
    return text(date.day(), date.month(), date.year(), time.hour(), time.minute(), true);
}

namespace {

bool localTime(qint64 msecsSinceEpoch, struct tm &local)
{
    const time_t seconds = static_cast<time_t>(msecsSinceEpoch / 1000 - (msecsSinceEpoch % 1000 < 0 ? 1 : 0));
    return ::localtime_r(&seconds, &local) != nullptr;
}

} // namespace

QString GridDateFormatter::gridText(qint64 msecsSinceEpoch) const
{
    struct tm t = {};
    if (!localTime(msecsSinceEpoch, t))
        return gridText(QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch));
    return text(t.tm_mday, t.tm_mon + 1, t.tm_year + 1900, t.tm_hour, t.tm_min, false);
}

QString GridDateFormatter::slashText(qint64 msecsSinceEpoch) const
{
    struct tm t = {};
    if (!localTime(msecsSinceEpoch, t))
        return slashText(QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch));
    return text(t.tm_mday, t.tm_mon + 1, t.tm_year + 1900, t.tm_hour, t.tm_min, true);
}
