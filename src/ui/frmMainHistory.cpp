// The rename history of the main window.
#include "ui/frmMain.h"

#include "journal/JournalStore.h"
#include "ui/dlgRenameHistory.h"

void frmMain::mnuFileRenameHistory_Click()
{
    auto *history = new dlgRenameHistory(JournalStore(), this);
    history->setAttribute(Qt::WA_DeleteOnClose);
    history->open();
}
