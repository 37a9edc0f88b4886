// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeySequence>
#include <QMainWindow>

#include <functional>
#include <memory>
#include <vector>

class MaskEditorDialog;
class MetaMaskEditorDialog;
class PreferencesDialog;
class SettingsDialog;
class TagsFromNamesDialog;
class ViewLogDialog;
class FileGridModel;
class FileGridView;
class FolderTreeView;
class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QSplitter;
class QStatusBar;
class QTabWidget;
class QTimer;
class RenameListState;
class SearchController;
class SelectionStepsController;
class DatePage;
class GeneralPage;
class Id3Page;
class MetaPage;
class InsertDeletePage;
class NumberingPage;
class MethodPage;
class PrefixSuffixPage;
class ReplaceRemovePage;
class TagPanel;
class UpDown;
struct PreviewInputs;
struct RenameContext;
struct SetTagCallbacks;
struct SharedSettings;

// The main window: the search panel, the folder tree and the file grid side by side, the
// selection tools, the tab strip of the rename methods, the command buttons and the
// status bar. Building the window runs its load step; the window stays hidden until the
// splash shows it.
//
// The window is split over several files: MainWindow.cpp (controls, load and unload, the
// window's own enabling rules), MainWindowLayout.cpp (arrangement and resize rules),
// MainWindowStatus.cpp (status bar), MainWindowActions.cpp (menus and Exit), MainWindowSearch.cpp
// (the search, the grid's selection tools, the shell actions and the dialogs),
// MainWindowPreview.cpp (Preview), MainWindowApply.cpp (Apply, Undo and the log viewer),
// MainWindowTags.cpp and MainWindowId3.cpp (the tag panel, Set Tag and the mask editor).
class BackgroundWork;
class RenameJob;
struct WindowRenameJob;

