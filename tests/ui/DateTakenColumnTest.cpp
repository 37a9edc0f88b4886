// SPDX-License-Identifier: GPL-3.0-or-later
#include "../meta/MetaFixtures.h"

#include "search/FileGridModel.h"
#include "support/TestSupport.h"
#include "ui/DateTakenColumn.h"
#include "ui/FileGridView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>

namespace {

bool WaitUntil(const std::function<bool()> &done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 10000) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return done();
}

// The visibility list with "Date Taken" (its eighth entry) on or off.
QStringList Columns(bool dateTaken)
{
    QStringList list(7, QStringLiteral("1"));
    list << (dateTaken ? QStringLiteral("1") : QStringLiteral("0"));
    return list;
}

QDateTime Taken(int i)
{
    return QDateTime(QDate(2020, 1, 1).addDays(i), QTime(i % 24, 30, 0));
}

class DateTakenColumnTest : public ::testing::Test
{
protected:
    QTemporaryDir m_dir;
    FileGridView m_view;

    DateTakenColumnTest() { m_view.resize(700, 240); }

    FileGridModel &model() { return *m_view.gridModel(); }

    // Photos named p000.jpg... whose date taken is Taken(i) (every seventh has none), and
    // a text file. `reversed` writes the dates the other way round (a folder changed).
    void writeFolder(const QString &sub, int photos, bool reversed = false)
    {
        ASSERT_TRUE(MakeTestFolder(m_dir.path() + QLatin1Char('/') + sub));
        for (int i = 0; i < photos; ++i) {
            const int d = reversed ? photos - 1 - i : i;
            const QByteArray stamp = Taken(d).toString(QStringLiteral("yyyy:MM:dd HH:mm:ss")).toLatin1();
            const QByteArray tiff = d % 7 == 3 ? TiffBlock({Ascii(0x0110, "No Clock")})
                                               : TiffBlock({Ascii(0x0110, "Cam")}, {Ascii(0x9003, stamp.constData())});
            WriteTestFile(QStringLiteral("%1/%2/p%3.jpg").arg(m_dir.path(), sub).arg(i, 3, 10, QLatin1Char('0')),
                          JpegWithExif(tiff));
        }
        WriteTestFile(m_dir.path() + QLatin1Char('/') + sub + QStringLiteral("/notes.txt"), "no picture");
    }

    void list(const QString &sub, int photos)
    {
        std::vector<GridRow> rows;
        for (int i = 0; i < photos; ++i) {
            GridRow r;
            r.name = QStringLiteral("p%1.jpg").arg(i, 3, 10, QLatin1Char('0'));
            r.location = m_dir.path() + QLatin1Char('/') + sub;
            r.extension = QStringLiteral("jpg");
            rows.push_back(r);
        }
        GridRow text;
        text.name = QStringLiteral("notes.txt");
        text.location = m_dir.path() + QLatin1Char('/') + sub;
        rows.push_back(text);
        model().clear();
        model().appendRows(std::move(rows));
    }

    QString cell(int row) { return model().index(row, ColDateTaken).data().toString(); }
    QString shown(int i) { return QLocale().toString(Taken(i), QLocale::ShortFormat); }
    bool idle() { return !m_view.datesTaken()->isReading() && model().hasDateTaken(0); }
};

TEST_F(DateTakenColumnTest, TheColumnIsOffByDefaultAndFillsTheRowsInViewWhenOn)
{
    writeFolder(QStringLiteral("a"), 200);
    list(QStringLiteral("a"), 200);
    m_view.SetUpGrid(Columns(false));
    m_view.show();
    EXPECT_TRUE(m_view.isColumnHidden(ColDateTaken));
    EXPECT_EQ(model().headerData(ColDateTaken, Qt::Horizontal).toString(), QStringLiteral("Date Taken"));
    QApplication::processEvents();
    QThread::msleep(50);
    QApplication::processEvents();
    EXPECT_FALSE(m_view.datesTaken()->isReading());
    EXPECT_FALSE(model().hasDateTaken(0)); // nothing is read while the column is off

    m_view.ApplyColumnVisibility(Columns(true));
    EXPECT_FALSE(m_view.isColumnHidden(ColDateTaken));
    ASSERT_TRUE(WaitUntil([&] { return idle() && model().hasDateTaken(1); }));
    EXPECT_EQ(cell(0), shown(0));
    EXPECT_EQ(cell(1), shown(1));
    EXPECT_EQ(cell(3), QString()); // read, without a date
    EXPECT_TRUE(model().hasDateTaken(3));
    // Only the rows in view and a few around them are read.
    EXPECT_FALSE(model().hasDateTaken(150));
    EXPECT_FALSE(model().hasDateTaken(200));

    // A scroll asks for the rows it brings into view.
    m_view.scrollTo(model().index(200, ColFileName), QAbstractItemView::PositionAtBottom);
    ASSERT_TRUE(WaitUntil([&] { return model().hasDateTaken(200) && !m_view.datesTaken()->isReading(); }));
    EXPECT_EQ(cell(198), shown(198));
    EXPECT_EQ(cell(200), QString()); // the text file
    EXPECT_FALSE(model().hasDateTaken(100));
}

