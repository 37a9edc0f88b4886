// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/RenameList.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <vector>

// The "Date" tab: every checked name becomes a date in a pattern of the user's choice,
// between a fixed prefix and suffix; the date moves on by a step from file to file.

// The three part boxes and the two separator boxes of the frame "Date Format".
// The entries of the three date part boxes, "None" first.
const QStringList &DatePartItems();
// The entries of the period box.
const QStringList &DatePeriodItems();

struct DateFormatParts
{
    QString cmbDtPart1 = QStringLiteral("DD");
    QString txtSep1;
    QString cmbDtPart2 = QStringLiteral("MMM");
    QString txtSep2;
    QString cmbDtPart3 = QStringLiteral("YYYY");
};

// The tab's controls as the user left them.
struct DateParams
{
    QDate dtpStartDate;
    bool optDtIncrement = true;  // else `optDtDecrement`
    QString txtDtIncrementBy = QStringLiteral("1");
    QString cmbPeriod = QStringLiteral("Day");
    DateFormatParts format;
    QString txtDtPrefix;
    QString txtDtSuffix;
};

// The pattern from the part and separator boxes: each part unless it is "None", each
// separator unless it is empty, in their order.
QString BuildDatePattern(const DateFormatParts &parts);

// A date pattern read once and applied to many dates. Letters are codes whatever their
// case: D, DD, DDD, DDDD (day, two digits, short and long weekday name), M to MMMM
// (month likewise), Y (day of the year), YY, YYY (two-digit year and day of the year),
// YYYY; also W, WW, Q, H, N, S and the AM/PM markers. "/" and ":" are the locale's date
// and time separators; every other character stands for itself.
class DatePattern
{
public:
    DatePattern(const QString &sPattern, const QLocale &locale);
    QString Format(const QDate &date) const;

private:
    enum class Code : quint8 {
        Literal, Day, Day2, WeekdayShort, WeekdayLong, ShortDate, LongDate, Month, Month2, MonthShort,
        MonthLong, DayOfYear, Year2, Year4, Weekday, Week, Quarter, Hour, Hour2, Minute, Minute2,
        Second, Second2, AmPm
    };
    struct Token
    {
        Code code;
        QString text; // literal text, or the AM/PM text
    };
    void parse(const QString &sPattern);
    void appendLiteral(const QString &sText);
    int parseLetterRun(const QString &p, int i);

    std::vector<Token> m_tokens;
    QLocale m_locale;
    bool m_twelveHour = false;
};

// The date moved by step units of interval ("D" days, "M" calendar months, "Y" calendar
// years; backward when bDecrement). A month or year step keeps the day where the target
// month has it, else takes its last day. Throws RunTimeError "Invalid procedure call or
// argument" for another interval or a date outside the years 100 to 9999.
QDate MoveDate(const QDate &date, qint16 iStep, const QString &sInterval, bool bDecrement);

// The dates of every checked row: prefix, the date in the pattern, suffix; the extension
// stays. Restarts at the start date in each folder when `chkResetOnEachFolder` is set.
bool RenameDate(const QDate &start, qint16 iStep, const QString &sInterval, const QString &sPrefix,
                const QString &sSuffix, bool bDecrement, const DateFormatParts &parts, RenameContext &ctx);
