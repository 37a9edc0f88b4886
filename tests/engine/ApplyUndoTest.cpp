// SPDX-License-Identifier: GPL-3.0-or-later
#include "EngineTestSupport.h"

#include "engine/ApplyUndo.h"
#include "engine/PrefixSuffixMethod.h"
#include "engine/RenameList.h"
#include "log/RenameLog.h"
#include "platform/FileNames.h"
#include "search/FolderSearch.h"
#include "settings/SharedSettings.h"
#include "support/Permissions.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <unistd.h>

namespace {

// A folder listed into a grid, with every row checked, ready for a method and Apply.
class ApplyUndoTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    EmptyOnExit cleanup{dir.path()};
    GridRows grid;
    RenameListState state;
    SharedSettings settings;

    QString path(const QString &relative) const { return dir.path() + QLatin1Char('/') + relative; }

    void list(bool folders, bool recursive)
    {
        SearchOptions options;
        options.searchFolders = folders;
        options.includeSubfolders = recursive;
        options.allowSubfolders = recursive;
        options.filterPattern = QStringLiteral("*.*");
        FolderSearch search(grid, options);
        if (folders)
            search.SearchFolders(dir.path() + QLatin1Char('/'), true);
        else
            search.SearchFiles(dir.path() + QLatin1Char('/'), true);
    }

    void prefix(const QString &text)
    {
        RenameContext ctx{grid, state, settings, QLocale::c()};
        ASSERT_TRUE(RenamePrefixSuffix(text, QString(), ctx));
    }

    // Apply and Undo with their marks shown in the rows.
    BatchRun apply(CFiles &list)
    {
        BatchRun run = ApplyRenameList(list, grid);
        TakeMarks(grid, run.marks);
        return run;
    }
    BatchRun undo(CFiles &list)
    {
        BatchRun run = UndoRenameList(list, grid);
        TakeMarks(grid, run.marks);
        return run;
    }

    int rowNamed(const QString &name) const
    {
        for (int i = 0; i < grid.count(); ++i)
            if (grid.row(i).name == name)
                return i;
        return -1;
    }
};

// Every file below a folder, by its path relative to the folder, with its content.
std::map<QString, QByteArray> contents(const QString &root)
{
    std::map<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        files[QDir(root).relativeFilePath(file)] = ReadTestFile(file);
    }
    return files;
}

} // namespace

TEST_F(ApplyUndoTest, AFailedEntryLeavesTheListAndUndoRenamesBackTheOthers)
{
    for (const char *name : {"a.txt", "b.txt", "c.txt", "x_b.txt"})
        WriteTestFile(path(QLatin1String(name)), name);
    list(false, false);
    grid.setChecked(rowNamed(QStringLiteral("x_b.txt")), false);
    prefix(QStringLiteral("x_"));
    ASSERT_EQ(state.RenameList().Count(), 3);

    RenameLogBuilder log(QStringLiteral("head"));
    const BatchRun applied = apply(state.RenameList());
    AddOutcomeLines(log, applied.plan, applied.result);
    EXPECT_EQ(applied.successCount(), 2);
    EXPECT_EQ(applied.failCount(), 1);
    EXPECT_EQ(RenameSummary(applied.successCount(), applied.failCount()),
              QStringLiteral("2 file(s) renamed successfully. Unable to rename 1 file(s)"));
    ASSERT_EQ(state.RenameList().Count(), 2);
    QStringList kept;
    for (const CFile &f : state.RenameList())
        kept << f.NewFile();
    kept.sort();
    EXPECT_EQ(kept, (QStringList{QStringLiteral("x_a.txt"), QStringLiteral("x_c.txt")}));
    EXPECT_TRUE(log.text().contains(QStringLiteral("Renamed [%1] -> [%2] = ERROR : File already exists")
                                        .arg(path(QStringLiteral("b.txt")), path(QStringLiteral("x_b.txt")))));

    // The failed row shows its real name again; the others their new one.
    EXPECT_EQ(grid.row(rowNamed(QStringLiteral("b.txt"))).outcome, RowOutcome::RenameError);
    EXPECT_EQ(grid.row(rowNamed(QStringLiteral("x_a.txt"))).outcome, RowOutcome::Renamed);
    EXPECT_EQ(ReadTestFile(path(QStringLiteral("x_b.txt"))), QByteArray("x_b.txt"));

    const BatchRun undone = undo(state.RenameList());
    EXPECT_EQ(undone.successCount(), 2);
    EXPECT_EQ(undone.failCount(), 0);
    for (const char *name : {"a.txt", "b.txt", "c.txt", "x_b.txt"})
        EXPECT_EQ(ReadTestFile(path(QLatin1String(name))), QByteArray(name)) << name;
    EXPECT_EQ(grid.row(rowNamed(QStringLiteral("a.txt"))).outcome, RowOutcome::Undone);
}

