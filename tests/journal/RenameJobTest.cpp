// SPDX-License-Identifier: GPL-3.0-or-later
#include "JournalTestSupport.h"

#include "engine/ApplyUndo.h"
#include "journal/RenameJob.h"

#include <QDateTime>
#include <QLocale>

namespace {

class RenameJobTest : public JournalFixture
{
protected:
    PlannedEntry entry(const QString &from, const QString &to) const
    {
        PlannedEntry e;
        e.folder = files();
        e.oldName = from;
        e.newName = to;
        e.kind = ItemKind::File;
        return e;
    }

    RenameLogBuilder startedLog(const QString &head) const
    {
        RenameLogBuilder log(head);
        log.start(QDateTime::currentDateTime(), QLocale::c());
        return log;
    }
};

} // namespace

// An Apply with an entry that cannot get its name waits for the answer before any change
// and leaves the journal empty; once agreed, it skips that entry, renames the others
// and keeps the log and the steps of the Undo with its batch.
TEST_F(RenameJobTest, AnApplyWithAConflictWaitsForTheAnswerThenSkipsIt)
{
    make(QStringLiteral("a"), "a");
    make(QStringLiteral("b"), "b");
    make(QStringLiteral("taken"), "taken");
    RenameJob job({entry(QStringLiteral("a"), QStringLiteral("a2")), entry(QStringLiteral("b"), QStringLiteral("taken"))},
                  startedLog(QStringLiteral("Prefix/Suffix")), true, store);
    job.setAskBeforeSkipping(true);
    job.run();
    ASSERT_TRUE(job.waitsForAnswer());
    EXPECT_EQ(job.counts().conflicts, 1);
    EXPECT_TRUE(store.List().empty());
    EXPECT_EQ(ReadTestFile(path(QStringLiteral("a"))), QByteArray("a"));

    job.agreeToSkip();
    job.run();
    EXPECT_FALSE(job.waitsForAnswer());
    EXPECT_EQ(job.result().successCount, 1);
    EXPECT_EQ(job.result().failCount, 1);
    EXPECT_EQ(ReadTestFile(path(QStringLiteral("a2"))), QByteArray("a"));
    EXPECT_EQ(ReadTestFile(path(QStringLiteral("taken"))), QByteArray("taken"));
    EXPECT_EQ(job.summary(), RenameSummary(1, 1));
    EXPECT_TRUE(job.logText().contains(QStringLiteral("= OK")));
    EXPECT_TRUE(job.logText().contains(RenameSummary(1, 1)));
    ASSERT_FALSE(job.batchId().isEmpty());
    JournalBatch batch;
    QString reason;
    ASSERT_TRUE(store.Load(job.batchId(), batch, reason)) << reason.toStdString();
    EXPECT_EQ(batch.log, job.logText());
    EXPECT_EQ(job.takeUndoSteps().size(), 1u);
}

// A run with nothing to rename leaves no batch when told so; the window's runs always
// leave one.
TEST_F(RenameJobTest, AnEmptyRunLeavesNoBatchWhenToldSo)
{
    RenameJob quiet({}, startedLog(QStringLiteral("head")), true, store);
    quiet.setJournalEmptyRuns(false);
    quiet.run();
    EXPECT_TRUE(quiet.batchId().isEmpty());
    EXPECT_TRUE(store.List().empty());
}

// The Undo renames back and marks the Apply undone; an Undo of an Apply that has been
// undone since (by the history, the command line, another window) does nothing.
TEST_F(RenameJobTest, AnUndoMarksTheApplyUndoneAndIsNotRunTwice)
{
    make(QStringLiteral("a"), "a");
    RenameJob apply({entry(QStringLiteral("a"), QStringLiteral("b"))}, startedLog(QStringLiteral("head")), true, store);
    apply.run();
    ASSERT_EQ(apply.result().successCount, 1);

    RenamePlan plan;
    plan.undo = true;
    plan.entries.push_back(entry(QStringLiteral("b"), QStringLiteral("a")));
    plan.steps = apply.takeUndoSteps();
    RenameJob undo(plan, startedLog(QStringLiteral("Undo")), UndoOf{QStringLiteral("Undo"), apply.batchId()}, store);
    undo.run();
    EXPECT_FALSE(undo.undoneAlready());
    EXPECT_EQ(undo.result().successCount, 1);
    EXPECT_EQ(ReadTestFile(path(QStringLiteral("a"))), QByteArray("a"));
    JournalBatch applied;
    QString reason;
    ASSERT_TRUE(store.Load(apply.batchId(), applied, reason));
    EXPECT_EQ(applied.undoneBy, undo.batchId());

    make(QStringLiteral("b"), "another b");
    RenameJob again(plan, startedLog(QStringLiteral("Undo")), UndoOf{QStringLiteral("Undo"), apply.batchId()}, store);
    again.run();
    EXPECT_TRUE(again.undoneAlready());
    EXPECT_EQ(ReadTestFile(path(QStringLiteral("b"))), QByteArray("another b"));
    EXPECT_EQ(ReadTestFile(path(QStringLiteral("a"))), QByteArray("a"));
}
