// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/RenameBatch.h"
#include "engine/RenamePlanner.h"
#include "journal/BatchJournal.h"
#include "journal/JournalObserver.h"
#include "journal/JournalUndo.h"
#include "platform/PackedText.h"
#include "JournalTestSupport.h"

#include <gtest/gtest.h>

namespace {

class JournalObserverTest : public JournalFixture
{
protected:
    RenamePlan plan(const std::vector<std::pair<QString, QString>> &renames) const
    {
        std::vector<PlannedEntry> entries;
        for (const auto &[from, to] : renames) {
            PlannedEntry e;
            e.folder = files();
            e.oldName = from;
            e.newName = to;
            e.kind = ItemKind::File;
            entries.push_back(e);
        }
        return PlanBatch(std::move(entries), true);
    }

    void makeAll() 
    {
        for (const char *name : {"a", "b", "c", "d"})
            make(QLatin1String(name), QByteArray("content of ") + name);
    }
    std::map<QString, QByteArray> original() const
    {
        return {{"a", "content of a"}, {"b", "content of b"}, {"c", "content of c"}, {"d", "content of d"}};
    }
};

// Forwards to the journal, but stops the batch after some steps and never tells the
// journal the end: the journal is left as a killed program leaves it.
class CrashingObserver : public BatchObserver
{
public:
    CrashingObserver(JournalObserver &journal, std::atomic_bool &cancel, int steps)
        : m_journal(journal), m_cancel(cancel), m_left(steps)
    {
    }
    bool batchStarting(const RenamePlan &plan, QString *errorText) override { return m_journal.batchStarting(plan, errorText); }
    void stepDone(const DoneStep &step) override
    {
        m_journal.stepDone(step);
        if (--m_left <= 0)
            m_cancel = true;
    }
    void batchFinished(const BatchResult &) override {}

private:
    JournalObserver &m_journal;
    std::atomic_bool &m_cancel;
    int m_left;
};

const std::vector<std::pair<QString, QString>> kRenames{
    {QStringLiteral("a"), QStringLiteral("b")}, {QStringLiteral("b"), QStringLiteral("c")},
    {QStringLiteral("c"), QStringLiteral("a")}, {QStringLiteral("d"), QStringLiteral("e")}};

TEST_F(JournalObserverTest, ABatchOfTheEngineIsRecordedAndUndoneFromTheHistory)
{
    makeAll();
    JournalObserver journal(BatchKind::Apply, QStringLiteral("head"), store);
    RunControl control;
    control.observer = &journal;
    const BatchResult result = RunRenamePlan(plan(kRenames), control);
    ASSERT_EQ(result.successCount, 4);
    journal.setLog(PackedText(QStringLiteral("the log")));

    const std::vector<JournalBatch> history = store.List();
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0].end, BatchEnd::Completed);
    EXPECT_EQ(history[0].log, QStringLiteral("the log"));
    EXPECT_EQ(history[0].method, QStringLiteral("head"));
    EXPECT_EQ(history[0].doneCount(), history[0].stepCount());
    EXPECT_EQ(history[0].stepCount(), 5); // the circle goes through a temporary name
    const UndoReport report = UndoJournalBatch(store, history[0].id);
    EXPECT_EQ(report.undone, 4);
    EXPECT_EQ(contents(), original());
}

TEST_F(JournalObserverTest, AfterACrashAtEveryStepTheRecoveryPutsEverythingBack)
{
    for (int crashAt = 1; crashAt <= 5; ++crashAt) {
        SCOPED_TRACE(crashAt);
        QDir(files()).removeRecursively();
        QDir(store.folder()).removeRecursively();
        QDir().mkpath(files());
        makeAll();
        {
            JournalObserver journal(BatchKind::Apply, QStringLiteral("head"), store);
            std::atomic_bool cancel{false};
            CrashingObserver crashing(journal, cancel, crashAt);
            RunControl control;
            control.observer = &crashing;
            control.cancel = &cancel;
            RunRenamePlan(plan(kRenames), control);
        }
        const std::vector<UnfinishedBatch> open = FindUnfinishedBatches(store);
        ASSERT_EQ(open.size(), 1u);
        EXPECT_EQ(open[0].total, 5);
        const UndoReport report = RollBackUnfinished(store, open[0].batch.id);
        EXPECT_TRUE(report.error.isEmpty()) << report.error.toStdString();
        EXPECT_EQ(contents(), original());
        EXPECT_TRUE(FindUnfinishedBatches(store).empty());
    }
}

