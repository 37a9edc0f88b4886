// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ApplyUndo.h"

#include "engine/RenameList.h"
#include "engine/RenamePlanner.h"
#include "search/GridRows.h"
#include "search/ShellPaths.h"

#include <QHash>
#include <QSet>

#include <memory>

namespace {

using State = EntryOutcome::State;

// Finds the row that shows an entry's item. Rows are found by their identity, so that
// sorting or moving rows between Preview and a run marks the right ones. A listing made
// since (a Re&fresh between Apply and Undo) has rows of its own: an entry whose row is
// gone is found by the path its item had when the run started, so that the new listing
// shows the item's real name afterwards. Both lookups are built before the rows change.
class RowFinder
{
public:
    RowFinder(const GridRows &grid, const CFiles &list, bool undo)
    {
        m_ids.reserve(grid.count());
        for (int i = 0; i < grid.count(); ++i)
            m_ids.insert(grid.row(i).id, i);
        for (qint32 k = 1; k <= list.Count(); ++k) {
            if (!m_ids.contains(list.Item(k).RowId())) {
                buildPaths(grid, list, undo);
                break;
            }
        }
    }

    int find(const CFile &f, const QString &nameNow) const
    {
        const int pos = m_ids.value(f.RowId(), -1);
        if (pos >= 0 || m_paths.isEmpty())
            return pos;
        return m_paths.value(ShellItemPath(f.Folder(), nameNow), -1);
    }

private:
    QHash<quint64, int> m_ids;
    QHash<QString, int> m_paths;

    void buildPaths(const GridRows &grid, const CFiles &list, bool undo)
    {
        // Only the rows that an entry without its row could mean are worth a path.
        QSet<QString> wanted;
        for (qint32 k = 1; k <= list.Count(); ++k) {
            const CFile &f = list.Item(k);
            if (!m_ids.contains(f.RowId()))
                wanted.insert(ShellItemPath(f.Folder(), undo ? f.NewFile() : f.OriginalFile()));
        }
        for (int i = 0; i < grid.count(); ++i) {
            const QString path = RowPath(grid.row(i));
            if (wanted.contains(path))
                m_paths.insert(path, i);
        }
    }
};

// The grid position of each entry's row (-1 where no row shows it), all found before any
// row changes. Right after a preview every entry's row is where its RowLocation says, so
// the finder of RowFinder is only built when one is not.
std::vector<int> rowPositions(const GridRows &grid, const CFiles &list, bool undo)
{
    std::unique_ptr<RowFinder> rows;
    std::vector<int> positions;
    positions.reserve(static_cast<size_t>(list.Count()));
    for (const CFile &f : list) {
        int pos = f.RowLocation() - 1;
        if (pos < 0 || pos >= grid.count() || grid.row(pos).id != f.RowId()) {
            if (!rows)
                rows = std::make_unique<RowFinder>(grid, list, undo);
            pos = rows->find(f, undo ? f.NewFile() : f.OriginalFile());
        }
        positions.push_back(pos);
    }
    return positions;
}

// Where every row inside a renamed folder now lies.
std::vector<std::pair<int, QString>> followRenamedFolders(const GridRows &grid, const RenamedFolders &folders)
{
    std::vector<std::pair<int, QString>> moved;
    if (folders.isEmpty())
        return moved;
    for (int i = 0; i < grid.count(); ++i) {
        QString location = folders.resolve(grid.row(i).location);
        if (location != grid.row(i).location)
            moved.emplace_back(i, std::move(location));
    }
    return moved;
}

ItemKind kindOf(const GridRow *row)
{
    if (!row)
        return ItemKind::Unknown;
    return row->isFolder ? ItemKind::Folder : ItemKind::File;
}

// The renames that reverse what Apply did, last first, each in its folder as it lies
// after Apply. `newIndex` maps Apply's entries to the entries left in the list.
std::vector<RenameStep> reversalOf(const BatchResult &result, const std::vector<qint32> &newIndex)
{
    // Each item's name once Apply has run, for following renamed folders during Undo.
    QHash<qint32, QString> lastName;
    for (const DoneStep &d : result.done)
        lastName.insert(d.step.entry, d.step.toName);
    std::vector<RenameStep> steps;
    steps.reserve(result.done.size());
    for (auto it = result.done.rbegin(); it != result.done.rend(); ++it) {
        RenameStep s = it->step;
        s.folder = it->finalFolder;
        std::swap(s.fromName, s.toName);
        std::swap(s.fromTemporary, s.toTemporary);
        s.itemName = lastName.value(s.entry);
        s.entry = s.entry >= 0 && static_cast<size_t>(s.entry) < newIndex.size() ? newIndex[static_cast<size_t>(s.entry)] : -1;
        // A circle is reversed through the same temporary name (or the next of its series
        // when an item holds it by then).
        steps.push_back(std::move(s));
    }
    return steps;
}

} // namespace

