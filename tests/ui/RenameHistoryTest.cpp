// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainWindowFixture.h"

#include "engine/RenameFile.h"
#include "journal/BatchJournal.h"
#include "journal/JournalStore.h"
#include "journal/JournalUndo.h"
#include "journal/RenameSteps.h"
#include "platform/FileNames.h"
#include "search/FileGridModel.h"
#include "support/CannedMessages.h"
#include "support/Permissions.h"
#include "support/TestSupport.h"
#include "ui/UnfinishedBatches.h"
#include "ui/BackgroundWork.h"
#include "ui/RenameHistoryDialog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QScopeGuard>
#include <QTest>

namespace {

// Writes a finished Apply batch of one rename in the folder, with the log given.
::testing::AssertionResult writeFinishedRename(const QString &folder, const char *oldName, const char *newName,
                                               const QString &log)
{
    JournalBatch batch;
    batch.kind = BatchKind::Apply;
    batch.folder = EncodeFileName(folder);
    RenameRecord r;
    r.folder = batch.folder;
    r.oldName = oldName;
    r.newName = newName;
    batch.renames.push_back(r);
    IdentifySteps(batch.renames);
    BatchJournal journal;
    QString reason;
    if (!journal.Begin(batch, reason))
        return ::testing::AssertionFailure() << reason.toStdString();
    journal.Finish(log);
    return ::testing::AssertionSuccess();
}

// The main window with its journal in the temporary folder.
class RenameHistoryTest : public MainWindowTest
{
protected:
    CannedMessages messages;
    QByteArray m_savedState = qgetenv("XDG_STATE_HOME");

    void SetUp() override
    {
        MainWindowTest::SetUp();
        qputenv("XDG_STATE_HOME", EncodeFileName(m_dir.filePath(QStringLiteral("state"))));
        QDir().mkpath(folder());
    }
    void TearDown() override
    {
        MainWindowTest::TearDown();
        qputenv("XDG_STATE_HOME", m_savedState);
    }

    QString folder() const { return m_dir.path() + QStringLiteral("/work"); }
    QString path(const QString &name) const { return folder() + QLatin1Char('/') + name; }

    void applyPrefix(const QStringList &names, const QString &prefix)
    {
        for (const QString &name : names)
            WriteTestFile(path(name), name.toUtf8());
        appendCheckedRows(folder(), names);
        selectTab(QStringLiteral("PrefixSuffix"));
        QTest::keyClicks(box("txtPrefix"), prefix);
        get<QPushButton>("cmdPreview")->click();
        get<QPushButton>("cmdApply")->click();
    }

    RenameHistoryDialog *openHistory()
    {
        get<QAction>("mnuFileRenameHistory")->trigger();
        return window().findChild<RenameHistoryDialog *>();
    }

