// SPDX-License-Identifier: GPL-3.0-or-later
#include "EngineTestSupport.h"

#include "engine/PrefixSuffixMethod.h"

#include <gtest/gtest.h>

TEST(CFiles, IndexesRunFromOneToCountInTheOrderOfAdding)
{
    const auto entry = [](const CFiles &list, qint32 index) {
        const CFile &f = list.Item(index);
        return f.OriginalFile() + QLatin1String(" -> ") + f.NewFile() + QLatin1Char('@') + QString::number(f.RowLocation());
    };
    CFiles list;
    EXPECT_EQ(list.Count(), 0);
    list.Add(CFile(QStringLiteral("a.txt"), QStringLiteral("b.txt"), 3));
    list.Add(CFile(QStringLiteral("c.txt"), QStringLiteral("d.txt"), 7));
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(entry(list, 1), QStringLiteral("a.txt -> b.txt@3"));
    EXPECT_EQ(entry(list, 2), QStringLiteral("c.txt -> d.txt@7"));

    EXPECT_FALSE(list.Remove(0));
    EXPECT_FALSE(list.Remove(3));
    EXPECT_EQ(list.Count(), 2);
    EXPECT_TRUE(list.Remove(1));
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(entry(list, 1), QStringLiteral("c.txt -> d.txt@7"));
    // An entry added after a removal goes to the end.
    list.Add(CFile(QStringLiteral("e.txt"), QStringLiteral("f.txt"), 9));
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(entry(list, 2), QStringLiteral("e.txt -> f.txt@9"));
}

TEST(RenameListState, NewRenameListReplacesTheListAndLeavesAHeldOneIntact)
{
    RenameListState state;
    state.RenameList().Add(CFile(QStringLiteral("a"), QStringLiteral("b"), 1));
    const std::shared_ptr<CFiles> held = state.SharedRenameList();
    state.NewRenameList();
    EXPECT_EQ(state.RenameList().Count(), 0);
    EXPECT_EQ(held->Count(), 1);
}

TEST(CommonRowSteps, OnlyCheckedRowsGiveEntriesWithTheirGridRowNumbers)
{
    MethodBench b({{QStringLiteral("a.txt")}, {QStringLiteral("b.txt"), QStringLiteral("/photos"), false},
                   {QStringLiteral("c")}});
    ASSERT_TRUE(RenamePrefixSuffix(QStringLiteral("x_"), QString(), b.ctx));
    const CFiles &list = b.state.RenameList();
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Item(1).OriginalFile(), QStringLiteral("a.txt"));
    EXPECT_EQ(list.Item(1).NewFile(), QStringLiteral("x_a.txt"));
    EXPECT_EQ(list.Item(1).RowLocation(), 1);
    EXPECT_EQ(list.Item(2).NewFile(), QStringLiteral("x_c"));
    EXPECT_EQ(list.Item(2).RowLocation(), 3);
}

TEST(CommonRowSteps, AGridWithOnlyTheHeaderGivesAnEmptyList)
{
    MethodBench b;
    ASSERT_TRUE(RenamePrefixSuffix(QStringLiteral("x_"), QString(), b.ctx));
    EXPECT_EQ(b.state.RenameList().Count(), 0);
}
