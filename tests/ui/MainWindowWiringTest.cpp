// SPDX-License-Identifier: GPL-3.0-or-later
// The main window with its real grid, tree, search, selection tools, shell actions and
// dialogs, driven through its controls.
#include "CannedPlatform.h"
#include "MainWindowFixture.h"
#include "platform/Paths.h"
#include "search/FileGridModel.h"
#include "search/ShellPaths.h"
#include "settings/SettingsFile.h"
#include "support/TestSupport.h"
#include "ui/FileGridView.h"
#include "ui/FolderTreeView.h"
#include "ui/GridLook.h"
#include "ui/SearchController.h"
#include "ui/StartUp.h"
#include "ui/UpDown.h"
#include "ui/AboutDialog.h"
#include "ui/PreferencesDialog.h"
#include "ui/SettingsDialog.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// The window over a start folder that holds files, with the settings file, the message
// boxes and the shell of the test.
class WiredWindowTest : public MainWindowTest
{
protected:
    CannedPlatform m_platform;

    void SetUp() override
    {
        MainWindowTest::SetUp();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        SetSettingsPath(m_dir.filePath(QStringLiteral("Settings.ini")));
        m_savedSettings = sharedSettings();
    }
    void TearDown() override
    {
        m_window.reset();
        SetSettingsPath({});
        sharedSettings() = m_savedSettings;
    }

    QString file(const QString &name) const { return m_dir.filePath(name); }
    void writeFiles(const QStringList &names)
    {
        for (const QString &name : names)
            WriteTestFile(file(name));
    }
    FileGridView *grid() { return get<FileGridView>("vsFiles"); }
    FileGridModel *model() { return window().GridModel(); }
    QPushButton *button(const char *name) { return get<QPushButton>(name); }
    QAction *action(const char *name) { return get<QAction>(name); }
    QStringList names()
    {
        QStringList result;
        for (int r = 0; r < model()->count(); ++r)
            result << model()->row(r).name;
        return result;
    }
    QList<bool> checks()
    {
        QList<bool> result;
        for (int r = 0; r < model()->count(); ++r)
            result << model()->row(r).checked;
        return result;
    }

private:
    SharedSettings m_savedSettings;
};

TEST_F(WiredWindowTest, TheLoadStepListsTheStartFolderInTheRealGridAndTree)
{
    writeFiles({"a.txt", "b.mp3", ".hidden.txt"});
    QDir(m_dir.path()).mkdir(QStringLiteral("sub"));
    writeFiles({"sub/deep.txt"});

    auto *ftv = get<FolderTreeView>("ftv");
    FileGridView *vsFiles = grid();
    ASSERT_NE(ftv, nullptr);
    ASSERT_NE(vsFiles, nullptr);
    QAbstractItemModelTester tester(model());
    EXPECT_EQ(model(), vsFiles->gridModel());
    auto *splitter = get<QSplitter>("spSplitter");
    EXPECT_EQ(splitter->widget(0), ftv);
    EXPECT_EQ(splitter->widget(1), vsFiles);

    EXPECT_EQ(QDir(ftv->selectedFolder()), QDir(m_dir.path()));
    EXPECT_EQ(box("txtAddress")->text(), m_dir.path() + QLatin1Char('/'));
    QStringList listed = names();
    listed.sort();
    EXPECT_EQ(listed, (QStringList{"a.txt", "b.mp3"}));
    EXPECT_EQ(checks(), (QList<bool>{true, true}));
    EXPECT_EQ(window().StatusPanel(QStringLiteral("Files"))->text(), QStringLiteral("2 file(s) found"));
    EXPECT_EQ(window().StatusPanel(QStringLiteral("Message"))->text(), QStringLiteral("Done"));
    EXPECT_EQ(combo("cmbFilterPattern")->currentText(), QStringLiteral("*.*"));
    EXPECT_EQ(combo("cmbFilterPattern")->count(), 3);
    // The grid was set up after the listing: the hidden columns and a visible name.
    EXPECT_TRUE(vsFiles->isColumnHidden(ColExtension));
    EXPECT_TRUE(vsFiles->isColumnHidden(ColSizeKB));
    EXPECT_FALSE(vsFiles->isColumnHidden(ColFileName));
    EXPECT_EQ(vsFiles->columnWidth(ColFileName), 1800 * vsFiles->logicalDpiX() / 1440);
    EXPECT_FALSE(button("cmdApply")->isEnabled());
    EXPECT_TRUE(m_platform.messages.shown.isEmpty());
    // One popup menu, the grid's.
    EXPECT_EQ(window().findChildren<QMenu *>(QStringLiteral("mnuPopup")).size(), 1);
    EXPECT_EQ(vsFiles->popupMenu()->objectName(), QStringLiteral("mnuPopup"));

    // Selecting another folder in the tree lists it.
    ASSERT_TRUE(ftv->SelectFolder(file(QStringLiteral("sub"))));
    EXPECT_EQ(names(), QStringList{"deep.txt"});
    EXPECT_EQ(box("txtAddress")->text(), file(QStringLiteral("sub/")));
}

