#include "search/NameOrder.h"

#include <QCollatorSortKey>

#include <algorithm>
#include <numeric>

namespace {

// The "C" locale has no collation of its own, and Qt's collator then compares code
// units, digits included. The root collation (which English uses untailored) is what
// a user of that locale sees in a file manager.
QLocale collationLocale(const QLocale &locale)
{
    return locale.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates) : locale;
}

} // namespace

NameOrder::NameOrder(bool numbersByValue, const QLocale &locale)
    : m_numbersByValue(numbersByValue)
    , m_collator(collationLocale(locale))
{
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
    m_collator.setNumericMode(true);
    m_collator.setIgnorePunctuation(false);
}

int NameOrder::compare(const QString &a, const QString &b) const
{
    const int order = m_numbersByValue ? m_collator.compare(a, b) : a.compare(b, Qt::CaseInsensitive);
    if (order != 0)
        return order;
    return a.compare(b, Qt::CaseSensitive);
}

std::vector<int> NameOrder::sortedPositions(const std::vector<QString> &names) const
{
    std::vector<int> positions(names.size());
    std::iota(positions.begin(), positions.end(), 0);
    auto byKeys = [&](const auto &keys, auto compareKeys) {
        std::sort(positions.begin(), positions.end(), [&](int a, int b) {
            const int order = compareKeys(keys[size_t(a)], keys[size_t(b)]);
            if (order != 0)
                return order < 0;
            const int tie = names[size_t(a)].compare(names[size_t(b)], Qt::CaseSensitive);
            return tie != 0 ? tie < 0 : a < b;
        });
    };
    if (m_numbersByValue) {
        std::vector<QCollatorSortKey> keys;
        keys.reserve(names.size());
        for (const QString &name : names)
            keys.push_back(m_collator.sortKey(name));
        byKeys(keys, [](const QCollatorSortKey &a, const QCollatorSortKey &b) { return a.compare(b); });
    } else {
        std::vector<QString> keys;
        keys.reserve(names.size());
        for (const QString &name : names)
            keys.push_back(name.toCaseFolded());
        byKeys(keys, [](const QString &a, const QString &b) { return a.compare(b); });
    }
    return positions;
}
