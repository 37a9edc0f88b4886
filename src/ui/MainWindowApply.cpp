// Apply and Undo of the main window: rename the previewed files on disk and back.
#include "ui/MainWindow.h"

#include "engine/ApplyUndo.h"
#include "engine/EntryStatus.h"
#include "engine/RenamePlanner.h"
#include "engine/RenameList.h"
#include "journal/JournalObserver.h"
#include "journal/JournalStore.h"
#include "log/RenameLog.h"
#include "log/RenameLogHeader.h"
#include "search/FileGridModel.h"
#include "ui/BackgroundWork.h"
#include "ui/BusyPointer.h"
#include "ui/GridUpdates.h"
#include "ui/LivePreview.h"
#include "ui/Platform.h"
#include "ui/MethodPage.h"
#include "ui/ViewLogDialog.h"

#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

#include <QAction>

#include <exception>
#include <memory>
#include <stdexcept>

QString MainWindow::BuildLogHeader() const
{
    const QString key = SelectedTabKey();
    const MethodPage *page = Page(key);
    return ::BuildLogHeader(key, page ? page->Caption() : QString(), ReadPreviewInputs(), QLocale());
}

// One Apply or Undo as it goes between the window's thread and the work's thread. The
// window hands over plain values; the work checks them against the disk, plans, renames,
// writes the log's lines and the journal, and frees the plan and the journal on its own
// thread, so that the window's thread gets back only what it shows.
struct RenameJob
{
    bool apply = true;
    std::vector<PlannedEntry> entries; // Apply: checked and planned on the work's thread
    bool completeChains = true;
    bool checked = false;      // Apply: the entries hold their statuses
    StatusCounts counts;       // Apply: what the check found
    bool agreed = false;       // Apply: the user agreed to skip the conflicts
    QString undoes;            // Undo: the Apply it reverses, unless that has been undone since
    bool undoneAlready = false;
    BatchRun run;
    std::shared_ptr<JournalObserver> journal;
    RenameLogBuilder log;
    std::vector<RenameStep> undoSteps; // Apply: what a later Undo reverses
    QString batchId;
    QString error; // a failure outside the per-file renames (memory)
    QString statusBefore; // the status text to put back when the batch does not run

    explicit RenameJob(QString logHead) : log(std::move(logHead)) {}
    bool waitsForAnswer() const { return apply && checked && counts.conflicts > 0 && !agreed; }
};

namespace {

QString summaryOf(const BatchRun &run)
{
    const QString summary = RenameSummary(run.successCount(), run.failCount());
    return run.result.cancelled ? (summary.isEmpty() ? QString() : summary + QLatin1Char(' ')) + QStringLiteral("Cancelled.")
                                : summary;
}

// Whether the batch may run: Apply's entries get their statuses as the disk stands now
// (rows that cannot get their names are skipped, once the user has agreed); another
// program (the command line, another window) may have undone the Apply that Undo would
// reverse, and undoing it again would trade the names of a swap back.
bool checkJob(RenameJob &job, JournalStore &store)
{
    if (job.apply) {
        if (!job.checked) {
            const std::vector<StatusOfEntry> statuses = WorkOutStatuses(StatusQueriesOf(job.entries), job.completeChains);
            job.counts = CountStatuses(statuses);
            TakeStatuses(job.entries, statuses);
            job.checked = true;
        }
        return !job.waitsForAnswer();
    }
    JournalBatch applied;
    QString reason;
    job.undoneAlready = !job.undoes.isEmpty() && store.Load(job.undoes, applied, reason) && !applied.undoneBy.isEmpty();
    return !job.undoneAlready;
}

// Runs a batch on the work's thread. The journal records the batch before its first
// change; when it cannot, nothing is renamed and the result says why. The log is
// finished there too, and a failure outside the per-file renames comes back as text
// instead of leaving the thread.
BackgroundWork::Work runJob(std::shared_ptr<RenameJob> job)
{
    return [job = std::move(job), store = JournalStore()](const BackgroundWork::Progress &progress,
                                                          const std::atomic_bool &cancel) mutable {
        RunControl control;
        control.progress = progress;
        control.cancel = &cancel;
        control.observer = job->journal.get();
        BatchRun &run = job->run;
        try {
            if (!checkJob(*job, store))
                return; // the window asks or tells, and the journal has nothing yet
            if (job->apply)
                run.plan = PlanBatch(std::move(job->entries), job->completeChains);
            run.result = RunRenamePlan(run.plan, control);
            if (!job->apply || !run.result.refused) {
                AddOutcomeLines(job->log, run.plan, run.result);
                job->log.finish(QDateTime::currentDateTime(), QLocale(), summaryOf(run));
            }
            if (job->apply && !run.result.refused)
                job->undoSteps = UndoStepsOf(run.result);
        } catch (const std::exception &e) {
            job->error = QString::fromLocal8Bit(e.what());
        }
        job->journal->setLog(job->log.text());
        job->batchId = job->journal->batchId();
        job->journal.reset();
        run.plan = RenamePlan();
        run.result.done = std::vector<DoneStep>();
    };
}

} // namespace

