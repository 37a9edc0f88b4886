// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MainWindow.h"

#include "engine/RenameList.h"
#include "search/FileGridModel.h"
#include "settings/SharedSettings.h"
#include "ui/BackgroundWork.h"
#include "ui/Controls.h"
#include "ui/FileGridView.h"
#include "ui/FolderTreeView.h"
#include "ui/GridLook.h"
#include "ui/SearchController.h"
#include "ui/DatePage.h"
#include "ui/GeneralPage.h"
#include "ui/Id3Page.h"
#include "ui/MetaPage.h"
#include "ui/InsertDeletePage.h"
#include "ui/LivePreview.h"
#include "ui/NumberingPage.h"
#include "ui/PrefixSuffixPage.h"
#include "ui/ReplaceRemovePage.h"
#include "ui/TagPanel.h"
#include "ui/Twips.h"
#include "ui/WindowState.h"
#include "ui/UpDown.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

MainWindow::MainWindow(const SharedSettings &settings, QWidget *parent, QStringList startItems, StartListing startListing)
    : QMainWindow(parent)
    , m_settings(settings)
    , m_startItems(std::move(startItems))
    , m_startListing(startListing)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Tessaly"));
    buildMenus();
    buildShortcuts();
    buildSearchFrame();
    buildSelectionFrames();
    buildTreeAndGrid();
    buildTabs();
    buildButtons();
    buildStatusBar();
    layOutWindow();
    connectRules();
    buildSearch();
    onLoad();
    buildLivePreview();
    m_stateRestored = WindowState::Restore(this, m_spSplitter, m_spMethods, m_vsFiles->horizontalHeader());
    // The header's saved state says again which columns show: the reads of "Date Taken"
    // follow what it shows.
    m_vsFiles->followDateTakenColumn();
}

MainWindow::~MainWindow() = default;

void MainWindow::buildSearchFrame()
{
    m_fmeSearch = new QGroupBox(tr("Search"), this);
    m_fmeSearch->setObjectName(QStringLiteral("fmeSearch"));
    QWidget *f = m_fmeSearch;
    MakeLabel(f, tr("Address"), "lblAddress");
    m_txtAddress = MakeBox(f, "txtAddress");
    m_cmdSearch = MakeButton(f, "cmdSearch", tr("&Search"), tr("List the items of the folder"));
    MakeLabel(f, tr("Filter"), "lblFilter");
    m_cmbFilterPattern = MakeCombo(f, "cmbFilterPattern");
    m_cmbFilterPattern->setEditable(true);
    m_cmbFilterPattern->setInsertPolicy(QComboBox::NoInsert);
    auto *what = new QButtonGroup(f);
    m_optSearchFiles = MakeOption(f, what, "optSearchFiles", tr("Files"));
    // "Files" is chosen from the start: the load step lists the start folder before it
    // sets the search options.
    m_optSearchFiles->setChecked(true);
    m_optSearchFolders = MakeOption(f, what, "optSearchFolders", tr("Folders"));
    m_chkSearchIncSubFlder = MakeCheck(f, "chkSearchIncSubFlder", tr("Include Subfolder"));
    m_chkShowHidden = MakeCheck(f, "chkShowHidden", tr("Show Hidden Folders"));
    m_chkResetOnEachFolder = MakeCheck(f, "chkResetOnEachFolder", tr("Reset Number on each folder"));
    // Showing and hiding the box must not shift the controls beside it.
    QSizePolicy policy = m_chkResetOnEachFolder->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    m_chkResetOnEachFolder->setSizePolicy(policy);
}

