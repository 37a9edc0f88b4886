// The menus of the main window and the handlers of its commands.
#include "ui/frmMain.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

void frmMain::buildMenus()
{
    QMenu *file = menuBar()->addMenu(tr("File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    addMenuEntry(file, "mnuFileOpen", tr("Open"), &frmMain::mnuFileOpen_Click);
    file->addSeparator();
    addMenuEntry(file, "mnuFileProperties", tr("Properties..."), &frmMain::mnuFileProperties_Click);
    addMenuEntry(file, "mnuFileShowContainingFolder", tr("Show Containing Folder"),
                 &frmMain::mnuFileShowContainingFolder_Click);
    file->addSeparator();
    addMenuEntry(file, "mnuPreferences", tr("Preferences..."), &frmMain::mnuPreferences_Click);
    file->addSeparator();
    addMenuEntry(file, "mnuExit", tr("E&xit"), &frmMain::mnuExit_Click);

    QMenu *help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    addMenuEntry(help, "mnuSupport", tr("Internet Support Page"), &frmMain::mnuSupport_Click);
    addMenuEntry(help, "mnuHelp1", tr("Tessaly Help"), &frmMain::mnuHelp1_Click);
    help->addSeparator();
    addMenuEntry(help, "mnuAbout", tr("&About..."), &frmMain::mnuAbout_Click);
    // The popup menu `mnuPopup` belongs to the grid (FileGridView), which opens it.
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
