#include "search/FileGridModel.h"

#include <QAbstractItemModelTester>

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

    model.clear();
    EXPECT_EQ(model.rowCount(), 0);
}