TEST_F(ApplyUndoTest, WhenEveryRenameFailsTheListIsEmptyAndUndoHasNothingToDo)
{
    for (const char *name : {"a.txt", "b.txt"})
        WriteTestFile(path(QLatin1String(name)));
    list(false, false);
    prefix(QStringLiteral("n_"));
    QFile::remove(path(QStringLiteral("a.txt")));
    QFile::remove(path(QStringLiteral("b.txt")));

    const BatchRun applied = apply(state.RenameList());
    EXPECT_EQ(applied.failCount(), 2);
    EXPECT_EQ(RenameSummary(applied.successCount(), applied.failCount()), QStringLiteral(" Unable to rename 2 file(s)"));
    EXPECT_EQ(state.RenameList().Count(), 0);
    const BatchRun undone = undo(state.RenameList());
    EXPECT_EQ(RenameSummary(undone.successCount(), undone.failCount()), QString());
}

TEST_F(ApplyUndoTest, SortingBetweenPreviewAndApplyRenamesInTheRightFolderAndMarksTheRightRow)
{
    WriteTestFile(path(QStringLiteral("one/same.txt")), "one");
    WriteTestFile(path(QStringLiteral("two/same.txt")), "two");
    WriteTestFile(path(QStringLiteral("two/other.txt")), "other");
    list(false, true);
    grid.setChecked(rowNamed(QStringLiteral("other.txt")), false);
    prefix(QStringLiteral("p_"));
    SortRows(grid, [](const GridRow &a, const GridRow &b) { return a.location.text() > b.location.text(); });
    SortRows(grid, [](const GridRow &a, const GridRow &b) { return a.name > b.name; });

    apply(state.RenameList());
    EXPECT_EQ(ReadTestFile(path(QStringLiteral("one/p_same.txt"))), QByteArray("one"));
    EXPECT_EQ(ReadTestFile(path(QStringLiteral("two/p_same.txt"))), QByteArray("two"));
    EXPECT_EQ(grid.row(rowNamed(QStringLiteral("other.txt"))).outcome, RowOutcome::None);
    for (int i = 0; i < grid.count(); ++i) {
        if (grid.row(i).name == QStringLiteral("p_same.txt")) {
            EXPECT_EQ(grid.row(i).outcome, RowOutcome::Renamed);
        }
    }
}

TEST_F(ApplyUndoTest, AFolderRenamedWithWhatItHoldsAndUndoneInOneRunEach)
{
    WriteTestFile(path(QStringLiteral("parent/child/deep.txt")), "deep");
    list(true, true);
    ASSERT_EQ(grid.count(), 2);
    ASSERT_EQ(grid.row(0).name, QStringLiteral("parent"));
    prefix(QStringLiteral("new_"));

    RenameLogBuilder log(QString{});
    const BatchRun applied = apply(state.RenameList());
    AddOutcomeLines(log, applied.plan, applied.result);
    EXPECT_EQ(applied.successCount(), 2) << log.text().toStdString();
    EXPECT_EQ(ReadTestFile(path(QStringLiteral("new_parent/new_child/deep.txt"))), QByteArray("deep"));
    EXPECT_EQ(grid.row(1).location, path(QStringLiteral("new_parent")));
    EXPECT_TRUE(log.text().contains(QStringLiteral("Renamed [%1] -> [%2] = OK")
                                        .arg(path(QStringLiteral("new_parent/child")),
                                             path(QStringLiteral("new_parent/new_child")))));

    const BatchRun undone = undo(state.RenameList());
    EXPECT_EQ(undone.successCount(), 2);
    EXPECT_EQ(ReadTestFile(path(QStringLiteral("parent/child/deep.txt"))), QByteArray("deep"));
    EXPECT_EQ(grid.row(1).location, path(QStringLiteral("parent")));
    EXPECT_EQ(grid.row(1).name, QStringLiteral("child"));
}

