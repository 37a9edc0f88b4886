// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/RenameFile.h"
#include "journal/BatchJournal.h"
#include "journal/JournalFormat.h"
#include "journal/JournalUndo.h"
#include "journal/RenameSteps.h"
#include "journal/TagSnapshot.h"
#include "JournalTestSupport.h"
#include "support/TestSupport.h"
#include "tags/WriteTag.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

class JournalUndoTest : public JournalFixture
{
protected:
    // Runs a batch through the journal as Apply does, and finishes it.
    QString run(std::vector<RenameRecord> steps)
    {
        JournalBatch b = batchOf(std::move(steps));
        IdentifySteps(b.renames);
        BatchJournal journal(store);
        QString reason;
        EXPECT_TRUE(journal.Begin(b, reason)) << reason.toStdString();
        MakeSteps(b.renames, &journal);
        journal.Finish(QStringLiteral("log"));
        return b.id;
    }

    // A batch whose program died after `done` steps of `run`, none of them recorded; the
    // plan is written as the engine plans a circle, with its temporary name left open.
    QString crashAfter(std::vector<RenameRecord> run, size_t done)
    {
        std::vector<RenameRecord> planned = run;
        for (RenameRecord &s : planned) {
            if (s.temporary)
                s.newName.clear();
            if (s.fromTemporary)
                s.oldName.clear();
        }
        JournalBatch b = batchOf(planned);
        b.temporaryPrefix = ".tessaly-1-";
        IdentifySteps(b.renames);
        BatchJournal journal(store);
        QString reason;
        EXPECT_TRUE(journal.Begin(b, reason));
        MakeSteps({run.begin(), run.begin() + qsizetype(done)}, nullptr);
        return b.id; // the journal is dropped without Finish, as a killed program leaves it
    }

    // a <-> b through a temporary name, as the engine makes it.
    std::vector<RenameRecord> swap() const
    {
        std::vector<RenameRecord> s{step(QStringLiteral("a"), QStringLiteral(".tessaly-1-7")),
                                    step(QStringLiteral("b"), QStringLiteral("a")),
                                    step(QStringLiteral(".tessaly-1-7"), QStringLiteral("b"))};
        s[0].temporary = true;
        s[2].fromTemporary = true;
        s[0].entry = s[2].entry = 0;
        s[1].entry = 1;
        return s;
    }
};

TEST_F(JournalUndoTest, UndoPutsEveryFileBackAndIsABatchOfItsOwn)
{
    make(QStringLiteral("a"), "A");
    make(QStringLiteral("b"), "B");
    make(QStringLiteral("c"), "C");
    // A chain (c -> d, b -> c) and a cycle through a temporary name.
    std::vector<RenameRecord> steps{step(QStringLiteral("c"), QStringLiteral("d")),
                                  step(QStringLiteral("b"), QStringLiteral("c"))};
    const QString id = run(steps);
    ASSERT_EQ(contents(), (std::map<QString, QByteArray>{{"a", "A"}, {"c", "B"}, {"d", "C"}}));

    const UndoReport report = UndoJournalBatch(store, id);
    EXPECT_TRUE(report.error.isEmpty()) << report.error.toStdString();
    EXPECT_EQ(report.undone, 2);
    EXPECT_TRUE(report.skipped.isEmpty());
    EXPECT_EQ(contents(), (std::map<QString, QByteArray>{{"a", "A"}, {"b", "B"}, {"c", "C"}}));

    const std::vector<JournalBatch> history = store.List();
    ASSERT_EQ(history.size(), 2u);
    EXPECT_EQ(history[0].kind, BatchKind::UndoBatch);
    EXPECT_EQ(history[0].undoes, id);
    EXPECT_TRUE(history[0].log.contains(QStringLiteral("= OK")));
    EXPECT_EQ(BatchStateText(history[1]), QStringLiteral("undone"));
    EXPECT_FALSE(UndoJournalBatch(store, id).error.isEmpty()); // not twice
}

TEST_F(JournalUndoTest, UndoLeavesFilesThatMovedOnAndNeverOverwrites)
{
    make(QStringLiteral("a"), "A");
    make(QStringLiteral("b"), "B");
    const QString id = run({step(QStringLiteral("a"), QStringLiteral("x")), step(QStringLiteral("b"), QStringLiteral("y"))});
    ASSERT_TRUE(QFile::rename(path(QStringLiteral("x")), path(QStringLiteral("moved-on"))));
    make(QStringLiteral("b"), "new b"); // a new file took y's old name

    const UndoReport report = UndoJournalBatch(store, id);
    EXPECT_EQ(report.undone, 0);
    ASSERT_EQ(report.skipped.size(), 2);
    EXPECT_TRUE(report.skipped.join(QLatin1Char('\n')).contains(QStringLiteral("no longer has the name")));
    EXPECT_TRUE(report.skipped.join(QLatin1Char('\n')).contains(QStringLiteral("File already exists")));
    EXPECT_EQ(contents(), (std::map<QString, QByteArray>{{"b", "new b"}, {"moved-on", "A"}, {"y", "B"}}));
}