class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // When the start folder is listed: during the load step, or once the window has
    // first been shown, so that the program's window comes up at once and the listing
    // fills in after it.
    enum class StartListing { AtLoad, WhenShown };

    // The start items, when given and when any of them exists, are opened at start as
    // OpenItems opens them, instead of listing the `StartupFolder` setting (the program's
    // arguments).
    explicit MainWindow(const SharedSettings &settings, QWidget *parent = nullptr, QStringList startItems = {},
                     StartListing startListing = StartListing::AtLoad);
    ~MainWindow() override;

    // Selects and lists the folder that a path names (a file names its folder), as a
    // folder argument, a drop and the address box do; a relative path counts from sFrom
    // (the working folder when empty). False when nothing is there.
    bool OpenFolder(const QString &sPath, const QString &sFrom = {});
    // Opens what paths from outside name (the program's arguments, a drop): a single
    // folder is selected and listed; files, or several items, become the grid's rows in
    // the order given, and the tree shows the folder they share. A relative path counts
    // from the working folder. False when nothing exists at any of the paths.
    bool OpenItems(const QStringList &paths);

    // Puts a text on the status bar panel with this key ("Message" or "Files").
    void SetStatusText(const QString &sText, const QString &sKey);
    // The status bar panel with this key ("Message", "Files" or "Clock").
    QLabel *StatusPanel(const QString &sKey) const;
    // The date tooltip of the second status panel, as in 'Monday, January 05, 2026'.
    static QString StatusDateText(const QDate &date, const QLocale &locale);

    // The key that chooses the tab of an index (0-based): Alt+1, Alt+2 ...
    static QKeySequence TabKey(int iIndex);

    // The key of the selected tab of `tabFN`, and the page with a key.
    QString SelectedTabKey() const;
    MethodPage *Page(const QString &sKey) const;

    FileGridModel *GridModel() const;
    SearchController *Search() const { return m_search; }
    RenameListState &RenameState() const { return *m_renameState; }
    class LivePreview *Live() const { return m_livePreview; }
    // Apply, Undo and Set Tag of many files run there, off the window's thread.
    BackgroundWork *Work() const { return m_work; }
    // A grid of at least this many rows is previewed there too.
    static constexpr int PreviewRowsAtOnce = 5000;
    // The grid keeps at least this many rows in view when the tabs share the height with it.
    static constexpr int GridRowsKept = 8;

    // `BuildLogHeader`: the head of the rename log for the selected tab and its controls.
    QString BuildLogHeader() const;
    // Shows the log viewer with a log, as Apply does when `ShowRenameLog` is 1.
    void ShowRenameLog(const QString &sLogText);
    // Replaces how the log viewer is shown (tests: without running it modally).
    using LogViewerShower = std::function<void(ViewLogDialog &viewer, const QString &sLogText)>;
    void setLogViewerShower(LogViewerShower shower) { m_showLogViewer = std::move(shower); }

    // The first application of the grid look and the selection of the start folder.
    void ApplyGridSettings();

    // Preview (MainWindowPreview.cpp).
    // Gives `cmdPreview` the caption "Re&fresh": Apply calls it once it has renamed, so
    // that the next click lists the folder again instead of making new names.
    void SetPreviewCaptionRefresh();
    // Gives `cmdPreview` its caption "&Preview" again: every new listing (a folder
    // selection, Search, the Refresh itself) has replaced the outcomes, so there is
    // nothing left to refresh.
    void SetPreviewCaptionPreview();
    // The listing of a "Re&fresh" click: SearchFiles or SearchFolders (by
    // `optSearchFiles`) on `CurrentFolder` with the grid cleared first. The search sets
    // it; while it is unset the click only gives the button back "&Preview".
    void setRelist(std::function<void()> relist) { m_relist = std::move(relist); }
    // The mask method of the "ID3 Tag" tab (the mask, the context of the run; true when
    // the rename list is complete). The tag panel sets it; without one a preview on that
    // tab fails with "Unable to generate new file name.".
    using Id3MaskFunction = std::function<bool(const QString &sTabKey, const QString &sMask, RenameContext &ctx)>;
    void setId3MaskMethod(Id3MaskFunction method) { m_id3MaskMethod = std::move(method); }
    // The dialogs of cmdSettings and mnuPreferences, built as those commands show them
    // (the Preferences OK refreshes this window's grid).
    std::unique_ptr<SettingsDialog> MakeSettingsDialog();
    std::unique_ptr<PreferencesDialog> MakePreferencesDialog();

    // The tag panel's call points. LoadTagPanelForCurrentRow reads the tags of the current
    // row's file (callers have checked that it is an MP3 row) and shows them; ClearTagFields
    // empties the tag fields.
    void LoadTagPanelForCurrentRow();
    void ClearTagFields();
    // MainWindowId3.cpp: the tag panel and the mask method.
    TagPanel *Tags() const { return m_tagPanel.get(); }
    // Reads the tags of the file of a grid row (1-based) into the tag readers and shows
    // them in the panel; nothing for a row that is not a data row.
    void LoadTagPanelFor(int iGridRow);
    // The mask methods for Preview's "ID3 Tag" and "Metadata" keys.
    Id3MaskFunction MaskMethod() const;
    // The mask editor and the two steps around its modal showing: the mask goes in before,
    // and comes back into `txtMaskPreview` after an OK.
    MaskEditorDialog *MaskEditor() const { return m_maskEditor; }
    void PrepareMaskEditor();
    void TakeMaskFromEditor();
    // The same for the "Metadata" tab's editor, with the current row's values.
    void PrepareMetaMaskEditor();
    void TakeMetaMaskFromEditor();
    MetaMaskEditorDialog *metaMaskEditor() const { return m_metaMaskEditor; }
    // Tags From Names and the two steps around its modal showing: the checked MP3 rows and
    // the panel's tag kind go in before; after an OK the fields found are written.
    TagsFromNamesDialog *TagsFromNames() const { return m_tagsFromNames; }
    void PrepareTagsFromNames();
    void WriteTagsFromNamesDialog();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    // The commands; each file of the window holds the handlers of its part.
    void onPreviewClicked();
    void onApplyClicked();
    void onUndoClicked();
    void onResetClicked();
    void onExitClicked();
    void onSelectAllClicked();
    void onDeselectAllClicked();
    void onInvertSelectionClicked();
    void onMoveUpClicked();
    void onMoveDownClicked();
    void onSettingsClicked();
    void onMaskEditorClicked();
    void onMetaMaskEditorClicked();
    void onSetTagClicked();
    void onTagsFromNamesClicked();
    void onFileOpenTriggered();
    void onFilePropertiesTriggered();
    void onFileShowContainingFolderTriggered();
    // Opens "Rename History" without waiting for it to close.
    void onFileRenameHistoryTriggered();
    void onPreferencesTriggered();
    void onExitTriggered();
    void onSupportTriggered();
    void onHelpContentsTriggered();
    void onAboutTriggered();

