// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "search/AsciiOrder.h"
#include "search/Permute.h"

#include <QCollator>
#include <QLocale>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

// The order of names in a listing and under the "File Name" header, as a file manager
// shows them: without regard to case, letters by the locale's collation ('Ångström'
// among the A's in English, after 'Z' in Swedish) and, when numbers go by value, each
// run of digits by its value ('doc_2' before 'doc_10'). Without numbers by value the
// order is the plain one: the names compared without regard to case, character by
// character. Names that compare equal either way ('a' and 'A', '01' and '1') fall back
// to their characters, so that an order never depends on how the names came in.
//
// One object is used from one thread at a time (it holds a collator).
class NameOrder
{
public:
    explicit NameOrder(bool numbersByValue = true, const QLocale &locale = QLocale());

    bool numbersByValue() const { return m_numbersByValue; }

    // Below zero when a comes first, zero only for equal texts.
    int compare(const QString &a, const QString &b) const;
    bool operator()(const QString &a, const QString &b) const { return compare(a, b) < 0; }

    // The positions of the names in their order: element k is the position in `names`
    // of the k-th name. Builds one sort key per name, so a large folder sorts quickly.
    std::vector<int> sortedPositions(const std::vector<QString> &names) const;

    // Sorts items by the name that nameOf gives for each.
    template <typename T, typename NameOf>
    void sort(std::vector<T> &items, NameOf nameOf) const
    {
        if (items.size() < 2)
            return;
        std::vector<QString> names;
        names.reserve(items.size());
        for (const T &item : items)
            names.push_back(nameOf(item));
        PermuteInPlace(items, sortedPositions(names));
    }

private:
    bool m_numbersByValue;
    QCollator m_collator;
    std::shared_ptr<const AsciiOrder> m_ascii; // the collator's order of plain names, where it has one

    int collate(const QString &a, const QString &b) const;
    void sortByKeys(std::vector<int> &positions, const std::vector<QString> &names) const;
};
