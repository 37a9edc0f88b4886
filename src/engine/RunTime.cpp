// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/RunTime.h"

namespace {

using Wide = Decimal28::Wide;

// 10^28 - 1: the largest counter of 28 digits.
constexpr Wide kDecimalMax = Wide(9999999999999999LL) * Wide(1000000000000LL) + Wide(999999999999LL);

bool IsAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Splits a trimmed "-12.5" into sign, whole digits and fraction digits (views into the
// same text); false when the text is not a plain number.
bool SplitNumber(QStringView v, bool &negative, QStringView &whole, QStringView &fraction)
{
    negative = false;
    if (!v.isEmpty() && (v.front() == QLatin1Char('-') || v.front() == QLatin1Char('+'))) {
        negative = v.front() == QLatin1Char('-');
        v = v.mid(1);
    }
    const qsizetype dot = v.indexOf(QLatin1Char('.'));
    whole = dot < 0 ? v : v.left(dot);
    fraction = dot < 0 ? QStringView() : v.mid(dot + 1);
    if (whole.isEmpty() && fraction.isEmpty())
        return false;
    for (QChar c : whole)
        if (!IsAsciiDigit(c))
            return false;
    for (QChar c : fraction)
        if (!IsAsciiDigit(c))
            return false;
    return true;
}

} // namespace

QString FailureText(const QString &sDescription)
{
    return UnableToGenerateText() + QStringLiteral("\r\n\r\n") + sDescription;
}

QString TrimSpaces(const QString &sText)
{
    qsizetype first = 0;
    qsizetype last = sText.size();
    while (first < last && sText.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && sText.at(last - 1) == QLatin1Char(' '))
        --last;
    if (first == 0 && last == sText.size())
        return sText;
    return sText.mid(first, last - first);
}

qint16 ToInt16(const QString &sText)
{
    const QString t = TrimSpaces(sText);
    bool negative = false;
    QStringView whole;
    QStringView fraction;
    if (!SplitNumber(t, negative, whole, fraction))
        throw RunTimeError::TypeMismatch();
    qint64 value = 0;
    for (QChar c : whole) {
        value = value * 10 + (c.unicode() - '0');
        if (value > 100000)
            throw RunTimeError::Overflow();
    }
    if (!fraction.isEmpty()) {
        const int first = fraction.front().unicode() - '0';
        bool rest = false;
        for (QChar c : fraction.mid(1))
            rest = rest || c != QLatin1Char('0');
        // Half to even, as the classic conversion rounds.
        if (first > 5 || (first == 5 && (rest || value % 2 == 1)))
            ++value;
    }
    if (negative)
        value = -value;
    if (value < -32768 || value > 32767)
        throw RunTimeError::Overflow();
    return static_cast<qint16>(value);
}

Decimal28::Decimal28(qint64 value) : m_value(value) {}

Decimal28 Decimal28::FromWide(Wide value)
{
    if (value > kDecimalMax || value < -kDecimalMax)
        throw RunTimeError::Overflow();
    Decimal28 d;
    d.m_value = value;
    return d;
}

Decimal28 Decimal28::Parse(const QString &sText)
{
    const QString t = TrimSpaces(sText);
    bool negative = false;
    QStringView whole;
    QStringView fraction;
    // The counter is a whole number: a fraction is not a value it can take.
    if (!SplitNumber(t, negative, whole, fraction) || !fraction.isEmpty() || whole.isEmpty())
        throw RunTimeError::TypeMismatch();
    Wide value = 0;
    for (QChar c : whole) {
        value = value * 10 + (c.unicode() - '0');
        if (value > kDecimalMax)
            throw RunTimeError::Overflow();
    }
    return FromWide(negative ? -value : value);
}

QString Decimal28::ToString() const
{
    if (m_value == 0)
        return QStringLiteral("0");
    char buffer[48];
    int n = 0;
    Wide v = m_value < 0 ? -m_value : m_value;
    while (v > 0) {
        buffer[n++] = static_cast<char>('0' + static_cast<int>(v % 10));
        v /= 10;
    }
    QString out;
    out.reserve(n + 1);
    if (m_value < 0)
        out += QLatin1Char('-');
    while (n > 0)
        out += QLatin1Char(buffer[--n]);
    return out;
}

Decimal28 Decimal28::operator+(const Decimal28 &other) const
{
    return FromWide(m_value + other.m_value);
}

Decimal28 Decimal28::operator-(const Decimal28 &other) const
{
    return FromWide(m_value - other.m_value);
}