void MainWindow::buildSelectionFrames()
{
    m_fmeSelection = new QGroupBox(m_fmeSearch);
    m_fmeSelection->setObjectName(QStringLiteral("fmeSelection"));
    QWidget *f = m_fmeSelection;
    MakeLabel(f, tr("Selection Steps"), "lblSelectionSteps");
    m_txtSteps = MakeBox(f, "txtSteps");
    m_udSteps = MakeSpin(f, "udSteps", m_txtSteps, 0, 99999);
    MakeLabel(f, tr("Start From"), "lblStartStepFrom");
    m_txtStartStepsFrom = MakeBox(f, "txtStartStepsFrom");
    m_udStartStepsFrom = MakeSpin(f, "udStartStepsFrom", m_txtStartStepsFrom, 1, 99999);
    m_udMoveUpDown = MakeSpin(f, "udMoveUpDown", nullptr, 0, 0);
    m_udMoveUpDown->setToolTip(tr("Move the checked rows up or down"));
    m_udMoveUpDown->setAccessibleName(tr("Move the checked rows"));
    m_udMoveUpDown->upButton()->setAccessibleName(tr("Move the checked rows up"));
    m_udMoveUpDown->downButton()->setAccessibleName(tr("Move the checked rows down"));
    UseDigitFilter(m_txtSteps);
    UseDigitFilter(m_txtStartStepsFrom);

    m_fmeSelectionButtons = new QWidget(this);
    m_fmeSelectionButtons->setObjectName(QStringLiteral("fmeSelectionButtons"));
    QWidget *b = m_fmeSelectionButtons;
    MakeButton(b, "cmdSelectAll", tr("Se&lect All"), tr("Check every row"));
    MakeButton(b, "cmdDeselectAll", tr("&Deselect All"), tr("Uncheck every row"));
    MakeButton(b, "cmdInvertSelection", tr("&Invert Selection"), tr("Reverse the check of every row"));
}

void MainWindow::buildTreeAndGrid()
{
    m_spSplitter = new QSplitter(Qt::Horizontal, this);
    m_spSplitter->setObjectName(QStringLiteral("spSplitter"));
    m_spSplitter->setChildrenCollapsible(false);

    m_ftv = new FolderTreeView(this);
    m_vsFiles = new FileGridView(this);
}

void MainWindow::buildTabs()
{
    m_tabFN = new QTabWidget(this);
    m_tabFN->setObjectName(QStringLiteral("tabFN"));
    // Every tab stays in view where the window has room for the strip; on a narrower
    // screen the strip scrolls rather than make the window wider than the screen.
    m_tabFN->tabBar()->setUsesScrollButtons(true);
    m_tabFN->tabBar()->setExpanding(false);
    m_tabNumbering = new NumberingPage(m_settings, m_tabFN);
    m_tabInsertDelete = new InsertDeletePage(m_settings, m_tabFN);
    m_tabReplaceRemove = new ReplaceRemovePage(m_settings, m_tabFN);
    m_tabPrefixSuffix = new PrefixSuffixPage(m_settings, m_tabFN);
    m_tabDate = new DatePage(m_settings, m_tabFN);
    m_tabGeneral = new GeneralPage(m_settings, m_tabFN);
    m_tabId3 = new Id3Page(m_settings, m_tabFN);
    m_tabMeta = new MetaPage(m_settings, m_tabFN);
    MethodPage *const pages[] = {m_tabNumbering, m_tabInsertDelete, m_tabReplaceRemove, m_tabPrefixSuffix,
                              m_tabDate, m_tabGeneral, m_tabId3, m_tabMeta};
    for (MethodPage *page : pages) {
        page->addPresetBar();
        // Each page scrolls on its own below the strip, so that the tabs stay in view
        // when the window leaves the page less height than it needs.
        auto *scroller = new QScrollArea(m_tabFN);
        scroller->setObjectName(QStringLiteral("scrMethodPage"));
        scroller->setFrameShape(QFrame::NoFrame);
        scroller->setWidgetResizable(true);
        scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroller->setWidget(page);
        // Never narrower than the page: only the height scrolls.
        scroller->setMinimumWidth(page->minimumSizeHint().width() + scroller->verticalScrollBar()->sizeHint().width());
        // As low as one line of boxes, so that on a low window the grid keeps its rows.
        scroller->setMinimumHeight(m_txtAddress->sizeHint().height());
        const int index = m_tabFN->addTab(scroller, page->ShownCaption());
        m_tabFN->tabBar()->setTabData(index, page->Key());
        m_tabFN->setTabToolTip(index, TabKey(index).toString(QKeySequence::NativeText));
        page->setProperty("Index", index);
    }
    // A page comes into view from its top, whatever was scrolled on it before.
    connect(m_tabFN, &QTabWidget::currentChanged, this, [this](int index) {
        if (auto *scroller = qobject_cast<QScrollArea *>(m_tabFN->widget(index)))
            scroller->verticalScrollBar()->setValue(0);
    });
}

