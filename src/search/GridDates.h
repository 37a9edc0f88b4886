// SPDX-License-Identifier: GPL-3.0-or-later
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
    // The same texts of a time in milliseconds since the epoch, in the local time zone.
    // The date comes from localtime_r, which neither reads the time zone file again for
    // every call nor allocates, as a QDateTime in local time would.
    QString gridText(qint64 msecsSinceEpoch) const;
    QString slashText(qint64 msecsSinceEpoch) const;

    // The locale's date separator, taken from its short date format ("/" when it has none).
    static QChar DateSeparator(const QLocale &locale);

private:
    QString m_months[12];
    QString m_am;
    QString m_pm;
    QChar m_separator;

    QString text(int day, int month, int year, int hour, int minute, bool slash) const;
};
