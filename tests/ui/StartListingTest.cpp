// SPDX-License-Identifier: GPL-3.0-or-later
// The program's window comes up before its start folder is listed.
#include "MainWindowFixture.h"

#include "search/FileGridModel.h"
#include "support/TestSupport.h"
#include "ui/FolderTreeView.h"

#include <QDir>
#include <QFileSystemModel>
#include <QScrollBar>

#include <QLineEdit>
#include <QTest>

namespace {

class StartListingTest : public MainWindowTest
{
};

} // namespace

TEST_F(StartListingTest, TheStartFolderIsListedOnceTheWindowIsShown)
{
    m_settings.StartupFolder = m_dir.filePath(QStringLiteral("start"));
    WriteTestFile(m_settings.StartupFolder + QStringLiteral("/a.txt"), "a");
    WriteTestFile(m_settings.StartupFolder + QStringLiteral("/b.txt"), "b");
    m_window = std::make_unique<MainWindow>(m_settings, nullptr, QStringList(), MainWindow::StartListing::WhenShown);
    EXPECT_EQ(m_window->GridModel()->count(), 0);
    m_window->show();
    EXPECT_EQ(m_window->GridModel()->count(), 0); // the window paints first
    QTRY_COMPARE(m_window->GridModel()->count(), 2);
    EXPECT_EQ(box("txtAddress")->text(), m_settings.StartupFolder + QLatin1Char('/'));
}

TEST_F(StartListingTest, AWindowThatListsAtLoadHasItsRowsWhenBuilt)
{
    m_settings.StartupFolder = m_dir.filePath(QStringLiteral("start"));
    WriteTestFile(m_settings.StartupFolder + QStringLiteral("/a.txt"), "a");
    EXPECT_EQ(window().GridModel()->count(), 1);
}

// The folder tree reads folders on a thread of its own, so the rows above a deep start
// folder come in after it was selected; it must still end up in view, its name whole.
TEST_F(StartListingTest, TheTreeShowsADeepFolderArgumentOnceItsRowsAreRead)
{
    QDir base(m_dir.path());
    for (int i = 0; i < 300; ++i)
        ASSERT_TRUE(base.mkpath(QStringLiteral("sibling %1").arg(i, 3, 10, QLatin1Char('0'))));
    const QString deep = m_dir.filePath(QStringLiteral("zz last/a folder with a name too long to fit the tree beside the grid"));
    ASSERT_TRUE(base.mkpath(deep));
    m_window = std::make_unique<MainWindow>(m_settings, nullptr, QStringList{deep}, MainWindow::StartListing::WhenShown);
    m_window->resize(1000, 700);
    m_window->show();
    auto *tree = get<FolderTreeView>("ftv");
    QTRY_COMPARE(tree->selectedFolder(), deep);
    const auto inView = [tree] {
        const QRect row = tree->visualRect(tree->currentIndex());
        return !row.isEmpty() && tree->viewport()->rect().contains(QPoint(tree->viewport()->width() / 2, row.center().y()))
            && row.left() >= 0 && row.left() < tree->viewport()->width() / 2;
    };
    QTRY_VERIFY_WITH_TIMEOUT(inView(), 10000);
    // Once the parent's 301 rows are there the folder is still the one in view, or comes
    // back into view: folders that other programs make and remove above it meanwhile (in
    // the temporary folder) move its row until the tree has followed the change.
    QTRY_VERIFY_WITH_TIMEOUT(tree->folderModel()->rowCount(tree->currentIndex().parent().parent()) >= 301, 30000);
    QTest::qWait(200);
    QTRY_VERIFY_WITH_TIMEOUT(inView(), 10000);
    // Deep names are reached sideways instead of being cut.
    EXPECT_GT(tree->columnWidth(0), tree->viewport()->width());
    EXPECT_TRUE(tree->horizontalScrollBar()->isVisible());
}
