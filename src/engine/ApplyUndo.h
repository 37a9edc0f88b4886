// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/EntryStatus.h"
#include "engine/RenameBatch.h"
#include "search/GridRow.h"

#include <QString>

#include <utility>
#include <vector>

class CFiles;
class GridRows;

// Apply and Undo in three pieces, so that the renaming itself can run off the window's
// thread (see RenameBatch.h):
//
//   1. PrepareApply* and UndoPlanOf read the rename list and the rows into a plan of
//      plain values (PrepareApplyEntries stops before the planning, which may then run
//      on the renaming's thread);
//   2. RunRenamePlan (any thread, with the journal's observer, progress and cancel) renames;
//   3. Finish* updates the list and returns the marks of the rows (the steps for a later
//      Undo can be worked out before, on any thread: UndoStepsOf), which the window shows
//      in its grid (GridUpdates).
//
// The rename log is built from the plan and the result by the log (AddOutcomeLines).
// ApplyRenameList and UndoRenameList do all three on the calling thread.

// What a finished batch changes in the rows that show its items. Positions are those of
// the rows that the batch was finished with.
struct RowMark
{
    int pos = -1;
    RowOutcome outcome = RowOutcome::None;
    QString name; // the item's name now, when the batch renamed it; empty otherwise
    QString tip;  // the system's reason of a failure
};
struct RowMarks
{
    std::vector<RowMark> rows;                      // in the list's order
    std::vector<std::pair<int, QString>> locations; // rows inside renamed folders: where they now lie
};

struct ApplyOptions
{
    // Order chains and break circles through a temporary name; false renames in the
    // list's order, where a rename onto a name another entry still holds fails.
    bool completeChains = true;
    // The statuses of the entries (WorkOutStatuses, in the list's order): conflicts are
    // skipped with their reason, and names on case-folding file systems compare so.
    // Without them every entry is tried.
    const std::vector<StatusOfEntry> *statuses = nullptr;
};

// The entries of the list as the statuses need them (window thread).
std::vector<StatusQuery> StatusQueriesOf(const CFiles &list, const GridRows &grid);

// The plan and the result of one Apply or Undo.
struct BatchRun
{
    RenamePlan plan;
    BatchResult result;
    RowMarks marks;
    int successCount() const { return result.successCount; }
    int failCount() const { return result.failCount; }
};

// Apply: each entry of the list is renamed in the folder it was previewed in, entries of
// chains and circles in the order that lets them all succeed (see RenamePlanner.h).
// Rows are found by their identity, so sorting or moving rows in between marks the
// right ones; an entry whose row is gone (the grid was listed again) marks the row that
// now shows its item at the same path, or nothing when no row does, and is renamed all
// the same.
RenamePlan PrepareApply(const CFiles &list, const GridRows &grid, const ApplyOptions &options = {});
// PrepareApply without the planning: the entries in the list's order, ready for PlanBatch
// (RenamePlanner.h) on any thread. Without options.statuses, the statuses can be worked
// out from the entries and taken into them later, on any thread too.
std::vector<PlannedEntry> PrepareApplyEntries(const CFiles &list, const GridRows &grid, const ApplyOptions &options = {});
// The entries of the list in the order Apply's plan first renames them (PlanOrder), read
// from the list and options.statuses as PrepareApplyEntries reads them, without the entries.
std::vector<qint32> ApplyOrderOf(const CFiles &list, const ApplyOptions &options);
std::vector<StatusQuery> StatusQueriesOf(const std::vector<PlannedEntry> &entries);
// Conflicts are skipped with their reason; names compare as each folder's file system does.
void TakeStatuses(std::vector<PlannedEntry> &entries, const std::vector<StatusOfEntry> &statuses);
// Marks each row "Rename File (OK)" (with its new name) or "Rename File (Error)"; failed
// and skipped entries leave the list (entries not run after a cancel leave it
// too, unmarked), so that afterwards it holds exactly what was renamed, each entry with
// the folder its item now lies in, and the steps that Undo reverses. Rows inside renamed
// folders follow them.
RowMarks FinishApply(CFiles &list, const GridRows &grid, const RenamePlan &plan, const BatchResult &result);
// The same with the steps that Undo reverses worked out before (UndoStepsOf, any thread).
RowMarks FinishApply(CFiles &list, const GridRows &grid, const BatchResult &result, std::vector<RenameStep> undoSteps);
// The renames that reverse what an Apply did, last first, numbered by the entries that
// FinishApply keeps in the list (any thread).
std::vector<RenameStep> UndoStepsOf(const BatchResult &result);

// Undo: reverses exactly the steps Apply did, last first, circles included, and marks
// each entry's row "Undo (OK)" or "Undo (Error)"; after a Re&fresh, the row that shows the
// renamed item takes its old name again. The list keeps its entries.
RenamePlan UndoPlanOf(const CFiles &list, const GridRows &grid);
RowMarks FinishUndo(CFiles &list, const GridRows &grid, const RenamePlan &plan, const BatchResult &result);
// The same from the result alone (the plan may be gone by then).
RowMarks FinishUndo(CFiles &list, const GridRows &grid, const BatchResult &result);

BatchRun ApplyRenameList(CFiles &list, const GridRows &grid, const ApplyOptions &options = {},
                         const RunControl &control = {});
BatchRun UndoRenameList(CFiles &list, const GridRows &grid, const RunControl &control = {});
