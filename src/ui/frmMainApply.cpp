// Apply and Undo of the main window: rename the previewed files on disk and back.
#include "ui/frmMain.h"

#include "engine/ApplyUndo.h"
#include "engine/EntryStatus.h"
#include "engine/RenameList.h"
#include "log/RenameLog.h"
#include "log/RenameLogHeader.h"
#include "search/FileGridModel.h"
#include "ui/BusyPointer.h"
#include "ui/Platform.h"
#include "ui/TabPage.h"
#include "ui/dlgViewLog.h"

#include <QDateTime>
#include <QLocale>
#include <QPushButton>

#include <exception>

QString frmMain::BuildLogHeader() const
{
    const QString key = SelectedTabKey();
    const TabPage *page = Page(key);
    return ::BuildLogHeader(key, page ? page->Caption() : QString(), ReadPreviewInputs(), QLocale());
}

void frmMain::cmdApply_Click()
{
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
        QString log;
        {
            BusyPointer busy;
            SetStatusText(QString(), QStringLiteral("Message"));
            RenameLogBuilder builder(BuildLogHeader());
            builder.start(QDateTime::currentDateTime(), QLocale());
            SetStatusText(QStringLiteral("Renaming Files..."), QStringLiteral("Message"));
            const BatchRun run = ApplyRenameList(state.RenameList(), *GridModel(), options);
            AddOutcomeLines(builder, run.plan, run.result);
            const QString summary = RenameSummary(run.successCount(), run.failCount());
            SetStatusText(summary, QStringLiteral("Message"));
            builder.finish(QDateTime::currentDateTime(), QLocale(), summary);
            log = builder.text();
        }
        SetPreviewCaptionRefresh();
        m_cmdApply->setEnabled(false);
        m_cmdUndo->setEnabled(true);
        if (m_settings.ShowRenameLog == 1)
            ShowRenameLog(log);
    } catch (const std::exception &e) {
        const QString lastError = RenameState().LastErrorText();
        CurrentPlatform().messages->critical(
            this, !lastError.isEmpty() ? lastError
                                       : QStringLiteral("Unable to rename files.\r\n\r\n") + QString::fromLocal8Bit(e.what()));
    }
}

void frmMain::cmdUndo_Click()
{
    try {
        BusyPointer busy;
        SetStatusText(QString(), QStringLiteral("Message"));
        SetStatusText(QStringLiteral("Undoing Rename Files..."), QStringLiteral("Message"));
        const BatchRun run = UndoRenameList(RenameState().RenameList(), *GridModel());
        SetStatusText(RenameSummary(run.successCount(), run.failCount()), QStringLiteral("Message"));
        m_cmdUndo->setEnabled(false);
    } catch (const std::exception &e) {
        CurrentPlatform().messages->information(
            this, QStringLiteral("Unable to undo rename files.\r\n\r\n") + QString::fromLocal8Bit(e.what()));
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
