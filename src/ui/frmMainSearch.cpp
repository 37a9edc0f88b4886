// The main window's search, the grid's selection tools, the shell actions of the File
// and Help menus, and the dialogs opened from the window.
#include "ui/frmMain.h"

#include "platform/FileNames.h"
#include "platform/QtPaths.h"
#include "search/FileGridModel.h"
#include "search/ShellPaths.h"
#include "settings/modGlobal.h"
#include "ui/FileGridView.h"
#include "ui/FolderDrops.h"
#include "ui/FolderTreeView.h"
#include "ui/GridLook.h"
#include "ui/LivePreview.h"
#include "ui/Platform.h"
#include "ui/SearchController.h"
#include "ui/ShellActions.h"
#include "ui/dlgAbout.h"
#include "ui/frmHelp.h"
#include "ui/dlgPreferences.h"
#include "ui/dlgSettings.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

void frmMain::buildSearch()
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
    m_search = new SearchController(std::move(c), this);
    setRelist([this] { m_search->Relist(); });
    connect(m_search, &SearchController::searchFinished, this, &frmMain::SetPreviewCaptionPreview);
    m_selectionSteps = new SelectionStepsController(m_txtSteps, m_txtStartStepsFrom, m_vsFiles, this);
    connect(m_vsFiles, &FileGridView::currentCellChanged, this,
            [this](int iGridRow, int) { vsFiles_RowColChange(iGridRow); });
    // Folders (and files, meaning their folders) dropped from a file manager are listed.
    for (QAbstractItemView *view : {static_cast<QAbstractItemView *>(m_ftv), static_cast<QAbstractItemView *>(m_vsFiles)})
        new FolderDrops(view, [this](const QString &sPath) { return OpenFolder(sPath); });
    connect(m_txtAddress, &QLineEdit::returnPressed, this, &frmMain::txtAddress_Enter);
}

bool frmMain::OpenFolder(const QString &sPath, const QString &sFrom)
{
    const QString folder = FolderOfPath(sPath, sFrom.isEmpty() ? WorkingFolder() : sFrom);
    return !folder.isEmpty() && m_search->SelectStartupFolder(folder);
}

void frmMain::txtAddress_Enter()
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
        messages->information(this, QStringLiteral("The folder \"%1\" does not exist.").arg(ShownFileName(typed)));
    m_txtAddress->setText(ShownFileName(m_search->CurrentFolder()));
}

bool frmMain::CurrentRowIsMp3() const
{
    const int row = m_vsFiles->currentGridRow();
    return row >= 1 && GridModel()->row(row - 1).extension.text().toUpper() == QLatin1String("MP3");
}

void frmMain::vsFiles_RowColChange(int iGridRow)
{
    // Whatever tab is selected, the tag fields follow the current row.
    ClearTagFields();
    if (iGridRow >= 1 && CurrentRowIsMp3())
        LoadTagPanelForCurrentRow();
}

void frmMain::cmdSelectAll_Click()
{
    m_vsFiles->SelectAllRows();
}

void frmMain::cmdDeselectAll_Click()
{
    m_vsFiles->DeselectAllRows();
}

void frmMain::cmdInvertSelection_Click()
{
    m_vsFiles->InvertSelection();
}

void frmMain::udMoveUpDown_UpClick()
{
    m_vsFiles->MoveSelectedUp();
}

void frmMain::udMoveUpDown_DownClick()
{
    m_vsFiles->MoveSelectedDown();
}

void frmMain::mnuFileOpen_Click()
{
    m_vsFiles->OpenCurrentItem();
}

void frmMain::mnuFileProperties_Click()
{
    m_vsFiles->ShowCurrentItemProperties();
}

void frmMain::mnuFileShowContainingFolder_Click()
{
    m_vsFiles->ShowCurrentItemContainingFolder();
}

void frmMain::mnuHelp1_Click()
{
    // Without a browser that takes the page, the program's own help window shows it.
    if (OpenHelp())
        return;
    if (!m_helpWindow) {
        m_helpWindow = new frmHelp(this);
        m_helpWindow->load(HelpFilePath(QCoreApplication::applicationDirPath(), QStringLiteral(TESSALY_DATA_DIR)));
    }
    m_helpWindow->show();
    m_helpWindow->raise();
    m_helpWindow->activateWindow();
}

void frmMain::mnuSupport_Click()
{
    OpenSupportPage();
}

std::unique_ptr<dlgSettings> frmMain::MakeSettingsDialog()
{
    return std::make_unique<dlgSettings>(this);
}

std::unique_ptr<dlgPreferences> frmMain::MakePreferencesDialog()
{
    // The dialog has updated the shared settings when it calls back.
    return std::make_unique<dlgPreferences>([this] {
        RefreshGrid(m_vsFiles, modGlobal::Settings());
        m_livePreview->setEnabled(modGlobal::Settings().PreviewAsYouType != 0);
    }, this);
}

void frmMain::cmdSettings_Click()
{
    // The new limits apply from the next Preview. The "Start With" box and its spin keep
    // what they hold; the numbering tab's Reset and its "Numeric" option take the new
    // MinNumVal when the user uses them.
    MakeSettingsDialog()->exec();
}

void frmMain::mnuPreferences_Click()
{
    MakePreferencesDialog()->exec();
}

void frmMain::mnuAbout_Click()
{
    dlgAbout::ShowAbout(this);
}
