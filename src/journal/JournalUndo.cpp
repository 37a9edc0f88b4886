// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/JournalUndo.h"

#include <QCoreApplication>

#include "engine/RenameFile.h"
#include "engine/RenamedFolders.h"
#include "journal/BatchJournal.h"
#include "journal/JournalFormat.h"
#include "journal/RenameJob.h"
#include "journal/RenameSteps.h"
#include "journal/TagSnapshot.h"
#include "log/RenameLog.h"
#include "platform/FileNames.h"
#include "platform/FolderHandle.h"

#include <QHash>
#include <QLocale>
#include <QSet>

#include <algorithm>
#include <numeric>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Folders renamed by the steps of a batch, so that the steps below them are found where
// they now lie, in the journal's bytes.
class MovedFolders
{
public:
    void add(const QByteArray &originalPath, const QByteArray &newName)
    {
        m_folders.add(DecodeFileName(originalPath), DecodeFileName(newName));
    }
    QByteArray resolve(const QByteArray &folder) const
    {
        return m_folders.isEmpty() ? folder : EncodeFileName(m_folders.resolve(DecodeFileName(folder)));
    }

private:
    RenamedFolders m_folders;
};

// Whether an item lies at the path (lstat), its folders reached one name at a time.
bool exists(FolderHandle &folders, const QByteArray &path, struct stat *st = nullptr)
{
    struct stat local = {};
    return folders.itemStatus(path, st ? *st : local);
}

bool renameWasDone(FolderHandle &folders, const RenameRecord &s, const QByteArray &folder)
{
    if (s.oldName == s.newName || s.newName.isEmpty() || (s.oldName.isEmpty() && s.inode == 0))
        return false;
    struct stat st = {};
    if (!exists(folders, JoinPath(folder, s.newName), &st))
        return false;
    if (s.inode != 0)
        return quint64(st.st_ino) == s.inode && quint64(st.st_dev) == s.device;
    return !exists(folders, JoinPath(folder, s.oldName));
}

// Folders renamed by the done steps, keyed as the batch found them.
MovedFolders doneMovedFolders(const JournalBatch &batch)
{
    const std::vector<qsizetype> earlier = EarlierSteps(batch.renames);
    MovedFolders moves;
    for (size_t i = 0; i < batch.renames.size(); ++i) {
        const RenameRecord &s = batch.renames[i];
        if (batch.states[i] == StepState::Done && s.isFolder)
            moves.add(JoinPath(s.folder, StartName(batch.renames, earlier, i)), s.newName);
    }
    return moves;
}

// The temporary name under which a step's item lies, found by the batch's prefix and the
// item's identity; empty when it lies under none.
QByteArray findTemporaryName(FolderHandle &folders, const JournalBatch &batch, const RenameRecord &s,
                             const QByteArray &folder)
{
    if (batch.temporaryPrefix.isEmpty() || s.inode == 0)
        return {};
    DIR *dir = folders.openEntries(folder);
    if (!dir)
        return {};
    QByteArray found;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        struct stat st = {};
        if (name.startsWith(batch.temporaryPrefix)
            && ::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0
            && quint64(st.st_ino) == s.inode && quint64(st.st_dev) == s.device) {
            found = name;
            break;
        }
    }
    ::closedir(dir);
    return found;
}

