// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/DateMethod.h"

#include "engine/RunTime.h"

namespace {

// The first character of a locale format that is no letter, quote or blank: the
// separator that format uses, or the fallback.
QString SeparatorOf(const QString &sFormat, QChar fallback)
{
    for (QChar c : sFormat)
        if (!c.isLetter() && c != QLatin1Char('\'') && c != QLatin1Char(' '))
            return QString(c);
    return QString(fallback);
}

QString TwoDigits(int v)
{
    return QString::number(v).rightJustified(2, QLatin1Char('0'));
}

int RunLength(const QString &p, int i)
{
    const QChar c = p[i].toLower();
    int n = 1;
    while (i + n < p.size() && p[i + n].toLower() == c)
        ++n;
    return n;
}

bool StartsWithCI(const QString &p, int i, const char *marker)
{
    return QStringView(p).mid(i).startsWith(QLatin1String(marker), Qt::CaseInsensitive);
}

} // namespace

QString BuildDatePattern(const DateFormatParts &parts)
{
    const QString none = QStringLiteral("None");
    QString pattern;
    if (parts.cmbDtPart1 != none)
        pattern = parts.cmbDtPart1;
    if (!parts.txtSep1.isEmpty())
        pattern += parts.txtSep1;
    if (parts.cmbDtPart2 != none)
        pattern += parts.cmbDtPart2;
    if (!parts.txtSep2.isEmpty())
        pattern += parts.txtSep2;
    if (parts.cmbDtPart3 != none)
        pattern += parts.cmbDtPart3;
    return pattern;
}

DatePattern::DatePattern(const QString &sPattern, const QLocale &locale) : m_locale(locale)
{
    parse(sPattern);
}

void DatePattern::appendLiteral(const QString &sText)
{
    if (!m_tokens.empty() && m_tokens.back().code == Code::Literal)
        m_tokens.back().text += sText;
    else
        m_tokens.push_back({Code::Literal, sText});
}

// Reads one run of a code letter at i and returns how many characters it used.
int DatePattern::parseLetterRun(const QString &p, int i)
{
    const char c = static_cast<char>(p[i].toLower().unicode());
    const int n = RunLength(p, i);
    const bool afterHour = !m_tokens.empty()
        && (m_tokens.back().code == Code::Hour || m_tokens.back().code == Code::Hour2);
    switch (c) {
    case 'd': {
        static const Code d[] = {Code::Day, Code::Day2, Code::WeekdayShort, Code::WeekdayLong, Code::ShortDate};
        m_tokens.push_back({n <= 5 ? d[n - 1] : Code::LongDate, {}});
        return std::min(n, 6);
    }
    case 'm':
        if (afterHour && n <= 2) { // minutes when it follows an hour
            m_tokens.push_back({n == 1 ? Code::Minute : Code::Minute2, {}});
            return n;
        }
        m_tokens.push_back({n == 1 ? Code::Month : n == 2 ? Code::Month2 : n == 3 ? Code::MonthShort : Code::MonthLong, {}});
        return std::min(n, 4);
    case 'y':
        if (n >= 4) {
            m_tokens.push_back({Code::Year4, {}});
            return 4;
        }
        if (n == 3) { // the two-digit year followed by the day of the year
            m_tokens.push_back({Code::Year2, {}});
            m_tokens.push_back({Code::DayOfYear, {}});
            return 3;
        }
        m_tokens.push_back({n == 2 ? Code::Year2 : Code::DayOfYear, {}});
        return n;
    case 'w':
        m_tokens.push_back({n == 1 ? Code::Weekday : Code::Week, {}});
        return std::min(n, 2);
    case 'q':
        m_tokens.push_back({Code::Quarter, {}});
        return 1;
    case 'h':
        m_tokens.push_back({n == 1 ? Code::Hour : Code::Hour2, {}});
        return std::min(n, 2);
    case 'n':
        m_tokens.push_back({n == 1 ? Code::Minute : Code::Minute2, {}});
        return std::min(n, 2);
    case 's':
        m_tokens.push_back({n == 1 ? Code::Second : Code::Second2, {}});
        return std::min(n, 2);
    case 'c':
        m_tokens.push_back({Code::ShortDate, {}});
        return 1;
    default:
        appendLiteral(p.mid(i, 1));
        return 1;
    }
}

void DatePattern::parse(const QString &p)
{
    const QString dateSep = SeparatorOf(m_locale.dateFormat(QLocale::ShortFormat), QLatin1Char('/'));
    const QString timeSep = SeparatorOf(m_locale.timeFormat(QLocale::ShortFormat), QLatin1Char(':'));
    int i = 0;
    while (i < p.size()) {
        const QChar c = p[i];
        if (StartsWithCI(p, i, "am/pm") || StartsWithCI(p, i, "a/p")) {
            const bool full = StartsWithCI(p, i, "am/pm");
            const QString am = full ? QStringLiteral("AM") : QStringLiteral("A");
            m_tokens.push_back({Code::AmPm, c.isUpper() ? am : am.toLower()});
            m_twelveHour = true;
            i += full ? 5 : 3;
        } else if (StartsWithCI(p, i, "ampm")) {
            m_tokens.push_back({Code::AmPm, m_locale.amText()});
            m_twelveHour = true;
            i += 4;
        } else if (c == QLatin1Char('/')) {
            appendLiteral(dateSep);
            ++i;
        } else if (c == QLatin1Char(':')) {
            appendLiteral(timeSep);
            ++i;
        } else if (c == QLatin1Char('\\') && i + 1 < p.size()) {
            appendLiteral(p.mid(i + 1, 1));
            i += 2;
        } else if (c.isLetter() && c.unicode() < 128) {
            i += parseLetterRun(p, i);
        } else {
            appendLiteral(QString(c));
            ++i;
        }
    }
}

