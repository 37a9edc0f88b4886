// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/RenameBatch.h"
#include "platform/Paths.h"
#include "search/GridRows.h"
#include "settings/SharedSettings.h"

#include <QLocale>
#include <QString>

#include <memory>
#include <vector>

// One entry of the rename list: a file's current name, its new name and the grid row it
// was made from. Names carry their extension and no folder part.
class CFile
{
public:
    CFile() = default;
    CFile(QString sOriginalFile, QString sNewFile, qint32 lRowLocation)
        : m_originalFile(std::move(sOriginalFile)), m_newFile(std::move(sNewFile)),
          m_rowLocation(lRowLocation)
    {
    }

    const QString &OriginalFile() const { return m_originalFile; }
    void setOriginalFile(const QString &sValue) { m_originalFile = sValue; }
    const QString &NewFile() const { return m_newFile; }
    void setNewFile(const QString &sValue) { m_newFile = sValue; }
    // The 1-based data row of the grid (model row + 1).
    qint32 RowLocation() const { return m_rowLocation; }
    void setRowLocation(qint32 lValue) { m_rowLocation = lValue; }

    // The folder the item lay in when the entry was made (after Apply: the folder it was
    // really renamed in), so that sorting or re-listing the grid never sends a rename to
    // another folder.
    const QString &Folder() const { return m_folder.text(); }
    void setFolder(const QString &sValue) { m_folder = sValue; }
    // The same from a text that many entries share (a row's location), which is not copied.
    void setFolder(const SharedText &value) { m_folder = value; }
    // The identity of the grid row the entry was made from (GridRow::id), so that its
    // outcome marks that row wherever sorting or moving has put it.
    quint64 RowId() const { return m_rowId; }
    void setRowId(quint64 value) { m_rowId = value; }
    // Why the method could not make the entry's new name (a regular expression that gave
    // up on it); the new name is then the old one, and the entry's status is invalid.
    // Empty when the name was made.
    const QString &Failure() const { return m_failure.text(); }
    void setFailure(const QString &sReason) { m_failure = sReason; }

private:
    QString m_originalFile;
    QString m_newFile;
    qint32 m_rowLocation = 0;
    // A pointer each (a million entries mostly share a few folders and have no failure).
    SharedText m_folder;
    quint64 m_rowId = 0;
    SharedText m_failure;
};

// The rename list: entries in the order they were added, which is the grid's top-to-bottom
// order. Indexes are 1-based.
class CFiles
{
public:
    // Appends an entry; true on success.
    bool Add(CFile oFile);
    qint32 Count() const { return static_cast<qint32>(m_items.size()); }
    // The entry at 1..Count(); any other index is an error of the caller.
    const CFile &Item(qint32 lIndex) const;
    CFile &Item(qint32 lIndex);
    // Removes the entry at 1..Count(); false for any other index.
    bool Remove(qint32 lIndex);
    // Keeps the entries whose flag is set (one flag per entry, in order), in one pass.
    void KeepOnly(const std::vector<bool> &keep);

    // After Apply: the renames that reverse it, in the order Undo runs them (entry
    // indexes are 0-based into this list, -1 for an item that left it). Empty when no
    // Apply has run on the list.
    const std::vector<RenameStep> &UndoSteps() const { return m_undoSteps; }
    void setUndoSteps(std::vector<RenameStep> steps) { m_undoSteps = std::move(steps); }
    bool Applied() const { return m_applied; }
    void setApplied(bool applied) { m_applied = applied; }

    void Reserve(qint32 lCount) { m_items.reserve(static_cast<size_t>(lCount)); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    std::vector<CFile> m_items;
    std::vector<RenameStep> m_undoSteps;
    bool m_applied = false;
};

// The main window's rename state: the list of the last method run and the failure text of
// that run. The list is replaced, never edited, by the next run.
class RenameListState
{
public:
    RenameListState();

    const CFiles &RenameList() const { return *m_renameList; }
    CFiles &RenameList() { return *m_renameList; }
    // The list object itself, for a holder that must keep it alive beyond the next run.
    std::shared_ptr<CFiles> SharedRenameList() const { return m_renameList; }

    const QString &LastErrorText() const { return m_lastErrorText; }
    void setLastErrorText(const QString &sText) { m_lastErrorText = sText; }

    // Drops the current list and puts a new, empty one in its place.
    void NewRenameList();

private:
    std::shared_ptr<CFiles> m_renameList;
    QString m_lastErrorText;
};

// What every rename method reads besides its own arguments.
struct RenameContext
{
    const GridRows &rows;               // the rows of `vsFiles`
    RenameListState &state;             // `RenameList` and `LastErrorText`
    const SharedSettings &settings;     // the numbering limits
    QLocale locale;                     // names, separators and case rules of the user
    bool chkResetOnEachFolder = false;  // restart numbering or dates in each folder
};


// Adds the entry for one row with its new name; the entry keeps the row's folder and identity.
void AddNamedEntry(RenameListState &state, const GridRow &row, qint32 lRowLocation, const QString &sNewName);
// Adds the entry for one row, made from its new base by the common row steps.
void AddRowEntry(RenameListState &state, const GridRow &row, qint32 lRowLocation, const QString &sNewBase);
