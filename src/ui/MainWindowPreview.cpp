// SPDX-License-Identifier: GPL-3.0-or-later
// The Preview button of the main window: the check of the selected tab's entries, the run
// of its method over the checked rows and the new names in the "New File Name" column.
#include "ui/MainWindow.h"

#include "engine/Preview.h"
#include "engine/PreviewStatus.h"
#include "engine/RunTime.h"
#include "search/FileGridModel.h"
#include "ui/BackgroundWork.h"
#include "ui/BusyPointer.h"
#include "ui/FileGridView.h"
#include "ui/GridSort.h"
#include "ui/MetaPage.h"
#include "ui/GridUpdates.h"
#include "ui/LivePreview.h"
#include "ui/PreviewWork.h"
#include "ui/Platform.h"
#include "ui/DatePage.h"
#include "ui/GeneralPage.h"
#include "ui/Id3Page.h"
#include "ui/InsertDeletePage.h"
#include "ui/NumberingPage.h"
#include "ui/PrefixSuffixPage.h"
#include "ui/ReplaceRemovePage.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <exception>

namespace {

// Set while the button reads "Refresh": its caption is in the user's language.
const char *const RefreshesProperty = "tessalyRefreshes";
QString PreviewCaption() { return QCoreApplication::translate("MainWindow", "&Preview"); }
QString RefreshCaption() { return QCoreApplication::translate("MainWindow", "Re&fresh"); }
QString MessagePanel() { return QStringLiteral("Message"); }
// The kind of a Preview that waits for the grid's sort (FileGridView::whenSorted): the
// last one clicked takes the place of one that still waits.
constexpr int PreviewStep = 1;

} // namespace

void MainWindow::SetPreviewCaptionRefresh()
{
    m_cmdPreview->setText(RefreshCaption());
    m_cmdPreview->setProperty(RefreshesProperty, true);
}

void MainWindow::SetPreviewCaptionPreview()
{
    m_cmdPreview->setText(PreviewCaption());
    m_cmdPreview->setProperty(RefreshesProperty, false);
}

void MainWindow::onPreviewClicked()
{
    if (m_cmdPreview->property(RefreshesProperty).toBool()) {
        RefreshListing();
        return;
    }
    if (!m_renameState)
        return; // the window is unloading
    const QString key = SelectedTabKey();
    PreviewInputs inputs;
    if (readPreviewInputsOrDiscard(key, inputs))
        RunPreview(key, inputs);
}

bool MainWindow::readPreviewInputsOrDiscard(const QString &sTabKey, PreviewInputs &inputs)
{
    inputs = ReadPreviewInputs();
    if (CheckPreviewInput(sTabKey, inputs))
        return true;
    SetStatusText(QString(), MessagePanel());
    discardPreview();
    return false;
}

void MainWindow::discardPreview()
{
    // A preview that fails leaves nothing that Apply could take for it: the names of an
    // earlier one would rename by a pattern the boxes no longer show.
    if (GridModel()->count() > 0)
        ClearPreviewColumn(*GridModel());
    m_renameState->NewRenameList();
    m_cmdApply->setEnabled(false);
}

void MainWindow::buildLivePreview()
{
    LivePreview::Window hooks;
    hooks.tabKey = [this] { return SelectedTabKey(); };
    hooks.inputs = [this] { return ReadPreviewInputs(); };
    // The outcomes of an Apply stay until the next listing, so that Undo stays possible.
    // A Preview that waits for the sort makes the names that show next, from the boxes as
    // they stand then.
    hooks.paused = [this] {
        return m_cmdPreview->property(RefreshesProperty).toBool() || (m_work && m_work->isRunning())
            || m_vsFiles->sorter()->isWaiting(PreviewStep);
    };
    hooks.show = [this](RenameListState state, const PreviewRunResult &result,
                        const std::vector<StatusOfEntry> &statuses) { ShowLivePreview(std::move(state), result, statuses); };
    m_livePreview = new LivePreview(*GridModel(), m_settings, m_id3MaskMethod, hooks, this);
    for (int i = 0; i < m_tabFN->count(); ++i)
        m_livePreview->watch(m_tabFN->widget(i));
    connect(m_chkResetOnEachFolder, &QCheckBox::toggled, m_livePreview, &LivePreview::changed);
    connect(m_tabFN, &QTabWidget::currentChanged, m_livePreview, &LivePreview::changed);
    m_livePreview->setEnabled(m_settings.PreviewAsYouType != 0);
}

void MainWindow::ShowLivePreview(RenameListState state, const PreviewRunResult &result,
                              const std::vector<StatusOfEntry> &statuses)
{
    // As after a Preview, without its message boxes: a failure empties the column and
    // the status panel says why.
    if (GridModel()->count() > 0)
        ClearPreviewColumn(*GridModel());
    m_cmdUndo->setEnabled(false);
    if (!result.ok) {
        m_renameState->NewRenameList();
        m_cmdApply->setEnabled(false);
        SetStatusText(result.errorMessage.simplified(), MessagePanel());
        return;
    }
    *m_renameState = std::move(state);
    ShowNewNames(m_renameState->RenameList(), *GridModel());
    const StatusCounts counts = ShowStatuses(m_renameState->RenameList(), statuses, *GridModel());
    SetStatusText(PreviewSummary(counts), MessagePanel());
    m_cmdApply->setEnabled(result.enableApply);
}

void MainWindow::RefreshListing()
{
    // After an Apply the grid shows the outcomes of the renames: the click lists the
    // folder as it now stands and makes no names.
    if (m_relist)
        m_relist();
    SetPreviewCaptionPreview();
}