// An undo that leaves an item alone does not close the batch: once the way is clear, a
// second undo puts back the rest and leaves alone what is back already.
TEST_F(JournalUndoTest, APartialUndoCanBeFinishedLater)
{
    make(QStringLiteral("a"), "A");
    make(QStringLiteral("b"), "B");
    const QString id = run({step(QStringLiteral("a"), QStringLiteral("x")), step(QStringLiteral("b"), QStringLiteral("y"))});
    make(QStringLiteral("b"), "in the way");

    const UndoReport first = UndoJournalBatch(store, id);
    EXPECT_EQ(first.undone, 1);
    ASSERT_EQ(first.skipped.size(), 1);
    EXPECT_TRUE(store.List().back().undoneBy.isEmpty());

    ASSERT_TRUE(QFile::remove(path(QStringLiteral("b"))));
    const UndoReport second = UndoJournalBatch(store, id);
    EXPECT_TRUE(second.error.isEmpty()) << second.error.toStdString();
    EXPECT_EQ(second.undone, 1);
    EXPECT_EQ(contents(), (std::map<QString, QByteArray>{{"a", "A"}, {"b", "B"}}));
}

TEST_F(JournalUndoTest, AnUndoneCircleThatCannotBeCompletedLeavesNoTemporaryName)
{
    make(QStringLiteral("a"), "A");
    make(QStringLiteral("b"), "B");
    const QString id = run(swap());
    ASSERT_EQ(contents(), (std::map<QString, QByteArray>{{"a", "B"}, {"b", "A"}}));
    // The item now named a is another file: the undo moves b (A) aside, leaves the new a
    // alone, cannot bring A to a, and must not leave A under the temporary name.
    ASSERT_TRUE(QFile::rename(path(QStringLiteral("a")), path(QStringLiteral("moved"))));
    make(QStringLiteral("a"), "new a");
    const UndoReport report = UndoJournalBatch(store, id);
    for (const auto &[name, content] : contents())
        EXPECT_FALSE(name.startsWith(QLatin1Char('.'))) << name.toStdString();
    EXPECT_EQ(ReadTestFile(path(QStringLiteral("b"))), "A");
    EXPECT_FALSE(report.skipped.isEmpty());
}

// The undo of a swap runs as one circle of the engine's batch runner: its log has a line
// per item and none for the temporary name, the journal knows every item of the undo by
// its identity (so that an undo of the undo leaves alone what took a name since), the
// history shows it in the batch's folder, and the progress hears of its steps.
TEST_F(JournalUndoTest, AnUndoneSwapIsOneCircleWithItsItemsKnown)
{
    make(QStringLiteral("a"), "A");
    make(QStringLiteral("b"), "B");
    const QString id = run(swap());
    std::vector<qsizetype> progress;
    RunControl control;
    control.progress = [&](qsizetype done, qsizetype) { progress.push_back(done); };
    const UndoReport report = UndoJournalBatch(store, id, control);
    EXPECT_TRUE(report.skipped.isEmpty()) << report.skipped.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(report.undone, 2);
    EXPECT_EQ(contents(), (std::map<QString, QByteArray>{{"a", "A"}, {"b", "B"}}));
    EXPECT_EQ(report.log.count(QStringLiteral("= OK")), 2);
    EXPECT_FALSE(report.log.contains(QStringLiteral(".tessaly-")));
    EXPECT_FALSE(progress.empty());

    JournalBatch undo;
    QString reason;
    ASSERT_TRUE(store.Load(report.undoBatchId, undo, reason)) << reason.toStdString();
    EXPECT_EQ(undo.kind, BatchKind::UndoBatch);
    EXPECT_EQ(undo.folder, EncodeFileName(files()));
    ASSERT_EQ(undo.renames.size(), 3u);
    EXPECT_TRUE(undo.renames[0].temporary);
    for (const RenameRecord &r : undo.renames)
        EXPECT_NE(r.inode, 0u) << r.oldName.toStdString();
    EXPECT_EQ(undo.doneCount(), 3);
}