void workOutRenames(JournalBatch &batch)
{
    // A step's item lies below the folders renamed by other steps, so shallower steps are
    // worked out first: where an item lies now depends only on the folders above it.
    std::vector<size_t> order(batch.renames.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return batch.renames[a].folder.count('/') < batch.renames[b].folder.count('/');
    });
    const std::vector<qsizetype> earlier = EarlierSteps(batch.renames);
    MovedFolders moves;
    FolderHandle folders; // nothing is renamed while the steps are worked out
    for (const size_t i : order) {
        const RenameRecord &s = batch.renames[i];
        if (batch.states[i] == StepState::Pending && s.temporary && s.newName.isEmpty()) {
            // A temporary name used just before the crash was never recorded.
            const QByteArray name = findTemporaryName(folders, batch, s, moves.resolve(s.folder));
            if (!name.isEmpty())
                SetTemporaryName(batch, i, name);
        }
        if (batch.states[i] == StepState::Pending && renameWasDone(folders, s, moves.resolve(s.folder)))
            batch.states[i] = StepState::Done;
        if (batch.states[i] == StepState::Done && s.isFolder)
            moves.add(JoinPath(s.folder, StartName(batch.renames, earlier, i)), s.newName);
    }
    // An item that went on to a further name of the batch (out of a temporary name) made
    // the earlier step too, although it no longer lies where that step put it.
    for (size_t i = batch.renames.size(); i-- > 0;) {
        if (batch.states[i] == StepState::Done && earlier[i] >= 0 && batch.states[size_t(earlier[i])] == StepState::Pending)
            batch.states[size_t(earlier[i])] = StepState::Done;
    }
    // The item went through a temporary name that was never recorded and on to its new
    // name: an undo goes back through a free temporary name of its own.
    for (size_t i = 0; i < batch.renames.size(); ++i) {
        const RenameRecord &s = batch.renames[i];
        if (batch.states[i] != StepState::Done || !s.fromTemporary || !s.oldName.isEmpty() || earlier[i] < 0)
            continue;
        const QByteArray folder = moves.resolve(s.folder);
        for (int n = 0;; ++n) {
            const QByteArray name = batch.temporaryPrefix + "undo-" + QByteArray::number(qsizetype(i)) + '-'
                + QByteArray::number(n);
            if (!exists(folders, JoinPath(folder, name))) {
                SetTemporaryName(batch, size_t(earlier[i]), name);
                break;
            }
        }
    }
}

void workOutTags(JournalBatch &batch)
{
    for (size_t i = 0; i < batch.tags.size(); ++i) {
        if (batch.states[i] == StepState::Pending && CompareWithSnapshot(batch.tags[i]) == TagFileState::Undoable)
            batch.states[i] = StepState::Done;
    }
}

QString undoMethod(const JournalBatch &batch)
{
    return QStringLiteral("Undo of the %1 batch of %2 in %3")
        .arg(BatchKindText(batch.kind), LogTimeStamp(batch.created, QLocale::c()),
             ShownFileName(DecodeFileName(batch.folder)));
}

JournalBatch undoBatchOf(const JournalBatch &batch)
{
    JournalBatch undo;
    undo.kind = BatchKind::UndoBatch;
    undo.folder = batch.folder;
    undo.undoes = batch.id;
    undo.method = undoMethod(batch);
    return undo;
}

QString shownPath(const QByteArray &path)
{
    return ShownFileName(DecodeFileName(path));
}

// The reverse steps of a rename batch, last first, each from where its item lies now.
std::vector<RenameRecord> reverseRenames(const JournalBatch &batch, QStringList &skipped)
{
    QSet<QByteArray> temporaries;
    for (const RenameRecord &s : batch.renames) {
        if (s.temporary)
            temporaries.insert(JoinPath(s.folder, s.newName));
    }
    const MovedFolders moves = doneMovedFolders(batch);
    std::vector<RenameRecord> reverse;
    QSet<QByteArray> produced; // names that earlier steps of the undo give
    FolderHandle folders;      // nothing is renamed until the plan is made
    for (size_t k = batch.renames.size(); k-- > 0;) {
        if (batch.states[k] != StepState::Done)
            continue;
        const RenameRecord &s = batch.renames[k];
        RenameRecord r;
        r.folder = moves.resolve(s.folder);
        r.oldName = s.newName;
        r.newName = s.oldName;
        r.temporary = temporaries.contains(JoinPath(s.folder, s.oldName));
        const QByteArray from = JoinPath(r.folder, r.oldName);
        struct stat st = {};
        if (!produced.contains(from) && !exists(folders, from, &st)) {
            // A link in place of one of its folders is named as such.
            if (errno == ELOOP)
                skipped << QStringLiteral("%1: %2").arg(shownPath(from), folders.errorText());
            else
                skipped << QStringLiteral("%1: no longer has the name the batch gave it").arg(shownPath(from));
            continue;
        }
        // Where the batch knew the item itself, another item under its name is left alone.
        if (!produced.contains(from) && s.inode != 0 && (quint64(st.st_ino) != s.inode || quint64(st.st_dev) != s.device)) {
            skipped << QStringLiteral("%1: is no longer the item the batch renamed").arg(shownPath(from));
            continue;
        }
        if (!produced.contains(from)) {
            // The item as it lies now: the look-up above is its identity for the undo.
            r.device = quint64(st.st_dev);
            r.inode = quint64(st.st_ino);
            r.isFolder = S_ISDIR(st.st_mode);
        }
        produced.insert(JoinPath(r.folder, r.newName));
        reverse.push_back(std::move(r));
    }
    return reverse;
}

