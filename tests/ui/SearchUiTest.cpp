// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileNames.h"
#include "search/FileGridModel.h"
#include "settings/SharedSettings.h"
#include "support/CannedDialogs.h"
#include "support/CannedMessages.h"
#include "support/TestSupport.h"
#include "ui/FileGridView.h"
#include "ui/FolderTreeView.h"
#include "ui/Platform.h"
#include "ui/SearchController.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// The search controls of the main window, built for real on the offscreen platform.
class SearchUi : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        ASSERT_TRUE(m_dir.isValid());
        m_root = m_dir.path();
        m_savedShell = CurrentPlatform().shell;
        CurrentPlatform().shell = &m_shell;
        cmbFilterPattern.setEditable(true);
        cmbFilterPattern.addItem(QStringLiteral("*.*"));
        optSearchFiles.setChecked(true);
        cmdSearch.setText(QStringLiteral("&Search"));
        SearchControls c;
        c.vsFiles = &vsFiles;
        c.ftv = &ftv;
        c.txtAddress = &txtAddress;
        c.cmbFilterPattern = &cmbFilterPattern;
        c.optSearchFiles = &optSearchFiles;
        c.chkShowHidden = &chkShowHidden;
        c.chkSearchIncSubFlder = &chkSearchIncSubFlder;
        c.cmdSearch = &cmdSearch;
        c.cmdApply = &cmdApply;
        c.cmdUndo = &cmdUndo;
        c.SetStatusText = [this](const QString &text, const QString &key) {
            m_status << key + QLatin1Char('=') + text;
            if (m_onStatus)
                m_onStatus(text);
        };
        m_controller = std::make_unique<SearchController>(std::move(c), m_settings);
        vsFiles.SetUpGrid(QStringList(7, QStringLiteral("1")));
        vsFiles.resize(900, 400);
    }
    void TearDown() override
    {
        CurrentPlatform().shell = m_savedShell;
    }

    QStringList names() const
    {
        QStringList list;
        for (int i = 0; i < model()->count(); ++i)
            list << model()->row(i).name;
        list.sort();
        return list;
    }
    FileGridModel *model() const { return vsFiles.gridModel(); }
    QStringList patternItems() const
    {
        QStringList items;
        for (int i = 0; i < cmbFilterPattern.count(); ++i)
            items << cmbFilterPattern.itemText(i);
        return items;
    }
    // Types a new name into a row's File Name cell and presses Return, as a user renames
    // in place.
    void editName(int row, const QString &text)
    {
        const QModelIndex cell = model()->index(row, ColFileName);
        vsFiles.setCurrentIndex(cell);
        vsFiles.edit(cell);
        auto *editor = qobject_cast<QLineEdit *>(vsFiles.indexWidget(cell));
        ASSERT_NE(editor, nullptr);
        editor->setText(text);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents(); // the delegate commits in a queued call
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QTemporaryDir m_dir;
    QString m_root;
    CannedMessages m_messages; // installs itself for the life of the test
    CannedShell m_shell;
    IShell *m_savedShell = nullptr;
    QStringList m_status;
    std::function<void(const QString &)> m_onStatus;

    FileGridView vsFiles;
    QAbstractItemModelTester m_tester{vsFiles.gridModel(), QAbstractItemModelTester::FailureReportingMode::Fatal};
    FolderTreeView ftv;
    QLineEdit txtAddress;
    QComboBox cmbFilterPattern;
    QRadioButton optSearchFiles;
    QCheckBox chkShowHidden;
    QCheckBox chkSearchIncSubFlder;
    QPushButton cmdSearch;
    QPushButton cmdApply;
    QPushButton cmdUndo;
    SharedSettings m_settings;
    std::unique_ptr<SearchController> m_controller;
};

} // namespace

TEST_F(SearchUi, FolderSelectionListsOnlyThatFolder)
{
    WriteTestFile(m_root + QStringLiteral("/a.TXT"));
    WriteTestFile(m_root + QStringLiteral("/b.txt"));
    WriteTestFile(m_root + QStringLiteral("/sub/c.mp3"));
    chkSearchIncSubFlder.setChecked(true);
    cmbFilterPattern.setEditText(QStringLiteral("*.txt"));

    ASSERT_TRUE(ftv.SelectFolder(m_root));
    EXPECT_EQ(m_controller->CurrentFolder(), m_root + QLatin1Char('/'));
    EXPECT_EQ(txtAddress.text(), m_root + QLatin1Char('/'));
    EXPECT_FALSE(m_controller->AllowSubfolders());
    EXPECT_EQ(names(), (QStringList{"a.TXT", "b.txt"})); // the filter text stood at that moment
    EXPECT_EQ(patternItems().first(), QStringLiteral("*.*"));
    EXPECT_EQ(patternItems().size(), 2);
    // The box shows the pattern the grid was listed with, not the first item of the list.
    EXPECT_EQ(cmbFilterPattern.currentText(), QStringLiteral("*.txt"));
    EXPECT_FALSE(cmdApply.isEnabled());
    EXPECT_FALSE(cmdUndo.isEnabled());
    EXPECT_TRUE(m_status.contains(QStringLiteral("Files=2 file(s) found")));
}

