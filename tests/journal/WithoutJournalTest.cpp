// SPDX-License-Identifier: GPL-3.0-or-later
// Batches whose journal cannot be written (a full or read-only state folder): each changes
// nothing and names the journal's problem; told to go on without the journal, each does
// its work and leaves no record.
#include "JournalTestSupport.h"

#include "journal/JournalObserver.h"
#include "journal/JournalUndo.h"
#include "journal/RenameJob.h"
#include "journal/TagWriteBatch.h"
#include "journal/WithoutJournal.h"
#include "tags/Id3v2Tag.h"

#include <QDateTime>
#include <QLocale>

namespace {

// An ID3v2.3 tag holding a title, with room to spare, and some audio.
QByteArray mp3(const QByteArray &title)
{
    const QByteArray frame =
        "TIT2" + QByteArray("\0\0\0", 3) + char(title.size() + 1) + QByteArray("\0\0\0", 3) + title;
    const int size = int(frame.size()) + 200;
    return "ID3" + QByteArray("\x03\0\0\0\0", 5) + char(size >> 7) + char(size & 0x7f) + frame + QByteArray(200, '\0')
        + QByteArray(3000, '\x55');
}

class WithoutJournalTest : public JournalFixture
{
protected:
    // A store whose folder cannot be made: a file stands where its parent should be.
    JournalStore blocked() const
    {
        WriteTestFile(dir.path() + QStringLiteral("/state"), "a file where the state folder should be");
        return JournalStore(dir.path() + QStringLiteral("/state/tessaly/journal"));
    }

    RenameLogBuilder startedLog() const
    {
        RenameLogBuilder log(QStringLiteral("Prefix/Suffix"));
        log.start(QDateTime::currentDateTime(), QLocale::c());
        return log;
    }

    std::vector<PlannedEntry> renameAToB() const
    {
        PlannedEntry e;
        e.folder = files();
        e.oldName = QStringLiteral("a");
        e.newName = QStringLiteral("b");
        e.kind = ItemKind::File;
        return {e};
    }

    QString title(const QString &name) const
    {
        Id3v2Tag t;
        t.setMP3File(path(name));
        return t.Title();
    }

