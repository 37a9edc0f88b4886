// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/BatchJournal.h"
#include "journal/JournalFormat.h"
#include "journal/JournalStore.h"
#include "JournalTestSupport.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

using JournalFormatTest = JournalFixture;

JournalBatch sampleBatch()
{
    JournalBatch b;
    b.created = QDateTime::fromMSecsSinceEpoch(1'800'000'000'000);
    b.kind = BatchKind::Apply;
    b.folder = QByteArray("/music/\xff\xfe old");
    b.method = QStringLiteral("Prefix: new_");
    for (int i = 0; i < 5; ++i) {
        RenameRecord s;
        s.folder = i < 3 ? QByteArray("/music/a") : QByteArray("/music/b");
        s.oldName = "old" + QByteArray::number(i) + "\x80";
        s.newName = "new" + QByteArray::number(i);
        s.device = 7;
        s.inode = 1000 + quint64(i);
        s.isFolder = i == 1;
        s.temporary = i == 2;
        b.renames.push_back(s);
    }
    b.states.assign(5, StepState::Pending);
    return b;
}

QByteArray fileOf(const JournalBatch &b)
{
    return journal::FileHeader() + journal::EncodePlan(b)
        + journal::EncodeSteps({{0, StepState::Done}, {3, StepState::Failed}}) + journal::EncodeLog(QStringLiteral("log text"))
        + journal::EncodeEnd(BatchEnd::Completed);
}

TEST(JournalFormat, ReadsBackWhatWasWritten)
{
    const JournalBatch written = sampleBatch();
    JournalBatch read;
    QString reason;
    ASSERT_TRUE(journal::DecodeBatch(fileOf(written), read, reason)) << reason.toStdString();
    EXPECT_EQ(read.created, written.created);
    EXPECT_EQ(read.folder, written.folder);
    EXPECT_EQ(read.method, written.method);
    ASSERT_EQ(read.renames.size(), written.renames.size());
    for (size_t i = 0; i < read.renames.size(); ++i) {
        EXPECT_EQ(read.renames[i].folder, written.renames[i].folder);
        EXPECT_EQ(read.renames[i].oldName, written.renames[i].oldName);
        EXPECT_EQ(read.renames[i].newName, written.renames[i].newName);
        EXPECT_EQ(read.renames[i].inode, written.renames[i].inode);
        EXPECT_EQ(read.renames[i].isFolder, written.renames[i].isFolder);
        EXPECT_EQ(read.renames[i].temporary, written.renames[i].temporary);
    }
    EXPECT_EQ(read.states, (std::vector<StepState>{StepState::Done, StepState::Pending, StepState::Pending,
                                                   StepState::Failed, StepState::Pending}));
    EXPECT_EQ(read.log, QStringLiteral("log text"));
    EXPECT_EQ(read.end, BatchEnd::Completed);
}

TEST(JournalFormat, TagStepsReadBack)
{
    JournalBatch b;
    b.kind = BatchKind::SetTag;
    TagRecord t;
    t.path = "/m/a.mp3";
    t.target = "/m/real/a.mp3";
    t.id3v2 = QByteArray("ID3\x03\0\0\0\0\0\0", 10);
    t.id3v1 = QByteArray(128, 'x');
    t.size = 4242;
    t.restHash = QByteArray(32, '\x01');
    b.tags.push_back(t);
    JournalBatch read;
    QString reason;
    ASSERT_TRUE(journal::DecodeBatch(journal::FileHeader() + journal::EncodePlan(b), read, reason));
    ASSERT_EQ(read.tags.size(), 1u);
    EXPECT_EQ(read.tags[0].target, t.target);
    EXPECT_EQ(read.tags[0].id3v2, t.id3v2);
    EXPECT_EQ(read.tags[0].id3v1, t.id3v1);
    EXPECT_EQ(read.tags[0].size, 4242);
    EXPECT_EQ(read.tags[0].restHash, t.restHash);
    EXPECT_EQ(read.end, BatchEnd::Open);
}