    static QString cell(QTableWidget *table, int row, int column) { return table->item(row, column)->text(); }
};

TEST_F(RenameHistoryTest, TheHistoryListsTheApplyWithItsLogAndUndoesIt)
{
    applyPrefix({QStringLiteral("a.txt"), QStringLiteral("b.txt")}, QStringLiteral("new_"));
    ASSERT_EQ(ReadTestFile(path(QStringLiteral("new_a.txt"))), "a.txt");

    RenameHistoryDialog *history = openHistory();
    ASSERT_NE(history, nullptr);
    EXPECT_TRUE(history->isVisible());
    auto *table = history->findChild<QTableWidget *>(QStringLiteral("vsHistory"));
    ASSERT_EQ(table->rowCount(), 1);
    EXPECT_EQ(cell(table, 0, 1), folder());
    EXPECT_TRUE(cell(table, 0, 2).startsWith(QStringLiteral("Apply"))) << cell(table, 0, 2).toStdString();
    EXPECT_EQ(cell(table, 0, 3), QStringLiteral("2"));
    EXPECT_EQ(cell(table, 0, 4), QStringLiteral("finished"));
    const QString log = history->findChild<QPlainTextEdit *>(QStringLiteral("txtLog"))->toPlainText();
    EXPECT_TRUE(log.contains(QStringLiteral("new_a.txt] = OK"))) << log.toStdString();

    history->findChild<QPushButton *>(QStringLiteral("cmdUndoBatch"))->click();
    ASSERT_EQ(messages.questions.size(), 1);
    EXPECT_TRUE(messages.questions[0].startsWith(QStringLiteral("Undo the batch of ")));
    EXPECT_EQ(messages.informations.last(), QStringLiteral("2 item(s) put back."));
    EXPECT_EQ(ReadTestFile(path(QStringLiteral("a.txt"))), "a.txt");
    EXPECT_EQ(ReadTestFile(path(QStringLiteral("b.txt"))), "b.txt");
    // The undo is a batch of its own, listed first; the Apply is now undone.
    ASSERT_EQ(table->rowCount(), 2);
    EXPECT_TRUE(cell(table, 0, 2).startsWith(QStringLiteral("Undo Batch")));
    EXPECT_EQ(cell(table, 1, 4), QStringLiteral("undone"));
    table->selectRow(1);
    EXPECT_FALSE(history->findChild<QPushButton *>(QStringLiteral("cmdUndoBatch"))->isEnabled());
    history->findChild<QPushButton *>(QStringLiteral("cmdClose"))->click();
}

// A large batch is undone off the window's thread: the click returns at once, the dialog
// shows a busy bar and cannot be closed, and the report follows when the undo is over.
TEST_F(RenameHistoryTest, UndoBatchOfManyFilesRunsOffTheWindowsThread)
{
    const QStringList names{QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("c.txt")};
    applyPrefix(names, QStringLiteral("new_"));
    ASSERT_EQ(ReadTestFile(path(QStringLiteral("new_c.txt"))), "c.txt");
    RenameHistoryDialog *history = openHistory();
    ASSERT_NE(history, nullptr);
    history->setUndoThreshold(3);
    auto *close = history->findChild<QPushButton *>(QStringLiteral("cmdClose"));
    auto *undo = history->findChild<QPushButton *>(QStringLiteral("cmdUndoBatch"));
    auto *busy = history->findChild<QProgressBar *>(QStringLiteral("prgWork"));
    ASSERT_NE(busy, nullptr);

    undo->click();
    ASSERT_EQ(messages.questions.size(), 1);
    // No event has been handled since the click, so the report cannot be out yet.
    EXPECT_TRUE(history->isUndoing());
    EXPECT_TRUE(messages.informations.isEmpty());
    EXPECT_TRUE(busy->isVisible());
    EXPECT_FALSE(close->isEnabled());
    EXPECT_FALSE(undo->isEnabled());
    history->reject();
    EXPECT_TRUE(history->isVisible());

    QTRY_VERIFY_WITH_TIMEOUT(!messages.informations.isEmpty(), 30000);
    EXPECT_EQ(messages.informations.last(), QStringLiteral("3 item(s) put back."));
    for (const QString &name : names)
        EXPECT_EQ(ReadTestFile(path(name)), name.toUtf8());
    EXPECT_FALSE(history->isUndoing());
    EXPECT_FALSE(busy->isVisible());
    EXPECT_TRUE(close->isEnabled());
    auto *table = history->findChild<QTableWidget *>(QStringLiteral("vsHistory"));
    ASSERT_EQ(table->rowCount(), 2);
    EXPECT_TRUE(cell(table, 0, 2).startsWith(QStringLiteral("Undo Batch")));
    EXPECT_EQ(cell(table, 1, 4), QStringLiteral("undone"));
    close->click();
    EXPECT_FALSE(history->isVisible());
}

// A long log (here 1 MB) goes into its box in slices between events; once they are in,
// the box holds the log line for line, and selecting another batch starts afresh.
TEST_F(RenameHistoryTest, ALongLogIsShownWholeAfterItsSlices)
{
    QString log;
    for (int i = 0; i < 12000; ++i)
        log += QStringLiteral("Rename File [%1/file%2.txt] > [new_file%2.txt] = OK\r\n").arg(folder()).arg(i);
    ASSERT_GT(log.size(), 512 * 1024);
    const QString small = QStringLiteral("Rename File [a.txt] > [new_a.txt] = OK");
    for (const QString &text : {small, log})
        ASSERT_TRUE(writeFinishedRename(folder(), "a.txt", "new_a.txt", text));
    RenameHistoryDialog *history = openHistory();
    ASSERT_NE(history, nullptr);
    auto *box = history->findChild<QPlainTextEdit *>(QStringLiteral("txtLog"));
    auto *table = history->findChild<QTableWidget *>(QStringLiteral("vsHistory"));
    ASSERT_EQ(table->rowCount(), 2);
    QPlainTextEdit whole;
    whole.setPlainText(log);
    // The first slice is in at once, the rest follows.
    EXPECT_LT(box->document()->blockCount(), whole.document()->blockCount());
    QTRY_COMPARE_WITH_TIMEOUT(box->document()->blockCount(), whole.document()->blockCount(), 30000);
    EXPECT_EQ(box->toPlainText(), whole.toPlainText());
    table->selectRow(1);
    EXPECT_EQ(box->toPlainText(), small);
    QTest::qWait(50);
    EXPECT_EQ(box->toPlainText(), small);
    table->selectRow(0);
    QTRY_COMPARE_WITH_TIMEOUT(box->toPlainText(), whole.toPlainText(), 30000);
}

// A large journal (here every journal) is read off the window's thread as the history
// opens, and the undo lists it again on the work's thread: the dialog and the grid end as
// they do after a quick read, the window's Undo no longer offered for the Apply undone.
TEST_F(RenameHistoryTest, ALargeJournalIsReadOffTheWindowsThreadAndTheUndoUpdatesTheGrid)
{
    // An older batch that changed nothing.
    ASSERT_TRUE(writeFinishedRename(folder(), "file.txt", "new_file.txt",
                                    QStringLiteral("Rename File [file.txt] > [new_file.txt] = Failed")));
    const qint64 threshold = std::exchange(RenameHistoryDialog::ListThreshold, 0);
    const auto restore = qScopeGuard([threshold] { RenameHistoryDialog::ListThreshold = threshold; });
    const QStringList names{QStringLiteral("a.txt"), QStringLiteral("b.txt")};
    applyPrefix(names, QStringLiteral("new_"));
    ASSERT_TRUE(get<QPushButton>("cmdUndo")->isEnabled());
    int relists = 0;
    window().setRelist([&relists] { ++relists; });

    RenameHistoryDialog *history = openHistory();
    ASSERT_NE(history, nullptr);
    auto *table = history->findChild<QTableWidget *>(QStringLiteral("vsHistory"));
    auto *undo = history->findChild<QPushButton *>(QStringLiteral("cmdUndoBatch"));
    EXPECT_TRUE(history->isReading());
    EXPECT_EQ(table->rowCount(), 0);
    EXPECT_FALSE(undo->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(!history->isReading(), 30000);
    ASSERT_EQ(table->rowCount(), 2);
    EXPECT_EQ(cell(table, 0, 3), QStringLiteral("2"));
    EXPECT_EQ(cell(table, 1, 3), QStringLiteral("1"));
    EXPECT_EQ(cell(table, 0, 4), QStringLiteral("finished"));
    ASSERT_TRUE(undo->isEnabled());

    history->setUndoThreshold(1);
    undo->click();
    EXPECT_TRUE(history->isUndoing());
    QTRY_VERIFY_WITH_TIMEOUT(!messages.informations.isEmpty(), 30000);
    EXPECT_EQ(messages.informations.last(), QStringLiteral("2 item(s) put back."));
    for (const QString &name : names)
        EXPECT_EQ(ReadTestFile(path(name)), name.toUtf8());
    ASSERT_EQ(table->rowCount(), 3);
    EXPECT_TRUE(cell(table, 0, 2).startsWith(QStringLiteral("Undo Batch")));
    EXPECT_EQ(cell(table, 0, 3), QStringLiteral("2"));
    EXPECT_EQ(cell(table, 1, 4), QStringLiteral("undone"));
    EXPECT_EQ(cell(table, 2, 4), QStringLiteral("changed nothing")); // worked out from its steps
    EXPECT_EQ(relists, 1);
    EXPECT_FALSE(get<QPushButton>("cmdUndo")->isEnabled());
    // The log of the selected batch shows, and the undone Apply can be undone no more.
    const QString shown = history->findChild<QPlainTextEdit *>(QStringLiteral("txtLog"))->toPlainText();
    EXPECT_TRUE(shown.contains(QStringLiteral("a.txt"))) << shown.toStdString();
    table->selectRow(1);
    EXPECT_FALSE(undo->isEnabled());
    table->selectRow(2);
    EXPECT_TRUE(undo->isEnabled());
    history->findChild<QPushButton *>(QStringLiteral("cmdClose"))->click();
}

TEST_F(RenameHistoryTest, WhenTheJournalCannotBeWrittenApplyAsksAndTheUndoWorksFromMemory)
{
    WriteTestFile(m_dir.filePath(QStringLiteral("blocked")), "a file where the state folder should be");
    qputenv("XDG_STATE_HOME", EncodeFileName(m_dir.filePath(QStringLiteral("blocked"))));
    messages.answer = false;
    applyPrefix({QStringLiteral("a.txt")}, QStringLiteral("new_"));
    ASSERT_EQ(messages.questions.size(), 1);
    EXPECT_TRUE(messages.questions[0].startsWith(QStringLiteral("The rename history cannot be written (")))
        << messages.questions[0].toStdString();
    EXPECT_TRUE(messages.questions[0].endsWith(QStringLiteral("). Rename without a way to undo after a restart?")));
    EXPECT_TRUE(messages.criticals.isEmpty());
    EXPECT_EQ(ReadTestFile(path(QStringLiteral("a.txt"))), "a.txt");
    EXPECT_TRUE(get<QPushButton>("cmdApply")->isEnabled());

    // Yes renames without a record; the window's Undo puts the file back from memory.
    messages.answer = true;
    get<QPushButton>("cmdApply")->click();
    EXPECT_EQ(messages.questions.size(), 2);
    EXPECT_EQ(ReadTestFile(path(QStringLiteral("new_a.txt"))), "a.txt");
    ASSERT_TRUE(get<QPushButton>("cmdUndo")->isEnabled());
    get<QPushButton>("cmdUndo")->click();
    EXPECT_EQ(ReadTestFile(path(QStringLiteral("a.txt"))), "a.txt");
    EXPECT_TRUE(messages.criticals.isEmpty());
    EXPECT_TRUE(messages.informations.isEmpty()) << messages.informations.join(u'|').toStdString();
}

// A batch cut short: two renames planned, the first one done, nothing recorded.
QString cutBatch(const JournalStore &store, const QString &folder)
{
    JournalBatch batch;
    batch.kind = BatchKind::Apply;
    batch.folder = EncodeFileName(folder);
    for (const char *name : {"a.txt", "b.txt"}) {
        RenameRecord r;
        r.folder = batch.folder;
        r.oldName = name;
        r.newName = QByteArray("new_") + name;
        batch.renames.push_back(r);
    }
    IdentifySteps(batch.renames);
    BatchJournal journal(store);
    QString reason;
    EXPECT_TRUE(journal.Begin(batch, reason));
    EXPECT_TRUE(RenameFile(folder, QStringLiteral("a.txt"), QStringLiteral("new_a.txt")).ok);
    return batch.id;
}

TEST_F(RenameHistoryTest, AtStartUpAnUnfinishedBatchIsUndoneOrKept)
{
    for (const bool undo : {true, false}) {
        SCOPED_TRACE(undo);
        QDir(folder()).removeRecursively();
        WriteTestFile(path(QStringLiteral("a.txt")), "a");
        WriteTestFile(path(QStringLiteral("b.txt")), "b");
        const JournalStore store;
        const QString id = cutBatch(store, folder());
        messages.answer = undo;
        messages.questions.clear();
        messages.informations.clear();
        AskAboutUnfinishedBatches(&window(), store);
        ASSERT_EQ(messages.questions.size(), 1);
        // Undo ends with what it did; Keep says nothing more.
        EXPECT_EQ(messages.informations, undo ? QStringList{"1 file put back."} : QStringList{});
        EXPECT_EQ(messages.questions[0],
                  QStringLiteral("The last rename batch in %1 did not finish (1 of 2 done). Undo what was done, or keep it?")
                      .arg(folder()));
        EXPECT_EQ(QFile::exists(path(QStringLiteral("a.txt"))), undo);
        EXPECT_EQ(QFile::exists(path(QStringLiteral("new_a.txt"))), !undo);
        JournalBatch batch;
        QString reason;
        ASSERT_TRUE(store.Load(id, batch, reason));
        EXPECT_EQ(BatchStateText(batch), undo ? QStringLiteral("undone") : QStringLiteral("kept"));
        // Asked once: the batch is closed either way.
        messages.questions.clear();
        AskAboutUnfinishedBatches(&window(), store);
        EXPECT_TRUE(messages.questions.isEmpty());
    }
}

// An MP3 file: an ID3v2.3 title without room to spare, audio and an ID3v1 record.
QByteArray mp3File()
{
    const QByteArray title = "Old title";
    const QByteArray frame = "TIT2" + QByteArray("\0\0\0", 3) + char(title.size() + 1) + QByteArray("\0\0\0", 3) + title;
    const QByteArray header = "ID3" + QByteArray("\x03\0\0\0\0\0", 6) + char(frame.size());
    return header + frame + QByteArray(4000, '\x55') + "TAG" + title.leftJustified(125, '\0');
}

TEST_F(RenameHistoryTest, SetTagIsABatchThatTheHistoryUndoes)
{
    WriteTestFile(path(QStringLiteral("song.mp3")), mp3File());
    GridRow r;
    r.name = QStringLiteral("song.mp3");
    r.extension = QStringLiteral("mp3");
    r.location = folder();
    r.checked = true;
    window().GridModel()->appendRows({r});
    selectTab(QStringLiteral("ID3 Tag"));
    option("optID3V2")->setChecked(true);
    box("txtTitle")->setText(QStringLiteral("A new and much longer title"));
    get<QPushButton>("cmdSetTag")->click();
    ASSERT_NE(ReadTestFile(path(QStringLiteral("song.mp3"))), mp3File());

    RenameHistoryDialog *history = openHistory();
    ASSERT_NE(history, nullptr);
    auto *table = history->findChild<QTableWidget *>(QStringLiteral("vsHistory"));
    ASSERT_EQ(table->rowCount(), 1);
    EXPECT_EQ(cell(table, 0, 2), QStringLiteral("Set Tag ID3V2")); // the kind once
    EXPECT_EQ(cell(table, 0, 3), QStringLiteral("1"));
    history->findChild<QPushButton *>(QStringLiteral("cmdUndoBatch"))->click();
    EXPECT_EQ(messages.informations.last(), QStringLiteral("1 item(s) put back."));
    EXPECT_EQ(ReadTestFile(path(QStringLiteral("song.mp3"))), mp3File());
}

// Set Tag with a state folder that cannot be made: asked after the Set Tag question; on
// No the file is left as it was, on Yes its tag is written.
TEST_F(RenameHistoryTest, WhenTheJournalCannotBeWrittenSetTagAsksAndWritesWithoutIt)
{
    WriteTestFile(m_dir.filePath(QStringLiteral("blocked")), "a file where the state folder should be");
    qputenv("XDG_STATE_HOME", EncodeFileName(m_dir.filePath(QStringLiteral("blocked"))));
    WriteTestFile(path(QStringLiteral("song.mp3")), mp3File());
    GridRow r;
    r.name = QStringLiteral("song.mp3");
    r.extension = QStringLiteral("mp3");
    r.location = folder();
    r.checked = true;
    window().GridModel()->appendRows({r});
    selectTab(QStringLiteral("ID3 Tag"));
    option("optID3V2")->setChecked(true);
    box("txtTitle")->setText(QStringLiteral("A new and much longer title"));

    messages.answers = {true, false};
    get<QPushButton>("cmdSetTag")->click();
    ASSERT_EQ(messages.questions.size(), 2);
    EXPECT_EQ(messages.questions[1],
              QStringLiteral("The tag history cannot be written (its folder cannot be made). "
                             "Write the tags without a way to undo them?"));
    EXPECT_EQ(ReadTestFile(path(QStringLiteral("song.mp3"))), mp3File());
    EXPECT_TRUE(messages.informations.isEmpty()) << messages.informations.join(u'|').toStdString();
    const QModelIndex outcome = window().GridModel()->index(window().GridModel()->count() - 1, ColNewName);
    EXPECT_NE(outcome.data().toString(), QStringLiteral("Set Tag (OK)"));

    messages.answers = {true, true};
    get<QPushButton>("cmdSetTag")->click();
    EXPECT_EQ(messages.questions.size(), 4);
    EXPECT_NE(ReadTestFile(path(QStringLiteral("song.mp3"))), mp3File());
    EXPECT_EQ(outcome.data().toString(), QStringLiteral("Set Tag (OK)"));
    EXPECT_TRUE(messages.informations.isEmpty()) << messages.informations.join(u'|').toStdString();
}

} // namespace

// The window's Undo and the history's Undo Batch undo the same Apply: whichever comes
// first, the other is no longer offered, so that a swap is never traded back again;
// and after an Undo Batch the grid shows the folder as it now is.
TEST_F(RenameHistoryTest, TheWindowsUndoAndTheHistorysUndoBatchExcludeEachOther)
{
    applyPrefix({QStringLiteral("a.txt")}, QStringLiteral("new_"));
    get<QPushButton>("cmdUndo")->click();
    ASSERT_EQ(ReadTestFile(path(QStringLiteral("a.txt"))), "a.txt");
    std::vector<JournalBatch> batches = JournalStore().List();
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_EQ(batches[0].kind, BatchKind::Undo);
    EXPECT_EQ(batches[0].undoes, batches[1].id);
    EXPECT_EQ(batches[1].undoneBy, batches[0].id);
    RenameHistoryDialog *history = openHistory();
    auto *table = history->findChild<QTableWidget *>(QStringLiteral("vsHistory"));
    ASSERT_EQ(table->rowCount(), 2);
    EXPECT_EQ(cell(table, 1, 4), QStringLiteral("undone"));
    EXPECT_EQ(cell(table, 1, 2), QStringLiteral("Apply: Prefix/Suffix"));
    EXPECT_EQ(cell(table, 0, 2), QStringLiteral("Undo"));
    table->selectRow(1);
    EXPECT_FALSE(history->findChild<QPushButton *>(QStringLiteral("cmdUndoBatch"))->isEnabled());
    history->findChild<QPushButton *>(QStringLiteral("cmdClose"))->click();

    // The other way round: the history undoes the newest Apply, so the window's Undo goes.
    get<QPushButton>("cmdPreview")->click(); // Refresh
    window().GridModel()->clear();
    box("txtPrefix")->clear();
    applyPrefix({QStringLiteral("b.txt")}, QStringLiteral("new_"));
    ASSERT_EQ(ReadTestFile(path(QStringLiteral("new_b.txt"))), "b.txt");
    ASSERT_TRUE(get<QPushButton>("cmdUndo")->isEnabled());
    int relists = 0; // the grid is listed again, so that it holds no names that have gone
    window().setRelist([&relists] { ++relists; });
    history = openHistory();
    table = history->findChild<QTableWidget *>(QStringLiteral("vsHistory"));
    table->selectRow(0);
    history->findChild<QPushButton *>(QStringLiteral("cmdUndoBatch"))->click();
    ASSERT_EQ(ReadTestFile(path(QStringLiteral("b.txt"))), "b.txt");
    EXPECT_FALSE(get<QPushButton>("cmdUndo")->isEnabled());
    EXPECT_EQ(relists, 1);
    history->findChild<QPushButton *>(QStringLiteral("cmdClose"))->click();
}

namespace {

// On the window's thread, or with every batch on the work's thread, which reads the
// journal before it renames.
class HistoryBothThreadsTest : public RenameHistoryTest, public ::testing::WithParamInterface<bool>
{
protected:
    void SetUp() override
    {
        RenameHistoryTest::SetUp();
        if (GetParam())
            window().Work()->setThreshold(1);
    }
    void click(const char *name)
    {
        get<QPushButton>(name)->click();
        QTRY_VERIFY_WITH_TIMEOUT(!window().Work()->isRunning(), 30000);
    }
};

// A journal that can be read but not written (a read-only state folder): the window's
// Undo and the history's Undo Batch ask, put nothing back on No, and on Yes put the files
// back without a record, so that the Apply still shows as not undone.
class LockedJournalUndoTest : public RenameHistoryTest, public ::testing::WithParamInterface<bool>
{ };

INSTANTIATE_TEST_SUITE_P(WindowAndHistory, LockedJournalUndoTest, ::testing::Bool());

TEST_P(LockedJournalUndoTest, AsksAndPutsBackWithoutARecord)
{
    const bool fromHistory = GetParam();
    applyPrefix({QStringLiteral("a.txt"), QStringLiteral("b.txt")}, QStringLiteral("new_"));
    ASSERT_EQ(ReadTestFile(path(QStringLiteral("new_a.txt"))), "a.txt");
    const QStringList ids = JournalStore().Ids();
    messages.questions.clear();
    messages.informations.clear();
    const RefusedChanges locked(JournalStore().folder());
    if (!locked.active())
        GTEST_SKIP() << locked.why().toStdString();
    const auto undo = [&] {
        if (!fromHistory) {
            get<QPushButton>("cmdUndo")->click();
            return;
        }
        RenameHistoryDialog *history = openHistory();
        ASSERT_NE(history, nullptr);
        history->findChild<QPushButton *>(QStringLiteral("cmdUndoBatch"))->click();
        history->findChild<QPushButton *>(QStringLiteral("cmdClose"))->click();
        delete history;
    };

    // The history asks first whether to undo the batch at all.
    messages.answers = fromHistory ? QList<bool>{true, false} : QList<bool>{false};
    undo();
    ASSERT_EQ(messages.questions.size(), fromHistory ? 2 : 1);
    const QString question = messages.questions.last();
    EXPECT_TRUE(question.startsWith(QStringLiteral("The rename history cannot be written (")))
        << question.toStdString();
    EXPECT_TRUE(question.endsWith(QStringLiteral("). Undo without a record in the history?")))
        << question.toStdString();
    EXPECT_EQ(ReadTestFile(path(QStringLiteral("new_a.txt"))), "a.txt");
    EXPECT_EQ(ReadTestFile(path(QStringLiteral("new_b.txt"))), "b.txt");
    EXPECT_TRUE(messages.informations.isEmpty()) << messages.informations.join(u'|').toStdString();

    messages.answers = fromHistory ? QList<bool>{true, true} : QList<bool>{true};
    undo();
    EXPECT_EQ(ReadTestFile(path(QStringLiteral("a.txt"))), "a.txt");
    EXPECT_EQ(ReadTestFile(path(QStringLiteral("b.txt"))), "b.txt");
    EXPECT_EQ(messages.informations, fromHistory ? QStringList{"2 item(s) put back."} : QStringList{});
    // Whichever undid it, the window's Undo is no longer offered.
    EXPECT_FALSE(get<QPushButton>("cmdUndo")->isEnabled());
    EXPECT_EQ(JournalStore().Ids(), ids);
    JournalBatch apply;
    QString reason;
    ASSERT_TRUE(JournalStore().Load(ids.front(), apply, reason)) << reason.toStdString();
    EXPECT_TRUE(apply.undoneBy.isEmpty());
}

} // namespace

INSTANTIATE_TEST_SUITE_P(WindowAndWork, HistoryBothThreadsTest, ::testing::Bool());

// Another program (the command line, a second window) undoes the window's Apply of a
// swap: the window's Undo then refuses, instead of trading the names back once more.
TEST_P(HistoryBothThreadsTest, TheWindowsUndoRefusesAnApplyUndoneElsewhere)
{
    const QStringList names{QStringLiteral("ab.txt"), QStringLiteral("ba.txt")};
    for (const QString &name : names)
        WriteTestFile(path(name), name.toUtf8());
    appendCheckedRows(folder(), names);
    selectTab(QStringLiteral("General"));
    get<QCheckBox>("chkReverseFileName")->setChecked(true);
    get<QPushButton>("cmdPreview")->click();
    click("cmdApply");
    ASSERT_EQ(ReadTestFile(path(QStringLiteral("ab.txt"))), "ba.txt");
    const QString summary = window().StatusPanel(QStringLiteral("Message"))->text();

    const std::vector<JournalBatch> batches = JournalStore().List();
    ASSERT_EQ(batches.size(), 1u);
    ASSERT_TRUE(UndoJournalBatch(JournalStore(), batches[0].id).error.isEmpty());
    ASSERT_EQ(ReadTestFile(path(QStringLiteral("ab.txt"))), "ab.txt");

    ASSERT_TRUE(get<QPushButton>("cmdUndo")->isEnabled());
    click("cmdUndo");
    EXPECT_EQ(ReadTestFile(path(QStringLiteral("ab.txt"))), "ab.txt");
    EXPECT_EQ(ReadTestFile(path(QStringLiteral("ba.txt"))), "ba.txt");
    ASSERT_FALSE(messages.informations.isEmpty());
    EXPECT_EQ(messages.informations.last(),
              QStringLiteral("Unable to undo rename files.\r\n\r\nThis batch has been undone already."));
    EXPECT_FALSE(get<QPushButton>("cmdUndo")->isEnabled());
    EXPECT_EQ(window().StatusPanel(QStringLiteral("Message"))->text(), summary);
    EXPECT_EQ(window().GridModel()->index(0, ColNewName).data().toString(), QStringLiteral("Rename File (OK)"));
}
