// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/GridRows.h"

#include "search/Permute.h"

#include <algorithm>

GridRows::GridRows(const GridRows &other)
    : m_positions(other.m_positions), m_firstId(other.m_firstId), m_nextId(other.m_nextId),
      m_firstMaybeUnchecked(other.m_firstMaybeUnchecked)
{
    for (const GridRow &row : other.m_rows)
        m_rows.push_back(GridRow(row));
}

GridRows &GridRows::operator=(const GridRows &other)
{
    if (this != &other) {
        GridRows copy(other);
        *this = std::move(copy);
    }
    return *this;
}

int GridRows::positionOfId(quint64 id) const
{
    if (id < m_firstId || id >= m_nextId)
        return -1;
    return m_positions[static_cast<size_t>(id - m_firstId)];
}

void GridRows::clear()
{
    m_rows.clear();
    m_positions = {};
    // Identities are never given twice, so that an entry of an earlier listing never
    // finds a row of this one by its identity.
    m_firstId = m_nextId;
    m_firstMaybeUnchecked = 0;
}

void GridRows::appendRows(std::vector<GridRow> rows)
{
    // Room for at least twice the rows so far: rows come folder by folder, and room for
    // exactly the next folder's would copy every position again at each folder.
    const size_t needed = m_positions.size() + rows.size();
    if (needed > m_positions.capacity())
        m_positions.reserve(std::max(needed, 2 * m_positions.capacity()));
    for (GridRow &r : rows) {
        r.id = m_nextId++;
        const int pos = count();
        if (!r.checked)
            noteUnchecked(pos);
        m_positions.push_back(pos);
        m_rows.push_back(std::move(r));
    }
}

void GridRows::setChecked(int i, bool checked)
{
    m_rows[static_cast<size_t>(i)].checked = checked;
    if (!checked)
        noteUnchecked(i);
}

void GridRows::setAllChecked(bool checked)
{
    const size_t first = checked ? static_cast<size_t>(std::min(m_firstMaybeUnchecked, count())) : 0;
    for (size_t i = first; i < m_rows.size(); ++i)
        m_rows[i].checked = checked;
    m_firstMaybeUnchecked = checked ? count() : 0;
}

void GridRows::invertChecks()
{
    for (size_t i = 0; i < m_rows.size(); ++i)
        m_rows[i].checked = !m_rows[i].checked;
    m_firstMaybeUnchecked = 0;
}

void GridRows::checkSteps(int start, int step)
{
    for (size_t i = 0; i < m_rows.size(); ++i)
        m_rows[i].checked = false;
    if (step >= 1 && start >= 1) {
        for (qint64 r = start - 1; r < count(); r += step)
            m_rows[static_cast<size_t>(r)].checked = true;
    }
    m_firstMaybeUnchecked = 0;
}

int GridRows::checkedCount() const
{
    return static_cast<int>(std::count_if(m_rows.begin(), m_rows.end(), [](const GridRow &r) { return r.checked; }));
}

void GridRows::reorder(const std::vector<int> &order)
{
    PermuteInPlace(m_rows, order);
    for (int i = 0; i < count(); ++i)
        m_positions[static_cast<size_t>(row(i).id - m_firstId)] = i;
    m_firstMaybeUnchecked = 0;
}
