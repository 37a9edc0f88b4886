// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/RenameBatch.h"

#include "engine/RenameFile.h"
#include "platform/FileNames.h"
#include "platform/Paths.h"
#include "platform/RealPath.h"
#include "platform/SystemErrors.h"
#include "platform/Threads.h"
#include "search/ShellPaths.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>
#include <atomic>
#include <mutex>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

using State = EntryOutcome::State;

bool isFolderOnDisk(OpenRenameFolder &openFolder, const QString &folder, const QString &name)
{
    const int fd = openFolder.descriptorFor(EncodeFileName(folder));
    struct stat st = {};
    return fd >= 0 && ::fstatat(fd, EncodeFileName(name).constData(), &st, AT_SYMLINK_NOFOLLOW) == 0
        && S_ISDIR(st.st_mode);
}

// A run of the plan's steps that is done as a whole: one step, or the steps of a circle.
struct Unit
{
    size_t first = 0;
    size_t last = 0; // one past the unit's last step
};

std::vector<Unit> unitsOf(const std::vector<RenameStep> &steps)
{
    std::vector<Unit> units;
    units.reserve(steps.size());
    for (size_t i = 0; i < steps.size();) {
        size_t j = i + 1;
        const quint32 cycle = steps[i].cycle;
        if (cycle != 0)
            while (j < steps.size() && steps[j].cycle == cycle)
                ++j;
        units.push_back({i, j});
        i = j;
    }
    return units;
}

// What one thread of a batch keeps: its open folder, and the changes it made, each with
// the unit that made it (so that the changes of several threads go back into the plan's
// order).
struct Lane
{
    OpenRenameFolder openFolder;
    std::vector<DoneStep> done;
    std::vector<size_t> unitOf; // parallel to done
    std::vector<DoneStep> untold; // steps done that the observer has not heard of yet
};

// While folders run in parallel, each thread tells the observer of its plain steps this
// many at a time, under one hold of the lock that the threads share, instead of taking
// it for every step.
constexpr size_t kStepsTold = 64;

// Below this many steps a batch runs on the calling thread alone: starting threads would
// cost more than they save.
constexpr size_t kParallelSteps = 256;

// Renames of different folders running at once: a few keep a local disk busy. On a share,
// where each rename waits for its answer, a batch runs one thread per folder, up to
// Threads::kMostWaitingThreads, whatever the steps and the processors.
constexpr int kMostThreads = 6;

// Runs the steps of one plan and keeps what they did.
//
// A batch of files only, in several folders, runs its folders in parallel: the steps of
// one folder (its chains and circles) stay in their order on one thread, and no step of
// one folder can touch a name of another. A batch that renames a folder (or an item of
// unknown kind) runs in order on the calling thread, since a folder's rename moves every
// item below it.
class Executor
{
public:
    Executor(const RenamePlan &plan, const RunControl &control) : m_plan(plan), m_control(control)
    {
        m_result.entries.resize(plan.entries.size());
    }

    BatchResult run()
    {
        for (size_t e = 0; e < m_plan.entries.size(); ++e) {
            if (!m_plan.entries[e].skipReason.isEmpty()) {
                m_result.entries[e].state = State::Skipped;
                m_result.entries[e].errorText = m_plan.entries[e].skipReason;
            }
        }
        if (m_control.observer) {
            QString why;
            if (!m_control.observer->batchStarting(m_plan, &why)) {
                m_result.refused = true;
                m_result.refusalText = why;
                for (EntryOutcome &o : m_result.entries)
                    o.state = State::NotRun;
                finish();
                return std::move(m_result);
            }
        }
        const std::vector<Unit> units = unitsOf(m_plan.steps);
        m_callsWait = m_control.threads != 1 && !m_plan.steps.empty()
            && Threads::CallsWait(EncodeFileName(m_plan.steps.front().folder));
        const std::vector<std::vector<size_t>> groups = parallelGroups(units);
        if (groups.empty())
            runInOrder(units);
        else
            runInParallel(units, groups);
        finish();
        return std::move(m_result);
    }

private:
    const RenamePlan &m_plan;
    const RunControl &m_control;
    // While folders run in parallel, an entry's outcome is written by the lane that runs its
    // folder, and folders is only read; the rest is the batch's thread's.
    BatchResult m_result;
    bool m_parallel = false;
    bool m_callsWait = false; // the batch's folders are on a share, whose calls wait (Threads::CallsWait)
    std::mutex m_observerLock; // the observer hears of one step at a time

