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
    connect(history, &RenameHistoryDialog::batchUndone, this, [this, history](const QString &id) {
        const auto appliedUndone = [&] {
            if (m_appliedBatch.isEmpty() || id == m_appliedBatch)
                return !m_appliedBatch.isEmpty();
            // The dialog has just listed the journal; a batch it could not list is read here.
            if (const JournalBatch *listed = history->listedBatch(m_appliedBatch))
                return !listed->undoneBy.isEmpty();
            JournalBatch batch;
            QString reason;
            return JournalStore().Load(m_appliedBatch, batch, reason) && !batch.undoneBy.isEmpty();
        };
        if (appliedUndone())
            m_cmdUndo->setEnabled(false);
        RefreshListing();
    });
    history->open();
}
