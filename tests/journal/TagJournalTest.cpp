// SPDX-License-Identifier: GPL-3.0-or-later
// Tag batches written through one open of each file (TagWriteBatch): what their journal
// keeps, and how undo and recovery use it.
#include "journal/BatchJournal.h"
#include "journal/JournalFormat.h"
#include "journal/JournalUndo.h"
#include "journal/TagSnapshot.h"
#include "journal/TagWriteBatch.h"
#include "JournalTestSupport.h"
#include "support/TestSupport.h"
#include "tags/FileTagWrite.h"
#include "tags/Id3v1Tag.h"
#include "tags/Id3v2Tag.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <sys/resource.h>

namespace {

class TagJournalTest : public JournalFixture
{
protected:
    // Writes artist and title into both tags of the files as tessaly-cli tags set does.
    QString setTags(const QStringList &names, const QString &title)
    {
        std::vector<TagWriteBatch::File> files;
        for (const QString &name : names) {
            TagWriteBatch::File f;
            f.path = path(name);
            f.changes.artist = QStringLiteral("The Band");
            f.changes.title = title;
            files.push_back(f);
        }
        TagWriteBatch batch(QStringLiteral("Set Tag ID3V1+ID3V2"), true, true, store);
        QString reason;
        EXPECT_TRUE(batch.Run(files, reason)) << reason.toStdString();
        for (const TagWriteBatch::File &f : files)
            EXPECT_TRUE(f.tried && f.error.isEmpty()) << f.error.toStdString();
        batch.Finish();
        return batch.batchId();
    }
    QString titleV2(const QString &name) const
    {
        Id3v2Tag t;
        t.setMP3File(path(name));
        return t.Title();
    }
    QString titleV1(const QString &name) const
    {
        Id3v1Tag t;
        t.setMP3File(path(name));
        return t.Title().trimmed();
    }
    JournalBatch load(const QString &id) const
    {
        JournalBatch b;
        QString reason;
        EXPECT_TRUE(store.Load(id, b, reason)) << reason.toStdString();
        return b;
    }
};

TEST_F(TagJournalTest, AWriteInPlaceIsJournaledByItsRegionsAndUndoneToTheByte)
{
    const QByteArray before = TestMp3("old", 500, TestAudio(1));
    make(QStringLiteral("a.mp3"), before);
    const QString id = setTags({QStringLiteral("a.mp3")}, QStringLiteral("New title"));
    EXPECT_EQ(titleV2(QStringLiteral("a.mp3")), QStringLiteral("New title"));
    EXPECT_EQ(titleV1(QStringLiteral("a.mp3")), QStringLiteral("New title"));
    EXPECT_EQ(QFile(path(QStringLiteral("a.mp3"))).size(), before.size());

    const JournalBatch b = load(id);
    ASSERT_EQ(b.tags.size(), 1u);
    const TagRecord &t = b.tags[0];
    EXPECT_EQ(t.form, TagRecord::Form::Written);
    EXPECT_FALSE(t.throughCopy);
    // The whole old tag area and the ID3v1 record, the padding's zero bytes not kept.
    EXPECT_EQ(t.id3v2Length, before.size() - TestAudio(1).size() - 128);
    EXPECT_LT(t.id3v2.size(), 40);
    EXPECT_EQ(t.id3v1, before.right(128));
    EXPECT_EQ(t.writtenSize, before.size());
    EXPECT_EQ(b.states, std::vector<StepState>{StepState::Done});

    const UndoReport report = UndoJournalBatch(store, id);
    EXPECT_TRUE(report.error.isEmpty() && report.skipped.isEmpty()) << report.skipped.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(report.undone, 1);
    EXPECT_EQ(ReadTestFile(path(QStringLiteral("a.mp3"))), before);
    // The undo is a batch of its own, which can be undone in turn.
    const UndoReport redo = UndoJournalBatch(store, report.undoBatchId);
    EXPECT_EQ(redo.undone, 1);
    EXPECT_EQ(titleV2(QStringLiteral("a.mp3")), QStringLiteral("New title"));
}

// No room for the new tag, or no tag at all: the file is replaced by a copy with both
// new tags; the undo puts the old head and tail back around the audio the copy holds.
TEST_F(TagJournalTest, AWriteThroughACopyIsUndoneToTheByte)
{
    const QByteArray tight = TestMp3("old", 0, TestAudio(2));
    const QByteArray bare = TestAudio(3);
    make(QStringLiteral("tight.mp3"), tight);
    make(QStringLiteral("bare.mp3"), bare);
    const QString id = setTags({QStringLiteral("tight.mp3"), QStringLiteral("bare.mp3")},
                               QStringLiteral("A title that needs more room than the old tag has"));
    const QString title = QStringLiteral("A title that needs more room than the old tag has");
    for (const QString &name : {QStringLiteral("tight.mp3"), QStringLiteral("bare.mp3")}) {
        EXPECT_EQ(titleV2(name), title);
        EXPECT_EQ(titleV1(name), title.left(30));
    }
    const JournalBatch b = load(id);
    ASSERT_EQ(b.tags.size(), 2u);
    EXPECT_TRUE(b.tags[0].throughCopy && b.tags[1].throughCopy);
    EXPECT_TRUE(b.tags[1].id3v1.isEmpty()); // the record was appended

    const UndoReport report = UndoJournalBatch(store, id);
    EXPECT_TRUE(report.skipped.isEmpty()) << report.skipped.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(contents(), (std::map<QString, QByteArray>{{"bare.mp3", bare}, {"tight.mp3", tight}}));
}

// Undo writes old tag bytes only over the bytes that the write left: a file whose tag
// regions or size changed since is reported with the reason and left as it is.
TEST_F(TagJournalTest, UndoRefusesAFileWhoseTagsOrSizeChangedSince)
{
    const QStringList names{QStringLiteral("kept.mp3"), QStringLiteral("retagged.mp3"), QStringLiteral("grown.mp3")};
    for (int i = 0; i < names.size(); ++i)
        make(names[i], TestMp3("old", 300, TestAudio(10 + i)));
    const std::map<QString, QByteArray> before = contents();
    const QString id = setTags(names, QStringLiteral("Batch title"));
    // Another program writes its own title in place, and another file grows at its end.
    TagFieldChanges other;
    other.title = QStringLiteral("Another program's title");
    ASSERT_EQ(WriteTagChangesToFile(path(names[1]), TagKindV2(), other), QString());
    const QByteArray retagged = ReadTestFile(path(names[1]));
    const QByteArray grown = ReadTestFile(path(names[2])) + "more";
    make(names[2], grown);

    const UndoReport report = UndoJournalBatch(store, id);
    EXPECT_EQ(report.undone, 1);
    ASSERT_EQ(report.skipped.size(), 2);
    EXPECT_TRUE(report.skipped[0].contains(QStringLiteral("tags have changed"))) << report.skipped[0].toStdString();
    EXPECT_TRUE(report.skipped[1].contains(QStringLiteral("size has changed"))) << report.skipped[1].toStdString();
    EXPECT_EQ(ReadTestFile(path(names[0])), before.at(names[0]));
    EXPECT_EQ(ReadTestFile(path(names[1])), retagged);
    EXPECT_EQ(ReadTestFile(path(names[2])), grown);
}

// A write in place changes the ID3v1 record first and the ID3v2 area after it; a crash
// between the two leaves a file that recovery must still put back.
TEST_F(TagJournalTest, AWriteCutBetweenItsTwoRegionsIsRolledBack)
{
    const QByteArray before = TestMp3("old", 400, TestAudio(4));
    make(QStringLiteral("cut.mp3"), before);
    FileTagWrite write;
    TagFieldChanges changes;
    changes.title = QStringLiteral("New");
    ASSERT_TRUE(write.Prepare(path(QStringLiteral("cut.mp3")), true, true, changes)) << write.Error().toStdString();
    JournalBatch b;
    b.kind = BatchKind::SetTag;
    b.folder = EncodeFileName(files());
    b.tags.push_back(TagRecordOf(write, path(QStringLiteral("cut.mp3"))));
    {
        BatchJournal journal(store);
        QString reason;
        ASSERT_TRUE(journal.Begin(b, reason)) << reason.toStdString();
        // Only the record reaches the file; the journal is dropped as a killed program leaves it.
        QByteArray cut = before;
        cut.replace(cut.size() - 128, 128, write.NewTail());
        make(QStringLiteral("cut.mp3"), cut);
        write.Close();
    }
    std::vector<UnfinishedBatch> open = FindUnfinishedBatches(store);
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0].done, 1);
    const UndoReport report = RollBackUnfinished(store, b.id);
    EXPECT_TRUE(report.error.isEmpty() && report.skipped.isEmpty()) << report.skipped.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(ReadTestFile(path(QStringLiteral("cut.mp3"))), before);
}