TEST_F(SearchUi, TheOrderOfNumbersInNamesComesFromTheSettingsHandedIn)
{
    for (const char *name : {"a10.txt", "a2.txt", "a1.txt"})
        WriteTestFile(m_root + QLatin1Char('/') + QLatin1String(name));
    const auto listed = [this] {
        QStringList list;
        for (int i = 0; i < model()->count(); ++i)
            list << model()->row(i).name;
        return list;
    };
    ASSERT_TRUE(ftv.SelectFolder(m_root));
    EXPECT_EQ(listed(), (QStringList{"a1.txt", "a2.txt", "a10.txt"}));
    m_settings.SortNumbersByValue = 0;
    m_controller->Relist();
    EXPECT_EQ(listed(), (QStringList{"a1.txt", "a10.txt", "a2.txt"}));
}

TEST_F(SearchUi, SearchButtonDescendsAndPutsThePatternTextBack)
{
    WriteTestFile(m_root + QStringLiteral("/a.txt"));
    WriteTestFile(m_root + QStringLiteral("/sub/deeper/c.mp3"));
    ASSERT_TRUE(ftv.SelectFolder(m_root));
    cmdApply.setEnabled(true);
    chkSearchIncSubFlder.setChecked(true);
    cmbFilterPattern.setEditText(QStringLiteral("*.mp3;*.txt"));

    QStringList captions;
    m_onStatus = [&](const QString &) { captions << cmdSearch.text(); };
    QTest::mouseClick(&cmdSearch, Qt::LeftButton);
    EXPECT_TRUE(captions.contains(QStringLiteral("&Cancel")));
    EXPECT_EQ(cmdSearch.text(), QStringLiteral("&Search"));
    EXPECT_EQ(names(), (QStringList{"a.txt", "c.mp3"}));
    EXPECT_EQ(cmbFilterPattern.currentText(), QStringLiteral("*.mp3;*.txt"));
    EXPECT_TRUE(cmdApply.isEnabled());
    EXPECT_EQ(model()->checkedCount(), 2);

    // Selecting the same folder again lists only its own items.
    m_controller->FolderSelected(m_root);
    EXPECT_EQ(names(), QStringList{QStringLiteral("a.txt")});
}

TEST_F(SearchUi, CancelEndsTheSearchAndTheNextSelectionListsNormally)
{
    for (int i = 0; i < 4; ++i)
        WriteTestFile(m_root + QStringLiteral("/d%1/f%1.txt").arg(i));
    chkSearchIncSubFlder.setChecked(true);
    ASSERT_TRUE(ftv.SelectFolder(m_root));
    // The Cancel press arrives while the second subfolder is being searched.
    int subfolders = 0;
    m_onStatus = [&](const QString &text) {
        if (text.startsWith(QLatin1String("Searching ")) && text.contains(QLatin1String("/d")) && ++subfolders == 2)
            QMetaObject::invokeMethod(&cmdSearch, &QPushButton::click, Qt::QueuedConnection);
    };
    QTest::mouseClick(&cmdSearch, Qt::LeftButton);
    m_onStatus = {};
    EXPECT_TRUE(m_controller->CancelSearch());
    EXPECT_EQ(model()->count(), 2);
    EXPECT_EQ(m_status.last(), QStringLiteral("Message=Done"));
    EXPECT_EQ(cmdSearch.text(), QStringLiteral("&Search"));

    m_controller->FolderSelected(m_root + QStringLiteral("/d3"));
    EXPECT_FALSE(m_controller->CancelSearch());
    EXPECT_EQ(names(), QStringList{QStringLiteral("f3.txt")});
}

