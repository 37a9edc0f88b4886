// Apply and Undo of the main window: rename the previewed files on disk and back.
#include "ui/frmMain.h"

#include "engine/ApplyUndo.h"
#include "engine/EntryStatus.h"
#include "engine/RenameList.h"
#include "journal/JournalObserver.h"
#include "journal/JournalStore.h"
#include "log/RenameLog.h"
#include "log/RenameLogHeader.h"
#include "search/FileGridModel.h"
#include "ui/BackgroundWork.h"
#include "ui/BusyPointer.h"
#include "ui/LivePreview.h"
#include "ui/Platform.h"
#include "ui/TabPage.h"
#include "ui/dlgViewLog.h"

#include <QDateTime>
#include <QLocale>
#include <QPushButton>

#include <QAction>

#include <exception>
#include <memory>
#include <stdexcept>

QString frmMain::BuildLogHeader() const
{
    const QString key = SelectedTabKey();
    const TabPage *page = Page(key);
    return ::BuildLogHeader(key, page ? page->Caption() : QString(), ReadPreviewInputs(), QLocale());
}

namespace {

// Runs a plan on the work's thread; a failure outside the per-file renames (memory) comes
// back as text instead of leaving the thread.
// The journal records the batch before its first change; when it cannot, nothing is
// renamed and the result says why. The log's lines of the outcomes are written there
// too, so that the window's thread only closes the log.
BackgroundWork::Work runPlan(std::shared_ptr<BatchRun> run, std::shared_ptr<QString> error,
                             std::shared_ptr<JournalObserver> journal, std::shared_ptr<RenameLogBuilder> log = {})
{
    return [run = std::move(run), error = std::move(error), journal = std::move(journal), log = std::move(log)](
               const BackgroundWork::Progress &progress, const std::atomic_bool &cancel) {
        RunControl control;
        control.progress = progress;
        control.cancel = &cancel;
        control.observer = journal.get();
        try {
            run->result = RunRenamePlan(run->plan, control);
            if (log && !run->result.refused)
                AddOutcomeLines(*log, run->plan, run->result);
        } catch (const std::exception &e) {
            *error = QString::fromLocal8Bit(e.what());
        }
    };
}

QString summaryOf(const BatchRun &run)
{
    const QString summary = RenameSummary(run.successCount(), run.failCount());
    return run.result.cancelled ? (summary.isEmpty() ? QString() : summary + QLatin1Char(' ')) + QStringLiteral("Cancelled.")
                                : summary;
}

} // namespace

void frmMain::cmdApply_Click()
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
        RunPreview(key, inputs);
        if (!m_cmdApply->isEnabled())
            return;
    }
    try {
        RenameListState &state = RenameState();
        state.setLastErrorText(QString());
        // The statuses as the disk stands now; rows that cannot get their names are
        // skipped, after the user agreed.
        ApplyOptions options;
        options.completeChains = m_settings.CompleteChains != 0;
        std::vector<StatusOfEntry> statuses;
        {
            BusyPointer busy;
            statuses = WorkOutStatuses(StatusQueriesOf(state.RenameList(), *GridModel()), options.completeChains);
        }
        const StatusCounts counts = CountStatuses(statuses);
        if (counts.conflicts > 0 && !CurrentPlatform().messages->question(this, ConflictQuestion(counts)))
            return;
        options.statuses = &statuses;
        auto run = std::make_shared<BatchRun>();
        auto log = std::make_shared<RenameLogBuilder>(BuildLogHeader());
        auto error = std::make_shared<QString>();
        std::shared_ptr<JournalObserver> journal;
        {
            BusyPointer busy;
            SetStatusText(QString(), QStringLiteral("Message"));
            log->start(QDateTime::currentDateTime(), QLocale());
            journal = std::make_shared<JournalObserver>(BatchKind::Apply, log->text());
            SetStatusText(QStringLiteral("Renaming Files..."), QStringLiteral("Message"));
            run->plan = PrepareApply(state.RenameList(), *GridModel(), options);
        }
        m_work->run(tr("Renaming"), static_cast<qsizetype>(run->plan.steps.size()), runPlan(run, error, journal, log),
                    [this, run, log, error, journal] {
                        m_appliedBatch = journal->batchId();
                        finishApply(*run, *log, *error);
                        journal->setLog(log->text());
                    });
    } catch (const std::exception &e) {
        const QString lastError = RenameState().LastErrorText();
        CurrentPlatform().messages->critical(
            this, !lastError.isEmpty() ? lastError
                                       : QStringLiteral("Unable to rename files.\r\n\r\n") + QString::fromLocal8Bit(e.what()));
    }
}

