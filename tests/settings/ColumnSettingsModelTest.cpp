// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ColumnSettingsModel.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

namespace {

const QStringList kNames = {QStringLiteral("File Name"), QStringLiteral("Selection"),
                            QStringLiteral("New File Name"), QStringLiteral("Size"),
                            QStringLiteral("Type"), QStringLiteral("Modified"), QStringLiteral("Location")};

QStringList Split(const char *s) { return QString::fromLatin1(s).split(u','); }

TEST(ColumnSettingsModelTest, RowsStartFromTheVisibilityList)
{
    ColumnSettingsModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    struct Case
    {
        QStringList visible;
        const char *expected;
    };
    const Case cases[] = {
        {Split("1,0,1,1,1,1,0"), "1,0,1,1,1,1,0"},
        {Split("1,0"), "1,0,0,0,0,0,0"},       // rows past the list start cleared
        {Split("1"), "0,0,0,0,0,0,0"},         // fewer than two entries: all cleared
        {QStringList(), "0,0,0,0,0,0,0"},
        {Split("1,1,,2,1,1,1,1,1"), "1,1,0,0,1,1,1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.expected);
        model.load(kNames, c.visible);
        EXPECT_EQ(model.visibilityText(), QString::fromLatin1(c.expected));
    }
}

TEST(ColumnSettingsModelTest, MovesRenumberAndStopAtTheEnds)
{
    ColumnSettingsModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.load(kNames, Split("1,0,1,1,1,1,1"));
    EXPECT_FALSE(model.moveUp(0));
    EXPECT_FALSE(model.moveDown(6));
    EXPECT_TRUE(model.moveUp(1));
    EXPECT_EQ(model.name(0), QStringLiteral("Selection"));
    EXPECT_EQ(model.data(model.index(0, ColumnSettingsModel::ColSrNo)).toInt(), 1);
    EXPECT_EQ(model.data(model.index(1, ColumnSettingsModel::ColSrNo)).toInt(), 2);
    EXPECT_TRUE(model.moveDown(5));
    EXPECT_EQ(model.name(6), QStringLiteral("Modified"));
    // The flags follow the rows' places.
    EXPECT_EQ(model.visibilityText(), QStringLiteral("0,1,1,1,1,1,1"));
}

TEST(ColumnSettingsModelTest, OnlyVisibleCanBeChanged)
{
    ColumnSettingsModel model;
    model.load(kNames, Split("1,1,1,1,1,1,1"));
    EXPECT_FALSE(model.flags(model.index(0, ColumnSettingsModel::ColName)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model.setData(model.index(0, ColumnSettingsModel::ColName), QStringLiteral("x")));
    EXPECT_TRUE(model.flags(model.index(0, ColumnSettingsModel::ColVisible)) & Qt::ItemIsUserCheckable);
    EXPECT_TRUE(model.setData(model.index(2, ColumnSettingsModel::ColVisible), Qt::Unchecked, Qt::CheckStateRole));
    model.invertVisible();
    EXPECT_EQ(model.visibilityText(), QStringLiteral("0,0,1,0,0,0,0"));
    model.setAllVisible(true);
    EXPECT_EQ(model.visibilityText(), QStringLiteral("1,1,1,1,1,1,1"));
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Sr#"));
    EXPECT_EQ(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Visible"));
}

} // namespace
