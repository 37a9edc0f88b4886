// SPDX-License-Identifier: GPL-3.0-or-later
#include "EngineTestSupport.h"

#include "engine/ApplyUndo.h"
#include "engine/RenameList.h"
#include "log/RenameLog.h"
#include "search/FolderSearch.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <unistd.h>

namespace {

using Files = std::map<QString, QByteArray>;
using Renames = std::vector<std::pair<const char *, const char *>>;

// Every item of a flat folder with its content, hidden names included.
Files folderContents(const QString &path)
{
    Files files;
    const QDir dir(path);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        files[name] = ReadTestFile(dir.filePath(name));
    return files;
}

class RenameBatchTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    GridRows grid;
    CFiles list;

    // Apply and Undo with their marks shown in the rows.
    BatchRun apply(CFiles &entries, const ApplyOptions &options = {}, const RunControl &control = {})
    {
        BatchRun run = ApplyRenameList(entries, grid, options, control);
        TakeMarks(grid, run.marks);
        return run;
    }
    BatchRun undo(CFiles &entries)
    {
        BatchRun run = UndoRenameList(entries, grid);
        TakeMarks(grid, run.marks);
        return run;
    }

    QString path(const QString &name) const { return dir.path() + QLatin1Char('/') + name; }

    int rowNamed(const QString &name) const
    {
        for (int i = 0; i < grid.count(); ++i)
            if (grid.row(i).name == name)
                return i;
        return -1;
    }

    // Files named by their content, listed, and the renames as entries in the given order.
    Files prepare(const std::vector<const char *> &names, const Renames &renames)
    {
        for (const char *name : names)
            WriteTestFile(path(QLatin1String(name)), QByteArray("content of ") + name);
        SearchOptions options;
        options.filterPattern = QStringLiteral("*.*");
        FolderSearch(grid, options).SearchFiles(dir.path() + QLatin1Char('/'), true);
        for (const auto &[from, to] : renames) {
            const QString old = QLatin1String(from);
            const int pos = rowNamed(old);
            EXPECT_GE(pos, 0) << from;
            CFile entry(old, QLatin1String(to), pos + 1);
            entry.setFolder(dir.path());
            entry.setRowId(grid.row(pos).id);
            list.Add(std::move(entry));
        }
        return folderContents(dir.path());
    }
};

struct BatchCase
{
    const char *title;
    std::vector<const char *> files;
    Renames renames;
    bool completeChains;
    std::vector<std::pair<const char *, const char *>> expected; // name after Apply <- name before
    int failures;
    bool withStatuses = false; // conflicts are skipped, as the window does
};

} // namespace

