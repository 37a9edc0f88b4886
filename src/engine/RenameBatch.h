// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/RenamedFolders.h"
#include "search/SharedText.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <functional>
#include <vector>

// A rename batch as plain values: what Apply or Undo is going to do, and what it did.
//
// The window (or the command line) turns the rename list into a RenamePlan on its own
// thread; RunRenamePlan then executes the plan on any thread, touching no widget and no
// grid model, only the file system through the one rename operation (RenameFile); the
// caller applies the returned BatchResult to its model and builds the rename log from it.
//
//     RenamePlan plan = PrepareApply(list, grid, options);      // window thread
//     BatchResult result = RunRenamePlan(plan, control);        // any thread
//     FinishApply(list, grid, plan, result);                    // window thread
//     AddOutcomeLines(log, plan, result);                       // the log, from values

// What kind of item an entry renames, when the caller knows it (a folder's rename moves
// what lies below it, so later steps inside it must follow).
enum class ItemKind : quint8 { Unknown, File, Folder };

// One entry of the batch, in the rename list's order.
struct PlannedEntry
{
    QString folder;        // the folder the item lay in when the batch was planned
    QString oldName;       // its name then
    QString newName;       // the name it is to get
    ItemKind kind = ItemKind::Unknown;
    bool caseFolding = false; // the folder's file system compares names without regard to case
    // Seldom set: a pointer each.
    SharedText skipReason; // not empty: the entry is not renamed (a conflict), for this reason
    SharedText failure = {}; // not empty: the method could not make the new name (CFile::Failure)
};

// One call of the rename operation. Steps of one entry follow each other in the plan;
// an entry that goes through a temporary name has two steps (old -> temporary, then
// temporary -> new), and the steps of a circle of renames share a non-zero `cycle`.
// The temporary name is in the plan; should an item of that name exist when the circle
// runs, '<name>-1', '<name>-2'... up to '-99' are used instead (DoneStep says which).
struct RenameStep
{
    QString folder;        // the folder as it was when the batch started; renamed folders are followed
    QString fromName;
    QString toName;
    QString itemName;      // the item's name when the batch started (to follow a renamed folder)
    qint32 entry = -1;     // index into RenamePlan::entries
    quint32 cycle = 0;     // non-zero: a step of a circle, done or put back as a whole
    bool toTemporary = false;   // toName is a temporary name chosen for a circle
    bool fromTemporary = false; // fromName is such a temporary name
    ItemKind kind = ItemKind::Unknown;
};

struct RenamePlan
{
    std::vector<PlannedEntry> entries;
    std::vector<RenameStep> steps; // in the order they are executed
    bool undo = false;             // the plan reverses an earlier Apply
};

// A step as it was done, for the observer, the result and a later Undo.
struct DoneStep
{
    RenameStep step;       // toName/fromName hold the temporary name that was really used
    QString actualFolder;  // the folder the rename happened in
    QString finalFolder;   // that folder's path once the whole batch had run
    bool ok = false;
    bool rollback = false; // the step put an item of a failed circle back
    QString errorText;
};

struct EntryOutcome
{
    enum class State : quint8 {
        NotRun,   // the batch was refused or cancelled before the entry's turn
        Done,     // every step of the entry succeeded
        Failed,   // a step failed (errorText holds the system's reason)
        Skipped,  // not tried: the plan's skipReason
    };
    State state = State::NotRun;
    QString folder;    // where the item lay when it was renamed (or would have been)
    QString finalFolder; // where it lies once the batch has run
    QString errorText;
};

struct BatchResult
{
    std::vector<EntryOutcome> entries; // parallel to RenamePlan::entries
    std::vector<DoneStep> done;        // every change made on disk, in order (what Undo reverses)
    RenamedFolders folders;            // folders renamed by the batch
    int successCount = 0;
    int failCount = 0;                 // failed and skipped entries
    bool refused = false;              // the observer refused the batch: nothing was changed
    QString refusalText;
    bool cancelled = false;            // stopped between two steps on request
};

// Hooks of a batch. batchStarting and batchFinished are called on the thread that runs
// the batch; stepDone may come from the batch's worker threads (a batch of files in
// several folders renames its folders in parallel), but never from two at a time. The
// journal implements them.
class BatchObserver
{
public:
    virtual ~BatchObserver() = default;
    // Before the first change, with the whole plan. Returning false refuses the batch:
    // nothing is renamed, and the result is `refused` with errorText as its reason.
    virtual bool batchStarting(const RenamePlan &plan, QString *errorText) = 0;
    // After every rename that was tried, successful or not, including the steps that put
    // items of a failed circle back (`rollback`).
    virtual void stepDone(const DoneStep &step) = 0;
    // Once, at the end (also after a cancel), with the result.
    virtual void batchFinished(const BatchResult &result) = 0;
};

struct RunControl
{
    BatchObserver *observer = nullptr;
    // Called on the batch's thread with the number of steps run and the total: after each
    // step or circle, or every few milliseconds while the folders are renamed in parallel.
    std::function<void(qsizetype done, qsizetype total)> progress;
    // Read between steps (never inside a circle); when set, the batch stops there, on
    // every thread it runs on.
    const std::atomic_bool *cancel = nullptr;
    // The most threads the batch may rename on: 0 lets it choose, 1 runs it in order on
    // the calling thread.
    int threads = 0;
    // Whether the result lists every change made (BatchResult::done), which an Undo from
    // memory reverses; a caller that undoes through the journal alone leaves it out, and a
    // batch of a million renames does not hold 200 MB of them.
    bool keepDone = true;
};

// Executes the plan. Nothing ever replaces an existing item. A batch that renames files
// only, in several folders, renames the folders in parallel, each folder's steps in their
// order; BatchResult::done is then in the plan's order all the same. When a step of a circle
// fails, the circle's earlier steps are put back, so that no item is left under a
// temporary name; every entry of that circle then fails.
BatchResult RunRenamePlan(const RenamePlan &plan, const RunControl &control = {});

// The prefix of the temporary names of circles: '.tessaly-<pid>-'.
QString TemporaryNamePrefix();
// A fresh temporary name of this process, '.tessaly-<pid>-<n>'; the planner gives one to
// each circle, so that the plan the observer sees before the first change holds it.
QString NextTemporaryName();
