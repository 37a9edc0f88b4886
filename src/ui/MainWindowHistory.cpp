// SPDX-License-Identifier: GPL-3.0-or-later
// The rename history of the main window.
#include "ui/MainWindow.h"

#include "journal/JournalStore.h"
#include "ui/RenameHistoryDialog.h"

#include <QPushButton>

void MainWindow::onFileRenameHistoryTriggered()
{
    auto *history = new RenameHistoryDialog(JournalStore(), this);
    history->setAttribute(Qt::WA_DeleteOnClose);
    // An Undo Batch changes names on disk: the grid is listed again so that it shows no
    // names that have gone. When it undid the Apply that the Undo button would undo, that
    // chance goes: a second undo would trade the names of a swap back again.
    connect(history, &RenameHistoryDialog::batchUndone, this, [this, history] {
        // The dialog has just listed the journal; a batch it could not list is read here.
        JournalBatch batch;
        QString reason;
        const JournalBatch *applied = m_appliedBatch.isEmpty() ? nullptr : history->listedBatch(m_appliedBatch);
        if (!applied && !m_appliedBatch.isEmpty() && JournalStore().Load(m_appliedBatch, batch, reason))
            applied = &batch;
        if (applied && !applied->undoneBy.isEmpty())
            m_cmdUndo->setEnabled(false);
        RefreshListing();
    });
    history->open();
}