TEST_F(JournalObserverTest, AFolderRenamedWithWhatLiesBelowItIsRecoveredAfterACrash)
{
    for (int crashAt = 1; crashAt <= 2; ++crashAt) {
        SCOPED_TRACE(crashAt);
        QDir(files()).removeRecursively();
        QDir().mkpath(files());
        make(QStringLiteral("d/x"), "X");
        std::vector<PlannedEntry> entries(2);
        entries[0].folder = path(QStringLiteral("d"));
        entries[0].oldName = QStringLiteral("x");
        entries[0].newName = QStringLiteral("y");
        entries[0].kind = ItemKind::File;
        entries[1].folder = files();
        entries[1].oldName = QStringLiteral("d");
        entries[1].newName = QStringLiteral("e");
        entries[1].kind = ItemKind::Folder;
        {
            JournalObserver journal(BatchKind::Apply, QStringLiteral("head"), store);
            std::atomic_bool cancel{false};
            CrashingObserver crashing(journal, cancel, crashAt);
            RunControl control;
            control.observer = &crashing;
            control.cancel = &cancel;
            RunRenamePlan(PlanBatch(std::move(entries), true), control);
        }
        const std::vector<UnfinishedBatch> open = FindUnfinishedBatches(store);
        ASSERT_EQ(open.size(), 1u);
        EXPECT_EQ(open[0].done, crashAt);
        EXPECT_TRUE(RollBackUnfinished(store, open[0].batch.id).skipped.isEmpty());
        EXPECT_EQ(contents(), (std::map<QString, QByteArray>{{"d/x", "X"}}));
    }
}

TEST_F(JournalObserverTest, ABatchThroughSubfoldersIsShownUnderTheFolderThatHoldsThemAll)
{
    for (const char *name : {"sub/one/a", "sub/one/b", "sub/two/c"})
        make(QLatin1String(name), name);
    std::vector<PlannedEntry> entries;
    for (const auto &[folder, name] : {std::pair{"sub/one", "a"}, std::pair{"sub/one", "b"}, std::pair{"sub/two", "c"}}) {
        PlannedEntry e;
        e.folder = path(QLatin1String(folder));
        e.oldName = QLatin1String(name);
        e.newName = e.oldName + QStringLiteral("2");
        e.kind = ItemKind::File;
        entries.push_back(e);
    }
    JournalObserver journal(BatchKind::Apply, QStringLiteral("head"), store);
    RunControl control;
    control.observer = &journal;
    RunRenamePlan(PlanBatch(std::move(entries), true), control);
    const std::vector<JournalBatch> listed = store.List();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(DecodeFileName(listed[0].folder), path(QStringLiteral("sub")));
}

// A batch that runs in this or another program (the command line beside the window) is
// never taken for one cut short.
TEST_F(JournalObserverTest, ARunningBatchIsNotAskedAbout)
{
    makeAll();
    {
        BatchJournal journal(store);
        JournalBatch b = batchOf({step(QStringLiteral("a"), QStringLiteral("x"))});
        QString reason;
        ASSERT_TRUE(journal.Begin(b, reason));
        EXPECT_TRUE(store.IsRunning(b.id));
        EXPECT_TRUE(FindUnfinishedBatches(store).empty());
    }
    EXPECT_EQ(FindUnfinishedBatches(store).size(), 1u);
}

TEST_F(JournalObserverTest, AJournalThatCannotBeWrittenRefusesTheBatch)
{
    makeAll();
    WriteTestFile(dir.path() + QStringLiteral("/full"), "x");
    JournalObserver journal(BatchKind::Apply, QStringLiteral("head"), JournalStore(dir.path() + QStringLiteral("/full/j")));
    RunControl control;
    control.observer = &journal;
    const BatchResult result = RunRenamePlan(plan(kRenames), control);
    EXPECT_TRUE(result.refused);
    EXPECT_TRUE(result.refusalText.contains(QStringLiteral("cannot be written")));
    EXPECT_EQ(contents(), original());
}

TEST_F(JournalObserverTest, AnInPlaceRenameIsABatchOfItsOwn)
{
    make(QStringLiteral("a"), "A");
    ASSERT_TRUE(JournaledRename(files(), QStringLiteral("a"), QStringLiteral("b"), false, store).ok);
    const InPlaceRename missing =
        JournaledRename(files(), QStringLiteral("missing"), QStringLiteral("c"), false, store);
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.errorText, QStringLiteral("File not found"));
    EXPECT_TRUE(missing.journalProblem.isEmpty());
    const std::vector<JournalBatch> history = store.List();
    ASSERT_EQ(history.size(), 2u);
    EXPECT_EQ(history[1].kind, BatchKind::InPlaceRename);
    EXPECT_TRUE(history[1].log.endsWith(QStringLiteral("= OK")));
    EXPECT_EQ(UndoJournalBatch(store, history[1].id).undone, 1);
    EXPECT_EQ(contents(), (std::map<QString, QByteArray>{{"a", "A"}}));
}

} // namespace
