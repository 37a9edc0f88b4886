// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/FileGridModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

GridRow makeRow(const QString &name, const QString &ext)
{
    GridRow r;
    r.name = name;
    r.extension = ext;
    r.location = QStringLiteral("/");
    return r;
}

} // namespace

TEST(FileGridModel, RowsKeepTheirIdentityAndOutcomesShowTheirCaption)
{
    FileGridModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    std::vector<GridRow> rows;
    rows.push_back(makeRow(QStringLiteral("a.txt"), QStringLiteral("txt")));
    rows.push_back(makeRow(QStringLiteral("b.txt"), QStringLiteral("txt")));
    model.appendRows(std::move(rows));
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_NE(model.row(0).id, model.row(1).id);
    EXPECT_EQ(model.positionOfId(model.row(1).id), 1);

    model.setOutcome(1, RowOutcome::RenameError);
    const QModelIndex cell = model.index(1, ColNewName);
    EXPECT_EQ(model.data(cell).toString(), QStringLiteral("Rename File (Error)"));
    EXPECT_TRUE(model.data(cell, FileGridModel::OutcomeIsErrorRole).toBool());
    EXPECT_EQ(RowPath(model.row(0)), QStringLiteral("/a.txt"));

    // A new name brings its extension (and so its type) with it, or keeps the old one.
    model.setName(0, QStringLiteral("a.md"), QStringLiteral("md"));
    model.setName(1, QStringLiteral("c.txt"), QStringLiteral("txt"));
    EXPECT_EQ(model.data(model.index(0, ColExtension)).toString(), QStringLiteral("md"));
    EXPECT_EQ(model.data(model.index(1, ColExtension)).toString(), QStringLiteral("txt"));
    EXPECT_EQ(model.data(model.index(1, ColFileName)).toString(), QStringLiteral("c.txt"));

    model.clear();
    EXPECT_EQ(model.rowCount(), 0);
}

namespace {

// A model of n rows named "1" to "n", with the given rows (1-based) checked.
class GridTools : public ::testing::Test
{
protected:
    void fill(int n, std::initializer_list<int> checked = {})
    {
        std::vector<GridRow> rows;
        for (int i = 1; i <= n; ++i) {
            GridRow r = makeRow(QString::number(i), QString());
            r.checked = std::find(checked.begin(), checked.end(), i) != checked.end();
            rows.push_back(r);
        }
        model.clear();
        model.appendRows(std::move(rows));
    }
    QString order() const
    {
        QStringList names;
        for (int i = 0; i < model.count(); ++i)
            names << model.row(i).name;
        return names.join(QLatin1Char(','));
    }
    QString checkedRows() const
    {
        QStringList rows;
        for (int i = 0; i < model.count(); ++i)
            if (model.row(i).checked)
                rows << QString::number(i + 1);
        return rows.join(QLatin1Char(','));
    }