TEST_F(JournalUndoTest, FoldersRenamedWithWhatLiesBelowThemAreFollowed)
{
    make(QStringLiteral("d/x"), "X");
    // A file inside a folder that a later step renames, then the folder itself.
    const QString id = run({step(QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("d")),
                            step(QStringLiteral("d"), QStringLiteral("e"))});
    ASSERT_EQ(contents(), (std::map<QString, QByteArray>{{"e/y", "X"}}));
    EXPECT_EQ(UndoJournalBatch(store, id).undone, 2);
    EXPECT_EQ(contents(), (std::map<QString, QByteArray>{{"d/x", "X"}}));
}

// A crash after any number of steps, none recorded: the disk tells which were done, even
// in a swap, where both names are present whether nothing or everything was done.
TEST_F(JournalUndoTest, RecoveryWorksOutUnrecordedStepsAndRollsThemBack)
{
    for (size_t done = 0; done <= 3; ++done) {
        SCOPED_TRACE(done);
        QDir(files()).removeRecursively();
        QDir().mkpath(files());
        make(QStringLiteral("a"), "A");
        make(QStringLiteral("b"), "B");
        const QString id = crashAfter(swap(), done);

        std::vector<UnfinishedBatch> open = FindUnfinishedBatches(store);
        ASSERT_EQ(open.size(), 1u);
        EXPECT_EQ(open[0].done, qsizetype(done));
        EXPECT_EQ(open[0].total, 3);
        // In files: the step to the temporary name is none.
        EXPECT_EQ(UnfinishedQuestion(open[0]),
                  QStringLiteral("The last rename batch in %1 did not finish (%2 of 2 done). Undo what was done, or keep it?")
                      .arg(files())
                      .arg(done == 0 ? 0 : done - 1));
        const UndoReport report = RollBackUnfinished(store, id);
        EXPECT_TRUE(report.error.isEmpty()) << report.error.toStdString();
        EXPECT_EQ(contents(), (std::map<QString, QByteArray>{{"a", "A"}, {"b", "B"}}));
        EXPECT_TRUE(FindUnfinishedBatches(store).empty());
    }
}

TEST_F(JournalUndoTest, KeepFinishesOrUndoesACutCycleAndLeavesTheBatchUndoable)
{
    for (size_t done = 0; done <= 3; ++done) {
        SCOPED_TRACE(done);
        QDir(files()).removeRecursively();
        QDir().mkpath(files());
        make(QStringLiteral("a"), "A");
        make(QStringLiteral("b"), "B");
        const QString id = crashAfter(swap(), done);
        QString reason;
        ASSERT_TRUE(KeepUnfinished(store, id, reason)) << reason.toStdString();
        const auto after = contents();
        // Never under a temporary name: either as before or swapped.
        const bool before = after == std::map<QString, QByteArray>{{"a", "A"}, {"b", "B"}};
        const bool swapped = after == std::map<QString, QByteArray>{{"a", "B"}, {"b", "A"}};
        EXPECT_TRUE(before || swapped);
        EXPECT_EQ(swapped, done >= 2);
        JournalBatch kept;
        ASSERT_TRUE(store.Load(id, kept, reason));
        EXPECT_EQ(kept.end, BatchEnd::Kept);
        UndoJournalBatch(store, id);
        EXPECT_EQ(contents(), (std::map<QString, QByteArray>{{"a", "A"}, {"b", "B"}}));
    }
}

// An ID3v2 tag, audio and an ID3v1 record.
QByteArray mp3(const QByteArray &title, const QByteArray &audio)
{
    QByteArray frame = "TIT2" + QByteArray("\0\0\0", 3) + char(title.size() + 1) + QByteArray("\0\0\0", 3) + title;
    QByteArray tag = "ID3" + QByteArray("\x03\0\0\0\0\0", 6) + char(frame.size()) + frame;
    QByteArray v1 = "TAG" + title.leftJustified(125, '\0');
    return tag + audio + v1;
}