// Records of the second form keep the head without its zero bytes and what the write
// leaves; a tag batch's later groups follow its plan in records of their own.
TEST(JournalFormat, TagStepsOfTheSecondFormReadBackGroupByGroup)
{
    const auto record = [](const QByteArray &name) {
        TagRecord t;
        t.form = TagRecord::Form::Written;
        t.path = "/m/" + name;
        t.id3v2 = QByteArray("ID3\x03\0\0\0\0\x02\x00TIT2", 14);
        t.id3v2Length = 266;
        t.id3v1 = QByteArray(128, 'x');
        t.size = 5000;
        t.throughCopy = name == "b.mp3";
        t.target = t.throughCopy ? "/real/b.mp3" : QByteArray();
        t.writtenSize = t.throughCopy ? 6782 : 5000;
        t.writtenHeadLength = t.throughCopy ? 2048 : 266;
        t.writtenTailLength = 128;
        t.writtenHeadHash = QByteArray(32, '\x01');
        t.writtenTailHash = QByteArray(32, '\x02');
        return t;
    };
    JournalBatch b;
    b.kind = BatchKind::SetTag;
    b.tags = {record("a.mp3")};
    const QByteArray bytes = journal::FileHeader() + journal::EncodePlan(b)
        + journal::EncodeSteps({{0, StepState::Done}}) + journal::EncodeTagSteps({record("b.mp3"), record("c.mp3")})
        + journal::EncodeSteps({{2, StepState::Failed}});
    JournalBatch read;
    QString reason;
    ASSERT_TRUE(journal::DecodeBatch(bytes, read, reason)) << reason.toStdString();
    ASSERT_EQ(read.tags.size(), 3u);
    EXPECT_EQ(read.states, (std::vector<StepState>{StepState::Done, StepState::Pending, StepState::Failed}));
    const TagRecord &t = read.tags[1];
    const TagRecord want = record("b.mp3");
    EXPECT_EQ(t.form, TagRecord::Form::Written);
    EXPECT_EQ(t.path, want.path);
    EXPECT_EQ(t.target, want.target);
    EXPECT_EQ(t.id3v2, want.id3v2);
    EXPECT_EQ(t.id3v2Length, 266);
    EXPECT_EQ(t.id3v1, want.id3v1);
    EXPECT_EQ(t.size, 5000);
    EXPECT_TRUE(t.throughCopy);
    EXPECT_EQ(t.writtenSize, 6782);
    EXPECT_EQ(t.writtenHeadLength, 2048);
    EXPECT_EQ(t.writtenTailLength, 128);
    EXPECT_EQ(t.writtenHeadHash, want.writtenHeadHash);
    EXPECT_EQ(t.writtenTailHash, want.writtenTailHash);

    // A record whose regions do not add up is damaged, and so is its plan.
    TagRecord bad = record("d.mp3");
    bad.writtenSize += 1;
    b.tags = {bad};
    JournalBatch damaged;
    EXPECT_FALSE(journal::DecodeBatch(journal::FileHeader() + journal::EncodePlan(b), damaged, reason));
    // More tag steps after a plan of renames are not read.
    JournalBatch renames;
    EXPECT_TRUE(journal::DecodeBatch(fileOf(sampleBatch()) + journal::EncodeTagSteps({record("e.mp3")}), renames, reason));
    EXPECT_TRUE(renames.tags.empty());
}

// A crash can cut the file anywhere: a cut plan is refused, a cut later record ends the
// reading there and leaves the batch open.
TEST(JournalFormat, EveryCutIsRefusedOrReadAsOpen)
{
    const QByteArray whole = fileOf(sampleBatch());
    const qsizetype planEnd = journal::FileHeader().size() + journal::EncodePlan(sampleBatch()).size();
    for (qsizetype n = 0; n < whole.size(); ++n) {
        JournalBatch read;
        QString reason;
        const bool ok = journal::DecodeBatch(whole.left(n), read, reason);
        EXPECT_EQ(ok, n >= planEnd) << n;
        if (ok) {
            EXPECT_EQ(read.end, BatchEnd::Open) << n;
            EXPECT_EQ(read.renames.size(), 5u);
        } else {
            EXPECT_FALSE(reason.isEmpty());
        }
    }
}

TEST(JournalFormat, AFlippedByteIsCaughtByTheChecksum)
{
    const QByteArray whole = fileOf(sampleBatch());
    const qsizetype planEnd = journal::FileHeader().size() + journal::EncodePlan(sampleBatch()).size();
    for (qsizetype i = 0; i < whole.size(); ++i) {
        QByteArray bad = whole;
        bad[i] = char(bad[i] ^ 0x40);
        JournalBatch read;
        QString reason;
        const bool ok = journal::DecodeBatch(bad, read, reason);
        if (i < planEnd)
            EXPECT_FALSE(ok) << i;
        else
            EXPECT_TRUE(ok && read.end == BatchEnd::Open) << i;
    }
}

TEST_F(JournalFormatTest, ForeignAndDamagedFilesAreReportedAndSkipped)
{
    BatchJournal journal(store);
    JournalBatch b = batchOf({step(QStringLiteral("a"), QStringLiteral("b"))});
    QString reason;
    ASSERT_TRUE(journal.Begin(b, reason)) << reason.toStdString();
    journal.Finish(QStringLiteral("log"));
    WriteTestFile(store.folder() + QStringLiteral("/zzz-foreign.journal"), "hello, not a journal");
    WriteTestFile(store.folder() + QStringLiteral("/zzz-cut.journal"), journal::FileHeader() + "\x01\xff\xff");
    WriteTestFile(store.folder() + QStringLiteral("/notes.txt"), "ignored");

    std::vector<JournalProblem> problems;
    const std::vector<JournalBatch> batches = store.List(&problems);
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0].id, b.id);
    EXPECT_EQ(batches[0].log, QStringLiteral("log"));
    EXPECT_EQ(store.LogOf(b.id), QStringLiteral("log"));
    EXPECT_EQ(problems.size(), 2u);
}

