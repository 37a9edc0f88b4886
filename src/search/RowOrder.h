// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "search/GridRow.h"
#include "search/RowStore.h"

#include <QString>
#include <Qt>

#include <vector>

class NameOrder;

// What a sort by one column of the grid compares, taken from the rows: numbers for the
// check, size and date columns, the shown texts for the others. Taking them is quick
// (the texts are shared, not copied); the order itself may then be worked out on
// another thread while the rows go on changing.
struct RowSortKeys
{
    int column = ColFileName;
    Qt::SortOrder order = Qt::AscendingOrder;
    std::vector<qint64> numbers;
    std::vector<QString> texts;

    size_t size() const { return numbers.empty() ? texts.size() : numbers.size(); }
};

// The keys of a sort by `column`; newNames are column 2's texts. Column 4's texts are
// looked up here (TypeDescription), on the thread that owns the rows.
RowSortKeys TakeSortKeys(const RowStore<GridRow> &rows, int column, Qt::SortOrder order,
                         const std::vector<QString> &newNames = {});

// The order of rows by their keys, as positions into the rows (stable, so equal keys
// keep their order): sizes and dates by value, "File Name" in the order of names, the
// other texts without regard to case. Runs on any thread with a NameOrder of its own.
std::vector<int> SortedRowOrder(RowSortKeys keys, const NameOrder &names);

// Both at once.
std::vector<int> SortedRowOrder(const RowStore<GridRow> &rows, int column, Qt::SortOrder order,
                                const NameOrder &names, const std::vector<QString> &newNames = {});
