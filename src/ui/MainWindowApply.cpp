// SPDX-License-Identifier: GPL-3.0-or-later
// Apply and Undo of the main window: rename the previewed files on disk and back.
#include "ui/MainWindow.h"

#include "engine/ApplyUndo.h"
#include "engine/EntryStatus.h"
#include "engine/RenameList.h"
#include "journal/RenameJob.h"
#include "journal/WithoutJournal.h"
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

// One Apply or Undo of the window: the core's job (which checks, plans, renames, writes
// the log and the journal and frees the plan on the work's thread, so that the window's
// thread gets back only what it shows), and the status text to put back when the batch
// does not run.
struct WindowRenameJob
{
    RenameJob job;
    QString statusBefore;
};

namespace {

BackgroundWork::Work runJob(std::shared_ptr<WindowRenameJob> job)
{
    return [job = std::move(job)](const BackgroundWork::Progress &progress, const std::atomic_bool &cancel) {
        RunControl control;
        control.progress = progress;
        control.cancel = &cancel;
        job->job.run(control);
        job->job.dropPlan();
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
        const QString statusBefore = StatusPanel(QStringLiteral("Message"))->text();
        std::shared_ptr<WindowRenameJob> job;
        {
            BusyPointer busy;
            SetStatusText(QString(), QStringLiteral("Message"));
            RenameLogBuilder log(BuildLogHeader());
            log.start(QDateTime::currentDateTime(), QLocale());
            SetStatusText(tr("Renaming Files..."), tr("Message"));
            ApplyOptions options;
            options.completeChains = m_settings.CompleteChains != 0;
            StartBatchMarks(*GridModel());
            job = std::make_shared<WindowRenameJob>(WindowRenameJob{
                RenameJob(PrepareApplyEntries(state.RenameList(), GridModel()->rows(), options), std::move(log),
                          options.completeChains),
                statusBefore});
            job->job.setAskBeforeSkipping(true);
            job->job.setWithoutJournal(m_applyWithoutJournal);
        }
        runRenameJob(std::move(job));
    } catch (const std::exception &e) {
        applyFailed(QString::fromLocal8Bit(e.what()));
    }
}

void MainWindow::runRenameJob(std::shared_ptr<WindowRenameJob> job)
{
    const bool apply = job->job.isApply();
    // The checks come first: the bar counts once the renames have begun.
    m_work->run(
        apply ? tr("Renaming") : tr("Undoing"), job->job.itemCount(), runJob(job),
        [this, job, apply] {
            if (apply)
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
        this, !lastError.isEmpty() ? lastError : tr("Unable to rename files.") + QStringLiteral("\r\n\r\n") + description);
}

void MainWindow::applyRan(const std::shared_ptr<WindowRenameJob> &job)
{
    if (!job->job.waitsForAnswer()) {
        m_appliedBatch = job->job.batchId();
        m_appliedWithoutJournal = m_applyWithoutJournal;
        m_applyWithoutJournal = false;
        finishApply(*job);
        return;
    }
    // Nothing has been renamed yet: the batch goes on once the user agrees to skip the
    // entries that cannot get their names.
    if (m_work->isCancelled() || !CurrentPlatform().messages->question(this, ConflictQuestion(job->job.counts()))) {
        SetStatusText(m_work->isCancelled() ? tr("Cancelled.") : job->statusBefore, tr("Message"));
        return;
    }
    job->job.agreeToSkip();
    runRenameJob(job);
}

void MainWindow::finishApply(WindowRenameJob &work)
{
    try {
        RenameJob &job = work.job;
        if (!job.error().isEmpty())
            throw std::runtime_error(job.error().toStdString());
        const BatchResult &result = job.result();
        if (result.refused) {
            // Nothing was renamed: the journal cannot be written (a full or read-only state
            // folder). The user may rename all the same, without a record that survives a
            // restart; the Undo button still works from the window's memory.
            SetStatusText(QString(), QStringLiteral("Message"));
            if (CurrentPlatform().messages->question(
                    this, WithoutJournalQuestion(JournaledWork::Rename, job.journalProblem()))) {
                m_applyWithoutJournal = true;
                applyPreviewed();
            }
            return;
        }
        ShowBatchMarks(*GridModel(),
                       FinishApply(RenameState().RenameList(), GridModel()->rows(), result, job.takeUndoSteps()));
        SetStatusText(job.summary(), QStringLiteral("Message"));
        SetPreviewCaptionRefresh();
        m_cmdApply->setEnabled(false);
        m_cmdUndo->setEnabled(true);
        if (m_settings.ShowRenameLog == 1)
            ShowRenameLog(job.logText());
    } catch (const std::exception &e) {
        applyFailed(QString::fromLocal8Bit(e.what()));
    }
}

void MainWindow::onUndoClicked()
{
    undoApplied(m_appliedWithoutJournal);
}

void MainWindow::undoApplied(bool withoutJournal)
{
    try {
        const QString statusBefore = StatusPanel(QStringLiteral("Message"))->text();
        std::shared_ptr<WindowRenameJob> job;
        {
            BusyPointer busy;
            SetStatusText(QString(), QStringLiteral("Message"));
            SetStatusText(tr("Undoing Rename Files..."), tr("Message"));
            // The history shows the log: its head stands apart from the lines, as Apply's does.
            RenameLogBuilder log(QStringLiteral("Undo"));
            log.start(QDateTime::currentDateTime(), QLocale());
            // Column 2's colours are reset once it is sure that the batch runs.
            job = std::make_shared<WindowRenameJob>(
                WindowRenameJob{RenameJob(UndoPlanOf(RenameState().RenameList(), GridModel()->rows()), std::move(log),
                                          UndoOf{QStringLiteral("Undo"), m_appliedBatch}),
                                statusBefore});
            job->job.setWithoutJournal(withoutJournal);
        }
        runRenameJob(std::move(job));
    } catch (const std::exception &e) {
        CurrentPlatform().messages->information(
            this, tr("Unable to undo rename files.") + QStringLiteral("\r\n\r\n") + QString::fromLocal8Bit(e.what()));
    }
}

void MainWindow::finishUndo(WindowRenameJob &work)
{
    RenameJob &job = work.job;
    if (job.undoneAlready()) {
        SetStatusText(work.statusBefore, QStringLiteral("Message"));
        m_cmdUndo->setEnabled(false);
        CurrentPlatform().messages->information(
            this, tr("Unable to undo rename files.") + QStringLiteral("\r\n\r\n") + tr("This batch has been undone already."));
        return;
    }
    try {
        if (!job.error().isEmpty())
            throw std::runtime_error(job.error().toStdString());
        const BatchResult &result = job.result();
        StartBatchMarks(*GridModel());
        if (result.refused) {
            // Nothing was put back: the journal cannot be written. The user may undo all
            // the same, with no record of the undo.
            SetStatusText(QString(), QStringLiteral("Message"));
            if (CurrentPlatform().messages->question(this,
                                                     WithoutJournalQuestion(JournaledWork::Undo, job.journalProblem())))
                undoApplied(true);
            return;
        }
        ShowBatchMarks(*GridModel(), FinishUndo(RenameState().RenameList(), GridModel()->rows(), result));
        SetStatusText(job.summary(), QStringLiteral("Message"));
        m_cmdUndo->setEnabled(false);
    } catch (const std::exception &e) {
        CurrentPlatform().messages->information(
            this, tr("Unable to undo rename files.") + QStringLiteral("\r\n\r\n") + QString::fromLocal8Bit(e.what()));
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