    // What a Set Tag run gave.
    struct TagRun
    {
        bool ran = false;
        QString reason;
        QString journalProblem;
        QString batchId;
    };
    // Set Tag of the title "New" into song.mp3 through the given store, by the batch's own
    // writer or by a writer of the test (which the batch journals in another way).
    TagRun setTitle(const JournalStore &to, bool withoutJournal, bool ownWriter = true) const
    {
        std::vector<TagWriteBatch::File> files(1);
        files[0].path = path(QStringLiteral("song.mp3"));
        files[0].changes.title = QStringLiteral("New");
        TagWriteBatch batch(QStringLiteral("Set Tag ID3V2"), false, true, to);
        batch.setWithoutJournal(withoutJournal);
        if (!ownWriter) {
            batch.setWriter([](qsizetype, const TagWriteBatch::File &f) {
                Id3v2Tag t;
                t.setMP3File(f.path);
                t.setTitle(*f.changes.title);
                return t.UpdateTag() ? QString() : QStringLiteral("not written");
            });
        }
        TagRun run;
        run.ran = batch.Run(files, run.reason);
        batch.Finish();
        run.journalProblem = batch.journalProblem();
        run.batchId = batch.batchId();
        return run;
    }
};

TEST_F(WithoutJournalTest, AnApplyIsRefusedWithTheProblemAndRunsWithoutARecordWhenTold)
{
    make(QStringLiteral("a"), "A");
    RenameJob refused(renameAToB(), startedLog(), true, blocked());
    refused.run();
    EXPECT_TRUE(refused.result().refused);
    EXPECT_EQ(refused.journalProblem(), QStringLiteral("its folder cannot be made"));
    EXPECT_EQ(contents(), (std::map<QString, QByteArray>{{"a", "A"}}));

    // Without the journal even where it could be written: no batch reaches it.
    RenameJob job(renameAToB(), startedLog(), true, store);
    job.setWithoutJournal(true);
    job.run();
    EXPECT_EQ(job.result().successCount, 1);
    EXPECT_TRUE(job.journalProblem().isEmpty());
    EXPECT_TRUE(job.batchId().isEmpty());
    EXPECT_EQ(contents(), (std::map<QString, QByteArray>{{"b", "A"}}));
    EXPECT_TRUE(store.Ids().isEmpty());
}

// The history's undo of a rename batch and of a tag batch, with a journal that can be read
// but not written.
TEST_F(WithoutJournalTest, AnUndoOfTheHistoryIsRefusedWithTheProblemAndRunsWithoutARecordWhenTold)
{
    make(QStringLiteral("a"), "A");
    RenameJob apply(renameAToB(), startedLog(), true, store);
    apply.run();
    make(QStringLiteral("song.mp3"), mp3("Old"));
    const TagRun set = setTitle(store, false);
    ASSERT_TRUE(set.ran) << set.reason.toStdString();
    const QString tagBatch = set.batchId;
    QString reason;
    ASSERT_EQ(title(QStringLiteral("song.mp3")), QStringLiteral("New"));

    for (const QString &id : {apply.batchId(), tagBatch}) {
        const std::map<QString, QByteArray> done = contents();
        JournalBatch batch;
        ASSERT_TRUE(store.Load(id, batch, reason)) << reason.toStdString();
        const UndoReport refused = UndoJournalBatch(blocked(), batch);
        EXPECT_EQ(refused.journalProblem, QStringLiteral("its folder cannot be made"));
        EXPECT_FALSE(refused.error.isEmpty());
        EXPECT_EQ(refused.undone, 0);
        EXPECT_EQ(contents(), done);

        const UndoReport report = UndoJournalBatch(store, id, {}, true);
        EXPECT_TRUE(report.error.isEmpty()) << report.error.toStdString();
        EXPECT_TRUE(report.journalProblem.isEmpty());
        EXPECT_EQ(report.undone, 1);
        EXPECT_TRUE(report.undoBatchId.isEmpty());
    }
    EXPECT_EQ(ReadTestFile(path(QStringLiteral("a"))), "A");
    EXPECT_EQ(ReadTestFile(path(QStringLiteral("song.mp3"))), mp3("Old"));
    // No undo reached the journal, and the batches are not marked undone by one.
    const std::vector<JournalBatch> history = store.List();
    ASSERT_EQ(history.size(), 2u);
    for (const JournalBatch &b : history)
        EXPECT_TRUE(b.undoneBy.isEmpty());
}

// Set Tag through the batch's own writer and through a writer of a test (which the batch
// journals in another way).
TEST_F(WithoutJournalTest, SetTagWritesNoFileWithoutTheJournalUnlessTold)
{
    for (const bool ownWriter : {true, false}) {
        SCOPED_TRACE(ownWriter);
        make(QStringLiteral("song.mp3"), mp3("Old"));
        const TagRun refused = setTitle(blocked(), false, ownWriter);
        EXPECT_FALSE(refused.ran);
        EXPECT_TRUE(refused.batchId.isEmpty());
        EXPECT_EQ(refused.journalProblem, QStringLiteral("its folder cannot be made"));
        EXPECT_EQ(ReadTestFile(path(QStringLiteral("song.mp3"))), mp3("Old"));

        const TagRun run = setTitle(store, true, ownWriter);
        EXPECT_TRUE(run.ran) << run.reason.toStdString();
        EXPECT_TRUE(run.journalProblem.isEmpty());
        EXPECT_TRUE(run.batchId.isEmpty());
        EXPECT_EQ(title(QStringLiteral("song.mp3")), QStringLiteral("New"));
        EXPECT_TRUE(store.Ids().isEmpty());
    }
}

TEST_F(WithoutJournalTest, AnInPlaceRenameIsRefusedWithTheProblemAndRunsWithoutARecordWhenTold)
{
    make(QStringLiteral("a"), "A");
    const InPlaceRename refused = JournaledRename(files(), QStringLiteral("a"), QStringLiteral("b"), false, blocked());
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.journalProblem, QStringLiteral("its folder cannot be made"));
    EXPECT_EQ(contents(), (std::map<QString, QByteArray>{{"a", "A"}}));

    const InPlaceRename done = JournaledRename(files(), QStringLiteral("a"), QStringLiteral("b"), true, store);
    EXPECT_TRUE(done.ok) << done.errorText.toStdString();
    EXPECT_EQ(contents(), (std::map<QString, QByteArray>{{"b", "A"}}));
    EXPECT_TRUE(store.Ids().isEmpty());
}

} // namespace