// The record layout of journals written before tags were written by one open: the plan
// built here byte by byte, as those versions wrote it, with the SHA-256 of the audio.
QByteArray le(quint64 v, int n)
{
    QByteArray b;
    for (int i = 0; i < n; ++i)
        b += char((v >> (8 * i)) & 0xFF);
    return b;
}
QByteArray field(const QByteArray &bytes)
{
    return le(quint64(bytes.size()), 4) + bytes;
}
quint32 crc32(const QByteArray &bytes)
{
    quint32 c = 0xFFFFFFFFu;
    for (char ch : bytes) {
        c ^= quint8(ch);
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    }
    return c ^ 0xFFFFFFFFu;
}
QByteArray journalRecord(quint8 type, const QByteArray &payload)
{
    const QByteArray head = char(type) + field(payload);
    return head + le(crc32(head), 4);
}

TEST_F(TagJournalTest, AJournalOfTheFirstFormIsStillUndone)
{
    const QByteArray old = TestMp3("old", 0, TestAudio(5));
    const qsizetype tagSize = old.size() - TestAudio(5).size() - 128;
    const QByteArray written = TestMp3("a longer title from then", 0, TestAudio(5));
    make(QStringLiteral("then.mp3"), written);
    const QByteArray file = EncodeFileName(path(QStringLiteral("then.mp3")));
    const QByteArray plan = le(1700000000000ULL, 8) + char(4) + field(EncodeFileName(files())) + field("Set Tag ID3V2")
        + field({}) + field({}) + char(2) + le(1, 4) + field(file) + field(file) + field(old.left(tagSize))
        + field(old.right(128)) + le(quint64(old.size()), 8)
        + field(QCryptographicHash::hash(TestAudio(5), QCryptographicHash::Sha256));
    const QByteArray journalFile = QByteArray("TESSALY-JOURNAL\n") + char(1) + journalRecord(1, plan)
        + journalRecord(2, le(1, 4) + le(0, 4) + char(1)) + journalRecord(4, QByteArray(1, char(1)));
    QDir().mkpath(store.folder());
    WriteTestFile(store.pathOf(QStringLiteral("20231114-221320-000-1-0000")), journalFile);

    const JournalBatch b = load(QStringLiteral("20231114-221320-000-1-0000"));
    ASSERT_EQ(b.tags.size(), 1u);
    EXPECT_EQ(b.tags[0].form, TagRecord::Form::RestHash);
    const UndoReport report = UndoJournalBatch(store, b.id);
    EXPECT_TRUE(report.error.isEmpty() && report.skipped.isEmpty())
        << report.error.toStdString() << report.skipped.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(ReadTestFile(path(QStringLiteral("then.mp3"))), old);
}