TEST_F(WiredWindowTest, SizeAndModifiedWidenToTheirTextButNeverBelowTheirWidths)
{
    // A sparse file of 71,524 KB, listed among small ones at start-up.
    writeFiles({"a.txt", "b.txt"});
    QFile big(file(QStringLiteral("big.bin")));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly) && big.resize(73'240'000));
    big.close();
    FileGridView *vsFiles = grid();
    const QFontMetrics metrics = vsFiles->fontMetrics();
    // A cell's text stands between the style's margins; a narrower cell elides it.
    const int margins = 2 * (vsFiles->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, vsFiles) + 1);
    const auto textWidth = [&](const QString &name, int column) {
        for (int r = 0; r < model()->count(); ++r) {
            if (model()->row(r).name == name)
                return metrics.horizontalAdvance(model()->index(r, column).data().toString()) + margins;
        }
        return -1;
    };
    const int sizeMinimum = 1000 * vsFiles->logicalDpiX() / 1440;
    const int dateMinimum = 1200 * vsFiles->logicalDpiX() / 1440;
    EXPECT_GE(vsFiles->columnWidth(ColSize), textWidth(QStringLiteral("big.bin"), ColSize));
    EXPECT_GE(vsFiles->columnWidth(ColModified), textWidth(QStringLiteral("a.txt"), ColModified));
    EXPECT_GT(vsFiles->columnWidth(ColModified), dateMinimum);
    EXPECT_GE(vsFiles->columnWidth(ColSize), sizeMinimum);

    // An empty folder puts both back to their set widths.
    QDir(m_dir.path()).mkdir(QStringLiteral("empty"));
    ASSERT_TRUE(get<FolderTreeView>("ftv")->SelectFolder(file(QStringLiteral("empty"))));
    EXPECT_EQ(vsFiles->columnWidth(ColSize), sizeMinimum);
    EXPECT_EQ(vsFiles->columnWidth(ColModified), dateMinimum);
}

TEST_F(WiredWindowTest, ASizeColumnTheUserWidenedKeepsItsWidthOverANewListing)
{
    writeFiles({"a.txt"});
    window().show();
    FileGridView *vsFiles = grid();
    QHeaderView *header = vsFiles->horizontalHeader();
    const int before = vsFiles->columnWidth(ColSize);
    // Drag the divider at the right of "Size" 40 pixels to the right.
    const int edge = header->sectionViewportPosition(ColSize) + header->sectionSize(ColSize) - 1;
    const int y = header->height() / 2;
    QTest::mousePress(header->viewport(), Qt::LeftButton, {}, QPoint(edge, y));
    QTest::mouseMove(header->viewport(), QPoint(edge + 20, y));
    QTest::mouseMove(header->viewport(), QPoint(edge + 40, y));
    QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, QPoint(edge + 40, y));
    const int dragged = vsFiles->columnWidth(ColSize);
    ASSERT_GT(dragged, before + 20);

    window().Search()->Relist();
    EXPECT_EQ(vsFiles->columnWidth(ColSize), dragged);
}