TEST_F(ApplyUndoTest, AChildRenamedBeforeItsParentIsStillFoundByUndo)
{
    WriteTestFile(path(QStringLiteral("parent/child/deep.txt")), "deep");
    list(true, true);
    SortRows(grid, [](const GridRow &a, const GridRow &b) { return a.name < b.name; }); // 'child' before 'parent'
    prefix(QStringLiteral("new_"));
    EXPECT_EQ(apply(state.RenameList()).successCount(), 2);
    EXPECT_EQ(ReadTestFile(path(QStringLiteral("new_parent/new_child/deep.txt"))), QByteArray("deep"));
    EXPECT_EQ(undo(state.RenameList()).successCount(), 2);
    EXPECT_EQ(ReadTestFile(path(QStringLiteral("parent/child/deep.txt"))), QByteArray("deep"));
}

TEST_F(ApplyUndoTest, AReListingBetweenApplyAndUndoStillUndoesTheRenamedFiles)
{
    WriteTestFile(path(QStringLiteral("a.txt")), "a");
    WriteTestFile(path(QStringLiteral("b.txt")), "b");
    list(false, false);
    prefix(QStringLiteral("z_"));
    apply(state.RenameList());
    WriteTestFile(path(QStringLiteral("c.txt")), "c");
    list(false, false); // Re&fresh, which also finds a new file
    ASSERT_EQ(grid.count(), 3);
    EXPECT_EQ(undo(state.RenameList()).successCount(), 2);
    EXPECT_EQ(ReadTestFile(path(QStringLiteral("a.txt"))), QByteArray("a"));
    EXPECT_EQ(ReadTestFile(path(QStringLiteral("b.txt"))), QByteArray("b"));
    // The new listing's rows of the renamed files show their names on disk again.
    for (const char *name : {"a.txt", "b.txt"}) {
        const int row = rowNamed(QLatin1String(name));
        ASSERT_GE(row, 0) << name;
        EXPECT_EQ(grid.row(row).outcome, RowOutcome::Undone) << name;
    }
    EXPECT_EQ(rowNamed(QStringLiteral("z_a.txt")), -1);
    EXPECT_EQ(grid.row(rowNamed(QStringLiteral("c.txt"))).outcome, RowOutcome::None);
}

// A few hundred files where renames collide, targets exist, a folder refuses renames and a
// file vanishes before Apply: no file is lost or replaced, and Undo brings every renamed one
// back.
TEST_F(ApplyUndoTest, NoFileIsEverLostOrReplaced)
{
    for (int i = 0; i < 300; ++i)
        WriteTestFile(path(QStringLiteral("d%1/f%2.txt").arg(i % 4).arg(i)), QByteArray::number(i));
    // Targets that exist already, in another form of the same name.
    for (int i = 0; i < 300; i += 7)
        WriteTestFile(path(QStringLiteral("d%1/n_f%2.txt").arg(i % 4).arg(i)), "existing");
    list(false, true);
    // Collisions: every row of folder d1 gets the same new name.
    RenameContext ctx{grid, state, settings, QLocale::c()};
    ASSERT_TRUE(RenamePrefixSuffix(QStringLiteral("n_"), QString(), ctx));
    CFiles &entries = state.RenameList();
    for (qint32 k = 1; k <= entries.Count(); ++k)
        if (entries.Item(k).Folder().endsWith(QStringLiteral("/d1")))
            entries.Item(k).setNewFile(QStringLiteral("clash.txt"));

    // A folder that refuses renames, and a file that vanishes between Preview and Apply.
    // The attribute is set in this process: a helper process started by Qt (vfork) would
    // hide from ThreadSanitizer the order of the parallel Apply's threads that follow.
    auto locked = std::make_unique<RefusedChanges>(path(QStringLiteral("d2")));
    const QByteArray vanished = ReadTestFile(path(QStringLiteral("d3/f3.txt")));
    QFile::remove(path(QStringLiteral("d3/f3.txt")));

    const std::map<QString, QByteArray> before = contents(dir.path());
    const BatchRun applied = apply(entries);
    const std::map<QString, QByteArray> afterApply = contents(dir.path());
    const BatchRun undone = undo(entries);
    const std::map<QString, QByteArray> afterUndo = contents(dir.path());
    locked.reset();

    EXPECT_GT(applied.successCount(), 0);
    EXPECT_GT(applied.failCount(), 0);
    EXPECT_EQ(undone.failCount(), 0);
    EXPECT_EQ(undone.successCount(), applied.successCount());
    // Every file exists exactly once, with its content, after Apply (under either name)
    // and after Undo (under its old name).
    std::multiset<QByteArray> contentBefore, contentAfter;
    for (const auto &[name, bytes] : before)
        contentBefore.insert(bytes);
    for (const auto &[name, bytes] : afterApply)
        contentAfter.insert(bytes);
    EXPECT_EQ(contentBefore, contentAfter);
    for (const auto &[name, bytes] : before)
        EXPECT_EQ(afterUndo.count(name), 1u) << name.toStdString();
    EXPECT_EQ(before.size(), afterUndo.size());
    EXPECT_FALSE(vanished.isEmpty());
}

