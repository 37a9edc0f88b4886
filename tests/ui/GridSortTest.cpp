// SPDX-License-Identifier: GPL-3.0-or-later
// A header click on a large grid: the order is worked out off the window's thread, and
// what happens to the rows meanwhile comes out as if it had come after a sort made at once.
#include "search/FileGridModel.h"
#include "ui/FileGridView.h"
#include "ui/GridSort.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

std::vector<GridRow> rowsNamed(const QStringList &names)
{
    std::vector<GridRow> rows;
    for (const QString &name : names) {
        GridRow r;
        r.name = name;
        r.location = QStringLiteral("/music");
        r.extension = QStringLiteral("mp3");
        rows.push_back(r);
    }
    return rows;
}

class GridSortTest : public ::testing::Test
{
protected:
    FileGridView grid;
    FileGridModel &model = *grid.gridModel();

    void SetUp() override
    {
        grid.SetUpGrid(QStringList(GridColumnCount, QStringLiteral("1")));
        grid.sorter()->setThreshold(2); // every sort goes to the thread
        model.appendRows(rowsNamed({"d.mp3", "b.mp3", "e.mp3", "a.mp3", "c.mp3"}));
    }

    QStringList names() const
    {
        QStringList list;
        for (int i = 0; i < model.count(); ++i)
            list << model.row(i).name;
        return list;
    }
    void waitForSort() { QTRY_VERIFY_WITH_TIMEOUT(!grid.isSorting(), 30000); }
};

TEST_F(GridSortTest, TheRowsFollowOnceTheOrderIsWorkedOutAndTheCursorKeepsItsCell)
{
    grid.setCurrentIndex(model.index(1, ColNewName));
    grid.SortByColumn(ColFileName);
    // No event has been handled since the click: the rows are as they were.
    EXPECT_TRUE(grid.isSorting());
    EXPECT_EQ(names(), (QStringList{"d.mp3", "b.mp3", "e.mp3", "a.mp3", "c.mp3"}));
    EXPECT_EQ(grid.sortColumn(), ColFileName);
    EXPECT_NE(QApplication::overrideCursor(), nullptr); // the busy pointer
    waitForSort();
    EXPECT_EQ(names(), (QStringList{"a.mp3", "b.mp3", "c.mp3", "d.mp3", "e.mp3"}));
    EXPECT_EQ(grid.currentIndex().row(), 1);
    EXPECT_EQ(grid.currentIndex().column(), ColNewName);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // A second click while the first still runs takes its place: descending.
    grid.SortByColumn(ColSize);
    grid.SortByColumn(ColFileName);
    grid.SortByColumn(ColFileName);
    waitForSort();
    EXPECT_EQ(grid.sortOrder(), Qt::DescendingOrder);
    EXPECT_EQ(names(), (QStringList{"e.mp3", "d.mp3", "c.mp3", "b.mp3", "a.mp3"}));
}

// What comes while the order is worked out, and the rows it leaves.
TEST_F(GridSortTest, ChangesDuringTheSortComeOutAsIfTheyCameAfterIt)
{
    struct Case
    {
        const char *what;
        std::function<void(FileGridModel &)> change;
        QStringList expected;
        int sortColumn;
    };
    const std::vector<Case> cases{
        // A listing that goes on: its new rows stay after the sorted ones, in their order.
        {"rows appended", [](FileGridModel &m) { m.appendRows(rowsNamed({"z.mp3", "0.mp3"})); },
         {"a.mp3", "b.mp3", "c.mp3", "d.mp3", "e.mp3", "z.mp3", "0.mp3"}, ColFileName},
        // A rename changes a key the order was made from: the sort starts again.
        {"a name changed", [](FileGridModel &m) { m.setName(0, QStringLiteral("f.mp3"), QStringLiteral("mp3")); },
         {"a.mp3", "b.mp3", "c.mp3", "e.mp3", "f.mp3"}, ColFileName},
        // Another order (a move, a sort by a date): the sort starts again from it.
        {"rows reordered", [](FileGridModel &m) { m.reorderRows({4, 3, 2, 1, 0}); },
         {"a.mp3", "b.mp3", "c.mp3", "d.mp3", "e.mp3"}, ColFileName},
        // A new listing comes in the folder's order, which is no sort.
        {"a new listing",
         [](FileGridModel &m) {
             m.clear();
             m.appendRows(rowsNamed({"y.mp3", "x.mp3"}));
         },
         {"y.mp3", "x.mp3"}, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        model.clear();
        model.appendRows(rowsNamed({"d.mp3", "b.mp3", "e.mp3", "a.mp3", "c.mp3"}));
        grid.SortByColumn(ColExtension); // the next click on the names sorts ascending
        waitForSort();
        grid.SortByColumn(ColFileName);
        ASSERT_TRUE(grid.isSorting());
        c.change(model);
        waitForSort();
        EXPECT_EQ(names(), c.expected);
        EXPECT_EQ(grid.sortColumn(), c.sortColumn);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

// Work that follows the rows' order (Move Up, a sort by a date, a preview's numbering)
// takes them in the order the header was asked for.
TEST_F(GridSortTest, MoveUpAfterAHeaderClickMovesTheSortedRows)
{
    grid.SortByColumn(ColFileName);
    ASSERT_TRUE(grid.isSorting());
    model.setChecked(2, true); // e.mp3, the third row before the sort, the fifth after it
    grid.MoveSelectedUp();
    EXPECT_FALSE(grid.isSorting());
    EXPECT_EQ(names(), (QStringList{"a.mp3", "b.mp3", "c.mp3", "e.mp3", "d.mp3"}));
}

} // namespace