TEST_F(WiredWindowTest, ANewListingDropsTheSortPictureOfTheLastSort)
{
    writeFiles({"b.txt", "a.txt"});
    FileGridView *vsFiles = grid();
    vsFiles->SortByColumn(ColFileName);
    vsFiles->SortByColumn(ColFileName);
    EXPECT_EQ(vsFiles->sortColumn(), ColFileName);
    EXPECT_EQ(vsFiles->sortOrder(), Qt::DescendingOrder);
    EXPECT_EQ(names(), (QStringList{"b.txt", "a.txt"}));

    // Re&fresh lists the folder again in its own order, which is no sort at all.
    window().Search()->Relist();
    EXPECT_EQ(vsFiles->sortColumn(), -1);
    vsFiles->SortByColumn(ColFileName);
    EXPECT_EQ(vsFiles->sortOrder(), Qt::AscendingOrder);
    EXPECT_EQ(names(), (QStringList{"a.txt", "b.txt"}));
}

TEST_F(WiredWindowTest, AStartFolderThatDoesNotExistLeavesTheTreeAndSaysNothing)
{
    m_settings.StartupFolder = file(QStringLiteral("gone"));
    EXPECT_FALSE(get<FolderTreeView>("ftv")->currentIndex().isValid());
    EXPECT_EQ(model()->count(), 0);
    EXPECT_TRUE(box("txtAddress")->text().isEmpty());
    EXPECT_TRUE(m_platform.messages.shown.isEmpty());
}

TEST_F(WiredWindowTest, SearchWithIncludeSubfolderListsTheWholeTree)
{
    writeFiles({"top.txt"});
    QDir(m_dir.path()).mkpath(QStringLiteral("one/two"));
    writeFiles({"one/mid.txt", "one/two/low.txt"});
    ASSERT_EQ(names(), QStringList{"top.txt"});

    check("chkSearchIncSubFlder")->setChecked(true);
    QPushButton *search = button("cmdSearch");
    // While it runs, the search holds back the grid's painting between its pictures;
    // afterwards the grid paints again.
    QWidget *gridPicture = grid()->viewport();
    bool heldBack = false;
    QTimer::singleShot(0, &window(), [&] { heldBack = !gridPicture->updatesEnabled(); });
    QTest::mouseClick(search, Qt::LeftButton);
    EXPECT_TRUE(heldBack);
    EXPECT_TRUE(gridPicture->updatesEnabled());
    QStringList listed = names();
    listed.sort();
    EXPECT_EQ(listed, (QStringList{"low.txt", "mid.txt", "top.txt"}));
    EXPECT_EQ(search->text(), QStringLiteral("&Search"));
    EXPECT_EQ(window().StatusPanel(QStringLiteral("Files"))->text(), QStringLiteral("3 file(s) found"));

    // A selection of the folder in the tree lists only its own items again.
    get<FolderTreeView>("ftv")->SelectFolder(m_dir.path());
    EXPECT_EQ(names(), QStringList{"top.txt"});
}

TEST_F(WiredWindowTest, ClosingTheWindowEndsARunningSearch)
{
    for (const QString folder : {"a", "b", "c", "d", "e"}) {
        QDir(m_dir.path()).mkdir(folder);
        writeFiles({folder + QStringLiteral("/f.txt")});
    }
    check("chkSearchIncSubFlder")->setChecked(true);
    // The close arrives while the search yields after the start folder's files.
    QTimer::singleShot(0, &window(), &QWidget::close);
    QTest::mouseClick(button("cmdSearch"), Qt::LeftButton);
    EXPECT_LT(model()->count(), 5);
    EXPECT_EQ(button("cmdSearch")->text(), QStringLiteral("&Search"));
    EXPECT_TRUE(grid()->viewport()->updatesEnabled());
}

