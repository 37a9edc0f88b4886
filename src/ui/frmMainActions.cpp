// The menus of the main window and the handlers of its commands.
#include "ui/frmMain.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

void frmMain::buildMenus()
{
    // Every entry has an access key, as the desktop's menus do.
    QMenu *file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    addMenuEntry(file, "mnuFileOpen", tr("&Open"), &frmMain::mnuFileOpen_Click);
    file->addSeparator();
    addMenuEntry(file, "mnuFileProperties", tr("Propert&ies..."), &frmMain::mnuFileProperties_Click);
    addMenuEntry(file, "mnuFileShowContainingFolder", tr("Show &Containing Folder"),
                 &frmMain::mnuFileShowContainingFolder_Click);
    file->addSeparator();
    addMenuEntry(file, "mnuFileRenameHistory", tr("Rename &History..."), &frmMain::mnuFileRenameHistory_Click);
    file->addSeparator();
    addMenuEntry(file, "mnuPreferences", tr("Pr&eferences..."), &frmMain::mnuPreferences_Click);
    file->addSeparator();
    addMenuEntry(file, "mnuExit", tr("E&xit"), &frmMain::mnuExit_Click);

    QMenu *help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    addMenuEntry(help, "mnuSupport", tr("&Internet Support Page"), &frmMain::mnuSupport_Click);
    QAction *helpEntry = addMenuEntry(help, "mnuHelp1", tr("Tessaly &Help"), &frmMain::mnuHelp1_Click);
    helpEntry->setShortcut(QKeySequence::HelpContents);
    help->addSeparator();
    addMenuEntry(help, "mnuAbout", tr("&About..."), &frmMain::mnuAbout_Click);
    // The popup menu `mnuPopup` belongs to the grid (FileGridView), which opens it.
}

void frmMain::buildShortcuts()
{
    // Window-wide keys: they work wherever the focus is, the grid and the boxes included.
    const auto shortcut = [this](const char *name, const QKeySequence &keys, auto handler) {
        auto *action = new QAction(this);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
        connect(action, &QAction::triggered, this, handler);
    };
    shortcut("actNextTab", QKeySequence(Qt::CTRL | Qt::Key_PageDown), [this] { stepTab(1); });
    shortcut("actPreviousTab", QKeySequence(Qt::CTRL | Qt::Key_PageUp), [this] { stepTab(-1); });
    shortcut("actRelist", QKeySequence(Qt::Key_F5), [this] { RefreshListing(); });
}

void frmMain::stepTab(int iStep)
{
    const int count = m_tabFN->count();
    m_tabFN->setCurrentIndex((m_tabFN->currentIndex() + iStep + count) % count);
}

QAction *frmMain::addMenuEntry(QMenu *menu, const char *name, const QString &caption, void (frmMain::*slot)())
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    connect(action, &QAction::triggered, this, slot);
    return action;
}

void frmMain::cmdExit_Click()
{
    close();
}

void frmMain::mnuExit_Click()
{
    close();
}
