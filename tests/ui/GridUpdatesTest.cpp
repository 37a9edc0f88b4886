// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/EngineTestSupport.h"

#include "engine/ApplyUndo.h"
#include "search/FileGridModel.h"
#include "search/FolderSearch.h"
#include "support/TestSupport.h"
#include "ui/GridUpdates.h"

#include <QAbstractItemModelTester>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A grid model with its rows, a rename state and default settings, ready for a method run.
struct GridBench
{
    FileGridModel grid;
    RenameListState state;
    SharedSettings settings;
    RenameContext ctx{grid.rows(), state, settings, QLocale(QLocale::English, QLocale::UnitedStates)};

    explicit GridBench(const std::vector<TestRow> &rows = {}) { FillGrid(grid, rows); }
    QStringList Names() const { return NewNames(state.RenameList()); }
};

QString NewNameColumn(const FileGridModel &grid, int i)
{
    return grid.data(grid.index(i, ColNewName)).toString();
}

// A folder of files listed into the grid, and the renames as entries in the given order.
class BatchMarksTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    FileGridModel grid;
    QAbstractItemModelTester tester{&grid, QAbstractItemModelTester::FailureReportingMode::Fatal};
    CFiles list;

    QString path(const QString &name) const { return dir.path() + QLatin1Char('/') + name; }

    int rowNamed(const QString &name) const
    {
        for (int i = 0; i < grid.count(); ++i)
            if (grid.row(i).name == name)
                return i;
        return -1;
    }

    void prepare(const std::vector<const char *> &names, const std::vector<std::pair<const char *, const char *>> &renames)
    {
        for (const char *name : names)
            WriteTestFile(path(QLatin1String(name)), QByteArray("content of ") + name);
        SearchOptions options;
        options.filterPattern = QStringLiteral("*.*");
        FolderSearch(grid, options).SearchFiles(dir.path() + QLatin1Char('/'), true);
        for (const auto &[from, to] : renames) {
            const QString old = QLatin1String(from);
            const int pos = rowNamed(old);
            ASSERT_GE(pos, 0) << from;
            CFile entry(old, QLatin1String(to), pos + 1);
            entry.setFolder(dir.path());
            entry.setRowId(grid.row(pos).id);
            list.Add(std::move(entry));
        }
    }

    // Apply and Undo as the window shows them.
    BatchRun apply(CFiles &entries)
    {
        StartBatchMarks(grid);
        BatchRun run = ApplyRenameList(entries, grid.rows());
        ShowBatchMarks(grid, run.marks);
        return run;
    }
    BatchRun undo(CFiles &entries)
    {
        StartBatchMarks(grid);
        BatchRun run = UndoRenameList(entries, grid.rows());
        ShowBatchMarks(grid, run.marks);
        return run;
    }
};

} // namespace

TEST(GeneratePreview, PutsTheNewNamesIntoTheirRowsAndEmptiesTheOthers)
{
    GridBench b({{"a.txt"}, {"b.txt", "/photos", false}, {"c.txt"}});
    QAbstractItemModelTester tester(&b.grid, QAbstractItemModelTester::FailureReportingMode::Fatal);
    b.grid.setNewName(1, QStringLiteral("old preview"));
    b.grid.setOutcome(2, RowOutcome::RenameError);
    PreviewInputs in;
    in.prefixSuffix.txtPrefix = QStringLiteral("new_");
    const PreviewRunResult r = GeneratePreview(TabKey::PrefixSuffix, in, b.ctx, b.grid);
    ASSERT_TRUE(r.ok);
    EXPECT_TRUE(r.enableApply);
    EXPECT_EQ(NewNameColumn(b.grid, 0), QStringLiteral("new_a.txt"));
    EXPECT_EQ(NewNameColumn(b.grid, 1), QString());
    EXPECT_EQ(NewNameColumn(b.grid, 2), QStringLiteral("new_c.txt"));
    EXPECT_FALSE(b.grid.data(b.grid.index(2, ColNewName), FileGridModel::OutcomeIsErrorRole).toBool());
}

TEST(GeneratePreview, NoCheckedRowSucceedsWithoutOfferingApply)
{
    GridBench b({{"a.txt", "/photos", false}});
    b.grid.setNewName(0, QStringLiteral("stale"));
    PreviewInputs in;
    in.prefixSuffix.txtPrefix = QStringLiteral("x");
    const PreviewRunResult r = GeneratePreview(TabKey::PrefixSuffix, in, b.ctx, b.grid);
    EXPECT_TRUE(r.ok);
    EXPECT_FALSE(r.enableApply);
    EXPECT_EQ(NewNameColumn(b.grid, 0), QString());
}