void MainWindow::buildButtons()
{
    m_fmeButtons = new QWidget(this);
    m_fmeButtons->setObjectName(QStringLiteral("fmeButtons"));
    QWidget *b = m_fmeButtons;
    m_cmdPreview = MakeButton(b, "cmdPreview", tr("&Preview"), tr("Show the new names of the checked files"));
    m_cmdApply = MakeButton(b, "cmdApply", tr("&Apply"), tr("Rename the checked files as previewed"));
    m_cmdUndo = MakeButton(b, "cmdUndo", tr("&Undo"), tr("Give the renamed files their old names back"));
    m_cmdReset = MakeButton(b, "cmdReset", tr("&Reset"), tr("Set the selected tab back to its defaults"));
    m_cmdExit = MakeButton(b, "cmdExit", tr("E&xit"), tr("Close Tessaly"));
}

void MainWindow::connectRules()
{
    connect(m_optSearchFiles, &QRadioButton::toggled, this, &MainWindow::onSearchFilesFoldersClicked);
    connect(m_chkSearchIncSubFlder, &QCheckBox::toggled, this, &MainWindow::onSearchIncSubFlderClicked);
    connect(m_tabFN, &QTabWidget::currentChanged, this, &MainWindow::onMethodTabClicked);
    // A click on the tab that is already selected changes nothing but is still a click.
    connect(m_tabFN->tabBar(), &QTabBar::tabBarClicked, this, [this](int index) {
        if (index == m_tabFN->currentIndex())
            onMethodTabClicked();
    });

    connect(m_cmdPreview, &QPushButton::clicked, this, &MainWindow::onPreviewClicked);
    connect(m_cmdApply, &QPushButton::clicked, this, &MainWindow::onApplyClicked);
    connect(m_cmdUndo, &QPushButton::clicked, this, &MainWindow::onUndoClicked);
    connect(m_cmdReset, &QPushButton::clicked, this, &MainWindow::onResetClicked);
    connect(m_cmdExit, &QPushButton::clicked, this, &MainWindow::onExitClicked);
    auto button = [this](const char *name) { return findChild<QPushButton *>(QLatin1String(name)); };
    connect(button("cmdSelectAll"), &QPushButton::clicked, this, &MainWindow::onSelectAllClicked);
    connect(button("cmdDeselectAll"), &QPushButton::clicked, this, &MainWindow::onDeselectAllClicked);
    connect(button("cmdInvertSelection"), &QPushButton::clicked, this, &MainWindow::onInvertSelectionClicked);
    connect(m_udMoveUpDown, &UpDown::upClicked, this, &MainWindow::onMoveUpClicked);
    connect(m_udMoveUpDown, &UpDown::downClicked, this, &MainWindow::onMoveDownClicked);
    connect(m_tabNumbering->settingsButton(), &QPushButton::clicked, this, &MainWindow::onSettingsClicked);
    connect(m_tabId3->maskEditorButton(), &QPushButton::clicked, this, &MainWindow::onMaskEditorClicked);
    connect(m_tabMeta->maskEditorButton(), &QPushButton::clicked, this, &MainWindow::onMetaMaskEditorClicked);
    connect(m_tabId3->setTagButton(), &QPushButton::clicked, this, &MainWindow::onSetTagClicked);
    connect(m_tabId3->tagsFromNamesButton(), &QPushButton::clicked, this, &MainWindow::onTagsFromNamesClicked);
}

