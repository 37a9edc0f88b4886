#include "EngineTestSupport.h"

#include "engine/PrefixSuffixMethod.h"

#include <gtest/gtest.h>

TEST(CFiles, IndexesRunFromOneToCountInTheOrderOfAdding)
{
    CFiles list;
    EXPECT_EQ(list.Count(), 0);
    EXPECT_TRUE(list.Add(CFile(QStringLiteral("a.txt"), QStringLiteral("b.txt"), 3)));
    EXPECT_TRUE(list.Add(CFile(QStringLiteral("c.txt"), QStringLiteral("d.txt"), 7)));
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Item(1).OriginalFile(), QStringLiteral("a.txt"));
    EXPECT_EQ(list.Item(2).RowLocation(), 7);

    EXPECT_FALSE(list.Remove(0));
    EXPECT_FALSE(list.Remove(3));
    EXPECT_TRUE(list.Remove(1));
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Item(1).NewFile(), QStringLiteral("d.txt"));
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

struct SplitCase
{
    const char *label;
    const char *name;
    const char *base;
};

class CommonRowSteps : public testing::TestWithParam<SplitCase> {};

TEST_P(CommonRowSteps, BaseIsTheNameBeforeTheLastDotAndTheExtensionComesBack)
{
    const QString name = QString::fromUtf8(GetParam().name);
    const QString ext = ExtensionOf(name);
    const QString base = BaseOfName(name, ext);
    EXPECT_EQ(base, QString::fromUtf8(GetParam().base));
    EXPECT_EQ(JoinName(base, ext), name);
}

INSTANTIATE_TEST_SUITE_P(Names, CommonRowSteps,
    testing::Values(SplitCase{"NoExtension", "notes", "notes"},
                    SplitCase{"LeadingDot", ".profile", ""},
                    SplitCase{"TwoDots", "archive.tar.gz", "archive.tar"},
                    SplitCase{"Unicode", "日本語.txt", "日本語"},
                    SplitCase{"DoubleDot", "notes..bak", "notes."}),
    [](const auto &info) { return std::string(info.param.label); });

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