TEST_F(WiredWindowTest, SelectionButtonsPopupStepsAndMoverWorkOnTheGrid)
{
    writeFiles({"1.txt", "2.txt", "3.txt", "4.txt", "5.txt"});
    ASSERT_EQ(model()->count(), 5);
    QAbstractItemModelTester tester(model());

    QTest::mouseClick(button("cmdDeselectAll"), Qt::LeftButton);
    EXPECT_EQ(checks(), (QList<bool>{false, false, false, false, false}));
    model()->setChecked(1, true);
    QTest::mouseClick(button("cmdInvertSelection"), Qt::LeftButton);
    EXPECT_EQ(checks(), (QList<bool>{true, false, true, true, true}));
    QTest::mouseClick(button("cmdSelectAll"), Qt::LeftButton);
    EXPECT_EQ(checks(), (QList<bool>{true, true, true, true, true}));
    action("mnuPopupInvertSelection")->trigger();
    EXPECT_EQ(checks(), (QList<bool>{false, false, false, false, false}));

    // "Selection Steps" 2 from 1 checks rows 1, 3 and 5.
    box("txtSteps")->setText(QStringLiteral("2"));
    EXPECT_EQ(checks(), (QList<bool>{true, false, true, false, true}));

    // Rows 2 and 3 checked, the up arrow: 2, 3, 1, 4, 5.
    const QStringList before = names();
    QTest::mouseClick(button("cmdDeselectAll"), Qt::LeftButton);
    model()->setChecked(1, true);
    model()->setChecked(2, true);
    QTest::mouseClick(get<UpDown>("udMoveUpDown")->upButton(), Qt::LeftButton);
    EXPECT_EQ(names(), (QStringList{before[1], before[2], before[0], before[3], before[4]}));
    QTest::mouseClick(get<UpDown>("udMoveUpDown")->downButton(), Qt::LeftButton);
    EXPECT_EQ(names(), before);
}