QString DatePattern::Format(const QDate &date) const
{
    // A date has no time of day: its hour, minute and second are midnight.
    const QString hour = m_twelveHour ? QStringLiteral("12") : QStringLiteral("0");
    QString out;
    for (const Token &t : m_tokens) {
        switch (t.code) {
        case Code::Literal: out += t.text; break;
        case Code::Day: out += QString::number(date.day()); break;
        case Code::Day2: out += TwoDigits(date.day()); break;
        case Code::WeekdayShort: out += m_locale.dayName(date.dayOfWeek(), QLocale::ShortFormat); break;
        case Code::WeekdayLong: out += m_locale.dayName(date.dayOfWeek(), QLocale::LongFormat); break;
        case Code::ShortDate: out += m_locale.toString(date, QLocale::ShortFormat); break;
        case Code::LongDate: out += m_locale.toString(date, QLocale::LongFormat); break;
        case Code::Month: out += QString::number(date.month()); break;
        case Code::Month2: out += TwoDigits(date.month()); break;
        case Code::MonthShort: out += m_locale.monthName(date.month(), QLocale::ShortFormat); break;
        case Code::MonthLong: out += m_locale.monthName(date.month(), QLocale::LongFormat); break;
        case Code::DayOfYear: out += QString::number(date.dayOfYear()); break;
        case Code::Year2: out += TwoDigits(date.year() % 100); break;
        case Code::Year4: out += QString::number(date.year()).rightJustified(4, QLatin1Char('0')); break;
        case Code::Weekday: out += QString::number(date.dayOfWeek() % 7 + 1); break;
        case Code::Week: {
            // Weeks start on Sunday; the first week is the one that holds 1 January.
            const int jan1 = QDate(date.year(), 1, 1).dayOfWeek() % 7;
            out += QString::number((date.dayOfYear() - 1 + jan1) / 7 + 1);
            break;
        }
        case Code::Quarter: out += QString::number((date.month() - 1) / 3 + 1); break;
        case Code::Hour: out += hour; break;
        case Code::Hour2: out += hour.rightJustified(2, QLatin1Char('0')); break;
        case Code::Minute:
        case Code::Second: out += QLatin1Char('0'); break;
        case Code::Minute2:
        case Code::Second2: out += QStringLiteral("00"); break;
        case Code::AmPm: out += t.text; break;
        }
    }
    return out;
}

QDate MoveDate(const QDate &date, qint16 iStep, const QString &sInterval, bool bDecrement)
{
    const int step = bDecrement ? -int(iStep) : int(iStep);
    QDate moved;
    const QString unit = sInterval.toUpper();
    if (unit == QLatin1String("D"))
        moved = date.addDays(step);
    else if (unit == QLatin1String("M"))
        moved = date.addMonths(step);
    else if (unit == QLatin1String("Y"))
        moved = date.addYears(step);
    if (!moved.isValid() || moved.year() < 100 || moved.year() > 9999)
        throw RunTimeError::InvalidCall();
    return moved;
}

bool RenameDate(const QDate &start, qint16 iStep, const QString &sInterval, const QString &sPrefix,
                const QString &sSuffix, bool bDecrement, const DateFormatParts &parts, RenameContext &ctx)
{
    ctx.state.setLastErrorText(QString());
    ctx.state.NewRenameList();
    try {
        if (!start.isValid() || start.year() < 100 || start.year() > 9999)
            throw RunTimeError::InvalidCall();
        const DatePattern pattern(BuildDatePattern(parts), ctx.locale);
        ctx.state.RenameList().Reserve(ctx.rows.count());
        QDate current = start;
        bool advanceDue = false; // the next date is worked out only when a row needs it
        QString previousFolder;
        for (int i = 0; i < ctx.rows.count(); ++i) {
            const GridRow &row = ctx.rows.row(i);
            if (row.checked) {
                if (ctx.chkResetOnEachFolder && row.location != previousFolder)
                    current = start;
                else if (advanceDue)
                    current = MoveDate(current, iStep, sInterval, bDecrement);
                AddRowEntry(ctx.state, row, i + 1, sPrefix + pattern.Format(current) + sSuffix);
                advanceDue = true;
            }
            previousFolder = row.location;
        }
        return true;
    } catch (const RunTimeError &e) {
        ctx.state.setLastErrorText(FailureText(e.Description()));
        return false;
    }
}

const QStringList &DatePartItems()
{
    static const QStringList items = {
        QStringLiteral("None"), QStringLiteral("D"),  QStringLiteral("DD"),  QStringLiteral("DDD"),
        QStringLiteral("DDDD"), QStringLiteral("M"),  QStringLiteral("MM"),  QStringLiteral("MMM"),
        QStringLiteral("MMMM"), QStringLiteral("Y"),  QStringLiteral("YY"),  QStringLiteral("YYY"),
        QStringLiteral("YYYY")};
    return items;
}

const QStringList &DatePeriodItems()
{
    static const QStringList items = {QStringLiteral("Day"), QStringLiteral("Month"), QStringLiteral("Year")};
    return items;
}