    bool cancelRequested() const { return m_control.cancel && m_control.cancel->load(); }

    void runInOrder(const std::vector<Unit> &units)
    {
        Lane lane;
        if (m_control.keepDone)
            lane.done.reserve(m_plan.steps.size());
        for (size_t u = 0; u < units.size(); ++u) {
            if (cancelRequested()) {
                m_result.cancelled = true;
                break;
            }
            runUnit(units, u, lane);
            if (m_control.progress)
                m_control.progress(static_cast<qsizetype>(units[u].last), static_cast<qsizetype>(m_plan.steps.size()));
        }
        m_result.done = std::move(lane.done);
    }

    // The units of each folder, in the plan's order, when the batch may run its folders in
    // parallel; none when it must run in order.
    std::vector<std::vector<size_t>> parallelGroups(const std::vector<Unit> &units) const
    {
        if (m_control.threads == 1
            || (!m_callsWait && (m_plan.steps.size() < kParallelSteps || Threads::Processors() < 2)))
            return {};
        QHash<QString, size_t> groupOf;
        std::vector<std::vector<size_t>> groups;
        for (size_t u = 0; u < units.size(); ++u) {
            const QString &folder = m_plan.steps[units[u].first].folder;
            for (size_t k = units[u].first; k < units[u].last; ++k)
                if (m_plan.steps[k].kind != ItemKind::File || m_plan.steps[k].folder != folder)
                    return {};
            auto it = groupOf.constFind(folder);
            if (it == groupOf.cend()) {
                it = groupOf.insert(folder, groups.size());
                groups.emplace_back();
            }
            groups[*it].push_back(u);
        }
        if (groups.size() < 2)
            return {};
        std::vector<QByteArray> folders;
        folders.reserve(groupOf.size());
        for (auto it = groupOf.cbegin(); it != groupOf.cend(); ++it)
            folders.push_back(EncodeFileName(it.key()));
        if (!AreDistinctFolders(folders))
            return {};
        return groups;
    }

    void runInParallel(const std::vector<Unit> &units, const std::vector<std::vector<size_t>> &groups)
    {
        m_parallel = true;
        const int most = m_control.threads > 0 ? m_control.threads
            : m_callsWait                       ? Threads::kMostWaitingThreads
                                                : kMostThreads;
        const size_t threads = m_callsWait ? std::min(groups.size(), size_t(most))
                                           : size_t(Threads::ThreadsFor(qsizetype(groups.size()), most));
        std::vector<Lane> lanes(threads);    // lanes[lane]: that lane's own, merged once all have ended
        std::atomic<qsizetype> stepsRun{0}; // counted by the lanes, told by the batch's thread
        std::atomic_bool cancelled{false};   // set by any lane that saw the cancel flag
        const auto work = [&](size_t group, size_t lane) {
            for (const size_t u : groups[group]) {
                if (cancelRequested()) {
                    cancelled = true;
                    tellObserver(lanes[lane]);
                    return;
                }
                runUnit(units, u, lanes[lane]);
                stepsRun += static_cast<qsizetype>(units[u].last - units[u].first);
            }
            tellObserver(lanes[lane]);
        };
        // The progress is told on the batch's own thread, while the others rename.
        const qsizetype total = static_cast<qsizetype>(m_plan.steps.size());
        qsizetype told = -1; // the batch's thread's own
        const auto tell = [&] {
            const qsizetype now = stepsRun.load();
            if (m_control.progress && now != told) {
                told = now;
                m_control.progress(now, total);
            }
        };
        Threads::ParallelFor(groups.size(), threads, work, tell);
        for (Lane &lane : lanes)
            tellObserver(lane);
        tell();
        m_result.cancelled = cancelled.load();
        mergeLanes(lanes, units.size());
    }