void MainWindow::onApplyClicked()
{
    // With "Preview as you type", the last change may not have reached the new names yet
    // (its pause or its run is under way): the names are made from the boxes as they
    // stand first, so that Apply never renames by the text of an earlier key.
    if (m_livePreview && m_livePreview->isEnabled() && m_livePreview->isBusy()) {
        const QString key = SelectedTabKey();
        PreviewInputs inputs = ReadPreviewInputs();
        m_cmdApply->setEnabled(false);
        if (!CheckPreviewInput(key, inputs))
            return;
        RunPreview(key, inputs, [this] {
            if (m_cmdApply->isEnabled())
                applyPreviewed();
        });
        return;
    }
    applyPreviewed();
}

void MainWindow::applyPreviewed()
{
    try {
        RenameListState &state = RenameState();
        state.setLastErrorText(QString());
        auto job = std::make_shared<RenameJob>(BuildLogHeader());
        job->completeChains = m_settings.CompleteChains != 0;
        job->statusBefore = StatusPanel(QStringLiteral("Message"))->text();
        {
            BusyPointer busy;
            SetStatusText(QString(), QStringLiteral("Message"));
            job->log.start(QDateTime::currentDateTime(), QLocale());
            job->journal = std::make_shared<JournalObserver>(BatchKind::Apply, job->log.text());
            SetStatusText(QStringLiteral("Renaming Files..."), QStringLiteral("Message"));
            ApplyOptions options;
            options.completeChains = job->completeChains;
            StartBatchMarks(*GridModel());
            job->entries = PrepareApplyEntries(state.RenameList(), GridModel()->rows(), options);
        }
        runRenameJob(std::move(job));
    } catch (const std::exception &e) {
        applyFailed(QString::fromLocal8Bit(e.what()));
    }
}

void MainWindow::runRenameJob(std::shared_ptr<RenameJob> job)
{
    const qsizetype items = static_cast<qsizetype>(job->apply ? job->entries.size() : job->run.plan.steps.size());
    // The checks come first: the bar counts once the renames have begun.
    m_work->run(
        job->apply ? tr("Renaming") : tr("Undoing"), items, runJob(job),
        [this, job] {
            if (job->apply)
                applyRan(job);
            else
                finishUndo(*job);
        },
        false);
}

void MainWindow::applyFailed(const QString &description)
{
    const QString lastError = RenameState().LastErrorText();
    CurrentPlatform().messages->critical(
        this, !lastError.isEmpty() ? lastError : QStringLiteral("Unable to rename files.\r\n\r\n") + description);
}

void MainWindow::applyRan(const std::shared_ptr<RenameJob> &job)
{
    if (!job->waitsForAnswer()) {
        m_appliedBatch = job->batchId;
        finishApply(*job);
        return;
    }
    // Nothing has been renamed yet: the batch goes on once the user agrees to skip the
    // entries that cannot get their names.
    if (m_work->isCancelled() || !CurrentPlatform().messages->question(this, ConflictQuestion(job->counts))) {
        SetStatusText(m_work->isCancelled() ? QStringLiteral("Cancelled.") : job->statusBefore, QStringLiteral("Message"));
        return;
    }
    job->agreed = true;
    runRenameJob(job);
}