TEST_F(WiredWindowTest, TheGridLookKeepsTheInPlaceRenameOfTheRealGrid)
{
    writeFiles({"old.txt"});
    FileGridView *vsFiles = grid();
    EXPECT_NE(qobject_cast<GridLookDelegate *>(vsFiles->itemDelegate()), nullptr);
    window().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
    const QModelIndex cell = model()->index(0, ColFileName);
    vsFiles->setCurrentIndex(cell);
    vsFiles->edit(cell);
    auto *editor = qobject_cast<QLineEdit *>(vsFiles->indexWidget(cell));
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("new.mp3"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the delegate commits in a queued call
    EXPECT_EQ(model()->row(0).name, QStringLiteral("new.mp3"));
    EXPECT_EQ(model()->row(0).extension, QStringLiteral("mp3"));
    EXPECT_TRUE(QFileInfo::exists(file(QStringLiteral("new.mp3"))));
    EXPECT_FALSE(QFileInfo::exists(file(QStringLiteral("old.txt"))));
}

TEST_F(WiredWindowTest, FileAndHelpMenusHandTheCurrentRowAndThePagesToTheShell)
{
    writeFiles({"only.txt"});
    action("mnuFileOpen")->trigger(); // no current row yet: nothing
    EXPECT_TRUE(m_platform.shell.opened.isEmpty());

    grid()->setCurrentIndex(model()->index(0, ColFileName));
    const QString path = ShellItemPath(model()->row(0).location, QStringLiteral("only.txt"));
    action("mnuFileOpen")->trigger();
    action("mnuFileProperties")->trigger();
    action("mnuFileShowContainingFolder")->trigger();
    action("mnuHelp1")->trigger();
    ASSERT_EQ(m_platform.shell.opened.size(), 3);
    EXPECT_EQ(m_platform.shell.opened[0], QUrl::fromLocalFile(path).toString());
    EXPECT_EQ(m_platform.shell.properties, QStringList{path});
    EXPECT_EQ(m_platform.shell.opened[1], QUrl::fromLocalFile(m_dir.path() + QLatin1Char('/')).toString());
    EXPECT_TRUE(m_platform.shell.opened[2].startsWith(QStringLiteral("file:///")));
    EXPECT_TRUE(m_platform.shell.opened[2].endsWith(QStringLiteral("/help.html")));
}

TEST_F(WiredWindowTest, TheSupportEntrySaysSoWhenTheBuildNamesNoPage)
{
    if (!SupportAddress().isEmpty())
        GTEST_SKIP() << "this build names a support page: " << SupportAddress().toStdString();
    writeFiles({"only.txt"});
    action("mnuSupport")->trigger();
    EXPECT_TRUE(m_platform.shell.opened.isEmpty());
    ASSERT_EQ(m_platform.messages.shown.size(), 1);
    EXPECT_TRUE(m_platform.messages.shown[0].startsWith(QStringLiteral("information: This copy of Tessaly names no support")));
}

TEST_F(WiredWindowTest, PreferencesOkRefreshesTheRealGrid)
{
    window();
    std::unique_ptr<PreferencesDialog> dlg = window().MakePreferencesDialog();
    EXPECT_EQ(dlg->parentWidget(), &window());
    // Hide "New File Name" and clear "Show Grid".
    auto *columns = dlg->findChild<QTableView *>(QStringLiteral("vsColumnSettings"));
    ASSERT_NE(columns, nullptr);
    columns->model()->setData(columns->model()->index(2, 2), Qt::Unchecked, Qt::CheckStateRole);
    dlg->findChild<QCheckBox *>(QStringLiteral("chkShowGrid"))->setChecked(false);
    ASSERT_FALSE(grid()->isColumnHidden(ColNewName));
    ASSERT_NE(GridLook::of(grid())->lineStyle(), 0);

    dlg->onOkClicked();
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_TRUE(grid()->isColumnHidden(ColNewName));
    EXPECT_FALSE(grid()->isColumnHidden(ColFileName));
    EXPECT_EQ(GridLook::of(grid())->lineStyle(), 0);
    EXPECT_EQ(sharedSettings().ColumnVisibility, QStringLiteral("1,1,0,1,1,1,1,0"));
    EXPECT_TRUE(ReadTestFile(file(QStringLiteral("Settings.ini"))).contains("Visibility=1,1,0,1,1,1,1,0\n"));
    EXPECT_TRUE(grid()->isColumnHidden(ColDateTaken));
}

TEST_F(WiredWindowTest, SettingsOkKeepsStartWithUntilResetOrNumericTakesTheNewMinimum)
{
    // The program's window works on the shared settings that the dialog updates.
    sharedSettings() = m_settings;
    MainWindow main(sharedSettings());
    auto *start = main.findChild<QLineEdit *>(QStringLiteral("txtStartWith"));
    auto *spin = main.findChild<UpDown *>(QStringLiteral("udStartWith"));
    ASSERT_EQ(start->text(), QStringLiteral("0"));

    std::unique_ptr<SettingsDialog> dlg = main.MakeSettingsDialog();
    dlg->findChild<QLineEdit *>(QStringLiteral("txtMinNumVal"))->setText(QStringLiteral("3"));
    dlg->onOkClicked();
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_EQ(sharedSettings().MinNumVal, 3);
    EXPECT_EQ(start->text(), QStringLiteral("0"));
    EXPECT_EQ(spin->minimum(), 0);

    QTest::mouseClick(main.findChild<QPushButton *>(QStringLiteral("cmdReset")), Qt::LeftButton);
    EXPECT_EQ(start->text(), QStringLiteral("3"));
    EXPECT_EQ(spin->minimum(), 3);
    start->setText(QStringLiteral("9"));
    main.findChild<QRadioButton *>(QStringLiteral("optAlphabetic"))->click();
    main.findChild<QRadioButton *>(QStringLiteral("optNumeric"))->click();
    EXPECT_EQ(start->text(), QStringLiteral("3"));
}

TEST_F(WiredWindowTest, AboutOpensWithoutBlockingTheWindow)
{
    action("mnuAbout")->trigger();
    AboutDialog *about = window().findChild<AboutDialog *>();
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    EXPECT_FALSE(about->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    about->close();
}

TEST_F(WiredWindowTest, SettingsThatCannotBeReadEndStartUpWithTheMessage)
{
    WriteTestFile(file(QStringLiteral("Settings.ini")), "[Settings]\nMinNumVal=x\n");
    const auto windows = [] {
        int n = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            n += qobject_cast<MainWindow *>(w) != nullptr;
        return n;
    };
    const int before = windows();
    EXPECT_FALSE(ReadSettingsAtStart());
    EXPECT_EQ(Main(), nullptr);
    EXPECT_EQ(windows(), before);
    const QString shown = QStringLiteral("information: Error occured while reading setting parameters.\r\n\r\n"
                                         "Type mismatch");
    EXPECT_EQ(m_platform.messages.shown, (QStringList{shown, shown}));

    m_platform.messages.shown.clear();
    WriteTestFile(file(QStringLiteral("Settings.ini")), "[Settings]\nMinNumVal=4\n");
    EXPECT_TRUE(ReadSettingsAtStart());
    EXPECT_EQ(sharedSettings().MinNumVal, 4);
    EXPECT_TRUE(m_platform.messages.shown.isEmpty());
}

} // namespace