// Each batch on a real folder: after Apply every file exists exactly once under the
// expected name with its content, and after Undo every file is back under its old name.
TEST_F(RenameBatchTest, BatchesAfterApplyAndAfterUndo)
{
    const std::vector<BatchCase> cases = {
        {"a chain in the order that fails in list order", {"a", "b"}, {{"a", "b"}, {"b", "c"}}, true,
         {{"b", "a"}, {"c", "b"}}, 0},
        {"a chain of three, listed backwards", {"a", "b", "c"}, {{"a", "b"}, {"b", "c"}, {"c", "d"}}, true,
         {{"b", "a"}, {"c", "b"}, {"d", "c"}}, 0},
        {"a swap", {"a", "b", "z"}, {{"a", "b"}, {"b", "a"}}, true, {{"b", "a"}, {"a", "b"}, {"z", "z"}}, 0},
        {"a circle of three", {"a", "b", "c"}, {{"a", "b"}, {"b", "c"}, {"c", "a"}}, true,
         {{"b", "a"}, {"c", "b"}, {"a", "c"}}, 0},
        {"two swaps and a plain rename", {"a", "b", "c", "d", "e"},
         {{"a", "b"}, {"c", "d"}, {"b", "a"}, {"d", "c"}, {"e", "f"}}, true,
         {{"b", "a"}, {"a", "b"}, {"d", "c"}, {"c", "d"}, {"f", "e"}}, 0},
        {"two rows to one name: the second fails", {"a", "b"}, {{"a", "n"}, {"b", "n"}}, true,
         {{"n", "a"}, {"b", "b"}}, 1},
        {"a name held by an unlisted file", {"a", "held"}, {{"a", "held"}}, true, {{"a", "a"}, {"held", "held"}}, 1},
        {"list order: the chain fails", {"a", "b"}, {{"a", "b"}, {"b", "c"}}, false, {{"a", "a"}, {"c", "b"}}, 1},
        {"list order: the swap fails", {"a", "b"}, {{"a", "b"}, {"b", "a"}}, false, {{"a", "a"}, {"b", "b"}}, 2},
        {"unchanged names count as renamed", {"a"}, {{"a", "a"}}, true, {{"a", "a"}}, 0},
        {"with statuses: two rows to one name are both skipped", {"a", "b", "c"}, {{"a", "n"}, {"b", "n"}, {"c", "d"}},
         true, {{"a", "a"}, {"b", "b"}, {"d", "c"}}, 2, true},
        {"with statuses: each invalid form is skipped", {"a", "b", "c", "d", "e"},
         {{"a", ""}, {"b", "."}, {"c", ".."}, {"d", "x/y"}, {"e", "f"}}, true,
         {{"a", "a"}, {"b", "b"}, {"c", "c"}, {"d", "d"}, {"f", "e"}}, 4, true},
        {"with statuses: a chain onto a held name is skipped whole", {"a", "b", "held"},
         {{"a", "b"}, {"b", "held"}}, true, {{"a", "a"}, {"b", "b"}, {"held", "held"}}, 2, true},
        {"with statuses: a swap and a chain", {"a", "b", "c", "d"}, {{"a", "b"}, {"b", "a"}, {"c", "d"}, {"d", "e"}},
         true, {{"b", "a"}, {"a", "b"}, {"d", "c"}, {"e", "d"}}, 0, true},
    };
    for (const BatchCase &c : cases) {
        SCOPED_TRACE(c.title);
        QTemporaryDir caseDir;
        dir.remove();
        ASSERT_TRUE(QDir().mkpath(dir.path()));
        grid.clear();
        list = CFiles();
        const Files before = prepare(c.files, c.renames);

        ApplyOptions options{c.completeChains};
        const std::vector<StatusOfEntry> statuses = WorkOutStatuses(StatusQueriesOf(list, grid), c.completeChains);
        if (c.withStatuses)
            options.statuses = &statuses;
        const BatchRun applied = apply(list, options);
        EXPECT_EQ(applied.failCount(), c.failures);
        EXPECT_EQ(applied.successCount(), static_cast<int>(c.renames.size()) - c.failures);
        Files expected;
        for (const auto &[now, was] : c.expected)
            expected[QLatin1String(now)] = before.at(QLatin1String(was));
        EXPECT_EQ(folderContents(dir.path()), expected);

        const BatchRun undone = undo(list);
        EXPECT_EQ(undone.failCount(), 0);
        EXPECT_EQ(folderContents(dir.path()), before);
    }
}

TEST_F(RenameBatchTest, TheLogListsEntriesInListOrderWithoutTemporarySteps)
{
    prepare({"a", "b", "c"}, {{"a", "b"}, {"b", "a"}, {"c", "a"}});
    const BatchRun applied = apply(list);
    RenameLogBuilder log(QStringLiteral("H"));
    AddOutcomeLines(log, applied.plan, applied.result);
    EXPECT_EQ(log.lineCount(), 3);
    const QString text = log.text();
    const qsizetype first = text.indexOf(QStringLiteral("Renamed [%1] -> [%2] = OK").arg(path("a"), path("b")));
    const qsizetype second = text.indexOf(QStringLiteral("Renamed [%1] -> [%2] = OK").arg(path("b"), path("a")));
    const qsizetype third = text.indexOf(QStringLiteral("Renamed [%1] -> [%2] = ERROR : ").arg(path("c"), path("a")));
    EXPECT_GE(first, 0) << text.toStdString();
    EXPECT_GT(second, first);
    EXPECT_GT(third, second);
    EXPECT_FALSE(text.contains(QStringLiteral(".tessaly-")));
}

namespace {

// Records the hooks; can refuse the batch, or act after a given step.
class RecordingObserver : public BatchObserver
{
public:
    bool refuse = false;
    int startCalls = 0;
    int finishCalls = 0;
    qsizetype plannedSteps = 0;
    std::vector<DoneStep> steps;
    std::function<void(const DoneStep &)> afterStep;