TEST_F(JournalFormatTest, AJournalThatCannotBeWrittenRefusesTheBatch)
{
    WriteTestFile(dir.path() + QStringLiteral("/blocked"), "a file where the folder should be");
    BatchJournal journal(JournalStore(dir.path() + QStringLiteral("/blocked/journal")));
    JournalBatch b = batchOf({step(QStringLiteral("a"), QStringLiteral("b"))});
    QString reason;
    EXPECT_FALSE(journal.Begin(b, reason));
    EXPECT_TRUE(reason.startsWith(QStringLiteral("The rename journal in "))) << reason.toStdString();
}

TEST_F(JournalFormatTest, OutcomesAreWrittenInGroupsAndAtTheEnd)
{
    BatchJournal journal(store);
    std::vector<RenameRecord> steps(600, step(QStringLiteral("a"), QStringLiteral("b")));
    JournalBatch b = batchOf(steps);
    QString reason;
    ASSERT_TRUE(journal.Begin(b, reason));
    for (int i = 0; i < 300; ++i)
        journal.Step(i, i % 7 != 0);
    JournalBatch read;
    ASSERT_TRUE(store.Load(b.id, read, reason));
    // The first group is on file; the rest waits for its group or the end.
    EXPECT_GE(read.doneCount() + std::count(read.states.begin(), read.states.end(), StepState::Failed), 256);
    EXPECT_EQ(read.end, BatchEnd::Open);
    journal.Finish(QStringLiteral("the log"));
    ASSERT_TRUE(store.Load(b.id, read, reason));
    EXPECT_EQ(read.states[299], StepState::Done);
    EXPECT_EQ(read.states[294], StepState::Failed);
    EXPECT_EQ(read.states[300], StepState::Pending);
    EXPECT_EQ(read.end, BatchEnd::Completed);
}

TEST_F(JournalFormatTest, TheStoreKeepsItsLimitsAndEveryOpenBatch)
{
    store.setLimits({3, 50LL * 1024 * 1024});
    QString openId;
    std::vector<QString> ids;
    for (int i = 0; i < 6; ++i) {
        BatchJournal journal(store);
        JournalBatch b = batchOf({step(QStringLiteral("a"), QStringLiteral("b"))});
        QString reason;
        ASSERT_TRUE(journal.Begin(b, reason));
        ids.push_back(b.id);
        if (i == 0)
            openId = b.id; // never finished: a crash
        else
            journal.Finish(QString());
    }
    std::vector<QString> kept;
    for (const JournalBatch &b : store.List())
        kept.push_back(b.id);
    // Newest first: the three newest, and the open one however old.
    EXPECT_EQ(kept, (std::vector<QString>{ids[5], ids[4], ids[3], openId}));

    store.setLimits({100, 1});
    BatchJournal journal(store);
    JournalBatch b = batchOf({step(QStringLiteral("a"), QStringLiteral("b"))});
    QString reason;
    ASSERT_TRUE(journal.Begin(b, reason));
    journal.Finish(QString());
    kept.clear();
    for (const JournalBatch &batch : store.List())
        kept.push_back(batch.id);
    EXPECT_EQ(kept, (std::vector<QString>{b.id, openId}));
}

