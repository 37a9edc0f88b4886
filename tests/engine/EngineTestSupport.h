// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/ApplyUndo.h"
#include "engine/RenameList.h"
#include "search/GridRows.h"

#include <QStringList>

#include <algorithm>
#include <numeric>
#include <ostream>
#include <vector>

// One grid row for a test: a name, its folder and whether it is checked. The extension is
// what the folder search would put in column 7: the part after the last ".".
struct TestRow
{
    QString name;
    QString location = QStringLiteral("/photos");
    bool checked = true;
};

inline void FillGrid(RowSink &grid, const std::vector<TestRow> &rows)
{
    std::vector<GridRow> out;
    for (const TestRow &t : rows) {
        GridRow r;
        r.name = t.name;
        r.extension = GetExtension(t.name);
        r.location = t.location;
        r.checked = t.checked;
        out.push_back(r);
    }
    grid.appendRows(std::move(out));
}

// The rows as the window's grid shows them after a batch: each marked row takes its name
// and outcome from the batch's marks, the rows inside renamed folders their location.
inline void TakeMarks(GridRows &rows, const RowMarks &marks)
{
    for (const RowMark &m : marks.rows) {
        GridRow &r = rows.changeRow(m.pos);
        if (!m.name.isEmpty())
            r.name = m.name;
        r.outcome = m.outcome;
    }
    for (const auto &[pos, location] : marks.locations)
        rows.changeRow(pos).location = location;
}

// Puts the rows in the order of a comparison of rows; equal rows keep their order.
template <typename Less>
void SortRows(GridRows &rows, Less less)
{
    std::vector<int> order(static_cast<size_t>(rows.count()));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return less(rows.row(a), rows.row(b)); });
    rows.reorder(order);
}

inline std::vector<TestRow> CheckedRows(const QStringList &names)
{
    std::vector<TestRow> rows;
    for (const QString &n : names)
        rows.push_back({n});
    return rows;
}

// The new names of a rename list, in list order.
inline QStringList NewNames(const CFiles &list)
{
    QStringList out;
    for (const CFile &f : list)
        out << f.NewFile();
    return out;
}

// The rows, a rename state and default settings, ready for a method run.
struct MethodBench
{
    GridRows grid;
    RenameListState state;
    SharedSettings settings;
    RenameContext ctx{grid, state, settings, QLocale(QLocale::English, QLocale::UnitedStates)};

    explicit MethodBench(const std::vector<TestRow> &rows = {}) { FillGrid(grid, rows); }
    QStringList Names() const { return NewNames(state.RenameList()); }
};

inline std::ostream &operator<<(std::ostream &os, const QString &s)
{
    return os << s.toStdString();
}

inline std::ostream &operator<<(std::ostream &os, const QStringList &l)
{
    return os << l.join(QStringLiteral(" | ")).toStdString();
}

// "Unable to generate new file name.", CR LF twice, the description.
inline QString Failure(const char *description)
{
    return QStringLiteral("Unable to generate new file name.\r\n\r\n") + QString::fromUtf8(description);
}
