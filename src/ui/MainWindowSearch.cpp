// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's search, the grid's selection tools, the shell actions of the File
// and Help menus, and the dialogs opened from the window.
#include "ui/MainWindow.h"

#include "platform/FileNames.h"
#include "platform/QtPaths.h"
#include "search/FileGridModel.h"
#include "search/ShellPaths.h"
#include "settings/SharedSettings.h"
#include "ui/FileGridView.h"
#include "ui/FolderDrops.h"
#include "ui/FolderTreeView.h"
#include "ui/GridLook.h"
#include "ui/LivePreview.h"
#include "ui/Platform.h"
#include "ui/SearchController.h"
#include "ui/ShellActions.h"
#include "ui/AboutDialog.h"
#include "ui/HelpWindow.h"
#include "ui/PreferencesDialog.h"
#include "ui/SettingsDialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

void MainWindow::buildSearch()
{
    SearchControls c;
    c.vsFiles = m_vsFiles;
    c.ftv = m_ftv;
    c.txtAddress = m_txtAddress;
    c.cmbFilterPattern = m_cmbFilterPattern;
    c.optSearchFiles = m_optSearchFiles;
    c.chkShowHidden = m_chkShowHidden;
    c.chkSearchIncSubFlder = m_chkSearchIncSubFlder;
    c.cmdSearch = m_cmdSearch;
    c.cmdApply = m_cmdApply;
    c.cmdUndo = m_cmdUndo;
    c.SetStatusText = [this](const QString &sText, const QString &sKey) { SetStatusText(sText, sKey); };
    c.ReadTags = [this](const QString &) { LoadTagPanelForCurrentRow(); };
    c.ClearTagFields = [this] { ClearTagFields(); };
    // The controller answers the tree's selection and the Search button itself.
    m_search = new SearchController(std::move(c), m_settings, this);
    setRelist([this] { m_search->Relist(); });
    connect(m_search, &SearchController::searchFinished, this, &MainWindow::SetPreviewCaptionPreview);
    m_selectionSteps = new SelectionStepsController(m_txtSteps, m_txtStartStepsFrom, m_vsFiles, this);
    connect(m_vsFiles, &FileGridView::currentCellChanged, this,
            [this](int iGridRow, int) { onCurrentRowChanged(iGridRow); });
    // A folder dropped from a file manager is listed; dropped files (or several items)
    // become the grid's rows.
    for (QAbstractItemView *view : {static_cast<QAbstractItemView *>(m_ftv), static_cast<QAbstractItemView *>(m_vsFiles)})
        new FolderDrops(view, [this](const QStringList &paths) { return OpenItems(paths); });
    connect(m_txtAddress, &QLineEdit::returnPressed, this, &MainWindow::onAddressEntered);
}

bool MainWindow::OpenFolder(const QString &sPath, const QString &sFrom)
{
    const QString folder = FolderOfPath(sPath, sFrom.isEmpty() ? WorkingFolder() : sFrom);
    return !folder.isEmpty() && m_search->SelectStartupFolder(folder);
}

bool MainWindow::OpenItems(const QStringList &paths)
{
    const OpenedItems opened = ResolveOpenedItems(paths, WorkingFolder());
    if (opened.folder.isEmpty())
        return false;
    if (opened.items.isEmpty())
        return m_search->SelectStartupFolder(opened.folder);
    m_search->OpenItems(opened.items, opened.folder);
    return true;
}

void MainWindow::onAddressEntered()
{
    QString typed = m_txtAddress->text().trimmed();
    if (typed == QLatin1String("~") || typed.startsWith(QLatin1String("~/")))
        typed = QDir::homePath() + typed.mid(1);
    // The box shows a byte that is not UTF-8 as the replacement character; find the
    // folder such a text stands for.
    typed = FileNameFromQtPath(typed);
    // A relative path counts from the folder the box shows, as in a file manager.
    if (OpenFolder(typed, m_search->CurrentFolder()))
        return;
    if (IMessageBox *messages = CurrentPlatform().messages)
        messages->information(this, tr("The folder \"%1\" does not exist.").arg(ShownFileName(typed)));
    m_txtAddress->setText(ShownFileName(m_search->CurrentFolder()));
}

bool MainWindow::CurrentRowIsMp3() const
{
    const int row = m_vsFiles->currentGridRow();
    return row >= 1 && GridModel()->row(row - 1).extension.text().toUpper() == QLatin1String("MP3");
}

void MainWindow::onCurrentRowChanged(int iGridRow)
{
    // Whatever tab is selected, the tag fields follow the current row.
    ClearTagFields();
    if (iGridRow >= 1 && CurrentRowIsMp3())
        LoadTagPanelForCurrentRow();
}

void MainWindow::onSelectAllClicked()
{
    m_vsFiles->SelectAllRows();
}

void MainWindow::onDeselectAllClicked()
{
    m_vsFiles->DeselectAllRows();
}

void MainWindow::onInvertSelectionClicked()
{
    m_vsFiles->InvertSelection();
}

void MainWindow::onMoveUpClicked()
{
    m_vsFiles->MoveSelectedUp();
}

void MainWindow::onMoveDownClicked()
{
    m_vsFiles->MoveSelectedDown();
}

void MainWindow::onFileOpenTriggered()
{
    m_vsFiles->OpenCurrentItem();
}

void MainWindow::onFilePropertiesTriggered()
{
    m_vsFiles->ShowCurrentItemProperties();
}

void MainWindow::onFileShowContainingFolderTriggered()
{
    m_vsFiles->ShowCurrentItemContainingFolder();
}

void MainWindow::onHelpContentsTriggered()
{
    // Without a browser that takes the page, the program's own help window shows it.
    if (OpenHelp())
        return;
    if (!m_helpWindow) {
        m_helpWindow = new HelpWindow(this);
        m_helpWindow->load(HelpFilePath(QCoreApplication::applicationDirPath(), QStringLiteral(TESSALY_DATA_DIR)));
    }
    m_helpWindow->show();
    m_helpWindow->raise();
    m_helpWindow->activateWindow();
}

void MainWindow::onSupportTriggered()
{
    if (SupportAddress().isEmpty()) {
        CurrentPlatform().messages->information(this, tr("This copy of Tessaly names no support web page. "
                                                         "Tessaly Help (F1) describes every part of the program."));
        return;
    }
    if (OpenSupportPage())
        return;
    CurrentPlatform().messages->information(this, tr("No web browser answered, so the support page "
                                                                 "cannot be shown."));
}

std::unique_ptr<SettingsDialog> MainWindow::MakeSettingsDialog()
{
    return std::make_unique<SettingsDialog>(this);
}

std::unique_ptr<PreferencesDialog> MainWindow::MakePreferencesDialog()
{
    // The dialog has updated the shared settings when it calls back.
    return std::make_unique<PreferencesDialog>([this] {
        RefreshGrid(m_vsFiles, sharedSettings());
        m_livePreview->setEnabled(sharedSettings().PreviewAsYouType != 0);
    }, this);
}

void MainWindow::onSettingsClicked()
{
    // The new limits apply from the next Preview. The "Start With" box and its spin keep
    // what they hold; the numbering tab's Reset and its "Numeric" option take the new
    // MinNumVal when the user uses them.
    MakeSettingsDialog()->exec();
}

void MainWindow::onPreferencesTriggered()
{
    MakePreferencesDialog()->exec();
}

void MainWindow::onAboutTriggered()
{
    AboutDialog::ShowAbout(this);
}
