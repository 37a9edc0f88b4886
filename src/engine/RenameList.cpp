// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/RenameList.h"

#include <QtGlobal>

bool CFiles::Add(CFile oFile)
{
    m_items.push_back(std::move(oFile));
    return true;
}

const CFile &CFiles::Item(qint32 lIndex) const
{
    Q_ASSERT(lIndex >= 1 && lIndex <= Count());
    return m_items[static_cast<size_t>(lIndex - 1)];
}

CFile &CFiles::Item(qint32 lIndex)
{
    Q_ASSERT(lIndex >= 1 && lIndex <= Count());
    return m_items[static_cast<size_t>(lIndex - 1)];
}

bool CFiles::Remove(qint32 lIndex)
{
    if (lIndex < 1 || lIndex > Count())
        return false;
    m_items.erase(m_items.begin() + (lIndex - 1));
    return true;
}

void CFiles::KeepOnly(const std::vector<bool> &keep)
{
    size_t out = 0;
    for (size_t i = 0; i < m_items.size(); ++i) {
        if (i < keep.size() && keep[i]) {
            if (out != i)
                m_items[out] = std::move(m_items[i]);
            ++out;
        }
    }
    m_items.resize(out);
}

RenameListState::RenameListState() : m_renameList(std::make_shared<CFiles>()) {}

void RenameListState::NewRenameList()
{
    m_renameList = std::make_shared<CFiles>();
}

void AddNamedEntry(RenameListState &state, const GridRow &row, qint32 lRowLocation, const QString &sNewName)
{
    CFile entry(row.name, sNewName, lRowLocation);
    entry.setFolder(row.location);
    entry.setRowId(row.id);
    state.RenameList().Add(std::move(entry));
}

void AddRowEntry(RenameListState &state, const GridRow &row, qint32 lRowLocation, const QString &sNewBase)
{
    AddNamedEntry(state, row, lRowLocation, JoinName(sNewBase, row.extension));
}
