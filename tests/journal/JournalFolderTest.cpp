// SPDX-License-Identifier: GPL-3.0-or-later
// Journal folders that hold what no batch of the program leaves there: nothing in them
// may hold the program up, or make it read more than a batch can need.
#include "journal/BatchJournal.h"
#include "journal/JournalFormat.h"
#include "JournalTestSupport.h"

#include <QFile>

#include <cstdio>
#include <functional>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class JournalFolderTest : public JournalFixture
{
protected:
    QString finishedBatch(const QString &log)
    {
        BatchJournal journal(store);
        JournalBatch b = batchOf({step(QStringLiteral("a"), QStringLiteral("b"))});
        QString reason;
        EXPECT_TRUE(journal.Begin(b, reason)) << reason.toStdString();
        journal.Finish(log);
        return journal.id();
    }
};

} // namespace

// A FIFO and a symbolic link named like journal files are foreign files: reported once,
// never opened to wait for a writer, never followed.
TEST_F(JournalFolderTest, AFifoOrALinkNamedLikeAJournalFileIsForeignAndNeverWaitedFor)
{
    const QString id = finishedBatch(QStringLiteral("the log"));
    const QByteArray fifo = EncodeFileName(store.folder() + QStringLiteral("/x.journal"));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(store.pathOf(id), store.folder() + QStringLiteral("/y.journal")));

    const int exit = RunWithAddressSpaceLeft(rlim_t(256) << 20, [&] {
        std::vector<JournalProblem> problems;
        const std::vector<JournalBatch> batches = store.List(&problems);
        if (batches.size() != 1 || batches[0].id != id || problems.size() != 2)
            return false;
        for (const JournalProblem &p : problems)
            if (!p.reason.startsWith(QStringLiteral("not a journal file")))
                return false;
        JournalBatch batch;
        QString reason;
        return store.Unfinished().empty() && !store.Load(QStringLiteral("x"), batch, reason)
            && !store.Load(QStringLiteral("y"), batch, reason) && !store.IsRunning(QStringLiteral("x"))
            && store.LogOf(id) == QStringLiteral("the log");
    });
    EXPECT_EQ(exit, 0);
}