    bool batchStarting(const RenamePlan &plan, QString *errorText) override
    {
        ++startCalls;
        plannedSteps = static_cast<qsizetype>(plan.steps.size());
        if (refuse)
            *errorText = QStringLiteral("No space left on device");
        return !refuse;
    }
    void stepDone(const DoneStep &step) override
    {
        steps.push_back(step);
        if (afterStep)
            afterStep(step);
    }
    void batchFinished(const BatchResult &) override { ++finishCalls; }
};

} // namespace

TEST_F(RenameBatchTest, TheObserverSeesThePlanEveryStepAndTheEndAndMayRefuse)
{
    const Files before = prepare({"a", "b", "c"}, {{"a", "b"}, {"b", "a"}, {"c", "d"}});
    RecordingObserver refusing;
    refusing.refuse = true;
    RunControl control;
    control.observer = &refusing;
    const BatchRun refused = apply(list, {}, control);
    EXPECT_TRUE(refused.result.refused);
    EXPECT_EQ(refused.result.refusalText, QStringLiteral("No space left on device"));
    EXPECT_EQ(refused.successCount() + refused.failCount(), 0);
    EXPECT_TRUE(refusing.steps.empty());
    EXPECT_EQ(folderContents(dir.path()), before);
    EXPECT_EQ(list.Count(), 0);

    list = CFiles();
    grid.clear();
    prepare({}, {{"a", "b"}, {"b", "a"}, {"c", "d"}});
    RecordingObserver journal;
    control.observer = &journal;
    const BatchRun applied = apply(list, {}, control);
    EXPECT_EQ(applied.successCount(), 3);
    EXPECT_EQ(journal.startCalls, 1);
    EXPECT_EQ(journal.finishCalls, 1);
    EXPECT_EQ(journal.plannedSteps, 4); // the swap through a temporary name, and c -> d
    ASSERT_EQ(journal.steps.size(), 4u);
    EXPECT_TRUE(journal.steps[0].step.toName.startsWith(QStringLiteral(".tessaly-")));
    EXPECT_EQ(journal.steps[0].step.toName, journal.steps[2].step.fromName);
    for (const DoneStep &d : journal.steps)
        EXPECT_TRUE(d.ok);
}

TEST_F(RenameBatchTest, CancelStopsBetweenStepsAndUndoCoversExactlyWhatWasDone)
{
    const Files before = prepare({"a", "b", "c"}, {{"a", "x"}, {"b", "y"}, {"c", "z"}});
    std::atomic_bool cancel{false};
    std::vector<qsizetype> progress;
    RunControl control;
    control.cancel = &cancel;
    control.progress = [&](qsizetype done, qsizetype total) {
        progress.push_back(done);
        EXPECT_EQ(total, 3);
        cancel = true;
    };
    const BatchRun applied = apply(list, {}, control);
    EXPECT_TRUE(applied.result.cancelled);
    EXPECT_EQ(progress, std::vector<qsizetype>{1});
    EXPECT_EQ(applied.successCount(), 1);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(folderContents(dir.path()).count(QStringLiteral("x")), 1u);
    EXPECT_EQ(grid.row(rowNamed(QStringLiteral("b"))).outcome, RowOutcome::None); // b was not tried
    EXPECT_EQ(undo(list).successCount(), 1);
    EXPECT_EQ(folderContents(dir.path()), before);
}

// A circle whose second step fails: its first step is put back, so that no item is left
// under a temporary name, and every entry of the circle is reported.
TEST_F(RenameBatchTest, AFailureHalfwayThroughACirclePutsItsItemsBack)
{
    const Files before = prepare({"a", "b", "c", "e"}, {{"a", "b"}, {"b", "c"}, {"c", "a"}, {"e", "f"}});
    // The item that the circle moves second goes away after the first step.
    const QString aside = dir.path() + QStringLiteral("-aside");
    RecordingObserver injector;
    injector.afterStep = [&](const DoneStep &d) {
        if (d.step.toTemporary) {
            ASSERT_TRUE(QFile::rename(path(QStringLiteral("c")), aside));
        }
    };
    RunControl control;
    control.observer = &injector;
    const BatchRun applied = apply(list, {}, control);
    EXPECT_EQ(applied.failCount(), 3);
    EXPECT_EQ(applied.successCount(), 1);
    Files expected = before;
    expected.erase(QStringLiteral("c"));
    expected[QStringLiteral("f")] = expected.at(QStringLiteral("e"));
    expected.erase(QStringLiteral("e"));
    EXPECT_EQ(folderContents(dir.path()), expected);
    EXPECT_EQ(applied.result.entries[2].errorText, QStringLiteral("File not found"));
    EXPECT_TRUE(applied.result.entries[0].errorText.contains(QStringLiteral("circle")));
    ASSERT_TRUE(QFile::rename(aside, path(QStringLiteral("c"))));
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(undo(list).successCount(), 1);
    EXPECT_EQ(folderContents(dir.path()), before);
}