// The plan of the reverse steps for the engine's batch runner: each step is an entry of
// its own, except that a step out of a temporary name belongs to the entry of the step
// that put the item there, and the steps from the one to the other are a circle, done or
// put back as a whole. A step to a temporary name with no way out (it would only park its
// item) is left out.
RenamePlan undoPlanOf(const std::vector<RenameRecord> &reverse, QStringList &skipped,
                      std::vector<JournalObserver::KnownItem> &items)
{
    const std::vector<qsizetype> earlier = EarlierSteps(reverse);
    std::vector<qsizetype> wayOut(reverse.size(), -1);
    for (size_t i = 0; i < reverse.size(); ++i) {
        if (earlier[i] >= 0 && reverse[size_t(earlier[i])].temporary)
            wayOut[size_t(earlier[i])] = qsizetype(i);
    }
    RenamePlan plan;
    plan.undo = true;
    std::vector<qint32> entryOf(reverse.size(), -1);
    quint32 cycle = 0;
    size_t cycleEnd = 0; // the steps before it have their circle
    // Steps come folder by folder: each folder is decoded once and its text shared.
    const QByteArray *lastFolder = nullptr;
    QString folderText;
    items.reserve(reverse.size());
    for (size_t i = 0; i < reverse.size(); ++i) {
        const RenameRecord &r = reverse[i];
        const bool fromTemporary = earlier[i] >= 0 && reverse[size_t(earlier[i])].temporary
            && entryOf[size_t(earlier[i])] >= 0;
        if (r.temporary && wayOut[i] < 0) {
            skipped << QStringLiteral("%1: left as it was, as its circle of renames could not be completed")
                           .arg(shownPath(JoinPath(r.folder, r.oldName)));
            continue;
        }
        if (!lastFolder || *lastFolder != r.folder) {
            lastFolder = &r.folder;
            folderText = DecodeFileName(r.folder);
        }
        RenameStep step;
        step.folder = folderText;
        step.fromName = DecodeFileName(r.oldName);
        step.toName = DecodeFileName(r.newName);
        step.kind = r.isFolder ? ItemKind::Folder : ItemKind::File;
        step.toTemporary = r.temporary;
        step.fromTemporary = fromTemporary;
        if (fromTemporary) {
            step.entry = entryOf[size_t(earlier[i])];
            plan.entries[size_t(step.entry)].newName = step.toName;
        } else {
            step.entry = qint32(plan.entries.size());
            PlannedEntry e;
            e.folder = step.folder;
            e.oldName = step.fromName;
            e.newName = step.toName;
            e.kind = step.kind;
            plan.entries.push_back(std::move(e));
        }
        entryOf[i] = step.entry;
        step.itemName = plan.entries[size_t(step.entry)].oldName;
        if (r.temporary && i >= cycleEnd) {
            ++cycle;
            cycleEnd = size_t(wayOut[i]) + 1;
        }
        if (i < cycleEnd)
            step.cycle = cycle;
        plan.steps.push_back(std::move(step));
        items.push_back({r.device, r.inode});
    }
    return plan;
}

