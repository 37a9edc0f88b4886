// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/RowOrder.h"

#include "search/GridCells.h"
#include "search/NameOrder.h"

#include <algorithm>
#include <numeric>

namespace {

// Each name's rank in the order of names; equal names share a rank.
std::vector<int> nameRanks(const std::vector<QString> &texts, const NameOrder &names)
{
    const std::vector<int> positions = names.sortedPositions(texts);
    std::vector<int> ranks(texts.size());
    for (size_t k = 0; k < positions.size(); ++k) {
        const size_t p = size_t(positions[k]);
        const bool same = k > 0 && texts[p] == texts[size_t(positions[k - 1])];
        ranks[p] = same ? ranks[size_t(positions[k - 1])] : static_cast<int>(k);
    }
    return ranks;
}

} // namespace

RowSortKeys TakeSortKeys(const RowStore<GridRow> &rows, int column, Qt::SortOrder order,
                         const std::vector<QString> &newNames)
{
    RowSortKeys keys;
    keys.column = column;
    keys.order = order;
    switch (column) {
    case ColCheck:
    case ColSize:
    case ColSizeKB:
    case ColModified:
        keys.numbers.reserve(rows.size());
        for (const GridRow &r : rows)
            keys.numbers.push_back(column == ColCheck          ? (r.checked ? 1 : 0)
                                       : column == ColModified ? r.modifiedMs
                                                               : r.sizeKB);
        return keys;
    default: break;
    }
    keys.texts.reserve(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const GridRow &r = rows[i];
        switch (column) {
        case ColNewName:
            keys.texts.push_back(r.outcome != RowOutcome::None ? OutcomeCaption(r.outcome)
                                     : i < newNames.size()     ? newNames[i]
                                                               : QString());
            break;
        case ColType: keys.texts.push_back(GridCellText::type(r)); break;
        case ColLocation: keys.texts.push_back(r.location.text()); break;
        case ColExtension: keys.texts.push_back(r.extension.text()); break;
        default: keys.texts.push_back(r.name); break;
        }
    }
    return keys;
}

std::vector<int> SortedRowOrder(RowSortKeys keys, const NameOrder &names)
{
    std::vector<int> positions(keys.size());
    std::iota(positions.begin(), positions.end(), 0);
    const bool descending = keys.order == Qt::DescendingOrder;
    auto byKeys = [&](const auto &values) {
        std::stable_sort(positions.begin(), positions.end(), [&](int a, int b) {
            return descending ? values[size_t(b)] < values[size_t(a)] : values[size_t(a)] < values[size_t(b)];
        });
    };
    if (!keys.numbers.empty()) {
        byKeys(keys.numbers);
    } else if (keys.column == ColFileName && names.numbersByValue()) {
        byKeys(nameRanks(keys.texts, names));
    } else {
        // Case-folded once per row, so that the comparisons of the sort itself are plain
        // ones (without regard to case).
        for (QString &text : keys.texts)
            text = std::move(text).toCaseFolded();
        byKeys(keys.texts);
    }
    return positions;
}

std::vector<int> SortedRowOrder(const RowStore<GridRow> &rows, int column, Qt::SortOrder order, const NameOrder &names,
                                const std::vector<QString> &newNames)
{
    return SortedRowOrder(TakeSortKeys(rows, column, order, newNames), names);
}
