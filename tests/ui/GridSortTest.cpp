// SPDX-License-Identifier: GPL-3.0-or-later
// A header click on a large grid: the order is worked out off the window's thread, and
// what happens to the rows meanwhile comes out as if it had come after a sort made at once.
#include "../meta/MetaFixtures.h"
#include "FileOpens.h"

#include "search/FileGridModel.h"
#include "support/TestSupport.h"
#include "ui/FileGridView.h"
#include "ui/GridSort.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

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
    waitForSort();
    EXPECT_EQ(names(), (QStringList{"a.mp3", "b.mp3", "c.mp3", "e.mp3", "d.mp3"}));
}

// What follows the rows' order (a Preview, Move Up or Down) waits for a running sort
// instead of holding the window: it runs once the rows are in that order, in the order
// asked for, the last step of a kind in the place of an earlier one of that kind.
TEST_F(GridSortTest, StepsAskedForWhileASortRunsWaitForItsOrder)
{
    model.setChecked(2, true); // e.mp3
    grid.SortByColumn(ColFileName);
    grid.MoveSelectedUp();
    grid.MoveSelectedUp();
    std::vector<int> ran;
    grid.whenSorted([&] { ran.push_back(1); }, 7);
    grid.whenSorted([&] { ran.push_back(2); }, 7);
    grid.whenSorted([&] { ran.push_back(3); });
    EXPECT_EQ(names(), (QStringList{"d.mp3", "b.mp3", "e.mp3", "a.mp3", "c.mp3"}));
    EXPECT_TRUE(grid.sorter()->isWaiting(7));
    EXPECT_TRUE(ran.empty());
    waitForSort();
    // Sorted, then e.mp3 two places up.
    EXPECT_EQ(names(), (QStringList{"a.mp3", "b.mp3", "e.mp3", "c.mp3", "d.mp3"}));
    EXPECT_EQ(ran, (std::vector<int>{2, 3}));
    EXPECT_FALSE(grid.sorter()->isWaiting(7));
    grid.whenSorted([&] { ran.push_back(4); }); // no sort runs: at once
    EXPECT_EQ(ran.back(), 4);

    // A new listing ends the sort: what waited was for rows that are gone.
    grid.SortByColumn(ColFileName);
    grid.MoveSelectedDown();
    grid.whenSorted([&] { ran.push_back(5); }, 7);
    model.clear();
    model.appendRows(rowsNamed({"y.mp3", "x.mp3"}));
    EXPECT_FALSE(grid.isSorting());
    EXPECT_FALSE(grid.sorter()->isWaiting(7));
    QTest::qWait(200); // the abandoned work ends meanwhile
    EXPECT_EQ(ran.back(), 4);
    EXPECT_EQ(names(), (QStringList{"y.mp3", "x.mp3"}));
}

// Photos p0000.jpg... whose dates taken run backwards from the last to the first, but for
// every fifth one, which has none; the grid lists them by name.
class MetaSortTest : public GridSortTest
{
protected:
    QTemporaryDir dir;

    void SetUp() override
    {
        // "Date Taken" stays off: its own reads are not the sort's.
        grid.SetUpGrid(QStringList(7, QStringLiteral("1")) << QStringLiteral("0"));
        grid.sorter()->setThreshold(2);
    }

    void listPhotos(int count)
    {
        std::vector<GridRow> rows;
        for (int i = 0; i < count; ++i) {
            const QString name = QStringLiteral("p%1.jpg").arg(i, 4, 10, QLatin1Char('0'));
            const QByteArray stamp = QDateTime(QDate(2020, 1, 1), QTime(0, 0)).addSecs(qint64(count - i) * 60)
                                         .toString(QStringLiteral("yyyy:MM:dd HH:mm:ss")).toLatin1();
            WriteTestFile(dir.filePath(name),
                          JpegWithExif(i % 5 == 2 ? TiffBlock({Ascii(0x0110, "No Clock")})
                                                  : TiffBlock({}, {Ascii(0x9003, stamp.constData())})));
            GridRow r;
            r.name = name;
            r.location = dir.path();
            r.extension = QStringLiteral("jpg");
            rows.push_back(r);
        }
        model.clear();
        model.appendRows(std::move(rows));
    }

    // The order a sort by date taken gives: newest names (oldest dates) first, those
    // without a date last in the order they had.
    static QStringList byDate(const QStringList &before)
    {
        QStringList dated, undated;
        for (const QString &name : before)
            (name.mid(1, 4).toInt() % 5 == 2 ? undated : dated) << name;
        std::sort(dated.begin(), dated.end(), std::greater<>());
        return dated + undated;
    }
};