// More files than may be open at once: each group's snapshots go to the journal before
// its files are written, and the batch reads back and undoes as one.
TEST_F(TagJournalTest, ABatchLargerThanAGroupIsJournaledGroupByGroup)
{
    rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
    rlimit low = saved;
    low.rlim_cur = 100;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &low), 0);
    const qsizetype group = TagWriteBatch::GroupSize();
    QStringList names;
    for (int i = 0; i < 3 * group + 1; ++i) {
        names << QStringLiteral("g%1.mp3").arg(i, 3, 10, QLatin1Char('0'));
        make(names.back(), TestMp3("old", i % 2 ? 300 : 0, TestAudio(i), i % 3 != 0));
    }
    const std::map<QString, QByteArray> before = contents();
    const QString id = setTags(names, QStringLiteral("Grouped"));
    setrlimit(RLIMIT_NOFILE, &saved);
    EXPECT_EQ(group, 18);
    const JournalBatch b = load(id);
    EXPECT_EQ(b.tags.size(), size_t(names.size()));
    EXPECT_EQ(b.doneCount(), names.size());
    for (const QString &name : names)
        ASSERT_EQ(titleV2(name), QStringLiteral("Grouped")) << name.toStdString();
    const UndoReport report = UndoJournalBatch(store, id);
    EXPECT_EQ(report.undone, names.size());
    EXPECT_EQ(contents(), before);
}

