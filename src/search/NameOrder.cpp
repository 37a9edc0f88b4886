// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/NameOrder.h"

#include <QCollatorSortKey>

#include <algorithm>
#include <numeric>
#include <string>
#include <string_view>

namespace {

// The "C" locale has no collation of its own, and Qt's collator then compares code
// units, digits included. The root collation (which English uses untailored) is what
// a user of that locale sees in a file manager.
QLocale collationLocale(const QLocale &locale)
{
    return locale.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates) : locale;
}

// Plain names by their keys of bytes, all in one string: a comparison of two keys is
// one comparison of bytes, where the names' own comparison walks them character by
// character and reads each number twice.
template <typename Tie>
void sortPlain(const AsciiOrder &ascii, std::vector<int> &positions, const std::vector<QString> &names, const Tie &tie)
{
    if (positions.size() < 2)
        return;
    std::string bytes;
    std::vector<std::pair<quint32, quint32>> spans; // each key's start and length in bytes
    spans.reserve(positions.size());
    for (const int i : positions) {
        const size_t start = bytes.size();
        ascii.appendKey(names[size_t(i)], bytes);
        spans.emplace_back(quint32(start), quint32(bytes.size() - start));
    }
    const auto keyOf = [&](size_t k) { return std::string_view(bytes.data() + spans[k].first, spans[k].second); };
    std::vector<int> byKey(positions.size());
    std::iota(byKey.begin(), byKey.end(), 0);
    std::sort(byKey.begin(), byKey.end(), [&](int a, int b) {
        const int order = keyOf(size_t(a)).compare(keyOf(size_t(b)));
        return order != 0 ? order < 0 : tie(positions[size_t(a)], positions[size_t(b)]);
    });
    std::vector<int> sorted(positions.size());
    for (size_t k = 0; k < byKey.size(); ++k)
        sorted[k] = positions[size_t(byKey[k])];
    positions = std::move(sorted);
}

} // namespace

NameOrder::NameOrder(bool numbersByValue, const QLocale &locale)
    : m_numbersByValue(numbersByValue)
    , m_collator(collationLocale(locale))
{
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
    m_collator.setNumericMode(true);
    m_collator.setIgnorePunctuation(false);
    if (m_numbersByValue)
        m_ascii = AsciiOrder::For(collationLocale(locale), m_collator);
}

int NameOrder::collate(const QString &a, const QString &b) const
{
    if (m_ascii && m_ascii->takes(a) && m_ascii->takes(b))
        return m_ascii->compare(a, b);
    return m_collator.compare(a, b);
}

int NameOrder::compare(const QString &a, const QString &b) const
{
    const int order = m_numbersByValue ? collate(a, b) : a.compare(b, Qt::CaseInsensitive);
    if (order != 0)
        return order;
    return a.compare(b, Qt::CaseSensitive);
}

// Names that compare equal fall back to their characters, then to where they stood.
std::vector<int> NameOrder::sortedPositions(const std::vector<QString> &names) const
{
    const auto tie = [&](int a, int b) {
        const int order = names[size_t(a)].compare(names[size_t(b)], Qt::CaseSensitive);
        return order != 0 ? order < 0 : a < b;
    };
    if (!m_numbersByValue) {
        std::vector<QString> keys;
        keys.reserve(names.size());
        for (const QString &name : names)
            keys.push_back(name.toCaseFolded());
        std::vector<int> positions(names.size());
        std::iota(positions.begin(), positions.end(), 0);
        std::sort(positions.begin(), positions.end(), [&](int a, int b) {
            const int order = keys[size_t(a)].compare(keys[size_t(b)]);
            return order != 0 ? order < 0 : tie(a, b);
        });
        return positions;
    }
    // Plain names sort without the collator; the others by its keys; the two runs then
    // merge by the collator's own comparison.
    std::vector<int> plain;
    std::vector<int> others;
    for (int i = 0; i < int(names.size()); ++i)
        (m_ascii && m_ascii->takes(names[size_t(i)]) ? plain : others).push_back(i);
    if (m_ascii)
        sortPlain(*m_ascii, plain, names, tie);
    sortByKeys(others, names);
    if (plain.empty())
        return others;
    if (others.empty())
        return plain;
    std::vector<int> positions(names.size());
    std::merge(plain.begin(), plain.end(), others.begin(), others.end(), positions.begin(), [&](int a, int b) {
        const int order = m_collator.compare(names[size_t(a)], names[size_t(b)]);
        return order != 0 ? order < 0 : tie(a, b);
    });
    return positions;
}

void NameOrder::sortByKeys(std::vector<int> &positions, const std::vector<QString> &names) const
{
    if (positions.size() < 2)
        return;
    std::vector<QCollatorSortKey> keys;
    keys.reserve(positions.size());
    for (const int i : positions)
        keys.push_back(m_collator.sortKey(names[size_t(i)]));
    // Sorted by key through the keys' own places, then back to the names' positions.
    std::vector<int> byKey(positions.size());
    std::iota(byKey.begin(), byKey.end(), 0);
    std::sort(byKey.begin(), byKey.end(), [&](int a, int b) {
        const int order = keys[size_t(a)].compare(keys[size_t(b)]);
        if (order != 0)
            return order < 0;
        const int pa = positions[size_t(a)];
        const int pb = positions[size_t(b)];
        const int text = names[size_t(pa)].compare(names[size_t(pb)], Qt::CaseSensitive);
        return text != 0 ? text < 0 : pa < pb;
    });
    std::vector<int> sorted(positions.size());
    for (size_t k = 0; k < byKey.size(); ++k)
        sorted[k] = positions[size_t(byKey[k])];
    positions = std::move(sorted);
}