    FileGridModel model;
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

} // namespace

TEST_F(GridTools, SelectionStepsCheckEveryNthRowFromTheStart)
{
    fill(5, {1, 2, 3, 4, 5});
    model.SelectSteps(1, 2);
    EXPECT_EQ(checkedRows(), QStringLiteral("1,3,5"));
    fill(10);
    model.SelectSteps(2, 3);
    EXPECT_EQ(checkedRows(), QStringLiteral("2,5,8"));
    model.SelectSteps(1, 0);
    EXPECT_EQ(checkedRows(), QString());
    model.SelectSteps(11, 1);
    EXPECT_EQ(checkedRows(), QString());
    model.SelectSteps(32767, 32767);
    EXPECT_EQ(checkedRows(), QString());
}

TEST_F(GridTools, SelectAllDeselectAndInvertEachReportOneChange)
{
    fill(6, {2});
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    model.InvertSelection();
    EXPECT_EQ(checkedRows(), QStringLiteral("1,3,4,5,6"));
    model.SelectAllRows();
    EXPECT_EQ(checkedRows(), QStringLiteral("1,2,3,4,5,6"));
    model.DeselectAllRows();
    EXPECT_EQ(checkedRows(), QString());
    model.setChecked(3, true);
    model.SelectAllRows();
    EXPECT_EQ(checkedRows(), QStringLiteral("1,2,3,4,5,6"));
    EXPECT_EQ(changes.count(), 5);
    fill(0);
    changes.clear();
    model.SelectAllRows();
    model.InvertSelection();
    model.DeselectAllRows();
    EXPECT_EQ(changes.count(), 0);
}

TEST_F(GridTools, CheckingAllAfterUncheckingOneRowReachesThatRow)
{
    // Checking all rows touches only rows that may be unchecked; every way a row loses
    // its check must still be seen.
    fill(5, {1, 2, 3, 4, 5});
    model.setChecked(0, false);
    model.SelectAllRows();
    EXPECT_EQ(checkedRows(), QStringLiteral("1,2,3,4,5"));
    model.SelectSteps(1, 2);
    model.SelectAllRows();
    EXPECT_EQ(checkedRows(), QStringLiteral("1,2,3,4,5"));
    model.setData(model.index(1, ColCheck), Qt::Unchecked, Qt::CheckStateRole);
    model.SelectAllRows();
    EXPECT_EQ(checkedRows(), QStringLiteral("1,2,3,4,5"));
}

TEST_F(GridTools, MovingCheckedRows)
{
    struct Case { int rows; std::initializer_list<int> checked; bool up; const char *order; };
    const Case cases[] = {
        {5, {2, 3}, true, "2,3,1,4,5"},
        {5, {1}, true, "1,2,3,4,5"},       // the first row is checked: nothing moves
        {5, {5}, false, "1,2,3,4,5"},      // the last row is checked: nothing moves
        {5, {}, true, "1,2,3,4,5"},
        {5, {2, 4}, true, "2,1,4,3,5"},
        {5, {2, 3}, false, "1,4,2,3,5"},
        {6, {1, 3, 4}, false, "2,1,5,3,4,6"},
        {0, {}, true, ""},
    };
    for (const Case &c : cases) {
        fill(c.rows, c.checked);
        if (c.up)
            model.MoveSelectedUp();
        else
            model.MoveSelectedDown();
        EXPECT_EQ(order(), QString::fromLatin1(c.order)) << c.order;
    }
    fill(3, {2});
    model.MoveSelectedUp();
    EXPECT_TRUE(model.row(0).checked); // the check state moves with its row

    // The current cell of a view follows its row, checked or not.
    fill(6, {2, 3, 5});
    const QPersistentModelIndex moved = model.index(2, ColFileName);
    const QPersistentModelIndex passed = model.index(3, ColFileName);
    model.MoveSelectedDown();
    EXPECT_EQ(order(), QStringLiteral("1,4,2,3,6,5"));
    EXPECT_EQ(moved.row(), 3);
    EXPECT_EQ(passed.row(), 1);
}

TEST_F(GridTools, SortingBySizeUsesTheNumberAndOtherColumnsTheirValues)
{
    std::vector<GridRow> rows;
    const QList<std::pair<const char *, qint64>> items = {{"b.txt", 10}, {"A.txt", 9}, {"c.txt", 100}};
    for (const auto &[name, kb] : items) {
        GridRow r = makeRow(QString::fromLatin1(name), QStringLiteral("txt"));
        r.sizeKB = kb;
        r.modifiedMs = QDateTime(QDate(2020, 1, 1), QTime(0, 0)).addDays(200 - kb).toMSecsSinceEpoch();
        rows.push_back(r);
    }
    model.appendRows(std::move(rows));
    QPersistentModelIndex tracked = model.index(0, ColFileName); // "b.txt"
    model.sort(ColSize, Qt::AscendingOrder);
    EXPECT_EQ(order(), QStringLiteral("A.txt,b.txt,c.txt"));
    EXPECT_EQ(tracked.data().toString(), QStringLiteral("b.txt"));
    model.sort(ColSize, Qt::DescendingOrder);
    EXPECT_EQ(order(), QStringLiteral("c.txt,b.txt,A.txt"));
    model.sort(ColFileName, Qt::AscendingOrder);
    EXPECT_EQ(order(), QStringLiteral("A.txt,b.txt,c.txt"));
    model.sort(ColModified, Qt::AscendingOrder);
    EXPECT_EQ(order(), QStringLiteral("c.txt,b.txt,A.txt"));
}

TEST_F(GridTools, FileNameHeaderSortsNumbersByValueUnlessTurnedOff)
{
    std::vector<GridRow> rows;
    for (const char *name : {"a10.txt", "B1.txt", "a2.txt", "a2.txt"})
        rows.push_back(makeRow(QString::fromLatin1(name), QStringLiteral("txt")));
    rows[2].location = QStringLiteral("/first");
    rows[3].location = QStringLiteral("/second");
    model.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    model.appendRows(std::move(rows));
    model.sort(ColFileName, Qt::AscendingOrder);
    EXPECT_EQ(order(), QStringLiteral("a2.txt,a2.txt,a10.txt,B1.txt"));
    // Rows of equal names keep their order both ways.
    EXPECT_EQ(model.row(0).location, QStringLiteral("/first"));
    model.sort(ColFileName, Qt::DescendingOrder);
    EXPECT_EQ(order(), QStringLiteral("B1.txt,a10.txt,a2.txt,a2.txt"));
    EXPECT_EQ(model.row(2).location, QStringLiteral("/first"));
    model.setNumbersByValue(false);
    model.sort(ColFileName, Qt::AscendingOrder);
    EXPECT_EQ(order(), QStringLiteral("a10.txt,a2.txt,a2.txt,B1.txt"));
}

TEST(FileGridModel, FilesAndFoldersShowOneDateFormatOrTheLocalesWhenAsked)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    FileGridModel model;
    model.setLocale(QLocale());
    GridRow r = makeRow(QStringLiteral("a.txt"), QStringLiteral("txt"));
    const QDateTime halfPastMidnight(QDate(2026, 1, 5), QTime(0, 30));
    r.modifiedMs = halfPastMidnight.toMSecsSinceEpoch();
    GridRow noon = r;
    noon.modifiedMs = QDateTime(QDate(2026, 12, 31), QTime(12, 59)).toMSecsSinceEpoch();
    GridRow folder = r;
    folder.isFolder = true;
    model.appendRows({r, noon, folder});
    EXPECT_EQ(model.data(model.index(0, ColModified)).toString(), QStringLiteral("05-Jan-2026 12:30 AM"));
    EXPECT_EQ(model.data(model.index(1, ColModified)).toString(), QStringLiteral("31-Dec-2026 12:59 PM"));
    EXPECT_EQ(model.data(model.index(2, ColModified)).toString(), QStringLiteral("05-Jan-2026 12:30 AM"));
    EXPECT_EQ(GridDateFormatter(QLocale()).slashText(halfPastMidnight), QStringLiteral("05/01/2026 12:30 AM"));
    EXPECT_EQ(GridDateFormatter(QLocale(QLocale::German, QLocale::Germany)).slashText(halfPastMidnight),
              QStringLiteral("05.01.2026 12:30 AM"));
    // The locale's month names, without the abbreviation's dot.
    const QLocale german(QLocale::German, QLocale::Germany);
    model.setLocale(german);
    EXPECT_EQ(model.data(model.index(1, ColModified)).toString(), QStringLiteral("31-Dez-2026 12:59 PM"));
    EXPECT_EQ(model.data(model.index(2, ColModified)).toString(), QStringLiteral("05-Jan-2026 12:30 AM"));
    model.setSystemDates(true);
    for (const int row : {0, 2})
        EXPECT_EQ(model.data(model.index(row, ColModified)).toString(),
                  german.toString(halfPastMidnight, QLocale::ShortFormat));
    model.setSystemDates(false);
    EXPECT_EQ(model.data(model.index(2, ColModified)).toString(), QStringLiteral("05-Jan-2026 12:30 AM"));
}