TEST_F(SearchUi, SearchBeforeAnyFolderListsNothing)
{
    // Never the working folder: it holds a file that must not be listed.
    WriteTestFile(m_root + QStringLiteral("/x.mp3"));
    const QString working = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(m_root));
    cmbFilterPattern.setEditText(QStringLiteral("*.mp3"));
    m_controller->SearchClicked();
    QDir::setCurrent(working);
    EXPECT_EQ(model()->count(), 0);
    EXPECT_EQ(m_status, QStringList{QStringLiteral("Message=Searching ")});
    EXPECT_EQ(patternItems(), QStringList{QStringLiteral("*.*")});
    EXPECT_EQ(cmbFilterPattern.currentText(), QStringLiteral("*.mp3"));
}

TEST_F(SearchUi, StartupFolderThatDoesNotExistLeavesTheTree)
{
    EXPECT_FALSE(m_controller->SelectStartupFolder(m_root + QStringLiteral("/missing")));
    EXPECT_TRUE(m_controller->CurrentFolder().isEmpty());
    EXPECT_TRUE(m_messages.informations.isEmpty());
    EXPECT_TRUE(m_messages.criticals.isEmpty());
    WriteTestFile(m_root + QStringLiteral("/x.txt"));
    EXPECT_TRUE(m_controller->SelectStartupFolder(m_root));
    EXPECT_EQ(ftv.selectedFolder(), m_root);
    EXPECT_EQ(names(), QStringList{QStringLiteral("x.txt")});
}

// The tree shows folders with their icons; of files (which it never shows) it asks
// nothing, so that a folder of many files that changes costs the window little.
TEST_F(SearchUi, TheTreeGivesFoldersTheirIconsAndFilesNone)
{
    ASSERT_TRUE(QDir(m_root).mkdir(QStringLiteral("sub")));
    WriteTestFile(m_root + QStringLiteral("/a.mp3"));
    const QAbstractFileIconProvider *icons = ftv.folderModel()->iconProvider();
    ASSERT_NE(icons, nullptr);
    const QFileInfo folder(m_root + QStringLiteral("/sub"));
    const QFileInfo file(m_root + QStringLiteral("/a.mp3"));
    EXPECT_FALSE(icons->icon(folder).isNull());
    EXPECT_FALSE(icons->type(folder).isEmpty());
    EXPECT_TRUE(icons->icon(file).isNull());
    EXPECT_TRUE(icons->type(file).isEmpty());
    ASSERT_TRUE(ftv.SelectFolder(folder.filePath()));
    QTRY_VERIFY(!ftv.folderModel()->fileIcon(ftv.currentIndex()).isNull());
}

TEST_F(SearchUi, InPlaceRenameGoesThroughTheRenameOperation)
{
    WriteTestFile(m_root + QStringLiteral("/a.txt"), "a");
    WriteTestFile(m_root + QStringLiteral("/b.txt"), "b");
    m_controller->FolderSelected(m_root);
    model()->sort(ColFileName, Qt::AscendingOrder);
    vsFiles.show();

    editName(0, QStringLiteral("b.txt"));
    EXPECT_EQ(vsFiles.EditOldName(), QStringLiteral("a.txt"));
    ASSERT_EQ(m_messages.informations.size(), 1);
    EXPECT_TRUE(m_messages.informations[0].startsWith(QStringLiteral("Unable to rename.\r\n\r\n")));
    EXPECT_EQ(model()->row(0).name, QStringLiteral("a.txt"));
    EXPECT_EQ(ReadTestFile(m_root + QStringLiteral("/b.txt")), QByteArray("b"));
    EXPECT_EQ(ReadTestFile(m_root + QStringLiteral("/a.txt")), QByteArray("a"));

    editName(0, QStringLiteral("sub/c.txt"));
    EXPECT_EQ(m_messages.informations.size(), 2);

    const QString oldType = model()->index(0, ColType).data().toString();
    editName(0, QStringLiteral("a.mp3"));
    EXPECT_EQ(m_messages.informations.size(), 2);
    EXPECT_EQ(model()->row(0).name, QStringLiteral("a.mp3"));
    EXPECT_EQ(model()->row(0).extension, QStringLiteral("mp3"));
    EXPECT_NE(model()->index(0, ColType).data().toString(), oldType);
    EXPECT_TRUE(QFileInfo::exists(m_root + QStringLiteral("/a.mp3")));
    EXPECT_FALSE(QFileInfo::exists(m_root + QStringLiteral("/a.txt")));
}

