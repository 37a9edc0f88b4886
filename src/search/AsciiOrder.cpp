// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/AsciiOrder.h"

#include <QHash>

#include <algorithm>
#include <mutex>
#include <vector>

namespace {

// Longer digit runs the collator splits into several numbers.
constexpr qsizetype LongestNumber = 200;

bool isDigit(char16_t c) { return c >= '0' && c <= '9'; }

// The locales whose collation of ASCII is the root one, with no letters joined: the
// collation of English (which the C locale is given, see NameOrder).
bool rootCollation(const QLocale &locale)
{
    return locale.language() == QLocale::English || locale.language() == QLocale::C;
}

// The end of the digit run at i, and its value's digits without leading zeros.
QStringView numberAt(QStringView s, qsizetype &i)
{
    while (i < s.size() && s[i] == u'0')
        ++i;
    const qsizetype start = i;
    while (i < s.size() && isDigit(s[i].unicode()))
        ++i;
    return s.mid(start, i - start);
}

} // namespace

AsciiOrder::AsciiOrder(const QCollator &collator)
{
    m_weight.fill(NoWeight);
    // Every printable character but the digits, and "0" for where numbers stand.
    std::vector<QString> characters;
    for (char16_t c = 0x20; c < 0x7F; ++c)
        if (!isDigit(c) || c == u'0')
            characters.emplace_back(QChar(c));
    std::stable_sort(characters.begin(), characters.end(),
                     [&](const QString &a, const QString &b) { return collator.compare(a, b) < 0; });
    int weight = 0;
    for (size_t i = 0; i < characters.size(); ++i) {
        if (i > 0 && collator.compare(characters[i - 1], characters[i]) != 0)
            ++weight;
        const char16_t c = characters[i].at(0).unicode();
        if (c == u'0')
            m_digitWeight = weight;
        else
            m_weight[c] = weight;
    }
    m_holds = checkAgainst(collator);
}

// The weights stand for the collator's order only where every difference between two
// characters outweighs whatever follows them, no other character shares the place of
// numbers, and every digit counts as a number there.
bool AsciiOrder::checkAgainst(const QCollator &collator) const
{
    std::vector<char16_t> byWeight;
    for (char16_t c = 0x20; c < 0x7F; ++c)
        if (m_weight[c] != NoWeight)
            byWeight.push_back(c);
    std::stable_sort(byWeight.begin(), byWeight.end(), [&](char16_t a, char16_t b) { return m_weight[a] < m_weight[b]; });
    if (byWeight.empty())
        return false;
    const QChar lowest(byWeight.front());
    const QChar highest(byWeight.back());
    for (size_t i = 0; i + 1 < byWeight.size(); ++i) {
        const QChar a(byWeight[i]);
        const QChar b(byWeight[i + 1]);
        if (m_weight[a.unicode()] == m_weight[b.unicode()]) {
            if (collator.compare(QString(a) + QLatin1Char('x'), QString(b) + QLatin1Char('x')) != 0)
                return false;
        } else if (collator.compare(QString(a) + highest, QString(b) + lowest) >= 0) {
            return false;
        }
    }
    for (const char16_t c : byWeight) {
        if (m_weight[c] == m_digitWeight)
            return false;
        const QString character(QChar{c});
        const bool before = m_weight[c] < m_digitWeight;
        for (char16_t d = '0'; d <= '9'; ++d) {
            const QString digit(QChar{d});
            if (before ? collator.compare(digit + lowest, character + highest) <= 0
                       : collator.compare(digit + highest, character + lowest) >= 0)
                return false;
        }
    }
    return true;
}

std::shared_ptr<const AsciiOrder> AsciiOrder::For(const QLocale &locale, const QCollator &collator)
{
    if (!rootCollation(locale) || collator.caseSensitivity() != Qt::CaseInsensitive || !collator.numericMode()
        || collator.ignorePunctuation())
        return nullptr;
    static std::mutex mutex;
    static QHash<QString, std::shared_ptr<const AsciiOrder>> made;
    const std::lock_guard lock(mutex);
    const QString key = locale.name();
    const auto found = made.constFind(key);
    if (found != made.constEnd())
        return *found;
    auto order = std::make_shared<const AsciiOrder>(collator);
    if (!order->holds())
        order = nullptr;
    made.insert(key, order);
    return order;
}

bool AsciiOrder::takes(QStringView name) const
{
    qsizetype digits = 0;
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        if (isDigit(u)) {
            if (++digits > LongestNumber)
                return false;
            continue;
        }
        digits = 0;
        if (u >= 128 || m_weight[u] == NoWeight)
            return false;
    }
    return true;
}

int AsciiOrder::compare(QStringView a, QStringView b) const
{
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        const char16_t x = a[i].unicode();
        const char16_t y = b[j].unicode();
        const bool xDigit = isDigit(x);
        const bool yDigit = isDigit(y);
        if (xDigit && yDigit) {
            const QStringView m = numberAt(a, i);
            const QStringView n = numberAt(b, j);
            if (m.size() != n.size())
                return m.size() < n.size() ? -1 : 1;
            if (const int order = m.compare(n); order != 0)
                return order;
            continue;
        }
        const int wx = xDigit ? m_digitWeight : m_weight[x];
        const int wy = yDigit ? m_digitWeight : m_weight[y];
        if (wx != wy)
            return wx < wy ? -1 : 1;
        ++i;
        ++j;
    }
    return (i < a.size()) - (j < b.size());
}

// A character is its weight; a run of digits is the weight of numbers, the count of its
// digits without leading zeros (at most LongestNumber, so one byte) and those digits, so
// that a longer number comes later and numbers of one length go by their digits.
void AsciiOrder::appendKey(QStringView name, std::string &key) const
{
    for (qsizetype i = 0; i < name.size();) {
        const char16_t c = name[i].unicode();
        if (!isDigit(c)) {
            key.push_back(char(static_cast<unsigned char>(m_weight[c])));
            ++i;
            continue;
        }
        const QStringView number = numberAt(name, i);
        key.push_back(char(static_cast<unsigned char>(m_digitWeight)));
        key.push_back(char(static_cast<unsigned char>(number.size())));
        for (const QChar d : number)
            key.push_back(char(d.unicode()));
    }
}