TEST_F(JournalUndoTest, ATagBatchIsUndoneWhileTheAudioIsUnchanged)
{
    const QByteArray audio(5000, '\x55');
    make(QStringLiteral("one.mp3"), mp3("old", audio));
    make(QStringLiteral("two.mp3"), mp3("old", audio));
    JournalBatch b;
    b.kind = BatchKind::SetTag;
    b.folder = EncodeFileName(files());
    for (const QString &name : {QStringLiteral("one.mp3"), QStringLiteral("two.mp3")}) {
        TagRecord t;
        QString error;
        ASSERT_TRUE(TakeTagSnapshot(path(name), t, error));
        t.path = EncodeFileName(path(name));
        b.tags.push_back(t);
    }
    EXPECT_EQ(b.tags[0].id3v1.size(), 128);
    BatchJournal journal(store);
    QString reason;
    ASSERT_TRUE(journal.Begin(b, reason));
    // The write: longer tags, and on the second file other audio as well.
    make(QStringLiteral("one.mp3"), mp3("a much longer new title", audio));
    make(QStringLiteral("two.mp3"), mp3("new", QByteArray(5000, '\x66')));
    journal.Step(0, true);
    journal.Step(1, true);
    journal.Finish(QString());

    const UndoReport report = UndoJournalBatch(store, b.id);
    EXPECT_EQ(report.undone, 1);
    ASSERT_EQ(report.skipped.size(), 1);
    EXPECT_TRUE(report.skipped[0].contains(QStringLiteral("audio part"))) << report.skipped[0].toStdString();
    EXPECT_EQ(ReadTestFile(path(QStringLiteral("one.mp3"))), mp3("old", audio));
    EXPECT_EQ(ReadTestFile(path(QStringLiteral("two.mp3"))), mp3("new", QByteArray(5000, '\x66')));
}

TEST_F(JournalUndoTest, RecoveryOfATagBatchRemovesTemporariesAndRestoresTags)
{
    const QByteArray audio(3000, '\x11');
    make(QStringLiteral("s.mp3"), mp3("old", audio));
    make(QStringLiteral("t.mp3"), mp3("old", audio));
    JournalBatch b;
    b.kind = BatchKind::SetTag;
    b.folder = EncodeFileName(files());
    for (const QString &name : {QStringLiteral("s.mp3"), QStringLiteral("t.mp3")}) {
        TagRecord t;
        QString error;
        ASSERT_TRUE(TakeTagSnapshot(path(name), t, error));
        t.path = EncodeFileName(path(name));
        b.tags.push_back(t);
    }
    {
        BatchJournal journal(store);
        QString reason;
        ASSERT_TRUE(journal.Begin(b, reason));
        make(QStringLiteral("s.mp3"), mp3("new", audio)); // done, not recorded
        make(QStringLiteral(".t.mp3.tessaly-Ab12Cd"), "half a copy");
    }
    make(QStringLiteral(".t.mp3.tessaly-keepme-not-ours"), "a user's file");
    std::vector<UnfinishedBatch> open = FindUnfinishedBatches(store);
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0].done, 1);
    EXPECT_TRUE(RollBackUnfinished(store, b.id).error.isEmpty());
    EXPECT_EQ(contents(), (std::map<QString, QByteArray>{{".t.mp3.tessaly-keepme-not-ours", "a user's file"},
                                                        {"s.mp3", mp3("old", audio)},
                                                        {"t.mp3", mp3("old", audio)}}));
}

} // namespace

// A tag whose sizes lie (it claims more than the file holds, or frames stop early) is
// replaced by the writer from its header to where its frames and padding really end: the
// snapshot sees the same area, so that a Set Tag on such a file can be undone to the byte.
TEST_F(JournalUndoTest, ASetTagOnATagWithLyingSizesIsUndoneToTheByte)
{
    SKIP_WITHOUT_TEST_DATA();
    for (const char *sample : {"id3/taglib/w000.mp3", "id3/taglib/excessive_alloc.mp3", "id3/taglib/compressed_id3_frame.mp3",
                               "id3/mutagen/silence-44-s.mp3"}) {
        SCOPED_TRACE(sample);
        const QByteArray before = ReadTestFile(TestDataDir() + QLatin1Char('/') + QLatin1String(sample));
        ASSERT_FALSE(before.isEmpty());
        make(QStringLiteral("song.mp3"), before);
        TagRecord snapshot;
        QString error;
        ASSERT_TRUE(TakeTagSnapshot(path(QStringLiteral("song.mp3")), snapshot, error)) << error.toStdString();
        snapshot.path = EncodeFileName(path(QStringLiteral("song.mp3")));
        TagFieldChanges changes;
        changes.title = QStringLiteral("A title written by Set Tag");
        ASSERT_EQ(WriteTagChangesToFile(path(QStringLiteral("song.mp3")), QStringLiteral("ID3V2"), changes), QString());
        ASSERT_NE(ReadTestFile(path(QStringLiteral("song.mp3"))), before);
        EXPECT_EQ(CompareWithSnapshot(snapshot, &error), TagFileState::Undoable) << error.toStdString();
        EXPECT_TRUE(RestoreTagSnapshot(snapshot, error)) << error.toStdString();
        EXPECT_EQ(ReadTestFile(path(QStringLiteral("song.mp3"))), before);
    }
}