    // The changes of all threads in the plan's order (of the units that made them).
    void mergeLanes(std::vector<Lane> &lanes, size_t unitCount)
    {
        std::vector<size_t> slot(unitCount + 1, 0);
        for (const Lane &lane : lanes)
            for (const size_t u : lane.unitOf)
                ++slot[u + 1];
        for (size_t u = 0; u < unitCount; ++u)
            slot[u + 1] += slot[u];
        m_result.done.resize(slot[unitCount]);
        for (Lane &lane : lanes)
            for (size_t k = 0; k < lane.done.size(); ++k)
                m_result.done[slot[lane.unitOf[k]]++] = std::move(lane.done[k]);
    }

    void runUnit(const std::vector<Unit> &units, size_t u, Lane &lane)
    {
        const Unit &unit = units[u];
        if (m_plan.steps[unit.first].cycle != 0)
            runCircle(unit.first, unit.last, lane);
        else
            runPlain(unit.first, lane);
        if (!m_control.keepDone) {
            lane.done.clear(); // the observer has had them, and the entries' outcomes are noted
            return;
        }
        lane.unitOf.resize(lane.done.size(), u);
    }

    // One call of the rename operation, recorded and reported.
    DoneStep attempt(const RenameStep &step, bool rollback, Lane &lane)
    {
        DoneStep d;
        d.step = step;
        d.rollback = rollback;
        d.actualFolder = m_result.folders.resolve(step.folder);
        const RenameOutcome r = RenameFile(d.actualFolder, step.fromName, step.toName, &lane.openFolder);
        d.ok = r.ok;
        d.errorText = r.errorText;
        if (d.ok && step.fromName != step.toName) {
            // Only a batch run in order renames folders (or items of unknown kind).
            const bool folder = step.kind == ItemKind::Folder
                || (step.kind == ItemKind::Unknown && isFolderOnDisk(lane.openFolder, d.actualFolder, step.toName));
            if (folder) {
                m_result.folders.add(ShellItemPath(step.folder, step.itemName), step.toName);
                lane.openFolder.forget(); // the open folder's path may now name another one
            }
        }
        if (m_control.observer) {
            if (!m_parallel) {
                m_control.observer->stepDone(d);
            } else {
                // A step of a circle is told at once (with those before it), so that the
                // journal has a temporary name as soon as the item has it.
                lane.untold.push_back(d);
                if (rollback || step.toTemporary || step.fromTemporary || lane.untold.size() >= kStepsTold)
                    tellObserver(lane);
            }
        }
        return d;
    }

    // The lane's steps not yet told, in the order they were done.
    void tellObserver(Lane &lane)
    {
        if (lane.untold.empty() || !m_control.observer)
            return;
        {
            const std::lock_guard<std::mutex> held(m_observerLock);
            for (const DoneStep &d : lane.untold)
                m_control.observer->stepDone(d);
        }
        lane.untold.clear();
    }

    void noteEntry(qint32 entry, const DoneStep &d)
    {
        if (entry < 0 || static_cast<size_t>(entry) >= m_result.entries.size())
            return;
        EntryOutcome &o = m_result.entries[static_cast<size_t>(entry)];
        if (o.state == State::Failed)
            return;
        o.folder = d.actualFolder;
        o.state = d.ok ? State::Done : State::Failed;
        o.errorText = d.errorText;
    }

    void runPlain(size_t i, Lane &lane)
    {
        const RenameStep &step = m_plan.steps[i];
        DoneStep d = attempt(step, false, lane);
        noteEntry(step.entry, d);
        if (d.ok)
            lane.done.push_back(std::move(d));
    }

    // A circle: the first step moves one item to a temporary name, the last one brings it
    // to its new name. When the planned temporary name happens to exist, the names
    // '<planned>-1', '<planned>-2'... are tried, so that the journal can still find it.
    void runCircle(size_t first, size_t last, Lane &lane)
    {
        const size_t doneBefore = lane.done.size();
        QString temporary;
        for (size_t k = first; k < last; ++k) {
            RenameStep step = m_plan.steps[k];
            if (step.toTemporary) {
                DoneStep d;
                const QString planned = step.toName;
                for (int attemptNo = 0; attemptNo < 100; ++attemptNo) {
                    step.toName = temporary = attemptNo == 0 ? planned : planned + QLatin1Char('-') + QString::number(attemptNo);
                    d = attempt(step, false, lane);
                    if (d.ok || d.errorText != SystemErrorText(EEXIST))
                        break;
                }
                if (!putBackOnFailure(d, first, last, doneBefore, lane))
                    return;
                continue;
            }
            if (step.fromTemporary) {
                step.fromName = temporary;
            }
            DoneStep d = attempt(step, false, lane);
            if (!putBackOnFailure(d, first, last, doneBefore, lane))
                return;
        }
        for (size_t k = doneBefore; k < lane.done.size(); ++k)
            noteEntry(lane.done[k].step.entry, lane.done[k]);
    }