std::vector<StatusQuery> StatusQueriesOf(const CFiles &list, const GridRows &grid)
{
    const std::vector<int> positions = rowPositions(grid, list, false);
    std::vector<StatusQuery> queries;
    queries.reserve(positions.size());
    size_t k = 0;
    for (const CFile &f : list) {
        const int pos = positions[k++];
        queries.push_back({f.Folder(), f.OriginalFile(), f.NewFile(), pos >= 0 && grid.row(pos).isFolder, f.Failure()});
    }
    return queries;
}

std::vector<PlannedEntry> PrepareApplyEntries(const CFiles &list, const GridRows &grid, const ApplyOptions &options)
{
    const std::vector<int> positions = rowPositions(grid, list, false);
    std::vector<PlannedEntry> entries;
    entries.reserve(positions.size());
    for (const CFile &f : list) {
        const int pos = positions[entries.size()];
        const GridRow *row = pos >= 0 ? &grid.row(pos) : nullptr;
        PlannedEntry e;
        e.folder = f.Folder();
        e.oldName = f.OriginalFile();
        e.newName = f.NewFile();
        e.failure = f.Failure();
        e.kind = kindOf(row);
        entries.push_back(std::move(e));
    }
    if (options.statuses)
        TakeStatuses(entries, *options.statuses);
    return entries;
}

std::vector<qint32> ApplyOrderOf(const CFiles &list, const ApplyOptions &options)
{
    std::vector<PlanEntryView> views;
    views.reserve(static_cast<size_t>(list.Count()));
    const std::vector<StatusOfEntry> *statuses = options.statuses;
    for (const CFile &f : list) {
        PlanEntryView v;
        v.folder = &f.Folder();
        v.oldName = &f.OriginalFile();
        v.newName = &f.NewFile();
        // As TakeStatuses gives an entry its skipReason and caseFolding.
        if (statuses && views.size() < statuses->size()) {
            const StatusOfEntry &s = (*statuses)[views.size()];
            v.caseFolding = s.caseFolding;
            v.skipped = IsConflict(s.status) && !s.reason.isEmpty();
        }
        views.push_back(v);
    }
    return PlanOrder(views, options.completeChains);
}

std::vector<StatusQuery> StatusQueriesOf(const std::vector<PlannedEntry> &entries)
{
    std::vector<StatusQuery> queries;
    queries.reserve(entries.size());
    for (const PlannedEntry &e : entries)
        queries.push_back({e.folder, e.oldName, e.newName, e.kind == ItemKind::Folder, e.failure});
    return queries;
}

void TakeStatuses(std::vector<PlannedEntry> &entries, const std::vector<StatusOfEntry> &statuses)
{
    for (size_t k = 0; k < entries.size() && k < statuses.size(); ++k) {
        entries[k].caseFolding = statuses[k].caseFolding;
        if (IsConflict(statuses[k].status))
            entries[k].skipReason = statuses[k].reason;
    }
}

RenamePlan PrepareApply(const CFiles &list, const GridRows &grid, const ApplyOptions &options)
{
    return PlanBatch(PrepareApplyEntries(list, grid, options), options.completeChains);
}

std::vector<RenameStep> UndoStepsOf(const BatchResult &result)
{
    // Entries that were not renamed leave the list, so the steps point at the entries kept.
    std::vector<qint32> newIndex(result.entries.size(), -1);
    qint32 kept = 0;
    for (size_t k = 0; k < result.entries.size(); ++k)
        if (result.entries[k].state == State::Done)
            newIndex[k] = kept++;
    return reversalOf(result, newIndex);
}

RowMarks FinishApply(CFiles &list, const GridRows &grid, const RenamePlan &plan, const BatchResult &result)
{
    Q_UNUSED(plan);
    return FinishApply(list, grid, result, UndoStepsOf(result));
}