void MainWindow::finishApply(RenameJob &job)
{
    try {
        if (!job.error.isEmpty())
            throw std::runtime_error(job.error.toStdString());
        BatchRun &run = job.run;
        if (run.result.refused) {
            // Nothing was renamed: the list stays for another try.
            SetStatusText(QString(), QStringLiteral("Message"));
            CurrentPlatform().messages->critical(this, QStringLiteral("Unable to rename files.\r\n\r\n") + run.result.refusalText);
            return;
        }
        ShowBatchMarks(*GridModel(), FinishApply(RenameState().RenameList(), GridModel()->rows(), run.result,
                                                 std::move(job.undoSteps)));
        SetStatusText(summaryOf(run), QStringLiteral("Message"));
        SetPreviewCaptionRefresh();
        m_cmdApply->setEnabled(false);
        m_cmdUndo->setEnabled(true);
        if (m_settings.ShowRenameLog == 1)
            ShowRenameLog(job.log.text());
    } catch (const std::exception &e) {
        applyFailed(QString::fromLocal8Bit(e.what()));
    }
}

void MainWindow::onUndoClicked()
{
    try {
        auto job = std::make_shared<RenameJob>(QStringLiteral("Undo"));
        job->apply = false;
        job->undoes = m_appliedBatch;
        job->statusBefore = StatusPanel(QStringLiteral("Message"))->text();
        {
            BusyPointer busy;
            SetStatusText(QString(), QStringLiteral("Message"));
            SetStatusText(QStringLiteral("Undoing Rename Files..."), QStringLiteral("Message"));
            // The history shows the log: its head stands apart from the lines, as Apply's does.
            job->log.start(QDateTime::currentDateTime(), QLocale());
            // Column 2's colours are reset once it is sure that the batch runs.
            job->run.plan = UndoPlanOf(RenameState().RenameList(), GridModel()->rows());
        }
        job->journal = std::make_shared<JournalObserver>(BatchKind::Undo, QStringLiteral("Undo"));
        job->journal->setUndoes(m_appliedBatch);
        runRenameJob(std::move(job));
    } catch (const std::exception &e) {
        CurrentPlatform().messages->information(
            this, QStringLiteral("Unable to undo rename files.\r\n\r\n") + QString::fromLocal8Bit(e.what()));
    }
}

void MainWindow::finishUndo(RenameJob &job)
{
    if (job.undoneAlready) {
        SetStatusText(job.statusBefore, QStringLiteral("Message"));
        m_cmdUndo->setEnabled(false);
        CurrentPlatform().messages->information(
            this, QStringLiteral("Unable to undo rename files.\r\n\r\nThis batch has been undone already."));
        return;
    }
    try {
        if (!job.error.isEmpty())
            throw std::runtime_error(job.error.toStdString());
        BatchRun &run = job.run;
        StartBatchMarks(*GridModel());
        if (run.result.refused) {
            SetStatusText(QString(), QStringLiteral("Message"));
            CurrentPlatform().messages->information(
                this, QStringLiteral("Unable to undo rename files.\r\n\r\n") + run.result.refusalText);
            return;
        }
        ShowBatchMarks(*GridModel(), FinishUndo(RenameState().RenameList(), GridModel()->rows(), run.result));
        SetStatusText(summaryOf(run), QStringLiteral("Message"));
        m_cmdUndo->setEnabled(false);
    } catch (const std::exception &e) {
        CurrentPlatform().messages->information(
            this, QStringLiteral("Unable to undo rename files.\r\n\r\n") + QString::fromLocal8Bit(e.what()));
    }
}

void MainWindow::holdControlsForWork(bool running)
{
    // The grid, the tabs, the buttons and the menus wait while work runs, so that no
    // preview or listing changes the rename list under a running batch; the status
    // bar with its Cancel button stays live.
    if (QWidget *central = centralWidget())
        central->setEnabled(!running);
    if (QWidget *menus = menuWidget())
        menus->setEnabled(!running);
    if (running) {
        m_actionsHeldByWork.clear();
        for (QAction *action : findChildren<QAction *>()) {
            if (action->isEnabled()) {
                action->setEnabled(false);
                m_actionsHeldByWork.push_back(action);
            }
        }
    } else {
        for (QAction *action : m_actionsHeldByWork)
            action->setEnabled(true);
        m_actionsHeldByWork.clear();
    }
}

void MainWindow::ShowRenameLog(const QString &sLogText)
{
    if (!m_logViewer)
        m_logViewer = new ViewLogDialog(this);
    if (m_showLogViewer)
        m_showLogViewer(*m_logViewer, sLogText);
    else
        m_logViewer->Load(sLogText);
}
