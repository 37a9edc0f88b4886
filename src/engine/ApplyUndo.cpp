#include "engine/ApplyUndo.h"

#include "engine/RenameList.h"
#include "engine/RenamePlanner.h"
#include "search/FileGridModel.h"
#include "search/SearchPattern.h"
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
    RowFinder(const FileGridModel &grid, const CFiles &list, bool undo)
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

    void buildPaths(const FileGridModel &grid, const CFiles &list, bool undo)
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

// Moves every row's location to where its folder now lies.
void followRenamedFolders(FileGridModel &grid, const RenamedFolders &folders)
{
    if (folders.isEmpty())
        return;
    for (int i = 0; i < grid.count(); ++i) {
        const QString moved = folders.resolve(grid.row(i).location);
        if (moved != grid.row(i).location)
            grid.setLocation(i, moved);
    }
}

// Shows an item's name after a rename; its extension and type follow the name, so that a
// later rename method keeps the item's real extension.
void showName(FileGridModel &grid, int pos, const QString &name)
{
    grid.setName(pos, name, GetExtension(name));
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

std::vector<StatusQuery> StatusQueriesOf(const CFiles &list, const FileGridModel &grid)
{
    // Right after a preview every entry's row is where its RowLocation says; the finder
    // is only built when one is not.
    std::unique_ptr<RowFinder> rows;
    std::vector<StatusQuery> queries;
    queries.reserve(static_cast<size_t>(list.Count()));
    for (const CFile &f : list) {
        int pos = f.RowLocation() - 1;
        if (pos < 0 || pos >= grid.count() || grid.row(pos).id != f.RowId()) {
            if (!rows)
                rows = std::make_unique<RowFinder>(grid, list, false);
            pos = rows->find(f, f.OriginalFile());
        }
        queries.push_back({f.Folder(), f.OriginalFile(), f.NewFile(), pos >= 0 && grid.row(pos).isFolder});
    }
    return queries;
}

RenamePlan PrepareApply(const CFiles &list, FileGridModel &grid, const ApplyOptions &options)
{
    grid.resetNewNameColours();
    const RowFinder rows(grid, list, false);
    std::vector<PlannedEntry> entries;
    entries.reserve(static_cast<size_t>(list.Count()));
    const std::vector<StatusOfEntry> *statuses = options.statuses;
    for (const CFile &f : list) {
        const int pos = rows.find(f, f.OriginalFile());
        const GridRow *row = pos >= 0 ? &grid.row(pos) : nullptr;
        PlannedEntry e;
        e.folder = f.Folder();
        e.oldName = f.OriginalFile();
        e.newName = f.NewFile();
        e.kind = kindOf(row);
        if (statuses && entries.size() < statuses->size()) {
            const StatusOfEntry &s = (*statuses)[entries.size()];
            e.caseFolding = s.caseFolding;
            if (IsConflict(s.status))
                e.skipReason = s.reason;
        }
        entries.push_back(std::move(e));
    }
    return PlanBatch(std::move(entries), options.completeChains);
}

void FinishApply(CFiles &list, FileGridModel &grid, const RenamePlan &plan, const BatchResult &result)
{
    const RowFinder rows(grid, list, false);
    const size_t n = static_cast<size_t>(list.Count());
    std::vector<bool> keep(n, false);
    std::vector<qint32> newIndex(n, -1);
    qint32 kept = 0;
    for (size_t k = 0; k < n && k < result.entries.size(); ++k) {
        CFile &f = list.Item(static_cast<qint32>(k + 1));
        const EntryOutcome &o = result.entries[k];
        const int pos = rows.find(f, f.OriginalFile());
        if (o.state == State::Done) {
            if (pos >= 0) {
                showName(grid, pos, f.NewFile());
                grid.setOutcome(pos, RowOutcome::Renamed);
            }
            f.setFolder(o.finalFolder);
            keep[k] = true;
            newIndex[k] = kept++;
        } else if (o.state != State::NotRun && pos >= 0) {
            grid.setOutcome(pos, RowOutcome::RenameError, o.errorText);
        }
    }
    Q_UNUSED(plan);
    list.KeepOnly(keep);
    list.setUndoSteps(reversalOf(result, newIndex));
    list.setApplied(true);
    followRenamedFolders(grid, result.folders);
}

RenamePlan PrepareUndo(const CFiles &list, FileGridModel &grid)
{
    grid.resetNewNameColours();
    const RowFinder rows(grid, list, true);
    RenamePlan plan;
    plan.undo = true;
    plan.entries.reserve(static_cast<size_t>(list.Count()));
    for (const CFile &f : list) {
        const int pos = rows.find(f, f.NewFile());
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

void FinishUndo(CFiles &list, FileGridModel &grid, const RenamePlan &plan, const BatchResult &result)
{
    Q_UNUSED(plan);
    const RowFinder rows(grid, list, true);
    const qint32 n = list.Count();
    for (qint32 k = 1; k <= n && static_cast<size_t>(k) <= result.entries.size(); ++k) {
        CFile &f = list.Item(k);
        const EntryOutcome &o = result.entries[static_cast<size_t>(k - 1)];
        const int pos = rows.find(f, f.NewFile());
        if (o.state == State::Done && pos >= 0) {
            showName(grid, pos, f.OriginalFile());
            grid.setOutcome(pos, RowOutcome::Undone);
        } else if ((o.state == State::Failed || o.state == State::Skipped) && pos >= 0) {
            grid.setOutcome(pos, RowOutcome::UndoError, o.errorText);
        }
        f.setFolder(o.finalFolder);
    }
    followRenamedFolders(grid, result.folders);
}

BatchRun ApplyRenameList(CFiles &list, FileGridModel &grid, const ApplyOptions &options, const RunControl &control)
{
    BatchRun run;
    run.plan = PrepareApply(list, grid, options);
    run.result = RunRenamePlan(run.plan, control);
    FinishApply(list, grid, run.plan, run.result);
    return run;
}

BatchRun UndoRenameList(CFiles &list, FileGridModel &grid, const RunControl &control)
{
    BatchRun run;
    run.plan = PrepareUndo(list, grid);
    run.result = RunRenamePlan(run.plan, control);
    FinishUndo(list, grid, run.plan, run.result);
    return run;
}