TEST_F(JournalFormatTest, ThePruneDropsTheOldestFirstAndNeverTheNewestBatchThatCanBeUndone)
{
    // A batch of n steps, each done or failed, or an undo; returns its id.
    const auto batch = [&](int steps, bool done, BatchKind kind = BatchKind::Apply, JournalPruneReport *report = nullptr) {
        std::vector<RenameRecord> records;
        for (int i = 0; i < steps; ++i)
            records.push_back(step(QStringLiteral("file-with-a-long-name-%1").arg(i), QStringLiteral("new-%1").arg(i)));
        JournalBatch b = batchOf(records);
        b.kind = kind;
        BatchJournal journal(store);
        QString reason;
        EXPECT_TRUE(journal.Begin(b, reason)) << reason.toStdString();
        for (int i = 0; i < steps; ++i)
            journal.Step(i, done);
        journal.Finish(QStringLiteral("log"));
        if (report)
            *report = journal.pruned();
        return b.id;
    };
    const auto ids = [&] {
        QStringList kept;
        for (const JournalBatch &b : store.List())
            kept << b.id;
        return kept;
    };
    const QString small1 = batch(1, true);
    const QString small2 = batch(1, true);
    // The limit sits between a small batch's size and the large one's.
    const qint64 smallSize = store.SizeOf(small1);
    JournalLimits limits;
    limits.maxBytes = smallSize * 3;
    store.setLimits(limits);
    JournalPruneReport report;
    const QString large = batch(2000, true, BatchKind::Apply, &report);
    ASSERT_GT(store.SizeOf(large), limits.maxBytes);
    // The large batch alone is above the limit: it stays, and says so; the older ones make room.
    EXPECT_EQ(ids(), QStringList({large}));
    EXPECT_EQ(report.oversizeId, large);
    EXPECT_TRUE(store.OversizeNote(large).startsWith(QStringLiteral("The batch takes "))) << store.OversizeNote(large).toStdString();
    EXPECT_TRUE(store.OversizeNote(small1).isEmpty());

    // A batch that changed nothing, and an undo, are no batch that a bare undo takes: the
    // large one stays the newest that can be undone, and the older of them makes room.
    const QString nothing = batch(1, false);
    EXPECT_EQ(ids(), QStringList({nothing, large}));
    JournalBatch read;
    QString reason;
    ASSERT_TRUE(store.Load(nothing, read, reason));
    EXPECT_EQ(BatchStateText(read), QStringLiteral("changed nothing"));
    EXPECT_FALSE(CanBeUndone(read));
    const QString undo = batch(1, true, BatchKind::UndoBatch);
    EXPECT_EQ(ids(), QStringList({undo, large}));

    // A newer batch that can be undone takes its place; the large one is then the oldest
    // beyond the limit.
    const QString newer = batch(1, true);
    EXPECT_EQ(ids(), QStringList({newer, undo}));

    // Within the count, the oldest go first.
    limits = JournalLimits();
    limits.maxBatches = 2;
    store.setLimits(limits);
    const QString last = batch(1, true);
    EXPECT_EQ(ids(), QStringList({last, newer}));
}

// The start-up question and the limits look for a batch's end by the heads of its
// records: an end behind a large plan and later records is seen, an end cut short is not.
TEST_F(JournalFormatTest, TheEndOfABatchIsSeenBehindItsPlanAndACutEndIsNot)
{
    JournalBatch b;
    b.kind = BatchKind::SetTag;
    for (int i = 0; i < 200; ++i) {
        TagRecord t;
        t.path = "/m/" + QByteArray::number(i) + ".mp3";
        t.id3v2 = QByteArray(1000, 'x');
        t.id3v1 = QByteArray(128, 'y');
        t.size = 5000;
        t.restHash = QByteArray(32, '\x01');
        b.tags.push_back(t);
    }
    QString reason;
    {
        BatchJournal journal(store);
        ASSERT_TRUE(journal.Begin(b, reason)) << reason.toStdString();
        journal.Finish(QStringLiteral("log"));
    }
    ASSERT_TRUE(store.Append(b.id, journal::EncodeUndoneBy(QStringLiteral("later")), reason));
    EXPECT_TRUE(store.Unfinished().empty());

    const QByteArray whole = ReadTestFile(store.pathOf(b.id));
    // Without the undo's record and the end's last byte: a batch cut short.
    WriteTestFile(store.pathOf(b.id), whole.left(whole.size() - journal::EncodeUndoneBy(QStringLiteral("later")).size() - 1));
    const std::vector<JournalBatch> open = store.Unfinished();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0].id, b.id);
}

TEST_F(JournalFormatTest, AStateFolderWhoseNameIsNotUtf8Works)
{
    const JournalStore odd(dir.path() + DecodeFileName(QByteArray("/st\xff\xfe/journal")));
    BatchJournal journal(odd);
    JournalBatch b = batchOf({step(QStringLiteral("a"), QStringLiteral("b"))});
    QString reason;
    ASSERT_TRUE(journal.Begin(b, reason)) << reason.toStdString();
    journal.Finish(QStringLiteral("log"));
    ASSERT_EQ(odd.List().size(), 1u);
    EXPECT_TRUE(odd.Append(b.id, journal::EncodeUndoneBy(QStringLiteral("x")), reason)) << reason.toStdString();
    EXPECT_EQ(odd.List()[0].undoneBy, QStringLiteral("x"));
}

TEST_F(JournalFormatTest, TheJournalFolderFollowsTheStateHome)
{
    const QByteArray saved = qgetenv("XDG_STATE_HOME");
    qputenv("XDG_STATE_HOME", EncodeFileName(dir.path()));
    EXPECT_EQ(DefaultJournalFolder(), dir.path() + QStringLiteral("/tessaly/journal"));
    qunsetenv("XDG_STATE_HOME");
    EXPECT_TRUE(DefaultJournalFolder().endsWith(QStringLiteral("/.local/state/tessaly/journal")));
    qputenv("XDG_STATE_HOME", saved);
}

} // namespace