TEST_F(GridTools, NewNamesAndOutcomesStayWithTheirRowsThroughSortsAndMoves)
{
    // More rows than one storage block holds, so that rows cross blocks when sorted.
    const int n = 10000;
    fill(n);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    std::vector<std::pair<int, QString>> names;
    for (int i = 0; i < n; i += 3)
        names.emplace_back(i, QStringLiteral("new") + model.row(i).name);
    model.setNewNames(names);
    model.setOutcome(1, RowOutcome::Renamed);
    model.sort(ColFileName, Qt::DescendingOrder);
    ASSERT_EQ(model.row(0).name, QString::number(n));
    for (int i = 0; i < n; ++i) {
        const int listed = model.row(i).name.toInt() - 1; // its place before the sort
        const QString shown = model.index(i, ColNewName).data().toString();
        if (listed == 1)
            EXPECT_EQ(shown, QStringLiteral("Rename File (OK)"));
        else
            ASSERT_EQ(shown, listed % 3 == 0 ? QStringLiteral("new") + model.row(i).name : QString()) << i;
    }
    model.sort(ColNewName, Qt::AscendingOrder);
    EXPECT_EQ(model.index(0, ColNewName).data().toString(), QString());
    EXPECT_EQ(model.index(n - 1, ColNewName).data().toString(), QStringLiteral("Rename File (OK)"));
    EXPECT_EQ(model.index(n - 2, ColNewName).data().toString(), QStringLiteral("new9997")); // compared as text
    model.clearNewNames();
    EXPECT_EQ(model.index(n - 1, ColNewName).data().toString(), QString());
}