// The files are read on a thread of the sort's own: the window's thread, which handles no
// event meanwhile, sees the files opened after the click has returned.
TEST_F(MetaSortTest, TheSortByDateTakenReadsTheFilesOffTheWindowsThread)
{
    listPhotos(1500);
    const QStringList before = names();
    grid.setCurrentIndex(model.index(3, ColNewName));
    grid.findChild<QAction *>(QStringLiteral("actSortTaken"))->trigger();
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(inotify_add_watch(watch, QFile::encodeName(dir.path()).constData(), IN_OPEN), 0);
    EXPECT_TRUE(grid.isSorting());
    EXPECT_EQ(names(), before);
    EXPECT_NE(QApplication::overrideCursor(), nullptr); // the busy pointer
    pollfd events{watch, POLLIN, 0};
    const bool opened = ::poll(&events, 1, 10000) == 1;
    ::close(watch);
    EXPECT_TRUE(opened) << "no file was opened once the click had returned";

    waitForSort();
    EXPECT_EQ(names(), byDate(before));
    EXPECT_EQ(grid.sortColumn(), -1); // no column shows the order
    EXPECT_EQ(grid.currentIndex().row(), 3);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // The dates read fill the column for every row, so that it reads none of them again.
    for (int r = 0; r < model.count(); ++r)
        ASSERT_TRUE(model.hasDateTaken(r)) << r;
}

// A sort whose order goes unused lets go of its reads once each thread has read the file
// it is on: one that stop() ends (the window closes) and one that a new listing ends. It
// puts nothing in place, neither the order nor the dates it has read.
TEST_F(MetaSortTest, ASortThatEndsUnusedStopsReadingTheFiles)
{
    constexpr int kPhotos = 3000;
    for (const bool byListing : {false, true}) {
        SCOPED_TRACE(byListing ? "a new listing" : "stop()");
        listPhotos(kPhotos);
        const QStringList before = names();
        FileOpens opens(dir.path());
        ASSERT_TRUE(opens.isValid());
        grid.findChild<QAction *>(QStringLiteral("actSortTaken"))->trigger();
        ASSERT_TRUE(opens.waitForOne(10000)) << "the sort read no file";
        if (byListing)
            model.clear();
        else
            grid.stopReading();
        const int beforeTheEnd = opens.count();
        EXPECT_FALSE(grid.isSorting());
        QTRY_VERIFY_WITH_TIMEOUT(!grid.sorter()->isWorking(), 30000);
        const int afterTheEnd = opens.count();
        // The threads (at most 8 on a local disk) each finish the file they are on.
        EXPECT_LE(afterTheEnd, 16);
        EXPECT_LT(beforeTheEnd + afterTheEnd, kPhotos);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        if (!byListing) {
            EXPECT_EQ(names(), before);
            for (int r = 0; r < model.count(); ++r)
                ASSERT_FALSE(model.hasDateTaken(r)) << r;
        }
    }
    // The next sort reads every file and puts its order in place.
    listPhotos(12);
    const QStringList listed = names();
    grid.findChild<QAction *>(QStringLiteral("actSortTaken"))->trigger();
    waitForSort();
    EXPECT_EQ(names(), byDate(listed));
}

// What follows what: a sort asked for while another runs follows it, so that what it
// leaves equal stays in the order asked for first, unless both are by the same value.
TEST_F(MetaSortTest, SortsAskedForWhileOneRunsFollowItOrTakeItsPlace)
{
    QAction *byTaken = grid.findChild<QAction *>(QStringLiteral("actSortTaken"));
    listPhotos(12);
    // The names descending (the order of the photos without a date), then the dates.
    grid.SortByColumn(ColFileName);
    grid.SortByColumn(ColFileName);
    byTaken->trigger();
    waitForSort();
    EXPECT_EQ(names(), (QStringList{"p0011.jpg", "p0010.jpg", "p0009.jpg", "p0008.jpg", "p0006.jpg", "p0005.jpg",
                                    "p0004.jpg", "p0003.jpg", "p0001.jpg", "p0000.jpg", "p0007.jpg", "p0002.jpg"}));

    // "Modified", the same for every row, asked for while the dates are read: the rows
    // keep the dates' order.
    listPhotos(12);
    const QStringList listed = names();
    byTaken->trigger();
    grid.SortByColumn(ColModified);
    EXPECT_TRUE(grid.isSorting());
    waitForSort();
    EXPECT_EQ(names(), byDate(listed));
    EXPECT_EQ(grid.sortColumn(), ColModified);

    // Two clicks on the "Date Taken" header: descending, the rows without a date last.
    listPhotos(12);
    grid.ApplyColumnVisibility(QStringList(8, QStringLiteral("1")));
    grid.SortByColumn(ColDateTaken);
    grid.SortByColumn(ColDateTaken);
    EXPECT_EQ(grid.sortOrder(), Qt::DescendingOrder);
    waitForSort();
    EXPECT_EQ(names(), (QStringList{"p0000.jpg", "p0001.jpg", "p0003.jpg", "p0004.jpg", "p0005.jpg", "p0006.jpg",
                                    "p0008.jpg", "p0009.jpg", "p0010.jpg", "p0011.jpg", "p0002.jpg", "p0007.jpg"}));
}

} // namespace