// The same with a file made immutable between Preview and Apply, as a user could do.
TEST_F(RenameBatchTest, AnImmutableFileInACircleLeavesEveryNameAsItWas)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "making a file immutable needs root";
    const Files before = prepare({"a", "b", "c"}, {{"a", "b"}, {"b", "c"}, {"c", "a"}});
    if (QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), path(QStringLiteral("b"))}) != 0)
        GTEST_SKIP() << "this file system cannot make a file immutable";
    const BatchRun applied = apply(list);
    QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), path(QStringLiteral("b"))});
    EXPECT_EQ(applied.failCount(), 3);
    EXPECT_EQ(folderContents(dir.path()), before);
    EXPECT_EQ(list.Count(), 0);
    for (int i = 0; i < grid.count(); ++i)
        EXPECT_EQ(grid.row(i).outcome, RowOutcome::RenameError);
}

TEST_F(RenameBatchTest, ManyFailuresLeaveExactlyTheRenamedEntries)
{
    std::vector<const char *> names;
    std::vector<QByteArray> storage;
    Renames renames;
    for (int i = 0; i < 600; ++i)
        storage.push_back("f" + QByteArray::number(i));
    for (const QByteArray &s : storage)
        names.push_back(s.constData());
    for (int i = 0; i < 600; ++i)
        renames.push_back({names[static_cast<size_t>(i)], i % 3 == 0 ? names[static_cast<size_t>(i)] : ""});
    for (auto &r : renames)
        if (r.second[0] == '\0')
            r.second = "/"; // refused before it reaches the system
    prepare(names, renames);
    const BatchRun applied = apply(list);
    EXPECT_EQ(applied.successCount(), 200);
    EXPECT_EQ(applied.failCount(), 400);
    ASSERT_EQ(list.Count(), 200);
    for (qint32 k = 1; k <= list.Count(); ++k)
        EXPECT_EQ(list.Item(k).OriginalFile(), QLatin1String(names[static_cast<size_t>((k - 1) * 3)]));
}

namespace {

// Puts an item under the circle's planned temporary name just before the batch starts.
class SquattingObserver : public RecordingObserver
{
public:
    QString folder;
    QString planned;
    bool batchStarting(const RenamePlan &plan, QString *errorText) override
    {
        for (const RenameStep &s : plan.steps)
            if (s.toTemporary)
                planned = s.toName;
        WriteTestFile(folder + QLatin1Char('/') + planned, "squatter");
        return RecordingObserver::batchStarting(plan, errorText);
    }
};

} // namespace

// The plan names the temporary name before the first change; an item that holds it is
// left alone and the next name of its series is used.
TEST_F(RenameBatchTest, ATemporaryNameThatExistsIsNeverReplaced)
{
    const Files before = prepare({"a", "b"}, {{"a", "b"}, {"b", "a"}});
    SquattingObserver squatter;
    squatter.folder = dir.path();
    RunControl control;
    control.observer = &squatter;
    const BatchRun applied = apply(list, {}, control);
    EXPECT_EQ(applied.successCount(), 2);
    ASSERT_TRUE(squatter.planned.startsWith(TemporaryNamePrefix()));
    EXPECT_EQ(ReadTestFile(path(squatter.planned)), QByteArray("squatter"));
    EXPECT_EQ(ReadTestFile(path(QStringLiteral("a"))), before.at(QStringLiteral("b")));
    const auto used = std::find_if(squatter.steps.begin(), squatter.steps.end(), [](const DoneStep &d) { return d.ok; });
    ASSERT_NE(used, squatter.steps.end());
    EXPECT_EQ(used->step.toName, squatter.planned + QStringLiteral("-1"));
    // Undo goes back through the same temporary name, which another item holds by then.
    WriteTestFile(path(used->step.toName), "second squatter");
    EXPECT_EQ(undo(list).failCount(), 0);
    Files expected = before;
    expected[squatter.planned] = "squatter";
    expected[used->step.toName] = "second squatter";
    EXPECT_EQ(folderContents(dir.path()), expected);
}
