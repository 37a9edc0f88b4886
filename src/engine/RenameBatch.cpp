#include "engine/RenameBatch.h"

#include "engine/RenameFile.h"
#include "platform/FileNames.h"
#include "search/ShellPaths.h"

#include <QCoreApplication>

#include <sys/stat.h>

namespace {

using State = EntryOutcome::State;

bool isFolderOnDisk(const QString &path)
{
    struct stat st {};
    return ::lstat(EncodeFileName(path).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Runs the steps of one plan and keeps what they did.
class Executor
{
public:
    Executor(const RenamePlan &plan, const RunControl &control) : m_plan(plan), m_control(control)
    {
        m_result.entries.resize(plan.entries.size());
        m_result.done.reserve(plan.steps.size());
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
        const size_t n = m_plan.steps.size();
        size_t i = 0;
        while (i < n) {
            if (m_control.cancel && m_control.cancel->load()) {
                m_result.cancelled = true;
                break;
            }
            size_t j = i + 1;
            const quint32 cycle = m_plan.steps[i].cycle;
            if (cycle != 0)
                while (j < n && m_plan.steps[j].cycle == cycle)
                    ++j;
            if (cycle != 0)
                runCircle(i, j);
            else
                runPlain(i);
            i = j;
            if (m_control.progress)
                m_control.progress(static_cast<qsizetype>(i), static_cast<qsizetype>(n));
        }
        finish();
        return std::move(m_result);
    }

private:
    const RenamePlan &m_plan;
    const RunControl &m_control;
    BatchResult m_result;
    OpenRenameFolder m_openFolder; // the folder of the last step, reused by the next ones in it

    // One call of the rename operation, recorded and reported.
    DoneStep attempt(const RenameStep &step, bool rollback)
    {
        DoneStep d;
        d.step = step;
        d.rollback = rollback;
        d.actualFolder = m_result.folders.resolve(step.folder);
        const RenameOutcome r = RenameFile(d.actualFolder, step.fromName, step.toName, &m_openFolder);
        d.ok = r.ok;
        d.errorText = r.errorText;
        if (d.ok && step.fromName != step.toName) {
            const bool folder = step.kind == ItemKind::Folder
                || (step.kind == ItemKind::Unknown && isFolderOnDisk(ShellItemPath(d.actualFolder, step.toName)));
            if (folder) {
                m_result.folders.add(ShellItemPath(step.folder, step.itemName), step.toName);
                m_openFolder.forget(); // the open folder's path may now name another one
            }
        }
        if (m_control.observer)
            m_control.observer->stepDone(d);
        return d;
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

    void runPlain(size_t i)
    {
        const RenameStep &step = m_plan.steps[i];
        DoneStep d = attempt(step, false);
        noteEntry(step.entry, d);
        if (d.ok)
            m_result.done.push_back(std::move(d));
    }

    // A circle: the first step moves one item to a temporary name, the last one brings it
    // to its new name. When the planned temporary name happens to exist, the names
    // '<planned>-1', '<planned>-2'... are tried, so that the journal can still find it.
    void runCircle(size_t first, size_t last)
    {
        const size_t doneBefore = m_result.done.size();
        QString temporary;
        for (size_t k = first; k < last; ++k) {
            RenameStep step = m_plan.steps[k];
            if (step.toTemporary) {
                DoneStep d;
                const QString planned = step.toName;
                for (int attemptNo = 0; attemptNo < 100; ++attemptNo) {
                    step.toName = temporary = attemptNo == 0 ? planned : planned + QLatin1Char('-') + QString::number(attemptNo);
                    d = attempt(step, false);
                    if (d.ok || d.errorText != SystemErrorText(EEXIST))
                        break;
                }
                if (!putBackOnFailure(d, first, last, doneBefore))
                    return;
                continue;
            }
            if (step.fromTemporary) {
                step.fromName = temporary;
            }
            DoneStep d = attempt(step, false);
            if (!putBackOnFailure(d, first, last, doneBefore))
                return;
        }
        for (size_t k = doneBefore; k < m_result.done.size(); ++k)
            noteEntry(m_result.done[k].step.entry, m_result.done[k]);
    }

    // Records a successful step of a circle, or undoes the circle's earlier steps after a
    // failed one and fails all its entries. False when the circle ended.
    bool putBackOnFailure(DoneStep &d, size_t first, size_t last, size_t doneBefore)
    {
        if (d.ok) {
            m_result.done.push_back(std::move(d));
            return true;
        }
        const QString reason = d.errorText;
        const QString failedName = d.step.fromTemporary ? d.step.toName : d.step.fromName;
        bool allBack = true;
        for (size_t k = m_result.done.size(); k > doneBefore; --k) {
            const DoneStep &done = m_result.done[k - 1];
            RenameStep back = done.step;
            std::swap(back.fromName, back.toName);
            std::swap(back.fromTemporary, back.toTemporary);
            // The item's key for followed folders stays its name at the start.
            DoneStep b = attempt(back, true);
            if (!b.ok) {
                allBack = false;
                noteStuck(done, b.errorText);
            }
            m_result.done.push_back(std::move(b));
        }
        if (allBack)
            m_result.done.resize(doneBefore); // nothing changed on disk in the end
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