// The load step, in its fixed order.
void MainWindow::onLoad()
{
    // 1. The split panel holds the tree, then the grid.
    m_spSplitter->addWidget(m_ftv);
    m_spSplitter->addWidget(m_vsFiles);
    // The tree is 2500 twips at the least; it starts wider, 4200 twips, but never more
    // than a third of the window.
    m_ftv->setMinimumWidth(TwipsToPixels(2500, this));
    m_spSplitter->setSizes({TwipsToPixels(4200, this), TwipsToPixels(12500, this)});
    m_spSplitter->setStretchFactor(1, 1);
    // 2.
    CreateRenameListAndTagReaders();
    // 3.
    m_tabGeneral->FillFormatLists();
    m_tabDate->FillPeriodList();
    // 4.
    FillGenreList();
    ApplyGridSettings();
    SetupGridColumns();
    // 5.
    m_tabGeneral->SelectFirstFormats();
    // 6. The tab strip places its page frames over its client area itself.
    // 7.
    // The address box takes a typed path (Enter selects it), as file managers' do.
    m_txtAddress->setReadOnly(false);
    m_optSearchFiles->setChecked(true);
    onSearchFilesFoldersClicked();
    m_chkResetOnEachFolder->hide();
    m_chkSearchIncSubFlder->setChecked(false);
    m_chkShowHidden->setChecked(false);
    // 8.
    m_txtStartStepsFrom->setText(QStringLiteral("1"));
    m_txtSteps->setText(QStringLiteral("1"));
    // 9.
    m_tabFN->setCurrentIndex(0);
    // 10. to 15. Each method page takes its start-up values.
    m_tabNumbering->reset();
    m_tabInsertDelete->reset();
    m_tabReplaceRemove->reset();
    m_tabPrefixSuffix->reset();
    m_tabDate->LoadDefaults();
    m_tabGeneral->reset();
    // 16.
    m_cmdApply->setEnabled(false);
    m_cmdUndo->setEnabled(false);
    // 17.
    m_tabId3->LoadDefaults();
}

void MainWindow::onUnload()
{
    ReleaseRenameListAndTagReaders();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // A search still running (a deep folder tree) ends at its next folder instead of
    // holding the program open behind a closed window.
    m_search->CancelRunningSearch();
    // A sort by the files' metadata and the "Date Taken" column only read: their reads stop
    // after the files under way and their order and dates go unused.
    m_vsFiles->stopReading();
    // Running work stops after its current file and reports what it did before the
    // window goes.
    if (m_work->isRunning()) {
        m_work->cancel();
        m_work->waitForFinished();
    }
    // A live preview that is under way or waits for its pause never reaches the window
    // again: its rename list is freed just below.
    if (m_livePreview)
        m_livePreview->setEnabled(false);
    // The window's size and splits go to their own state file (desktop habit).
    WindowState::Save(this, m_spSplitter, m_spMethods, m_vsFiles->horizontalHeader());
    // Nothing is written at shutdown: settings reach the file only through their dialogs.
    onUnload();
    event->accept();
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // The folder tree takes the keyboard focus when the window first comes up. Later
    // activations (back from a dialog or another program) leave the focus where it was.
    if (!m_shownOnce) {
        m_shownOnce = true;
        // The split needs the window's final height, known once this event has passed.
        QTimer::singleShot(0, this, [this] {
            fitBottomRow();
            if (!m_stateRestored) {
                centralWidget()->layout()->activate();
                splitGridAndTabs();
                const int total = m_spSplitter->width() - m_spSplitter->handleWidth();
                const int tree = std::max(m_ftv->minimumWidth(), std::min(TwipsToPixels(4200, this), total / 3));
                m_spSplitter->setSizes({tree, total - tree});
            }
        });
        m_ftv->setFocus(Qt::ActiveWindowFocusReason);
        // The start folder was selected while the tree had no size yet: bring it into
        // the middle of the tree now that it has one.
        m_ftv->revealSelection();
        // The start folder is listed once the window is on the screen; the listing
        // yields to the window between folders.
        if (m_startListingPending) {
            m_startListingPending = false;
            QTimer::singleShot(0, this, [this] {
                SelectStartupFolder();
            });
        }
    }
}

