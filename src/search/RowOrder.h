// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "search/GridRow.h"
#include "search/RowStore.h"

#include <QString>
#include <Qt>

#include <vector>

class NameOrder;

// The order of rows by one column of the grid, as positions into the rows (stable, so
// equal keys keep their order): sizes and dates by value, "File Name" in the order of
// names, the other texts without regard to case. newNames are column 2's texts.
std::vector<int> SortedRowOrder(const RowStore<GridRow> &rows, int column, Qt::SortOrder order,
                                const NameOrder &names, const std::vector<QString> &newNames = {});