PreviewInputs MainWindow::ReadPreviewInputs() const
{
    PreviewInputs inputs;
    inputs.alphaNumeric = m_tabNumbering->params();
    inputs.insertDelete = m_tabInsertDelete->params();
    inputs.replaceRemove = m_tabReplaceRemove->params();
    inputs.prefixSuffix = m_tabPrefixSuffix->params();
    inputs.date = m_tabDate->params();
    inputs.general = m_tabGeneral->params();
    inputs.txtMaskPreview = m_tabId3->maskText();
    inputs.txtMetaMask = m_tabMeta->maskText();
    inputs.chkResetOnEachFolder = m_chkResetOnEachFolder->isChecked();
    return inputs;
}

bool MainWindow::CheckPreviewInput(const QString &sTabKey, PreviewInputs &inputs)
{
    const ValidationResult check = ValidateInput(sTabKey, inputs, m_settings);
    // The cut of the start and step boxes comes before any refusal and stays.
    if (check.numberingBoxesCut)
        m_tabNumbering->takeCutTexts(inputs.alphaNumeric);
    if (check.ok)
        return true;
    CurrentPlatform().messages->information(this, check.message);
    if (auto *target = findChild<QWidget *>(check.focusControl))
        target->setFocus(Qt::OtherFocusReason);
    return false;
}

void MainWindow::RunPreview(const QString &sTabKey, const PreviewInputs &inputs, std::function<void()> then)
{
    // The numbering follows the order the header was last asked for: while the rows are
    // on their way into it, the preview waits for them and the window goes on answering.
    // What shows and what Apply would rename by are then an earlier preview's, for rows
    // in another order and perhaps for other boxes: nothing can be applied until the new
    // names show, and they are made from the boxes as they stand by then.
    if (m_vsFiles->isSorting()) {
        m_cmdApply->setEnabled(false);
        m_cmdUndo->setEnabled(false); // as a preview that shows does
        m_vsFiles->whenSorted(
            [this, then = std::move(then)]() mutable {
                // Work started meanwhile (a tag batch) holds the window's controls: this
                // Preview is dropped, and nothing can be applied until the next one.
                if (m_work && m_work->isRunning())
                    return;
                const QString key = SelectedTabKey();
                PreviewInputs inputs;
                if (readPreviewInputsOrDiscard(key, inputs))
                    previewNow(key, inputs, std::move(then));
            },
            PreviewStep);
        return;
    }
    previewNow(sTabKey, inputs, std::move(then));
}

void MainWindow::previewNow(const QString &sTabKey, const PreviewInputs &inputs, std::function<void()> then)
{
    if (GridModel()->count() > 0)
        ClearPreviewColumn(*GridModel());
    SetStatusText(QString(), MessagePanel());
    if (GridModel()->count() >= PreviewRowsAtOnce) {
        // A long list is previewed on the work's thread, on a copy of its rows, while the
        // window stays live; the outcome shows as it would here.
        SetStatusText(GeneratingPreviewText(), MessagePanel());
        auto work = std::make_shared<PreviewWork>(*GridModel(), sTabKey, inputs, m_settings, *m_renameState);
        m_work->run(
            tr("Previewing"), GridModel()->count(),
            [work, mask = m_id3MaskMethod](const BackgroundWork::Progress &, const std::atomic_bool &) { work->run(mask); },
            [this, work, then = std::move(then)] {
                if (showPreview(*work) && then)
                    then();
            },
            false);
        return;
    }
    BusyPointer busy;
    SetStatusText(GeneratingPreviewText(), MessagePanel());
    // A long list takes a moment: the panel says so while the method runs.
    m_panelMessage->repaint();

    RenameContext ctx{GridModel()->rows(), *m_renameState, m_settings, QLocale()};
    PreviewRunResult result;
    try {
        result = RunPreviewMethod(sTabKey, inputs, ctx, m_id3MaskMethod);
    } catch (const std::exception &e) {
        // The methods catch their own failures; what is left (memory running out) is a
        // failure of the preview, shown as such instead of ending the program.
        result = PreviewRunResult{};
        result.errorMessage = FailureText(QString::fromLocal8Bit(e.what()));
    }
    if (!result.ok) {
        discardPreview();
        busy.release();
        CurrentPlatform().messages->critical(this, result.errorMessage);
        return;
    }
    ShowNewNames(m_renameState->RenameList(), *GridModel());
    const CFiles &list = m_renameState->RenameList();
    const StatusCounts counts
        = ShowStatuses(list, PreviewStatusesOf(list, GridModel()->rows(), m_settings.CompleteChains != 0), *GridModel());
    busy.release();
    previewShown(counts, result);
    if (then)
        then();
}

bool MainWindow::showPreview(PreviewWork &work)
{
    if (m_work->isCancelled()) {
        // Nothing of the run is kept: column 2 stays empty, and so there is nothing to apply.
        m_renameState->NewRenameList();
        m_cmdApply->setEnabled(false);
        m_cmdUndo->setEnabled(false);
        SetStatusText(tr("Cancelled."), MessagePanel());
        return false;
    }
    *m_renameState = std::move(work.state);
    if (!work.result.ok) {
        discardPreview();
        CurrentPlatform().messages->critical(this, work.result.errorMessage);
        return false;
    }
    ShowNewNames(m_renameState->RenameList(), *GridModel());
    previewShown(ShowStatuses(m_renameState->RenameList(), work.statuses, *GridModel()), work.result);
    return true;
}

void MainWindow::previewShown(const StatusCounts &counts, const PreviewRunResult &result)
{
    SetStatusText(PreviewSummary(counts), MessagePanel());
    // A new preview takes the place of the last one: what was applied can no longer be
    // undone from here, and only a list with entries can be applied.
    m_cmdApply->setEnabled(false);
    m_cmdUndo->setEnabled(false);
    m_cmdApply->setEnabled(result.enableApply);
}