// With a state folder that cannot be made, the in-place rename asks; No leaves the name,
// Yes renames without the journal.
TEST_F(SearchUi, InPlaceRenameAsksWhenTheJournalCannotBeWritten)
{
    WriteTestFile(m_root + QStringLiteral("/a.txt"), "a");
    m_controller->FolderSelected(m_root);
    vsFiles.show();
    const QByteArray savedState = qgetenv("XDG_STATE_HOME");
    QTemporaryDir state;
    WriteTestFile(state.filePath(QStringLiteral("blocked")), "a file where the state folder should be");
    qputenv("XDG_STATE_HOME", EncodeFileName(state.filePath(QStringLiteral("blocked"))));
    m_messages.answer = false;
    editName(0, QStringLiteral("b.txt"));
    ASSERT_EQ(m_messages.questions.size(), 1);
    EXPECT_EQ(m_messages.questions[0],
              QStringLiteral("The rename history cannot be written (its folder cannot be made). "
                             "Rename without a way to undo after a restart?"));
    EXPECT_TRUE(m_messages.informations.isEmpty());
    EXPECT_EQ(model()->row(0).name, QStringLiteral("a.txt"));
    EXPECT_TRUE(QFileInfo::exists(m_root + QStringLiteral("/a.txt")));

    m_messages.answer = true;
    editName(0, QStringLiteral("b.txt"));
    EXPECT_EQ(m_messages.questions.size(), 2);
    EXPECT_TRUE(m_messages.informations.isEmpty());
    EXPECT_EQ(model()->row(0).name, QStringLiteral("b.txt"));
    EXPECT_EQ(ReadTestFile(m_root + QStringLiteral("/b.txt")), QByteArray("a"));
    qputenv("XDG_STATE_HOME", savedState);
}

TEST_F(SearchUi, KeyboardMouseAndPopup)
{
    for (const char *name : {"a.txt", "b.txt", "c.txt"})
        WriteTestFile(m_root + QLatin1Char('/') + QLatin1String(name));
    m_controller->FolderSelected(m_root);
    vsFiles.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&vsFiles));
    QList<int> hookRows;
    QObject::connect(&vsFiles, &FileGridView::currentCellChanged, [&](int row, int) { hookRows << row; });

    const QRect cell = vsFiles.visualRect(model()->index(1, ColType));
    QTest::mouseClick(vsFiles.viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(vsFiles.currentIndex().row(), 1);
    EXPECT_EQ(vsFiles.currentIndex().column(), ColCheck);
    EXPECT_TRUE(hookRows.contains(2));

    QTest::keyClick(&vsFiles, Qt::Key_F2); // the edit key edits the row's name
    EXPECT_EQ(vsFiles.EditOldName(), model()->row(1).name);
    QTest::keyClick(vsFiles.indexWidget(model()->index(1, ColFileName)), Qt::Key_Escape);
    QCoreApplication::processEvents();
    vsFiles.setFocus();
    vsFiles.setCurrentIndex(model()->index(1, ColCheck));

    QTest::keyClick(&vsFiles, Qt::Key_Space);
    EXPECT_FALSE(model()->row(1).checked);
    QTest::keyClick(&vsFiles, Qt::Key_Space);
    EXPECT_TRUE(model()->row(1).checked);

    QMenu *popup = vsFiles.findChild<QMenu *>(QStringLiteral("mnuPopup"));
    ASSERT_NE(popup, nullptr);
    QStringList entries;
    for (QAction *action : popup->actions())
        entries << (action->isSeparator() ? QStringLiteral("-") : action->objectName());
    EXPECT_EQ(entries, (QStringList{"mnuPopupOpen", "-", "mnuPopupProperties", "mnuPopupShowContainingFolder", "-",
                                    "mnuPopupSelectAll", "mnuPopupDeselectAll", "mnuPopupInvertSelection"}));

    QTest::mouseClick(vsFiles.horizontalHeader()->viewport(), Qt::RightButton, {}, QPoint(20, 5));
    EXPECT_FALSE(popup->isVisible());
    QTest::mouseClick(vsFiles.viewport(), Qt::RightButton, {}, QPoint(20, vsFiles.viewport()->height() - 3));
    EXPECT_FALSE(popup->isVisible()); // empty space below the rows
    vsFiles.setCurrentIndex(model()->index(0, ColFileName));
    QTest::mouseClick(vsFiles.viewport(), Qt::RightButton, {}, cell.center());
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(vsFiles.currentGridRow(), 2); // the popup works on the row pointed at
    popup->hide();
    QTest::keyClick(&vsFiles, Qt::Key_Menu);
    EXPECT_TRUE(popup->isVisible());
    popup->findChild<QAction *>(QStringLiteral("mnuPopupDeselectAll"))->trigger();
    popup->hide();
    EXPECT_EQ(model()->checkedCount(), 0);
}

