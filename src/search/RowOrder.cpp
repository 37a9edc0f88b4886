// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/RowOrder.h"

#include "search/GridCells.h"
#include "search/NameOrder.h"

#include <algorithm>
#include <numeric>

namespace {

// The texts a text column sorts by, case-folded once per row so that the comparisons
// of the sort itself are plain ones (without regard to case).
std::vector<QString> foldedKeys(const RowStore<GridRow> &rows, int column, const std::vector<QString> &newNames)
{
    std::vector<QString> keys(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const GridRow &r = rows[i];
        switch (column) {
        case ColNewName:
            keys[i] = (r.outcome != RowOutcome::None ? OutcomeCaption(r.outcome)
                       : i < newNames.size()         ? newNames[i]
                                                     : QString())
                          .toCaseFolded();
            break;
        case ColType: keys[i] = GridCellText::type(r).toCaseFolded(); break;
        case ColLocation: keys[i] = r.location.text().toCaseFolded(); break;
        case ColExtension: keys[i] = r.extension.text().toCaseFolded(); break;
        default: keys[i] = r.name.toCaseFolded(); break;
        }
    }
    return keys;
}

// Each row's rank in the order of names; equal names share a rank.
std::vector<int> nameRanks(const RowStore<GridRow> &rows, const NameOrder &names)
{
    std::vector<QString> texts;
    texts.reserve(rows.size());
    for (const GridRow &r : rows)
        texts.push_back(r.name);
    const std::vector<int> positions = names.sortedPositions(texts);
    std::vector<int> ranks(rows.size());
    for (size_t k = 0; k < positions.size(); ++k) {
        const size_t p = size_t(positions[k]);
        const bool same = k > 0 && texts[p] == texts[size_t(positions[k - 1])];
        ranks[p] = same ? ranks[size_t(positions[k - 1])] : static_cast<int>(k);
    }
    return ranks;
}

} // namespace

std::vector<int> SortedRowOrder(const RowStore<GridRow> &rows, int column, Qt::SortOrder order,
                                const NameOrder &names, const std::vector<QString> &newNames)
{
    std::vector<int> positions(rows.size());
    std::iota(positions.begin(), positions.end(), 0);
    const bool descending = order == Qt::DescendingOrder;
    auto byKeys = [&](const auto &keys) {
        std::stable_sort(positions.begin(), positions.end(), [&](int a, int b) {
            return descending ? keys[size_t(b)] < keys[size_t(a)] : keys[size_t(a)] < keys[size_t(b)];
        });
    };
    switch (column) {
    case ColCheck: {
        std::vector<int> keys(rows.size());
        for (size_t i = 0; i < rows.size(); ++i)
            keys[i] = rows[i].checked ? 1 : 0;
        byKeys(keys);
        break;
    }
    case ColSize:
    case ColSizeKB: {
        std::vector<qint64> keys(rows.size());
        for (size_t i = 0; i < rows.size(); ++i)
            keys[i] = rows[i].sizeKB;
        byKeys(keys);
        break;
    }
    case ColModified: {
        std::vector<qint64> keys(rows.size());
        for (size_t i = 0; i < rows.size(); ++i)
            keys[i] = rows[i].modifiedMs;
        byKeys(keys);
        break;
    }
    case ColFileName:
        if (names.numbersByValue()) {
            byKeys(nameRanks(rows, names));
            break;
        }
        [[fallthrough]];
    default: byKeys(foldedKeys(rows, column, newNames)); break;
    }
    return positions;
}


