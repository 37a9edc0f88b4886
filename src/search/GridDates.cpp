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
        m_months[m] = locale.monthName(m + 1, QLocale::ShortFormat);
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

void GridDateFormatter::appendTime(QString &out, const QTime &time) const
{
    const int hour12 = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    out += QLatin1Char(' ');
    appendTwoDigits(out, hour12);
    out += QLatin1Char(':');
    appendTwoDigits(out, time.minute());
    out += QLatin1Char(' ');
    out += time.hour() < 12 ? m_am : m_pm;
}

QString GridDateFormatter::gridText(const QDateTime &dateTime) const
{
    if (!dateTime.isValid())
        return {};
    const QDate date = dateTime.date();
    QString out;
    out.reserve(24);
    appendTwoDigits(out, date.day());
    out += QLatin1Char('-');
    out += m_months[date.month() - 1];
    out += QLatin1Char('-');
    appendYear(out, date.year());
    appendTime(out, dateTime.time());
    return out;
}

QString GridDateFormatter::slashText(const QDateTime &dateTime) const
{
    if (!dateTime.isValid())
        return {};
    const QDate date = dateTime.date();
    QString out;
    out.reserve(24);
    appendTwoDigits(out, date.day());
    out += m_separator;
    appendTwoDigits(out, date.month());
    out += m_separator;
    appendYear(out, date.year());
    appendTime(out, dateTime.time());
    return out;
}

QDateTime GridDateFormatter::LocalDateTime(qint64 msecsSinceEpoch)
{
    struct tm local {};
    const time_t seconds = static_cast<time_t>(msecsSinceEpoch / 1000 - (msecsSinceEpoch % 1000 < 0 ? 1 : 0));
    if (::localtime_r(&seconds, &local) == nullptr)
        return QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch);
    return QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch, Qt::OffsetFromUTC, static_cast<int>(local.tm_gmtoff));
}