RowMarks FinishApply(CFiles &list, const GridRows &grid, const BatchResult &result, std::vector<RenameStep> undoSteps)
{
    const std::vector<int> positions = rowPositions(grid, list, false);
    const size_t n = static_cast<size_t>(list.Count());
    std::vector<bool> keep(n, false);
    RowMarks marks;
    SharedText folder; // shared by the entries of one folder
    for (size_t k = 0; k < n && k < result.entries.size(); ++k) {
        CFile &f = list.Item(static_cast<qint32>(k + 1));
        const EntryOutcome &o = result.entries[k];
        const int pos = positions[k];
        if (o.state == State::Done) {
            if (pos >= 0)
                marks.rows.push_back({pos, RowOutcome::Renamed, f.NewFile(), QString()});
            if (folder != o.finalFolder || folder.text().isNull() != o.finalFolder.isNull())
                folder = o.finalFolder;
            f.setFolder(folder);
            keep[k] = true;
        } else if (o.state != State::NotRun && pos >= 0) {
            marks.rows.push_back({pos, RowOutcome::RenameError, QString(), o.errorText});
        }
    }
    list.KeepOnly(keep);
    list.setUndoSteps(std::move(undoSteps));
    list.setApplied(true);
    marks.locations = followRenamedFolders(grid, result.folders);
    return marks;
}

RenamePlan UndoPlanOf(const CFiles &list, const GridRows &grid)
{
    const std::vector<int> positions = rowPositions(grid, list, true);
    RenamePlan plan;
    plan.undo = true;
    plan.entries.reserve(positions.size());
    for (const CFile &f : list) {
        const int pos = positions[plan.entries.size()];
        PlannedEntry e;
        e.folder = f.Folder();
        e.oldName = f.NewFile();
        e.newName = f.OriginalFile();
        e.kind = kindOf(pos >= 0 ? &grid.row(pos) : nullptr);
        plan.entries.push_back(std::move(e));
    }
    if (list.Applied()) {
        plan.steps = list.UndoSteps();
        return plan;
    }
    // A list that no Apply ran on: each entry back, last first.
    for (qint32 k = static_cast<qint32>(plan.entries.size()) - 1; k >= 0; --k)
        plan.steps.push_back(EntryStep(plan, k));
    return plan;
}

RowMarks FinishUndo(CFiles &list, const GridRows &grid, const RenamePlan &plan, const BatchResult &result)
{
    Q_UNUSED(plan);
    return FinishUndo(list, grid, result);
}

RowMarks FinishUndo(CFiles &list, const GridRows &grid, const BatchResult &result)
{
    const std::vector<int> positions = rowPositions(grid, list, true);
    const qint32 n = list.Count();
    RowMarks marks;
    SharedText folder; // shared by the entries of one folder
    for (qint32 k = 1; k <= n && static_cast<size_t>(k) <= result.entries.size(); ++k) {
        CFile &f = list.Item(k);
        const EntryOutcome &o = result.entries[static_cast<size_t>(k - 1)];
        const int pos = positions[static_cast<size_t>(k - 1)];
        if (o.state == State::Done && pos >= 0)
            marks.rows.push_back({pos, RowOutcome::Undone, f.OriginalFile(), QString()});
        else if ((o.state == State::Failed || o.state == State::Skipped) && pos >= 0)
            marks.rows.push_back({pos, RowOutcome::UndoError, QString(), o.errorText});
        if (folder != o.finalFolder || folder.text().isNull() != o.finalFolder.isNull())
            folder = o.finalFolder;
        f.setFolder(folder);
    }
    marks.locations = followRenamedFolders(grid, result.folders);
    return marks;
}

BatchRun ApplyRenameList(CFiles &list, const GridRows &grid, const ApplyOptions &options, const RunControl &control)
{
    BatchRun run;
    run.plan = PrepareApply(list, grid, options);
    run.result = RunRenamePlan(run.plan, control);
    run.marks = FinishApply(list, grid, run.plan, run.result);
    return run;
}

BatchRun UndoRenameList(CFiles &list, const GridRows &grid, const RunControl &control)
{
    BatchRun run;
    run.plan = UndoPlanOf(list, grid);
    run.result = RunRenamePlan(run.plan, control);
    run.marks = FinishUndo(list, grid, run.plan, run.result);
    return run;
}
