// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/RenameJob.h"

#include "engine/ApplyUndo.h"
#include "engine/RenamePlanner.h"

#include <QDateTime>
#include <QLocale>

#include <exception>
#include <utility>

RenameJob::RenameJob(std::vector<PlannedEntry> entries, RenameLogBuilder log, bool completeChains, JournalStore store)
    : m_apply(true), m_entries(std::move(entries)), m_completeChains(completeChains), m_store(store),
      m_journal(std::make_unique<JournalObserver>(BatchKind::Apply, log.text(), std::move(store))), m_log(std::move(log))
{
}

RenameJob::RenameJob(RenamePlan undoPlan, RenameLogBuilder log, UndoOf undoOf, JournalStore store)
    : m_apply(false), m_checkUndone(undoOf.checkUndone), m_undoes(undoOf.undoes), m_store(store),
      m_journal(std::make_unique<JournalObserver>(undoOf.kind, undoOf.method, std::move(store))),
      m_log(std::move(log)), m_plan(std::move(undoPlan))
{
    m_journal->setUndoes(m_undoes);
    m_journal->setMarksUndone(undoOf.marksUndone);
    m_journal->setFolder(undoOf.folder);
    if (undoOf.identifyAll) {
        if (undoOf.knownItems.empty())
            m_journal->setIdentityNeed(IdentityNeed::All);
        else
            m_journal->setKnownItems(std::move(undoOf.knownItems));
    }
}

qsizetype RenameJob::itemCount() const
{
    return static_cast<qsizetype>(m_apply ? m_entries.size() : m_plan.steps.size());
}

QString RenameJob::summary() const
{
    const QString summary = RenameSummary(m_result.successCount, m_result.failCount);
    if (!m_result.cancelled)
        return summary;
    return (summary.isEmpty() ? QString() : summary + QLatin1Char(' ')) + QStringLiteral("Cancelled.");
}

// Whether the batch may run: Apply's entries get their statuses as the disk stands now
// (rows that cannot get their names are skipped, once the user has agreed); the Apply
// that Undo would reverse may have been undone since.
bool RenameJob::mayRun()
{
    if (m_apply) {
        if (!m_checked) {
            const std::vector<StatusOfEntry> statuses =
                WorkOutStatuses(StatusQueriesOf(m_entries), m_completeChains, std::exchange(m_knownFolders, {}));
            m_counts = CountStatuses(statuses);
            TakeStatuses(m_entries, statuses);
            m_checked = true;
        }
        return !waitsForAnswer();
    }
    if (!m_checkUndone)
        return true;
    JournalBatch applied;
    QString reason;
    m_undoneAlready = !m_undoes.isEmpty() && m_store.Load(m_undoes, applied, reason) && !applied.undoneBy.isEmpty();
    return !m_undoneAlready;
}

void RenameJob::run(RunControl control)
{
    control.observer = nullptr;
    if (m_apply && !m_makesUndoSteps)
        control.keepDone = false; // only the reversal is made from them
    try {
        if (!mayRun())
            return; // the caller asks or tells, and the journal has nothing yet
        if (m_apply)
            m_plan = PlanBatch(std::move(m_entries), m_completeChains);
        control.observer = !m_withoutJournal && (m_journalEmpty || !m_plan.steps.empty()) ? m_journal.get() : nullptr;
        m_result = RunRenamePlan(m_plan, control);
        if (m_result.refused && control.observer)
            m_journalProblem = m_journal->problem();
        if (!m_apply || !m_result.refused) {
            AddOutcomeLines(m_log, m_plan, m_result);
            m_log.finish(QDateTime::currentDateTime(), m_logLocale, summary());
        }
        if (m_apply && !m_result.refused && m_makesUndoSteps)
            m_undoSteps = UndoStepsOf(m_result);
    } catch (const std::exception &e) {
        m_error = QString::fromLocal8Bit(e.what());
    }
    if (control.observer) {
        m_journal->setLog(m_log.packed());
        m_batchId = m_journal->batchId();
    }
    // The journal is closed on the thread that ran the batch.
    m_journal.reset();
}

void RenameJob::dropPlan()
{
    m_plan = RenamePlan();
    m_result.done = std::vector<DoneStep>();
}
