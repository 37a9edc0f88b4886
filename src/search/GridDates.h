#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

// The two date-time texts of the file grid, made in one locale:
//   grid  "dd-MMM-yyyy hh:mm ampm"  the display of column 5, e.g. '05-Jan-2026 03:04 PM'
//   slash "dd/mm/yyyy hh:mm ampm"   a folder's modified text, "/" the locale's date separator
// Hours are on the 12-hour clock. The locale's names are looked up once, because the
// grid makes one such text for every listed row.
class GridDateFormatter
{
public:
    explicit GridDateFormatter(const QLocale &locale = QLocale());

    QString gridText(const QDateTime &dateTime) const;
    QString slashText(const QDateTime &dateTime) const;

    // A time in milliseconds since the epoch as a date and time of the local time zone,
    // held with its offset from UTC. The offset comes from localtime_r, which does not
    // read the time zone file again for every call as QDateTime's local time does.
    static QDateTime LocalDateTime(qint64 msecsSinceEpoch);

    // The locale's date separator, taken from its short date format ("/" when it has none).
    static QChar DateSeparator(const QLocale &locale);

private:
    QString m_months[12];
    QString m_am;
    QString m_pm;
    QChar m_separator;

    void appendTime(QString &out, const QTime &time) const;
};