UndoReport undoRenames(const JournalStore &store, const JournalBatch &batch, const RunControl &control,
                       bool withoutJournal)
{
    UndoReport report;
    const JournalBatch undo = undoBatchOf(batch);
    std::vector<JournalObserver::KnownItem> items;
    RenamePlan plan = undoPlanOf(reverseRenames(batch, report.skipped), report.skipped, items);
    if (plan.steps.empty())
        return report;
    const QLocale locale = QLocale::c();
    RenameLogBuilder log(undo.method);
    log.start(QDateTime::currentDateTime(), locale);
    UndoOf undoOf;
    undoOf.kind = BatchKind::UndoBatch;
    undoOf.method = undo.method;
    undoOf.undoes = batch.id;
    undoOf.checkUndone = false; // checked when the batch was loaded
    undoOf.marksUndone = false; // marked below, when nothing was left alone
    undoOf.folder = batch.folder;
    undoOf.identifyAll = true;
    undoOf.knownItems = std::move(items);
    RenameJob job(std::move(plan), std::move(log), undoOf, store);
    job.setLogLocale(locale);
    job.setWithoutJournal(withoutJournal);
    job.run(control);
    const BatchResult &result = job.result();
    if (!job.error().isEmpty() || result.refused) {
        report.error = job.error().isEmpty() ? result.refusalText : job.error();
        report.journalProblem = job.journalProblem();
        return report;
    }
    report.undoBatchId = job.batchId();
    report.undone = result.successCount;
    for (size_t k = 0; k < result.entries.size(); ++k) {
        const EntryOutcome &o = result.entries[k];
        if (o.state == EntryOutcome::State::Failed || o.state == EntryOutcome::State::NotRun) {
            const PlannedEntry &e = job.plan().entries[k];
            const QString folder = o.folder.isEmpty() ? e.folder : o.folder;
            report.skipped << QStringLiteral("%1: %2").arg(shownPath(JoinPath(EncodeFileName(folder), EncodeFileName(e.oldName))),
                                                           o.errorText);
        }
    }
    report.log = job.logText();
    return report;
}

UndoReport undoTags(const JournalStore &store, const JournalBatch &batch, bool withoutJournal)
{
    UndoReport report;
    JournalBatch undo = undoBatchOf(batch);
    std::vector<const TagRecord *> targets;
    for (size_t i = 0; i < batch.tags.size(); ++i) {
        if (batch.states[i] != StepState::Done)
            continue;
        const TagRecord &old = batch.tags[i];
        QString error;
        const TagFileState state = CompareWithSnapshot(old, &error);
        if (state == TagFileState::AsSnapshot)
            continue;
        TagRecord now;
        if (state == TagFileState::Changed || !UndoRecordOf(old, now, error)) {
            report.skipped << QStringLiteral("%1: %2").arg(shownPath(old.path), error);
            continue;
        }
        undo.tags.push_back(std::move(now));
        targets.push_back(&old);
    }
    if (undo.tags.empty())
        return report;
    // Without the journal, Step and Finish below write nothing.
    BatchJournal journal(store);
    if (!withoutJournal) {
        if (!journal.Begin(undo, report.error)) {
            report.journalProblem = journal.problem();
            return report;
        }
        report.undoBatchId = undo.id;
    }
    QStringList lines;
    for (size_t i = 0; i < targets.size(); ++i) {
        QString error;
        const bool ok = RestoreTagSnapshot(*targets[i], error);
        journal.Step(qsizetype(i), ok);
        const QString path = shownPath(targets[i]->path);
        if (ok) {
            ++report.undone;
            lines << QStringLiteral("Tag put back [%1] = OK").arg(path);
        } else {
            report.skipped << QStringLiteral("%1: %2").arg(path, error);
            lines << QStringLiteral("Tag put back [%1] = ERROR : %2").arg(path, error);
        }
    }
    report.log = undo.method + QStringLiteral("\r\n\r\n") + lines.join(QStringLiteral("\r\n"));
    journal.Finish(report.log);
    return report;
}

UndoReport undoLoaded(const JournalStore &store, JournalBatch &batch, const RunControl &control,
                      bool withoutJournal = false)
{
    if (batch.end == BatchEnd::Open)
        WorkOutSteps(batch);
    UndoReport report = batch.isTagBatch() ? undoTags(store, batch, withoutJournal)
                                           : undoRenames(store, batch, control, withoutJournal);
    // Marked undone only when nothing was left alone, so that a second undo can put back
    // what the first could not (those already back are then reported and left alone).
    if (!report.undoBatchId.isEmpty() && report.error.isEmpty() && report.skipped.isEmpty()) {
        QString reason;
        store.Append(batch.id, journal::EncodeUndoneBy(report.undoBatchId), reason);
    }
    return report;
}

// The states that the disk showed, so that the history sees what the batch did.
QByteArray workedOutRecord(const JournalBatch &batch)
{
    std::vector<std::pair<quint32, StepState>> states;
    for (size_t i = 0; i < batch.states.size(); ++i) {
        if (batch.states[i] != StepState::Pending)
            states.emplace_back(quint32(i), batch.states[i]);
    }
    QByteArray records = journal::EncodeSteps(states);
    for (size_t i = 0; i < batch.renames.size(); ++i) {
        if (batch.renames[i].temporary && !batch.renames[i].newName.isEmpty())
            records += journal::EncodeTemporaryName(quint32(i), batch.renames[i].newName);
    }
    return records;
}