private:
    // What Set Tag and Tags From Names need of this window: its messages, status and worker.
    SetTagCallbacks TagCallbacks();
    const SharedSettings &m_settings;
    std::unique_ptr<RenameListState> m_renameState; // `RenameList` and `LastErrorText`
    ViewLogDialog *m_logViewer = nullptr; // made by the first Apply that shows its log
    BackgroundWork *m_work = nullptr;
    QString m_appliedBatch; // the journal's id of the Apply that the Undo button undoes
    // The user agreed to rename without the journal: the next Apply runs without it, and
    // the Undo of such an Apply as well (from the window's memory).
    bool m_applyWithoutJournal = false;
    bool m_appliedWithoutJournal = false;
    std::vector<QAction *> m_actionsHeldByWork; // the actions disabled while work runs
    LogViewerShower m_showLogViewer;
    std::unique_ptr<TagPanel> m_tagPanel;           // `CurrentTagV1`, `CurrentTagV2` and the panel
    MaskEditorDialog *m_maskEditor = nullptr;          // one editor for the program's life
    MetaMaskEditorDialog *m_metaMaskEditor = nullptr;  // the same for the Metadata tab
    TagsFromNamesDialog *m_tagsFromNames = nullptr;    // likewise, so its mask stays

    // Search frame and selection tools.
    QGroupBox *m_fmeSearch = nullptr;
    QLineEdit *m_txtAddress = nullptr;
    QPushButton *m_cmdSearch = nullptr;
    QComboBox *m_cmbFilterPattern = nullptr;
    QRadioButton *m_optSearchFiles = nullptr;
    QRadioButton *m_optSearchFolders = nullptr;
    QCheckBox *m_chkSearchIncSubFlder = nullptr;
    QCheckBox *m_chkShowHidden = nullptr;
    QCheckBox *m_chkResetOnEachFolder = nullptr;
    QGroupBox *m_fmeSelection = nullptr;
    QLineEdit *m_txtSteps = nullptr;
    UpDown *m_udSteps = nullptr;
    QLineEdit *m_txtStartStepsFrom = nullptr;
    UpDown *m_udStartStepsFrom = nullptr;
    UpDown *m_udMoveUpDown = nullptr;
    QWidget *m_fmeSelectionButtons = nullptr;

    // Tree and grid.
    QSplitter *m_spSplitter = nullptr;
    QSplitter *m_spMethods = nullptr; // the tree and grid above, the tabs below
    FolderTreeView *m_ftv = nullptr;
    FileGridView *m_vsFiles = nullptr;
    SearchController *m_search = nullptr;
    SelectionStepsController *m_selectionSteps = nullptr;

    // Tab strip, pages and buttons.
    QTabWidget *m_tabFN = nullptr;
    NumberingPage *m_tabNumbering = nullptr;
    InsertDeletePage *m_tabInsertDelete = nullptr;
    ReplaceRemovePage *m_tabReplaceRemove = nullptr;
    PrefixSuffixPage *m_tabPrefixSuffix = nullptr;
    DatePage *m_tabDate = nullptr;
    GeneralPage *m_tabGeneral = nullptr;
    Id3Page *m_tabId3 = nullptr;
    MetaPage *m_tabMeta = nullptr;
    QWidget *m_fmeButtons = nullptr;
    class QBoxLayout *m_buttonsLayout = nullptr;
    class QGridLayout *m_bottomLayout = nullptr; // the tabs and the buttons
    bool m_buttonsInARow = false;
    QPushButton *m_cmdPreview = nullptr;
    QPushButton *m_cmdApply = nullptr;
    QPushButton *m_cmdUndo = nullptr;
    QPushButton *m_cmdReset = nullptr;
    QPushButton *m_cmdExit = nullptr;

    // Status bar.
    QStatusBar *m_sbGeneral = nullptr;
    QLabel *m_panelMessage = nullptr;
    QLabel *m_panelFiles = nullptr;
    QLabel *m_panelClock = nullptr;
    QTimer *m_clockTimer = nullptr;

    bool m_shownOnce = false;
    class LivePreview *m_livePreview = nullptr; // "Preview as you type"
    class HelpWindow *m_helpWindow = nullptr; // made the first time Help needs it
    QStringList m_startItems; // the program's arguments; empty without any
    StartListing m_startListing = StartListing::AtLoad;
    bool m_startListingPending = false; // the start folder waits for the first show
    bool m_stateRestored = false; // size and splits came from the state file
    bool m_userSplit = false;     // the user has dragged the split of grid and tabs

    // Preview's outside parts: the re-listing of "Re&fresh" and the ID3 mask method.
    std::function<void()> m_relist;
    Id3MaskFunction m_id3MaskMethod;

    // MainWindow.cpp
    void buildSearchFrame();
    void buildSelectionFrames();
    void buildTreeAndGrid();
    void buildTabs();
    void buildButtons();
    void connectRules();
    void onLoad();
    void onUnload();
    void CreateRenameListAndTagReaders();
    void ReleaseRenameListAndTagReaders();
    void FillGenreList();
    void SetupGridColumns();
    void SelectStartupFolder();
    void onAddressEntered();
    void onSearchFilesFoldersClicked();
    void onSearchIncSubFlderClicked();
    void onMethodTabChanged();
    void onMethodTabClicked();
    void showResetOnEachFolderForTab();

    // frmMainMenus (in MainWindowActions.cpp beside their handlers)
    void buildMenus();
    void buildShortcuts();
    void stepTab(int iStep);
    QAction *addMenuEntry(QMenu *menu, const char *name, const QString &caption, void (MainWindow::*slot)());

    // MainWindowPreview.cpp
    void RefreshListing();
    void buildLivePreview();
    void ShowLivePreview(RenameListState state, const struct PreviewRunResult &result,
                         const std::vector<struct StatusOfEntry> &statuses);
    PreviewInputs ReadPreviewInputs() const;
    bool CheckPreviewInput(const QString &sTabKey, PreviewInputs &inputs);
    // The boxes as they stand, when they make a preview; else the preview is discarded.
    bool readPreviewInputsOrDiscard(const QString &sTabKey, PreviewInputs &inputs);
    // `then` follows a successful preview (at once, or once the work's thread is done).
    void RunPreview(const QString &sTabKey, const PreviewInputs &inputs, std::function<void()> then = {});
    void previewNow(const QString &sTabKey, const PreviewInputs &inputs, std::function<void()> then);
    bool showPreview(struct PreviewWork &work);
    void previewShown(const struct StatusCounts &counts, const struct PreviewRunResult &result);
    // Empties column 2 and the rename list and turns Apply off, after a preview that failed.
    void discardPreview();
    // MainWindowSearch.cpp
    void buildSearch();
    void onCurrentRowChanged(int iGridRow);
    bool CurrentRowIsMp3() const;

    // MainWindowLayout.cpp
    void layOutWindow();
    void layOutSearchFrame();
    QWidget *buildGridArea();
    QWidget *buildBottomRow();
    QSize initialWindowSize() const;
    void placeButtons(bool bInARow);
    // The height of the grid with this many rows, with the selection tools below it.
    int gridAreaHeightFor(int iRows) const;
    void fitBottomRow();
    void splitGridAndTabs();
    int minimumWindowHeight() const;

    // MainWindowApply.cpp
    void applyPreviewed();
    void runRenameJob(std::shared_ptr<WindowRenameJob> job);
    void applyRan(const std::shared_ptr<WindowRenameJob> &job);
    void applyFailed(const QString &description);
    void finishApply(WindowRenameJob &job);
    void finishUndo(WindowRenameJob &job);
    // The Undo button's batch; withoutJournal once the user agreed to undo without it.
    void undoApplied(bool withoutJournal);
    // While work runs, the window's controls and actions wait; the status bar stays live.
    void holdControlsForWork(bool running);

    // MainWindowStatus.cpp
    void buildStatusBar();
    void tickClock();
    void statusMouseMove(const QPoint &statusBarPos);
};
