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

    // The grid's context menu; the grid opens it over a data row.
    m_mnuPopup = new QMenu(this);
    m_mnuPopup->setObjectName(QStringLiteral("mnuPopup"));
    addMenuEntry(m_mnuPopup, "mnuPopupOpen", tr("Open"), &frmMain::mnuFileOpen_Click);
    m_mnuPopup->addSeparator();
    addMenuEntry(m_mnuPopup, "mnuPopupProperties", tr("Properties"), &frmMain::mnuFileProperties_Click);
    addMenuEntry(m_mnuPopup, "mnuPopupShowContainingFolder", tr("Show Containing Folder"),
                 &frmMain::mnuFileShowContainingFolder_Click);
    m_mnuPopup->addSeparator();
    addMenuEntry(m_mnuPopup, "mnuPopupSelectAll", tr("Select All"), &frmMain::cmdSelectAll_Click);
    addMenuEntry(m_mnuPopup, "mnuPopupDeselectAll", tr("Deselect All"), &frmMain::cmdDeselectAll_Click);
    addMenuEntry(m_mnuPopup, "mnuPopupInvertSelection", tr("Invert Selection"), &frmMain::cmdInvertSelection_Click);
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

// The commands below are filled in with the folder search, the grid's selection tools,
// the rename methods, the tag panel, the dialogs and the shell actions.

void frmMain::cmdSearch_Click() {}

void frmMain::cmdPreview_Click() {}

void frmMain::cmdApply_Click() {}

void frmMain::cmdUndo_Click() {}

void frmMain::cmdSelectAll_Click() {}

void frmMain::cmdDeselectAll_Click() {}

void frmMain::cmdInvertSelection_Click() {}

void frmMain::udMoveUpDown_UpClick() {}

void frmMain::udMoveUpDown_DownClick() {}

void frmMain::txtSteps_Change() {}

void frmMain::cmdSettings_Click() {}

void frmMain::LoadTagPanelForCurrentRow() {}

void frmMain::mnuFileOpen_Click() {}

void frmMain::mnuFileProperties_Click() {}

void frmMain::mnuFileShowContainingFolder_Click() {}

void frmMain::mnuPreferences_Click() {}

void frmMain::mnuSupport_Click() {}

void frmMain::mnuHelp1_Click() {}

void frmMain::mnuAbout_Click() {}