// Names that are not valid UTF-8, in a folder whose own name is not either: listed,
// previewed with a prefix, applied and undone, each step checked on the bytes on disk.
TEST_F(ApplyUndoTest, NamesThatAreNotUtf8SurviveApplyAndUndoByteForByte)
{
    const QList<QByteArray> top{"caf\xE9.txt", "d\xFF", "\xFF\xFE\x80"};
    WriteTestFile(path(DecodeFileName("caf\xE9.txt")), "cafe");
    WriteTestFile(path(DecodeFileName("\xFF\xFE\x80")), "invalid");
    WriteTestFile(path(DecodeFileName("d\xFF/in.txt")), "inner");
    list(false, true);
    ASSERT_EQ(grid.count(), 3);
    prefix(QStringLiteral("n_"));
    ASSERT_EQ(state.RenameList().Count(), 3);
    for (const CFile &f : state.RenameList())
        EXPECT_EQ(EncodeFileName(f.NewFile()), "n_" + EncodeFileName(f.OriginalFile()));

    RenameLogBuilder log(QStringLiteral("head"));
    const BatchRun applied = apply(state.RenameList());
    AddOutcomeLines(log, applied.plan, applied.result);
    EXPECT_EQ(applied.successCount(), 3);
    EXPECT_EQ(applied.failCount(), 0);
    EXPECT_EQ(FolderEntryBytes(dir.path()), (QList<QByteArray>{"d\xFF", "n_caf\xE9.txt", "n_\xFF\xFE\x80"}));
    EXPECT_EQ(FolderEntryBytes(path(DecodeFileName("d\xFF"))), QList<QByteArray>{"n_in.txt"});
    EXPECT_EQ(ReadTestFile(path(DecodeFileName("n_\xFF\xFE\x80"))), QByteArray("invalid"));
    EXPECT_TRUE(EncodeFileName(log.text()).contains(EncodeFileName(dir.path()) + "/d\xFF/n_in.txt"));
    for (int i = 0; i < grid.count(); ++i)
        EXPECT_EQ(grid.row(i).outcome, RowOutcome::Renamed) << i;

    const BatchRun undone = undo(state.RenameList());
    EXPECT_EQ(undone.successCount(), 3);
    EXPECT_EQ(undone.failCount(), 0);
    EXPECT_EQ(FolderEntryBytes(dir.path()), top);
    EXPECT_EQ(FolderEntryBytes(path(DecodeFileName("d\xFF"))), QList<QByteArray>{"in.txt"});
    EXPECT_EQ(ReadTestFile(path(DecodeFileName("caf\xE9.txt"))), QByteArray("cafe"));
    for (int i = 0; i < grid.count(); ++i)
        EXPECT_EQ(grid.row(i).outcome, RowOutcome::Undone) << i;
}