TEST(FileGridModel, SizeTypeAndDateTextsAreMadeFromTheRowsNumbers)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    FileGridModel model;
    model.setLocale(QLocale());
    GridRow file = makeRow(QStringLiteral("a.txt"), QStringLiteral("txt"));
    file.sizeKB = 1234567;
    GridRow folder = makeRow(QStringLiteral("b"), QString());
    folder.isFolder = true;
    model.appendRows({file, folder});
    EXPECT_EQ(model.index(0, ColSize).data().toString(), QStringLiteral("1,234,567 KB"));
    EXPECT_EQ(model.index(0, ColSizeKB).data().toString(), QStringLiteral("1,234,567"));
    EXPECT_FALSE(model.index(0, ColType).data().toString().isEmpty());
    for (const int column : {ColSize, ColSizeKB, ColType, ColModified})
        EXPECT_EQ(model.index(1, column).data().toString(), QString()) << column;
    model.setLocale(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(model.index(0, ColSize).data().toString(), QStringLiteral("1.234.567 KB"));
}

TEST_F(GridTools, GatheredRowChangesAreReportedAsOneChange)
{
    fill(6);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    {
        const GatheredChanges outer(model);
        {
            const GatheredChanges inner(model);
            model.setOutcome(4, RowOutcome::Renamed);
            model.setName(1, QStringLiteral("b.txt"), QStringLiteral("txt"));
        }
        EXPECT_EQ(changes.count(), 0); // the outer batch still gathers
        model.setOutcome(2, RowOutcome::RenameError);
    }
    ASSERT_EQ(changes.count(), 1);
    const QModelIndex topLeft = changes[0][0].toModelIndex();
    const QModelIndex bottomRight = changes[0][1].toModelIndex();
    EXPECT_EQ(topLeft.row(), 1);
    EXPECT_EQ(bottomRight.row(), 4);
    EXPECT_EQ(topLeft.column(), int(ColFileName));
    EXPECT_EQ(bottomRight.column(), int(ColExtension));
    model.setOutcome(0, RowOutcome::Undone); // outside a batch: reported at once
    EXPECT_EQ(changes.count(), 2);
}