    // Records a successful step of a circle, or undoes the circle's earlier steps after a
    // failed one and fails all its entries. False when the circle ended.
    bool putBackOnFailure(DoneStep &d, size_t first, size_t last, size_t doneBefore, Lane &lane)
    {
        if (d.ok) {
            lane.done.push_back(std::move(d));
            return true;
        }
        const QString reason = d.errorText;
        const QString failedName = d.step.fromTemporary ? d.step.toName : d.step.fromName;
        bool allBack = true;
        for (size_t k = lane.done.size(); k > doneBefore; --k) {
            const DoneStep &done = lane.done[k - 1];
            RenameStep back = done.step;
            std::swap(back.fromName, back.toName);
            std::swap(back.fromTemporary, back.toTemporary);
            // The item's key for followed folders stays its name at the start.
            DoneStep b = attempt(back, true, lane);
            if (!b.ok) {
                allBack = false;
                noteStuck(done, b.errorText);
            }
            lane.done.push_back(std::move(b));
        }
        if (allBack)
            lane.done.resize(doneBefore); // nothing changed on disk in the end
        for (size_t k = first; k < last; ++k) {
            const qint32 entry = m_plan.steps[k].entry;
            if (entry < 0 || static_cast<size_t>(entry) >= m_result.entries.size())
                continue;
            EntryOutcome &o = m_result.entries[static_cast<size_t>(entry)];
            if (o.state == State::Failed)
                continue;
            o.state = State::Failed;
            o.folder = m_result.folders.resolve(m_plan.steps[k].folder);
            o.errorText = entry == d.step.entry
                ? reason
                : QStringLiteral("Not renamed: the circle of renames could not be completed, because \"%1\" "
                                 "could not be renamed (%2); its items keep their names")
                      .arg(ShownFileName(failedName), reason);
        }
        return false;
    }

    void noteStuck(const DoneStep &done, const QString &why)
    {
        const qint32 entry = done.step.entry;
        if (entry < 0 || static_cast<size_t>(entry) >= m_result.entries.size())
            return;
        EntryOutcome &o = m_result.entries[static_cast<size_t>(entry)];
        o.state = State::Failed;
        o.errorText = QStringLiteral("Could not be put back from \"%1\" to \"%2\": %3")
                          .arg(ShownFileName(done.step.toName), ShownFileName(done.step.fromName), why);
    }

    void finish()
    {
        for (size_t e = 0; e < m_result.entries.size(); ++e) {
            EntryOutcome &o = m_result.entries[e];
            o.finalFolder = m_result.folders.resolve(m_plan.entries[e].folder);
            if (o.folder.isEmpty())
                o.folder = o.finalFolder;
            if (o.state == State::Done)
                ++m_result.successCount;
            else if (o.state == State::Failed || o.state == State::Skipped)
                ++m_result.failCount;
        }
        for (DoneStep &d : m_result.done)
            d.finalFolder = m_result.folders.resolve(d.step.folder);
        if (m_control.observer)
            m_control.observer->batchFinished(m_result);
    }
};

} // namespace

QString TemporaryNamePrefix()
{
    return QStringLiteral(".tessaly-") + QString::number(QCoreApplication::applicationPid()) + QLatin1Char('-');
}

QString NextTemporaryName()
{
    static std::atomic<quint32> counter{0};
    return TemporaryNamePrefix() + QString::number(counter.fetch_add(1) + 1);
}

BatchResult RunRenamePlan(const RenamePlan &plan, const RunControl &control)
{
    return Executor(plan, control).run();
}