// A file-size limit (ulimit -f) fails a write that grows its file, and only that one:
// the batch ignores SIGXFSZ itself, whose default would end the process mid-copy.
TEST_F(TagJournalTest, AFileSizeLimitFailsTheGrowingWriteAndTheBatchGoesOn)
{
    const QByteArray audio = TestAudio(4) + TestAudio(5) + TestAudio(6) + TestAudio(7);
    const QByteArray tight = TestMp3("old", 0, audio);
    make(QStringLiteral("tight.mp3"), tight);
    make(QStringLiteral("roomy.mp3"), TestMp3("old", 500, audio));
    std::vector<TagWriteBatch::File> files;
    for (const QString &name : {QStringLiteral("tight.mp3"), QStringLiteral("roomy.mp3")}) {
        TagWriteBatch::File f;
        f.path = path(name);
        f.changes.title = QStringLiteral("A title that needs more room than the old tag has");
        files.push_back(f);
    }
    std::signal(SIGXFSZ, SIG_DFL);
    rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit low = saved;
    low.rlim_cur = rlim_t(tight.size()); // the copy of tight.mp3 is longer
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &low), 0);
    TagWriteBatch batch(QStringLiteral("Set Tag ID3V2"), false, true, store);
    QString reason;
    const bool run = batch.Run(files, reason);
    batch.Finish();
    setrlimit(RLIMIT_FSIZE, &saved);
    ASSERT_TRUE(run) << reason.toStdString();
    EXPECT_TRUE(files[0].tried);
    EXPECT_FALSE(files[0].error.isEmpty());
    EXPECT_TRUE(files[1].tried && files[1].error.isEmpty()) << files[1].error.toStdString();
    const std::map<QString, QByteArray> after = contents();
    EXPECT_EQ(after.size(), 2u); // no temporary file is left
    EXPECT_EQ(after.at(QStringLiteral("tight.mp3")), tight);
    EXPECT_EQ(titleV2(QStringLiteral("roomy.mp3")), files[1].changes.title.value());
}