TEST_F(SearchUi, HeaderClicksSortAscendingThenDescending)
{
    WriteTestFile(m_root + QStringLiteral("/ten.bin"), QByteArray(10 * 1024, 'x'));
    WriteTestFile(m_root + QStringLiteral("/nine.bin"), QByteArray(9 * 1024, 'x'));
    WriteTestFile(m_root + QStringLiteral("/hundred.bin"), QByteArray(100 * 1024, 'x'));
    m_controller->FolderSelected(m_root);
    vsFiles.show();
    QHeaderView *header = vsFiles.horizontalHeader();
    const QPoint sizeHeader(header->sectionViewportPosition(ColSize) + 5, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, sizeHeader);
    auto order = [&] {
        QStringList list;
        for (int i = 0; i < model()->count(); ++i)
            list << model()->row(i).name;
        return list;
    };
    EXPECT_EQ(order(), (QStringList{"nine.bin", "ten.bin", "hundred.bin"}));
    EXPECT_EQ(vsFiles.sortColumn(), ColSize);
    EXPECT_EQ(vsFiles.sortOrder(), Qt::AscendingOrder);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, sizeHeader);
    EXPECT_EQ(order(), (QStringList{"hundred.bin", "ten.bin", "nine.bin"}));
    EXPECT_EQ(vsFiles.sortOrder(), Qt::DescendingOrder);
    EXPECT_NE(vsFiles.findChild<QObject *>(QStringLiteral("imgAsc")), nullptr);
    EXPECT_NE(vsFiles.findChild<QObject *>(QStringLiteral("imgDes")), nullptr);
    EXPECT_TRUE(vsFiles.isColumnHidden(ColExtension));
    EXPECT_TRUE(vsFiles.isColumnHidden(ColSizeKB));
}

TEST_F(SearchUi, ShellActionsUseTheCurrentRow)
{
    vsFiles.OpenCurrentItem();
    vsFiles.ShowCurrentItemProperties();
    EXPECT_TRUE(m_shell.opened.isEmpty());
    EXPECT_TRUE(m_shell.properties.isEmpty());

    GridRow root;
    root.name = QStringLiteral("a.txt");
    root.location = QStringLiteral("/");
    model()->appendRows({root});
    vsFiles.setCurrentIndex(model()->index(0, ColFileName));
    vsFiles.OpenCurrentItem();
    vsFiles.ShowCurrentItemProperties();
    vsFiles.ShowCurrentItemContainingFolder();
    EXPECT_EQ(m_shell.opened, (QStringList{"file:///a.txt", "file:///"}));
    EXPECT_EQ(m_shell.properties, QStringList{QStringLiteral("/a.txt")});
}

TEST_F(SearchUi, SelectionStepsRule)
{
    for (int i = 1; i <= 5; ++i)
        WriteTestFile(m_root + QStringLiteral("/%1.txt").arg(i));
    m_controller->FolderSelected(m_root);
    model()->sort(ColFileName, Qt::AscendingOrder);
    QLineEdit txtSteps, txtStartStepsFrom;
    txtSteps.setText(QStringLiteral("1"));
    txtStartStepsFrom.setText(QStringLiteral("1"));
    SelectionStepsController steps(&txtSteps, &txtStartStepsFrom, &vsFiles);
    auto checkedRows = [&] {
        QStringList rows;
        for (int i = 0; i < model()->count(); ++i)
            if (model()->row(i).checked)
                rows << QString::number(i + 1);
        return rows.join(QLatin1Char(','));
    };
    EXPECT_EQ(checkedRows(), QStringLiteral("1,2,3,4,5")); // a new listing checks every row
    txtSteps.setText(QStringLiteral("2"));
    EXPECT_EQ(checkedRows(), QStringLiteral("1,3,5"));
    txtStartStepsFrom.setText(QString());
    EXPECT_EQ(txtStartStepsFrom.text(), QStringLiteral("1"));
    EXPECT_EQ(checkedRows(), QStringLiteral("1,3,5"));
    txtSteps.setText(QStringLiteral("0"));
    EXPECT_EQ(checkedRows(), QString());
    txtSteps.setText(QString());
    EXPECT_EQ(checkedRows(), QString());
    txtSteps.setText(QStringLiteral("99999"));
    EXPECT_EQ(checkedRows(), QStringLiteral("1"));
    EXPECT_EQ(SelectionStepsController::StepValue(QStringLiteral("99999")), 32767);
    EXPECT_EQ(SelectionStepsController::StepValue(QStringLiteral(" 12 ")), 12);
}