TEST_F(DateTakenColumnTest, OffThenOnAgainReadsOnlyWhileOn)
{
    writeFolder(QStringLiteral("a"), 120);
    list(QStringLiteral("a"), 120);
    m_view.SetUpGrid(Columns(true));
    m_view.show();
    ASSERT_TRUE(WaitUntil([&] { return idle(); }));
    EXPECT_EQ(cell(0), shown(0));

    m_view.ApplyColumnVisibility(Columns(false));
    EXPECT_TRUE(m_view.isColumnHidden(ColDateTaken));
    EXPECT_FALSE(m_view.datesTaken()->isActive());
    m_view.scrollTo(model().index(119, ColFileName), QAbstractItemView::PositionAtBottom);
    QApplication::processEvents();
    QThread::msleep(60);
    QApplication::processEvents();
    EXPECT_FALSE(m_view.datesTaken()->isReading());
    EXPECT_FALSE(model().hasDateTaken(119));

    m_view.ApplyColumnVisibility(Columns(true));
    ASSERT_TRUE(WaitUntil([&] { return model().hasDateTaken(119) && !m_view.datesTaken()->isReading(); }));
    EXPECT_EQ(cell(118), shown(118));
    EXPECT_EQ(cell(0), shown(0)); // kept from before
}

TEST_F(DateTakenColumnTest, AListingReplacedWhileAReadRunsGetsNoneOfItsValues)
{
    writeFolder(QStringLiteral("old"), 40);
    writeFolder(QStringLiteral("new"), 40, true);
    list(QStringLiteral("old"), 40);
    m_view.SetUpGrid(Columns(true));
    m_view.show();
    ASSERT_TRUE(WaitUntil([&] { return m_view.datesTaken()->isReading(); }));
    // The folder is listed anew while the read of the old rows runs: the same names, other
    // files, other dates.
    list(QStringLiteral("new"), 40);
    m_view.datesTaken()->finishRead();
    for (int r = 0; r < model().count(); ++r)
        EXPECT_FALSE(model().hasDateTaken(r)) << r;
    ASSERT_TRUE(WaitUntil([&] { return idle(); }));
    EXPECT_EQ(cell(0), shown(39));
    EXPECT_EQ(cell(2), shown(37));
}

TEST_F(DateTakenColumnTest, TheHeaderSortsByTheDateTakenKeyBothWays)
{
    writeFolder(QStringLiteral("a"), 12, true);
    list(QStringLiteral("a"), 12);
    m_view.SetUpGrid(Columns(true));
    m_view.show();
    m_view.SortByColumn(ColDateTaken);
    EXPECT_EQ(m_view.sortColumn(), ColDateTaken);
    ASSERT_TRUE(WaitUntil([&] { return !m_view.isSorting(); }));
    // Oldest first; the photo without a date and the text file last, in their order.
    QStringList names;
    for (int r = 0; r < model().count(); ++r)
        names << model().row(r).name;
    EXPECT_EQ(names.first(), QStringLiteral("p011.jpg"));
    EXPECT_EQ(names.mid(10),
              (QStringList{QStringLiteral("p001.jpg"), QStringLiteral("p008.jpg"), QStringLiteral("notes.txt")}));
    // The sort read every row: the column shows them all.
    EXPECT_EQ(cell(0), shown(0));
    m_view.SortByColumn(ColDateTaken);
    EXPECT_EQ(m_view.sortOrder(), Qt::DescendingOrder);
    ASSERT_TRUE(WaitUntil([&] { return !m_view.isSorting(); }));
    EXPECT_EQ(model().row(0).name, QStringLiteral("p000.jpg"));
    EXPECT_EQ(cell(0), shown(11));
    EXPECT_EQ(model().row(model().count() - 1).name, QStringLiteral("notes.txt"));
}

} // namespace
