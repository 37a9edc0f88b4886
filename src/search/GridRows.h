// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "search/GridRow.h"
#include "search/RowStore.h"

#include <algorithm>
#include <vector>

// What a listing writes its rows into: the plain store of rows, or the grid model that
// shows them in the window.
class RowSink
{
public:
    virtual ~RowSink() = default;
    virtual int count() const = 0;
    // Drops every row.
    virtual void clear() = 0;
    // Appends a batch of rows; each gets a fresh identity.
    virtual void appendRows(std::vector<GridRow> rows) = 0;
    virtual void setAllChecked(bool checked) = 0;
};

// The rows of a listing with the index of their identities: the values that the rename
// methods, the statuses and Apply and Undo read. The grid model of the window wraps one
// and tells its view what changes; the command line uses one alone. Positions are
// 0-based (grid row r + 1 of the program is position r).
class GridRows : public RowSink
{
public:
    GridRows() = default;
    // A copy keeps the rows' identities, so that entries made from the copy point at the
    // rows of the original.
    GridRows(const GridRows &other);
    GridRows &operator=(const GridRows &other);
    GridRows(GridRows &&) noexcept = default;
    GridRows &operator=(GridRows &&) noexcept = default;

    int count() const override { return static_cast<int>(m_rows.size()); }
    bool empty() const { return m_rows.empty(); }
    const GridRow &row(int i) const { return m_rows[static_cast<size_t>(i)]; }
    // The position of the row with this identity, or -1 when no row has it.
    int positionOfId(quint64 id) const;

    void clear() override;
    void appendRows(std::vector<GridRow> rows) override;

    // The check boxes of column 1. Checking every row after each listed folder touches
    // only the rows added since the last time, which keeps a listing linear.
    void setChecked(int i, bool checked);
    void setAllChecked(bool checked) override;
    // setAllChecked(true) changes no row before this position.
    int firstMaybeUnchecked() const { return m_firstMaybeUnchecked; }
    void invertChecks();
    // Unchecks every row, then checks the positions start - 1, start - 1 + step, ...
    void checkSteps(int start, int step);
    int checkedCount() const;

    // A row to change, other than its check box (setChecked keeps the note of unchecked
    // rows) and its identity.
    GridRow &changeRow(int i) { return m_rows[static_cast<size_t>(i)]; }
    // Puts the rows in a new order: the row at order[k] goes to position k.
    void reorder(const std::vector<int> &order);

    RowStore<GridRow>::const_iterator begin() const { return m_rows.begin(); }
    RowStore<GridRow>::const_iterator end() const { return m_rows.end(); }
    const RowStore<GridRow> &store() const { return m_rows; }

private:
    RowStore<GridRow> m_rows;
    // The position of each identity from m_firstId on; identities are given in order, so
    // the index is a plain vector (-1 for a row that is gone).
    std::vector<int> m_positions;
    quint64 m_firstId = 1;
    quint64 m_nextId = 1;
    int m_firstMaybeUnchecked = 0;

    void noteUnchecked(int i) { m_firstMaybeUnchecked = std::min(m_firstMaybeUnchecked, i); }
};

// Calls f(row, rowLocation) for every checked row, top to bottom (rowLocation is 1-based).
template <typename F>
void ForEachCheckedRow(const GridRows &rows, F &&f)
{
    const int n = rows.count();
    for (int i = 0; i < n; ++i) {
        const GridRow &row = rows.row(i);
        if (row.checked)
            f(row, static_cast<qint32>(i + 1));
    }
}