// Pruning deletes only the regular journal files past the limits: a FIFO or a link named
// like an old journal file is neither counted nor deleted, nor is the file a link points to.
TEST_F(JournalFolderTest, ThePruneNeverDeletesAFifoOrALinkNamedLikeAJournalFile)
{
    const QString target = finishedBatch(QString());
    const QString fifo = store.folder() + QStringLiteral("/00000000-fifo.journal");
    const QString link = store.folder() + QStringLiteral("/00000000-link.journal");
    const QString outside = store.folder() + QStringLiteral("/../outside.journal");
    ASSERT_EQ(::mkfifo(EncodeFileName(fifo).constData(), 0600), 0);
    ASSERT_TRUE(QFile::copy(store.pathOf(target), outside));
    ASSERT_TRUE(QFile::link(outside, link));
    ASSERT_TRUE(QFile::remove(store.pathOf(target)));
    const QString older = finishedBatch(QString());

    store.setLimits({1, 50LL * 1024 * 1024});
    // The next batch's end prunes `older`, the only other regular file, in a child that
    // a wait on the FIFO cannot hold for good.
    const int exit = RunWithAddressSpaceLeft(rlim_t(256) << 20, [&] {
        finishedBatch(QString());
        return true;
    });
    ASSERT_EQ(exit, 0);
    struct stat st = {};
    EXPECT_EQ(::lstat(EncodeFileName(fifo).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_EQ(::lstat(EncodeFileName(link).constData(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_TRUE(QFile::exists(outside));
    EXPECT_FALSE(QFile::exists(store.pathOf(older)));
    QFile::remove(outside);
}

// Four files of 256 MiB whose plans claim nearly all of it, and a batch with a log of
// 20 MiB: the history lists the batch without reading its log, reports the four, and
// needs far less than the files hold.
TEST_F(JournalFolderTest, TheHistoryReadsNoLargeLogAndAtMost64MiBOfAFile)
{
    const QString log(20 << 20, QLatin1Char('l'));
    const QString id = finishedBatch(log);
    for (int i = 0; i < 4; ++i) {
        QByteArray head = journal::FileHeader();
        const quint32 length = (256u << 20) - 64;
        head += char(journal::RecordType::Plan);
        for (int b = 0; b < 4; ++b)
            head += char((length >> (8 * b)) & 0xFF);
        const QString path = store.folder() + QStringLiteral("/zz-large-%1.journal").arg(i);
        WriteTestFile(path, head);
        ASSERT_EQ(::truncate(EncodeFileName(path).constData(), 256 << 20), 0);
    }
    const int exit = RunWithAddressSpaceLeft(rlim_t(192) << 20, [&] {
        std::vector<JournalProblem> problems;
        const std::vector<JournalBatch> batches = store.List(&problems);
        return batches.size() == 1 && batches[0].id == id && batches[0].log.isEmpty()
            && batches[0].end == BatchEnd::Completed && problems.size() == 4;
    });
    EXPECT_EQ(exit, 0);
    EXPECT_EQ(store.LogOf(id), log);
}

// A tag batch whose snapshots hold 96 MiB (covers of a few hundred files) is listed with
// its files counted and its outcomes, without its snapshots being read; a small batch is
// listed exactly as a whole read gives it.
TEST_F(JournalFolderTest, ATagBatchIsListedByItsCountOfFilesWithoutItsSnapshots)
{
    const auto record = [](int n, qsizetype headSize) {
        TagRecord t;
        t.form = TagRecord::Form::Written;
        t.path = "/m/" + QByteArray::number(n) + ".mp3";
        t.id3v2 = QByteArray(headSize, 'c');
        t.id3v2Length = headSize;
        t.size = headSize + 5000;
        t.writtenSize = t.size;
        t.writtenHeadLength = headSize;
        t.writtenHeadHash = QByteArray(32, '\x01');
        t.writtenTailHash = QByteArray(32, '\x02');
        return t;
    };
    const auto batchOfTags = [&](int files, qsizetype headSize) {
        JournalBatch b;
        b.kind = BatchKind::SetTag;
        b.method = QStringLiteral("Set Tag ID3V2");
        for (int i = 0; i < files / 2; ++i)
            b.tags.push_back(record(i, headSize));
        std::vector<TagRecord> more;
        for (int i = files / 2; i < files; ++i)
            more.push_back(record(i, headSize));
        return journal::FileHeader() + journal::EncodePlan(b) + journal::EncodeTagSteps(more)
            + journal::EncodeSteps({{0, StepState::Done}, {quint32(files - 1), StepState::Failed}})
            + journal::EncodeLog(QStringLiteral("Set Tag [x] = OK")) + journal::EncodeEnd(BatchEnd::Completed);
    };
    WriteTestFile(store.pathOf(QStringLiteral("20270101-000000-000-1-0001")), batchOfTags(96, 1 << 20));
    const QByteArray small = batchOfTags(6, 100);
    WriteTestFile(store.pathOf(QStringLiteral("20270101-000000-000-1-0000")), small);

    std::vector<JournalProblem> problems;
    std::vector<JournalBatch> batches;
    const int exit = RunWithAddressSpaceLeft(rlim_t(48) << 20, [&] {
        batches = store.List(&problems);
        return problems.empty() && batches.size() == 2 && batches[0].tags.size() == 96 && batches[0].doneCount() == 1
            && batches[0].states[95] == StepState::Failed && batches[0].end == BatchEnd::Completed
            && batches[0].log == QStringLiteral("Set Tag [x] = OK") && batches[0].method == QStringLiteral("Set Tag ID3V2");
    });
    EXPECT_EQ(exit, 0);

    batches = store.List(&problems);
    ASSERT_EQ(batches.size(), 2u);
    JournalBatch whole;
    QString reason;
    ASSERT_TRUE(journal::DecodeBatch(small, whole, reason)) << reason.toStdString();
    const JournalBatch &listed = batches[1];
    ASSERT_EQ(listed.tags.size(), whole.tags.size());
    EXPECT_EQ(listed.tags[5].path, whole.tags[5].path);
    EXPECT_EQ(listed.states, whole.states);
    EXPECT_EQ(listed.log, whole.log);
    EXPECT_EQ(listed.end, whole.end);
}