void MainWindow::CreateRenameListAndTagReaders()
{
    // The window owns the rename list (with `LastErrorText`) and the two tag readers of
    // the tag panel until it unloads.
    m_renameState = std::make_unique<RenameListState>();
    m_tagPanel = std::make_unique<TagPanel>(m_tabId3->tagControls(), *GridModel(), [this] { return m_vsFiles->currentGridRow(); });
    setId3MaskMethod(MaskMethod());
}

void MainWindow::ReleaseRenameListAndTagReaders()
{
    m_tagPanel.reset();
    m_renameState.reset();
}

void MainWindow::FillGenreList()
{
    if (m_tagPanel)
        m_tagPanel->FillGenreList();
}

FileGridModel *MainWindow::GridModel() const
{
    return m_vsFiles->gridModel();
}

void MainWindow::ApplyGridSettings()
{
    // Picture, colours and line style; then the start folder, which lists it.
    ::ApplyGridSettings(m_vsFiles, m_settings);
    SelectStartupFolder();
}

void MainWindow::SelectStartupFolder()
{
    if (m_startListing == StartListing::WhenShown && !m_shownOnce) {
        m_startListingPending = true;
        return;
    }
    // Start items of which none exists leave the start folder to be listed; a start folder
    // that does not exist leaves the tree on its default selection, without a message.
    if (!m_startItems.isEmpty() && OpenItems(m_startItems))
        return;
    m_search->SelectStartupFolder(m_settings.StartupFolder);
}

void MainWindow::SetupGridColumns()
{
    // Headers, widths and alignments; columns 7 (extension) and 8 (size in KB) carry data
    // for the program, not for the eye; then the column visibility list.
    m_vsFiles->SetUpGrid(m_settings.ColumnVisible);
}

QString MainWindow::SelectedTabKey() const
{
    return m_tabFN->tabBar()->tabData(m_tabFN->currentIndex()).toString();
}

MethodPage *MainWindow::Page(const QString &sKey) const
{
    for (int i = 0; i < m_tabFN->count(); ++i) {
        if (m_tabFN->tabBar()->tabData(i).toString() == sKey)
            return static_cast<MethodPage *>(static_cast<QScrollArea *>(m_tabFN->widget(i))->widget());
    }
    return nullptr;
}

void MainWindow::onResetClicked()
{
    if (MethodPage *page = Page(SelectedTabKey()))
        page->reset();
}

void MainWindow::onSearchFilesFoldersClicked()
{
    m_chkShowHidden->setText(m_optSearchFiles->isChecked() ? tr("Show Hidden Files") : tr("Show Hidden Folders"));
}

void MainWindow::onSearchIncSubFlderClicked()
{
    if (m_chkSearchIncSubFlder->isChecked()) {
        const QString key = SelectedTabKey();
        if (ReadsResetOnEachFolder(key))
            showResetOnEachFolderForTab();
    } else {
        m_chkResetOnEachFolder->hide();
        m_chkResetOnEachFolder->setChecked(false);
    }
}

void MainWindow::showResetOnEachFolderForTab()
{
    const bool date = SelectedTabKey() == TabKey::Date;
    m_chkResetOnEachFolder->setText(date ? tr("Reset Date on each folder") : tr("Reset Number on each folder"));
    m_chkResetOnEachFolder->show();
}

void MainWindow::onMethodTabChanged()
{
    const QString key = SelectedTabKey();
    if (ReadsResetOnEachFolder(key)) {
        if (m_chkSearchIncSubFlder->isChecked())
            showResetOnEachFolderForTab();
    } else if (key != TabKey::Id3Tag) {
        m_chkResetOnEachFolder->hide();
        m_chkResetOnEachFolder->setChecked(false);
    }
}

void MainWindow::onMethodTabClicked()
{
    // A previewed list belongs to the method it was made by.
    m_cmdApply->setEnabled(false);
    m_cmdUndo->setEnabled(false);
    // The "ID3 Tag" tab leaves `chkResetOnEachFolder` as it is and loads the tag panel.
    if (SelectedTabKey() == TabKey::Id3Tag) {
        if (CurrentRowIsMp3())
            LoadTagPanelForCurrentRow();
    } else {
        onMethodTabChanged();
    }
}