void frmMain::finishApply(BatchRun &run, RenameLogBuilder &log, const QString &workError)
{
    try {
        if (!workError.isEmpty())
            throw std::runtime_error(workError.toStdString());
        if (run.result.refused) {
            // Nothing was renamed: the list stays for another try.
            SetStatusText(QString(), QStringLiteral("Message"));
            CurrentPlatform().messages->critical(this, QStringLiteral("Unable to rename files.\r\n\r\n") + run.result.refusalText);
            return;
        }
        {
            const GatheredChanges marks(*GridModel());
            FinishApply(RenameState().RenameList(), *GridModel(), run.plan, run.result);
        }
        const QString summary = summaryOf(run);
        SetStatusText(summary, QStringLiteral("Message"));
        log.finish(QDateTime::currentDateTime(), QLocale(), summary);
        SetPreviewCaptionRefresh();
        m_cmdApply->setEnabled(false);
        m_cmdUndo->setEnabled(true);
        if (m_settings.ShowRenameLog == 1)
            ShowRenameLog(log.text());
    } catch (const std::exception &e) {
        const QString lastError = RenameState().LastErrorText();
        CurrentPlatform().messages->critical(
            this, !lastError.isEmpty() ? lastError
                                       : QStringLiteral("Unable to rename files.\r\n\r\n") + QString::fromLocal8Bit(e.what()));
    }
}

void frmMain::cmdUndo_Click()
{
    // Another program (the command line, another window) may have undone this Apply from
    // the history since: undoing it again would trade the names of a swap back.
    JournalBatch applied;
    QString reason;
    if (!m_appliedBatch.isEmpty() && JournalStore().Load(m_appliedBatch, applied, reason) && !applied.undoneBy.isEmpty()) {
        m_cmdUndo->setEnabled(false);
        CurrentPlatform().messages->information(
            this, QStringLiteral("Unable to undo rename files.\r\n\r\nThis batch has been undone already."));
        return;
    }
    try {
        auto run = std::make_shared<BatchRun>();
        auto error = std::make_shared<QString>();
        {
            BusyPointer busy;
            SetStatusText(QString(), QStringLiteral("Message"));
            SetStatusText(QStringLiteral("Undoing Rename Files..."), QStringLiteral("Message"));
            run->plan = PrepareUndo(RenameState().RenameList(), *GridModel());
        }
        auto journal = std::make_shared<JournalObserver>(BatchKind::Undo, QStringLiteral("Undo"));
        journal->setUndoes(m_appliedBatch);
        m_work->run(tr("Undoing"), static_cast<qsizetype>(run->plan.steps.size()), runPlan(run, error, journal),
                    [this, run, error, journal] {
                        finishUndo(*run, *error);
                        RenameLogBuilder log(QStringLiteral("Undo"));
                        AddOutcomeLines(log, run->plan, run->result);
                        log.finish(QDateTime::currentDateTime(), QLocale(), summaryOf(*run));
                        journal->setLog(log.text());
                    });
    } catch (const std::exception &e) {
        CurrentPlatform().messages->information(
            this, QStringLiteral("Unable to undo rename files.\r\n\r\n") + QString::fromLocal8Bit(e.what()));
    }
}

void frmMain::finishUndo(BatchRun &run, const QString &workError)
{
    try {
        if (!workError.isEmpty())
            throw std::runtime_error(workError.toStdString());
        if (run.result.refused) {
            SetStatusText(QString(), QStringLiteral("Message"));
            CurrentPlatform().messages->information(
                this, QStringLiteral("Unable to undo rename files.\r\n\r\n") + run.result.refusalText);
            return;
        }
        {
            const GatheredChanges marks(*GridModel());
            FinishUndo(RenameState().RenameList(), *GridModel(), run.plan, run.result);
        }
        SetStatusText(summaryOf(run), QStringLiteral("Message"));
        m_cmdUndo->setEnabled(false);
    } catch (const std::exception &e) {
        CurrentPlatform().messages->information(
            this, QStringLiteral("Unable to undo rename files.\r\n\r\n") + QString::fromLocal8Bit(e.what()));
    }
}

void frmMain::holdControlsForWork(bool running)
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

void frmMain::ShowRenameLog(const QString &sLogText)
{
    if (!m_logViewer)
        m_logViewer = new dlgViewLog(this);
    if (m_showLogViewer)
        m_showLogViewer(*m_logViewer, sLogText);
    else
        m_logViewer->Load(sLogText);
}
