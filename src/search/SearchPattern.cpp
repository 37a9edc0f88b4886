// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/SearchPattern.h"

#include <cmath>
#include <limits>

namespace {

inline char16_t fold(QChar c)
{
    return c.toCaseFolded().unicode();
}

// Wildcard match with backtracking to the last "*": linear for the usual specs.
bool wildcardMatch(const QChar *name, qsizetype nameLength, const QChar *spec, qsizetype specLength)
{
    qsizetype n = 0, s = 0;
    qsizetype starSpec = -1, starName = 0;
    while (n < nameLength) {
        if (s < specLength && spec[s] == QLatin1Char('*')) {
            starSpec = s++;
            starName = n;
        } else if (s < specLength && (spec[s] == QLatin1Char('?') || fold(spec[s]) == fold(name[n]))) {
            ++s;
            ++n;
        } else if (starSpec >= 0) {
            s = starSpec + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    while (s < specLength && spec[s] == QLatin1Char('*'))
        ++s;
    return s == specLength;
}

} // namespace

QStringList SplitPattern(const QString &sText)
{
    if (sText.trimmed() == QLatin1String("*.*"))
        return {};
    if (sText.contains(QLatin1Char(';')))
        return sText.split(QLatin1Char(';'));
    if (sText.contains(QLatin1Char(',')))
        return sText.split(QLatin1Char(','));
    return {sText};
}

bool MatchesSpec(const QString &sName, const QString &sSpec)
{
    if (sSpec.contains(QLatin1Char(';'))) {
        const QStringList parts = sSpec.split(QLatin1Char(';'));
        for (const QString &part : parts)
            if (MatchesSpec(sName, part))
                return true;
        return false;
    }
    qsizetype start = 0;
    while (start < sSpec.size() && sSpec.at(start) == QLatin1Char(' '))
        ++start;
    const qsizetype length = sSpec.size() - start;
    if (length == 0)
        return false;
    if (length == 3 && QStringView(sSpec).mid(start) == QLatin1String("*.*"))
        return true;
    return wildcardMatch(sName.constData(), sName.size(), sSpec.constData() + start, length);
}

bool MatchesPattern(const QString &sName, const QStringList &specs)
{
    for (const QString &spec : specs)
        if (MatchesSpec(sName, spec))
            return true;
    return false;
}

qint32 RoundUp(double x)
{
    const double up = std::ceil(x);
    if (std::isnan(up))
        return 0;
    if (up >= static_cast<double>(std::numeric_limits<qint32>::max()))
        return std::numeric_limits<qint32>::max();
    if (up <= static_cast<double>(std::numeric_limits<qint32>::min()))
        return std::numeric_limits<qint32>::min();
    return static_cast<qint32>(up);
}

qint64 SizeInKB(qint64 bytes)
{
    // Whole-number arithmetic: a 32-bit result would overflow for files of 2 TiB.
    return bytes <= 0 ? 0 : (bytes - 1) / 1024 + 1;
}

QString FormatGrouped(qint64 value, QChar groupSeparator)
{
    const bool negative = value < 0;
    quint64 v = negative ? 0 - static_cast<quint64>(value) : static_cast<quint64>(value);
    QChar buffer[32];
    int pos = 32, digits = 0;
    do {
        if (digits > 0 && digits % 3 == 0 && !groupSeparator.isNull())
            buffer[--pos] = groupSeparator;
        buffer[--pos] = QChar(u'0' + static_cast<char16_t>(v % 10));
        v /= 10;
        ++digits;
    } while (v != 0);
    if (negative)
        buffer[--pos] = QLatin1Char('-');
    return QString(buffer + pos, 32 - pos);
}