TEST(GeneratePreview, AFailureLeavesTheColumnEmptyAndTheListInPlace)
{
    GridBench b(CheckedRows({"a.txt"}));
    PreviewInputs in;
    in.prefixSuffix.txtPrefix = QStringLiteral("x");
    ASSERT_TRUE(GeneratePreview(TabKey::PrefixSuffix, in, b.ctx, b.grid).ok);
    in.prefixSuffix.txtPrefix = QStringLiteral("  ");
    const PreviewRunResult r = GeneratePreview(TabKey::PrefixSuffix, in, b.ctx, b.grid);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.errorMessage, QStringLiteral("Prefix or Suffix string must be entered."));
    EXPECT_EQ(NewNameColumn(b.grid, 0), QString());
    EXPECT_EQ(b.Names(), QStringList({"xa.txt"}));

    // A later refusal without a text of its own shows the generic sentence, not the old text.
    in.insertDelete.txtInsText = QStringLiteral("x");
    in.insertDelete.txtInsCharPos = QStringLiteral("0");
    EXPECT_EQ(RunPreviewMethod(TabKey::InsertDelete, in, b.ctx).errorMessage, Failure(""));
}

TEST(GeneratePreview, TheId3KeyGoesToTheMaskMethod)
{
    GridBench b(CheckedRows({"song.mp3"}));
    PreviewInputs in;
    in.txtMaskPreview = QStringLiteral("<ID3V2!Artist>");
    QString seenMask;
    const Id3MaskMethod mask = [&](const QString &, const QString &sMask, RenameContext &ctx) {
        seenMask = sMask;
        ctx.state.NewRenameList();
        ctx.state.RenameList().Add(CFile(QStringLiteral("song.mp3"), QStringLiteral("Artist.mp3"), 1));
        return true;
    };
    const PreviewRunResult r = GeneratePreview(TabKey::Id3Tag, in, b.ctx, b.grid, mask);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(seenMask, in.txtMaskPreview);
    EXPECT_EQ(NewNameColumn(b.grid, 0), QStringLiteral("Artist.mp3"));
    EXPECT_FALSE(RunPreviewMethod(TabKey::Id3Tag, in, b.ctx).ok); // no mask method given
}

// Apply and Undo begin by giving column 2 the grid's text colour: a row marked red by
// Apply is no longer red after Undo, although its caption stays.
TEST_F(BatchMarksTest, ApplyAndUndoResetTheColourOfColumnTwo)
{
    prepare({"a", "b", "held"}, {{"a", "held"}, {"b", "c"}});
    apply(list);
    const int a = rowNamed(QStringLiteral("a"));
    const QModelIndex failed = grid.index(a, ColNewName);
    EXPECT_EQ(grid.row(a).outcome, RowOutcome::RenameError);
    EXPECT_TRUE(grid.data(failed, FileGridModel::OutcomeIsErrorRole).toBool());
    undo(list);
    EXPECT_EQ(grid.data(failed).toString(), QStringLiteral("Rename File (Error)"));
    EXPECT_FALSE(grid.data(failed, FileGridModel::OutcomeIsErrorRole).toBool());
    EXPECT_EQ(grid.row(rowNamed(QStringLiteral("b"))).outcome, RowOutcome::Undone);
}

// Many failures in one run: every failed entry leaves the list, the others stay in order.

// A renamed row shows its new name (and extension) with "Rename File (OK)"; a failed one
// keeps its name, is red and tells the system's reason in its tooltip; rows inside a
// renamed folder follow it.
TEST_F(BatchMarksTest, ShowsNamesOutcomesReasonsAndMovedLocations)
{
    prepare({"a.txt", "b", "held"}, {{"a.txt", "a.md"}, {"b", "held"}});
    const BatchRun applied = apply(list);
    ASSERT_EQ(applied.successCount(), 1);
    const int a = rowNamed(QStringLiteral("a.md"));
    ASSERT_GE(a, 0);
    EXPECT_EQ(grid.row(a).extension.text(), QStringLiteral("md"));
    EXPECT_EQ(NewNameColumn(grid, a), QStringLiteral("Rename File (OK)"));
    const int b = rowNamed(QStringLiteral("b"));
    ASSERT_GE(b, 0);
    const QModelIndex failed = grid.index(b, ColNewName);
    EXPECT_EQ(grid.data(failed).toString(), QStringLiteral("Rename File (Error)"));
    EXPECT_TRUE(grid.data(failed, FileGridModel::OutcomeIsErrorRole).toBool());
    EXPECT_FALSE(grid.data(failed, Qt::ToolTipRole).toString().isEmpty());

    RowMarks moved;
    moved.locations.emplace_back(a, QStringLiteral("/elsewhere"));
    ShowBatchMarks(grid, moved);
    EXPECT_EQ(grid.row(a).location.text(), QStringLiteral("/elsewhere"));
    EXPECT_EQ(grid.row(a).outcome, RowOutcome::Renamed);
}