// Cancel stops the batch before its next file is written: the outcomes, the journal and
// the log hold exactly the files written, and undo puts those back.
TEST_F(TagJournalTest, CancelStopsBeforeTheNextFileAndTheJournalHoldsWhatWasWritten)
{
    rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
    rlimit low = saved;
    low.rlim_cur = 100;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &low), 0);
    const qsizetype group = TagWriteBatch::GroupSize();
    std::vector<TagWriteBatch::File> files;
    for (int i = 0; i < 2 * group + 5; ++i) {
        const QString name = QStringLiteral("c%1.mp3").arg(i, 2, 10, QLatin1Char('0'));
        make(name, TestMp3("old", 300, TestAudio(i)));
        TagWriteBatch::File f;
        f.path = path(name);
        f.changes.title = QStringLiteral("Cancelled");
        files.push_back(f);
    }
    const std::map<QString, QByteArray> before = contents();
    std::atomic_bool cancel{false};
    TagWriteBatch batch(QStringLiteral("Set Tag ID3V2"), false, true, store);
    QString reason;
    // The first group is written; Cancel comes when it is done.
    EXPECT_TRUE(batch.Run(files, reason, [&](qsizetype done, qsizetype) { cancel = done >= group; }, &cancel));
    batch.Finish();
    setrlimit(RLIMIT_NOFILE, &saved);
    for (qsizetype i = 0; i < qsizetype(files.size()); ++i) {
        const bool first = i < group;
        ASSERT_EQ(files[size_t(i)].tried, first) << i;
        ASSERT_EQ(titleV2(QFileInfo(files[size_t(i)].path).fileName()), first ? QStringLiteral("Cancelled") : QStringLiteral("old"))
            << i;
    }
    const JournalBatch b = load(batch.batchId());
    EXPECT_EQ(b.tags.size(), size_t(group));
    EXPECT_EQ(b.doneCount(), group);
    EXPECT_EQ(b.log.count(QStringLiteral("Set Tag [")), group);
    EXPECT_EQ(UndoJournalBatch(store, b.id).undone, group);
    EXPECT_EQ(contents(), before);
}

// The sample files of other software: both tags written through one open give the bytes
// that writing ID3v1 and then ID3v2, each on its own, gives, and the batch undoes to the byte.
TEST_F(TagJournalTest, EverySampleGetsBothTagsAsOneKindAfterTheOtherAndIsUndoneToTheByte)
{
    SKIP_WITHOUT_TEST_DATA();
    TagFieldChanges changes;
    changes.artist = QStringLiteral("The Band");
    changes.title = QStringLiteral("A title long enough to need room \u00c4");
    std::vector<TagWriteBatch::File> files;
    std::map<QString, QByteArray> oneAfterTheOther;
    for (const char *sub : {"mutagen", "taglib"}) {
        const QDir samples(TestDataDir() + QStringLiteral("/id3/") + QLatin1String(sub));
        for (const QString &name : samples.entryList(QDir::Files, QDir::Name)) {
            const QString mine = QLatin1String(sub) + QLatin1Char('-') + name;
            const QByteArray original = ReadTestFile(samples.filePath(name));
            make(mine, original);
            WriteTestFile(dir.filePath(mine), original);
            const QString v1 = WriteTagChangesToFile(dir.filePath(mine), TagKindV1(), changes);
            // A file of 128 bytes or fewer holds no ID3v1 tag and gets its ID3v2 tag alone.
            if (v1.isEmpty() || original.size() <= 128)
                WriteTagChangesToFile(dir.filePath(mine), TagKindV2(), changes);
            oneAfterTheOther[mine] = ReadTestFile(dir.filePath(mine));
            files.push_back({path(mine), changes, false, QString(), QString()});
        }
    }
    ASSERT_GE(files.size(), 30u);
    const std::map<QString, QByteArray> before = contents();
    TagWriteBatch batch(QStringLiteral("Set Tag ID3V1+ID3V2"), true, true, store);
    QString reason;
    ASSERT_TRUE(batch.Run(files, reason)) << reason.toStdString();
    batch.Finish();
    int written = 0;
    for (const TagWriteBatch::File &f : files) {
        const QString name = QFileInfo(f.path).fileName();
        SCOPED_TRACE(name.toStdString());
        written += f.error.isEmpty() ? 1 : 0;
        // A refused write leaves the file as it was.
        EXPECT_EQ(ReadTestFile(f.path), f.error.isEmpty() ? oneAfterTheOther.at(name) : before.at(name));
    }
    EXPECT_GE(written, 30);
    const UndoReport report = UndoJournalBatch(store, batch.batchId());
    EXPECT_TRUE(report.skipped.isEmpty()) << report.skipped.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(report.undone, written);
    EXPECT_EQ(contents(), before);
}

