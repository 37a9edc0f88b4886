// SPDX-License-Identifier: GPL-3.0-or-later
#include "LayoutChecks.h"
#include "MainWindowFixture.h"

#include "search/FileGridModel.h"
#include "ui/DateTakenColumn.h"
#include "ui/FileGridView.h"
#include "ui/WindowState.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QScreen>
#include <QSplitter>

namespace {

// The window at the smallest size its layout allows, laid out.
void ShowAtMinimum(QMainWindow &window)
{
    window.show();
    window.resize(window.minimumSizeHint().expandedTo(window.minimumSize()));
    QCoreApplication::processEvents();
}

} // namespace

TEST_F(MainWindowTest, MinimumSizeFitsASmallScreenAndClipsNoCaption)
{
    // 1366 x 768 at 1x, with room for a panel and the window's frame and title.
    const QSize hint = window().minimumSizeHint().expandedTo(window().minimumSize());
    EXPECT_LE(hint.width(), 1366 - 16);
    EXPECT_LE(hint.height(), 768 - 60);
    ShowAtMinimum(window());
    EXPECT_EQ(Joined(ClippedCaptions(&window())), "");
}

TEST_F(MainWindowTest, TheWindowOpensNoLargerThanItsScreen)
{
    const QSize room = window().screen()->availableGeometry().size();
    EXPECT_LE(window().width(), room.width());
    EXPECT_LE(window().height(), std::max(room.height(), window().minimumSizeHint().height()));
}

TEST_F(MainWindowTest, ExtraWidthGoesToTheNameColumns)
{
    window().show();
    window().resize(1000, 700);
    QCoreApplication::processEvents();
    auto *grid = get<FileGridView>("vsFiles");
    const int name = grid->columnWidth(ColFileName);
    const int newName = grid->columnWidth(ColNewName);
    const int location = grid->columnWidth(ColLocation);
    window().resize(1400, 700);
    QCoreApplication::processEvents();
    EXPECT_GE(grid->columnWidth(ColFileName) - name, 190);
    EXPECT_GE(grid->columnWidth(ColNewName) - newName, 190);
    EXPECT_EQ(grid->columnWidth(ColLocation), location);
    // The columns fill the grid exactly: nothing left over, no sideways scrolling.
    EXPECT_EQ(grid->horizontalHeader()->length(), grid->viewport()->width());
    window().resize(1000, 700);
    QCoreApplication::processEvents();
    EXPECT_EQ(grid->columnWidth(ColFileName), name);
}

TEST_F(MainWindowTest, SizeSplitsAndColumnsAreKeptInAStateFileBesideTheSettings)
{
    window().show();
    window().resize(1100, 650);
    QCoreApplication::processEvents();
    auto *tree = get<QSplitter>("spSplitter");
    tree->setSizes({300, 700});
    auto *methods = get<QSplitter>("spMethods");
    methods->setSizes({400, 110}); // tabs lower than they would be
    QCoreApplication::processEvents();
    get<FileGridView>("vsFiles")->setColumnWidth(ColSize, 111);
    const QList<int> sizes = tree->sizes();
    const QList<int> split = methods->sizes();
    window().close();
    const QString state = WindowState::FilePath();
    EXPECT_EQ(QFileInfo(state).absolutePath(), m_dir.path());
    EXPECT_TRUE(QFile::exists(state));
    // Settings.ini is only ever written by the settings dialogs.
    EXPECT_FALSE(QFile::exists(m_dir.filePath(QStringLiteral("Settings.ini"))));

    m_window.reset();
    window().show();
    QCoreApplication::processEvents();
    EXPECT_EQ(window().size(), QSize(1100, 650));
    EXPECT_EQ(get<QSplitter>("spSplitter")->sizes(), sizes);
    EXPECT_EQ(get<QSplitter>("spMethods")->sizes(), split);
    EXPECT_EQ(get<FileGridView>("vsFiles")->columnWidth(ColSize), 111);
}

TEST_F(MainWindowTest, TheDateTakenColumnReadsWhenTheSavedHeaderShowsIt)
{
    m_settings.ColumnVisible = QStringList(8, QStringLiteral("1"));
    window().show();
    QCoreApplication::processEvents();
    auto *grid = get<FileGridView>("vsFiles");
    EXPECT_FALSE(grid->isColumnHidden(ColDateTaken));
    window().close();

    // The header kept with the column shown comes back over settings without it.
    m_settings.ColumnVisible = QStringList(7, QStringLiteral("1"));
    m_window.reset();
    window().show();
    QCoreApplication::processEvents();
    grid = get<FileGridView>("vsFiles");
    EXPECT_FALSE(grid->isColumnHidden(ColDateTaken));
    EXPECT_TRUE(grid->datesTaken()->isActive());
}

TEST_F(MainWindowTest, ACutNameOrFolderShowsWholeInATooltip)
{
    const QString deep = QStringLiteral("/music/a long collection/of artists from a to z/with albums");
    appendCheckedRows(deep, {QStringLiteral("a.mp3"), QStringLiteral("a name far longer than its column is wide.mp3")});
    window().show();
    window().resize(1000, 700);
    QCoreApplication::processEvents();
    auto *grid = get<FileGridView>("vsFiles");
    grid->setColumnWidth(ColFileName, 120);
    grid->setColumnWidth(ColLocation, 120);
    const auto tipOf = [grid](int row, int column) { return grid->toolTipFor(grid->model()->index(row, column)); };
    EXPECT_EQ(tipOf(0, ColFileName), QString());
    EXPECT_EQ(tipOf(1, ColFileName), QStringLiteral("a name far longer than its column is wide.mp3"));
    EXPECT_EQ(tipOf(0, ColLocation), deep);
    grid->setColumnWidth(ColLocation, 800);
    EXPECT_EQ(tipOf(0, ColLocation), QString());
}