void removeTagTemporaries(const JournalBatch &batch)
{
    for (const TagRecord &s : batch.tags)
        RemoveTagTemporaries(s);
}

// An item left under a temporary name: the step of the cycle that takes it further is
// made now; when that cannot be, the item gets its name from before the batch.
void resolveTemporaries(JournalBatch &batch)
{
    const MovedFolders moves = doneMovedFolders(batch);
    for (size_t i = 0; i < batch.renames.size(); ++i) {
        const RenameRecord &t = batch.renames[i];
        if (!t.temporary || batch.states[i] != StepState::Done)
            continue;
        for (size_t j = i + 1; j < batch.renames.size(); ++j) {
            const RenameRecord &next = batch.renames[j];
            if (next.folder != t.folder || next.oldName != t.newName)
                continue;
            if (batch.states[j] == StepState::Done)
                break;
            const QString folder = DecodeFileName(moves.resolve(t.folder));
            if (RenameFile(folder, DecodeFileName(next.oldName), DecodeFileName(next.newName)).ok) {
                batch.states[j] = StepState::Done;
            } else if (RenameFile(folder, DecodeFileName(t.newName), DecodeFileName(t.oldName)).ok) {
                batch.states[i] = StepState::Failed;
            }
            break;
        }
    }
}

} // namespace

void WorkOutSteps(JournalBatch &batch)
{
    if (batch.isTagBatch())
        workOutTags(batch);
    else
        workOutRenames(batch);
}

UndoReport UndoJournalBatch(const JournalStore &store, const QString &id, const RunControl &control,
                            bool withoutJournal)
{
    UndoReport report;
    JournalBatch batch;
    if (!store.Load(id, batch, report.error))
        return report;
    return UndoJournalBatch(store, std::move(batch), control, withoutJournal);
}

UndoReport UndoJournalBatch(const JournalStore &store, JournalBatch batch, const RunControl &control,
                            bool withoutJournal)
{
    if (!batch.undoneBy.isEmpty() || batch.end == BatchEnd::RolledBack) {
        UndoReport report;
        report.error = QStringLiteral("This batch has been undone already.");
        return report;
    }
    return undoLoaded(store, batch, control, withoutJournal);
}

std::vector<UnfinishedBatch> FindUnfinishedBatches(const JournalStore &store)
{
    std::vector<UnfinishedBatch> found;
    for (JournalBatch &batch : store.Unfinished()) {
        WorkOutSteps(batch);
        UnfinishedBatch u;
        u.done = batch.doneCount();
        u.total = batch.stepCount();
        u.doneFiles = u.done;
        u.totalFiles = u.total;
        for (size_t i = 0; i < batch.renames.size(); ++i) {
            if (batch.renames[i].temporary) {
                --u.totalFiles;
                u.doneFiles -= batch.states[i] == StepState::Done ? 1 : 0;
            }
        }
        u.batch = std::move(batch);
        found.push_back(std::move(u));
    }
    return found;
}

QString UnfinishedQuestion(const UnfinishedBatch &unfinished)
{
    return QCoreApplication::translate("JournalUndo", "The last rename batch in %1 did not finish (%2 of %3 done). Undo what was done, or keep it?")
        .arg(ShownFileName(DecodeFileName(unfinished.batch.folder)))
        .arg(unfinished.doneFiles)
        .arg(unfinished.totalFiles);
}

UndoReport RollBackUnfinished(const JournalStore &store, const QString &id, const RunControl &control)
{
    UndoReport report;
    JournalBatch batch;
    if (!store.Load(id, batch, report.error))
        return report;
    removeTagTemporaries(batch);
    report = undoLoaded(store, batch, control);
    if (report.error.isEmpty())
        store.Append(id, workedOutRecord(batch) + journal::EncodeEnd(BatchEnd::RolledBack), report.error);
    return report;
}

bool KeepUnfinished(const JournalStore &store, const QString &id, QString &reason)
{
    JournalBatch batch;
    if (!store.Load(id, batch, reason))
        return false;
    removeTagTemporaries(batch);
    WorkOutSteps(batch);
    resolveTemporaries(batch);
    return store.Append(id, workedOutRecord(batch) + journal::EncodeEnd(BatchEnd::Kept), reason);
}