// Enough files for the batch to read and write them on several threads: every file is
// written once and journaled in its place, and the undo puts each one back.
TEST_F(TagJournalTest, FilesWrittenOnSeveralThreadsAreJournaledInTheirOrder)
{
    QStringList names;
    for (int i = 0; i < 400; ++i) {
        names << QStringLiteral("p%1.mp3").arg(i, 3, 10, QLatin1Char('0'));
        make(names.back(), TestMp3("old " + QByteArray::number(i), i % 4 ? 300 : 0, TestAudio(i)));
    }
    const std::map<QString, QByteArray> before = contents();
    const QString id = setTags(names, QStringLiteral("Parallel"));
    const JournalBatch b = load(id);
    ASSERT_EQ(b.tags.size(), size_t(names.size()));
    const QStringList log = b.log.split(QStringLiteral("\r\n"));
    ASSERT_EQ(log.size(), names.size());
    for (qsizetype i = 0; i < names.size(); ++i) {
        ASSERT_EQ(b.tags[size_t(i)].path, EncodeFileName(path(names[i])));
        ASSERT_EQ(log[i], QStringLiteral("Set Tag [%1] = OK").arg(path(names[i])));
    }
    EXPECT_EQ(b.doneCount(), names.size());
    const UndoReport report = UndoJournalBatch(store, id);
    EXPECT_EQ(report.undone, names.size());
    EXPECT_EQ(contents(), before);
}

} // namespace

// A writer put in the batch's place writes the files one by one, after the journal holds
// every file's snapshot, so that its writes can be undone like the batch's own; one that
// throws ends the run with its reason and leaves the later files alone.
TEST_F(TagJournalTest, AWriterInTheBatchsPlaceIsJournaledAndStopsTheRunWhenItThrows)
{
    const QByteArray before = TestMp3("old", 64, TestAudio(1));
    for (const char *name : {"a.mp3", "b.mp3", "c.mp3"})
        make(QLatin1String(name), before);
    std::vector<TagWriteBatch::File> files;
    for (const char *name : {"a.mp3", "b.mp3", "c.mp3"}) {
        TagWriteBatch::File f;
        f.path = path(QLatin1String(name));
        files.push_back(f);
    }
    TagWriteBatch batch(QStringLiteral("Set Tag ID3V2"), false, true, store);
    std::vector<qsizetype> called;
    batch.setWriter([&](qsizetype index, const TagWriteBatch::File &file) -> QString {
        called.push_back(index);
        if (index == 1)
            throw std::runtime_error("Out of memory");
        // The writer's own change: the title of the ID3v2 tag, in place.
        QByteArray bytes = ReadTestFile(file.path);
        bytes.replace("old", "new");
        WriteTestFile(file.path, bytes);
        return {};
    });
    QString reason;
    EXPECT_FALSE(batch.Run(files, reason));
    EXPECT_EQ(reason, QStringLiteral("Out of memory"));
    EXPECT_EQ(called, (std::vector<qsizetype>{0, 1}));
    EXPECT_TRUE(files[0].tried && files[0].error.isEmpty());
    EXPECT_FALSE(files[1].tried);
    EXPECT_FALSE(files[2].tried);
    batch.Finish();
    EXPECT_TRUE(batch.Log().contains(QStringLiteral("] = OK")));
    ASSERT_FALSE(batch.batchId().isEmpty());

    const UndoReport report = UndoJournalBatch(store, batch.batchId());
    EXPECT_TRUE(report.error.isEmpty()) << report.error.toStdString();
    EXPECT_EQ(report.undone, 1);
    for (const char *name : {"a.mp3", "b.mp3", "c.mp3"})
        EXPECT_EQ(ReadTestFile(path(QLatin1String(name))), before) << name;
}
