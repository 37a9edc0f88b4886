// SPDX-License-Identifier: GPL-3.0-or-later
// The menus of the main window and the handlers of its commands.
#include "ui/MainWindow.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>

void MainWindow::buildMenus()
{
    // Every entry has an access key, as the desktop's menus do.
    QMenu *file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    addMenuEntry(file, "mnuFileOpen", tr("&Open"), &MainWindow::onFileOpenTriggered);
    file->addSeparator();
    addMenuEntry(file, "mnuFileProperties", tr("Propert&ies..."), &MainWindow::onFilePropertiesTriggered);
    addMenuEntry(file, "mnuFileShowContainingFolder", tr("Show &Containing Folder"),
                 &MainWindow::onFileShowContainingFolderTriggered);
    file->addSeparator();
    addMenuEntry(file, "mnuFileRenameHistory", tr("Rename &History..."), &MainWindow::onFileRenameHistoryTriggered);
    file->addSeparator();
    addMenuEntry(file, "mnuPreferences", tr("Pr&eferences..."), &MainWindow::onPreferencesTriggered);
    file->addSeparator();
    addMenuEntry(file, "mnuExit", tr("E&xit"), &MainWindow::onExitTriggered);

    QMenu *help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    addMenuEntry(help, "mnuSupport", tr("&Internet Support Page"), &MainWindow::onSupportTriggered);
    QAction *helpEntry = addMenuEntry(help, "mnuHelp1", tr("Tessaly &Help"), &MainWindow::onHelpContentsTriggered);
    helpEntry->setShortcut(QKeySequence::HelpContents);
    help->addSeparator();
    addMenuEntry(help, "mnuAbout", tr("&About..."), &MainWindow::onAboutTriggered);
    // The popup menu `mnuPopup` belongs to the grid (FileGridView), which opens it.
}

void MainWindow::buildShortcuts()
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
    // Ctrl+Z undoes the last Apply, as the Undo button does; a text box with the focus
    // keeps the key for its own typing. There is nothing to redo: an undone batch is
    // made again by Preview and Apply.
    shortcut("actUndo", QKeySequence::Undo, [this] {
        if (m_cmdUndo->isEnabled() && m_cmdUndo->isVisible())
            m_cmdUndo->click();
    });
    // Alt+1, Alt+2 ... choose the tabs, as in the desktop's tabbed programs (the letters
    // of their captions are taken by the buttons around them).
    for (int i = 0; i < 8; ++i) {
        const QByteArray name = "actTab" + QByteArray::number(i + 1);
        shortcut(name.constData(), TabKey(i), [this, i] {
            if (i < m_tabFN->count())
                m_tabFN->setCurrentIndex(i);
        });
    }
}

QKeySequence MainWindow::TabKey(int iIndex)
{
    return QKeySequence(Qt::ALT | Qt::Key(Qt::Key_1 + iIndex));
}

void MainWindow::stepTab(int iStep)
{
    const int count = m_tabFN->count();
    m_tabFN->setCurrentIndex((m_tabFN->currentIndex() + iStep + count) % count);
}

QAction *MainWindow::addMenuEntry(QMenu *menu, const char *name, const QString &caption, void (MainWindow::*slot)())
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    connect(action, &QAction::triggered, this, slot);
    return action;
}

void MainWindow::onExitClicked()
{
    close();
}

void MainWindow::onExitTriggered()
{
    close();
}
