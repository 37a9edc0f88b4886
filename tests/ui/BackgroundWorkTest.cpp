// SPDX-License-Identifier: GPL-3.0-or-later
// Apply and Undo off the window's thread: the progress bar, Cancel, and what the window
// shows once the work has ended.
#include "MainWindowFixture.h"

#include "engine/RenameList.h"
#include "journal/JournalStore.h"
#include "journal/JournalUndo.h"
#include "search/FileGridModel.h"
#include "support/CannedMessages.h"
#include "support/TestSupport.h"
#include "support/ThreadShortage.h"
#include "ui/BackgroundWork.h"
#include "tags/Id3v2Tag.h"
#include "ui/TagPanel.h"
#include "ui/TagsFromNamesDialog.h"
#include "ui/WorkThread.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSemaphore>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

namespace {

TEST(BackgroundWork, RunsOffTheThreadShowsProgressAndStopsOnCancel)
{
    QWidget host;
    BackgroundWork work(&host);
    work.setThreshold(1);
    auto *bar = host.findChild<QProgressBar *>(QStringLiteral("prgWork"));
    auto *cancel = host.findChild<QPushButton *>(QStringLiteral("cmdCancelWork"));
    ASSERT_TRUE(bar && cancel);
    std::vector<bool> running;
    QObject::connect(&work, &BackgroundWork::runningChanged, [&](bool r) { running.push_back(r); });

    QSemaphore reachedTen;
    QSemaphore goOn;
    std::atomic<int> itemsDone{0};
    QThread *workThread = nullptr;
    bool finishedOnWindowThread = false;
    ASSERT_TRUE(work.run(QStringLiteral("Renaming"), 100,
                         [&](const BackgroundWork::Progress &progress, const std::atomic_bool &stop) {
                             workThread = QThread::currentThread();
                             for (int i = 0; i < 100 && !stop; ++i) {
                                 itemsDone = i + 1;
                                 progress(i + 1, 100);
                                 if (i + 1 == 10) {
                                     reachedTen.release();
                                     goOn.acquire();
                                 }
                             }
                         },
                         [&] { finishedOnWindowThread = QThread::currentThread() == qApp->thread(); }));
    EXPECT_TRUE(work.isRunning());
    EXPECT_FALSE(work.run(QStringLiteral("Again"), 100, [](auto &, auto &) {}, {})); // one at a time
    reachedTen.acquire();
    QTRY_COMPARE(bar->value(), 10);
    EXPECT_EQ(bar->maximum(), 100);
    EXPECT_EQ(bar->text(), QStringLiteral("Renaming 10 of 100"));
    EXPECT_TRUE(work.progressPanel()->isVisibleTo(&host));
    cancel->click();
    EXPECT_FALSE(cancel->isEnabled());
    goOn.release();
    QTRY_VERIFY(!work.isRunning());
    EXPECT_EQ(itemsDone.load(), 10); // stopped after the item it was doing
    EXPECT_NE(workThread, qApp->thread());
    EXPECT_TRUE(finishedOnWindowThread);
    EXPECT_FALSE(work.progressPanel()->isVisibleTo(&host));
    EXPECT_EQ(running, (std::vector<bool>{true, false}));
}

TEST(BackgroundWork, AnUncountedBarIsBusyUntilTheWorkTellsHowFarItHasCome)
{
    QWidget host;
    BackgroundWork work(&host);
    work.setThreshold(1);
    auto *bar = host.findChild<QProgressBar *>(QStringLiteral("prgWork"));
    ASSERT_TRUE(bar);
    QSemaphore checked;
    QSemaphore goOn;
    ASSERT_TRUE(work.run(
        QStringLiteral("Renaming"), 50,
        [&](const BackgroundWork::Progress &progress, const std::atomic_bool &) {
            checked.acquire();
            progress(1, 50);
            goOn.acquire();
        },
        {}, false));
    EXPECT_EQ(bar->maximum(), 0); // busy
    checked.release();
    QTRY_COMPARE(bar->value(), 1);
    EXPECT_EQ(bar->maximum(), 50);
    EXPECT_EQ(bar->text(), QStringLiteral("Renaming 1 of 50"));
    goOn.release();
    QTRY_VERIFY(!work.isRunning());
}

TEST(BackgroundWork, SmallWorkIsDoneBeforeRunReturns)
{
    QWidget host;
    BackgroundWork work(&host);
    work.setThreshold(10);
    QThread *workThread = nullptr;
    bool finished = false;
    work.run(QStringLiteral("Renaming"), 9, [&](auto &, auto &) { workThread = QThread::currentThread(); },
             [&] { finished = true; });
    EXPECT_TRUE(finished);
    EXPECT_EQ(workThread, qApp->thread());
    EXPECT_FALSE(work.isRunning());
}

// A system without a thread to spare (a limit of tasks) gets the work done on the
// window's thread, as a short piece of work, instead of a bar that never ends.
TEST(BackgroundWork, WorkRunsHereWhenNoThreadCanStart)
{
    if (ThreadShortage::kSanitized)
        GTEST_SKIP() << "the sanitizers' own address space leaves no limit to set";
    QWidget host;
    BackgroundWork work(&host);
    work.setThreshold(1);
    const int code = ThreadShortage::withoutRoomForThreads([&] {
        bool ran = false;
        bool finished = false;
        const bool taken = work.run(QStringLiteral("Renaming"), 10, [&](auto &, auto &) { ran = true; },
                                    [&] { finished = true; });
        return taken && ran && finished && !work.isRunning() && work.progressPanel()->isHidden();
    });
    if (code == 2)
        GTEST_SKIP() << "threads still start under the address space limit";
    EXPECT_EQ(code, 0);
}

// Work handed to a thread of its own ends with its `finished` on the window's thread, once:
// when the window's thread waits for it, and when the timer finds it ended. A `finished`
// may start the next piece.
TEST(WorkThread, FinishesOnTheWindowsThreadOnceWhicheverWayItEnds)
{
    WorkThread thread;
    for (const bool waited : {false, true}) {
        SCOPED_TRACE(waited ? "waited for" : "found ended");
        std::atomic<bool> offThread{false};
        int finished = 0;
        int next = 0;
        const auto work = [&] { offThread = QThread::currentThread() != qApp->thread(); };
        ASSERT_TRUE(thread.start(work, [&] {
            finished += QThread::currentThread() == qApp->thread() ? 1 : 100;
            thread.start([] {}, [&] { ++next; });
        }));
        EXPECT_TRUE(thread.isRunning());
        if (waited) {
            thread.finish();
            EXPECT_EQ(finished, 1);
        }
        QTRY_VERIFY(!thread.isRunning());
        QTest::qWait(60); // further looks of the timer find nothing to finish
        EXPECT_TRUE(offThread);
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(next, 1);
    }
}

// With no thread to spare (the window's own work and the preview as one types share this),
// the work and its `finished` run on the window's thread before start() returns.
TEST(WorkThread, RunsHereWhenNoThreadCanStart)
{
    if (ThreadShortage::kSanitized)
        GTEST_SKIP() << "the sanitizers' own address space leaves no limit to set";
    WorkThread thread;
    const int code = ThreadShortage::withoutRoomForThreads([&] {
        bool ranHere = false;
        bool finished = false;
        const bool onThread = thread.start([&] { ranHere = QThread::currentThread() == qApp->thread(); },
                                           [&] { finished = ranHere; });
        return !onThread && finished && !thread.isRunning();
    });
    if (code == 2)
        GTEST_SKIP() << "threads still start under the address space limit";
    EXPECT_EQ(code, 0);
}

class WindowWorkTest : public MainWindowTest
{
protected:
    CannedMessages messages;
    QStringList names;

    QString folder() const { return m_dir.path() + QStringLiteral("/work"); }
    QString path(const QString &name) const { return folder() + QLatin1Char('/') + name; }

    // n files listed in the grid, every row checked, and a prefix previewed for them.
    void previewFiles(int n)
    {
        ASSERT_TRUE(QDir().mkpath(folder()));
        for (int i = 0; i < n; ++i) {
            const QString name = QStringLiteral("f%1.txt").arg(i, 5, 10, QLatin1Char('0'));
            WriteTestFile(path(name), QByteArray::number(i));
            names << name;
        }
        appendCheckedRows(folder(), names);
        window().Work()->setThreshold(1);
        selectTab(QStringLiteral("PrefixSuffix"));
        QTest::keyClicks(box("txtPrefix"), QStringLiteral("x_"));
        get<QPushButton>("cmdPreview")->click();
    }
    QString column2(int row) { return window().GridModel()->index(row, ColNewName).data().toString(); }
    QString message() { return window().StatusPanel(QStringLiteral("Message"))->text(); }
    void waitForWork() { QTRY_VERIFY_WITH_TIMEOUT(!window().Work()->isRunning(), 30000); }
};

} // namespace

TEST_F(WindowWorkTest, ApplyAndUndoRunOffTheWindowThreadWithTheControlsHeld)
{
    previewFiles(500);
    get<QPushButton>("cmdApply")->click();
    EXPECT_TRUE(window().Work()->isRunning() || message().endsWith(QStringLiteral("renamed successfully.")));
    if (window().Work()->isRunning()) {
        EXPECT_FALSE(window().centralWidget()->isEnabled());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr); // the window is not busy, only the work
    }
    waitForWork();
    EXPECT_TRUE(window().centralWidget()->isEnabled());
    EXPECT_EQ(message(), QStringLiteral("500 file(s) renamed successfully."));
    for (int i = 0; i < 500; ++i) {
        ASSERT_EQ(column2(i), QStringLiteral("Rename File (OK)")) << i;
        ASSERT_TRUE(QFile::exists(path(QStringLiteral("x_") + names[i]))) << i;
    }
    EXPECT_FALSE(get<QPushButton>("cmdApply")->isEnabled());
    EXPECT_TRUE(get<QPushButton>("cmdUndo")->isEnabled());

    get<QPushButton>("cmdUndo")->click();
    waitForWork();
    EXPECT_EQ(message(), QStringLiteral("500 file(s) renamed successfully."));
    for (int i = 0; i < 500; ++i)
        ASSERT_EQ(ReadTestFile(path(names[i])), QByteArray::number(i)) << i;
    EXPECT_FALSE(get<QPushButton>("cmdUndo")->isEnabled());
}

TEST_F(WindowWorkTest, AfterCancelTheOutcomesTheListAndUndoCoverExactlyWhatWasRenamed)
{
    // Cancel comes once the first file has its new name; wherever the batch stands
    // then, every mark, the list and Undo must agree with the disk.
    previewFiles(3000);
    get<QPushButton>("cmdApply")->click();
    while (window().Work()->isRunning() && !QFile::exists(path(QStringLiteral("x_") + names[0])))
        QThread::usleep(50);
    if (window().Work()->isRunning())
        get<QPushButton>("cmdCancelWork")->click();
    waitForWork();
    int renamed = 0;
    for (int i = 0; i < 3000; ++i) {
        const bool onDisk = QFile::exists(path(QStringLiteral("x_") + names[i]));
        ASSERT_NE(onDisk, QFile::exists(path(names[i]))) << i;
        ASSERT_EQ(column2(i) == QStringLiteral("Rename File (OK)"), onDisk) << i;
        renamed += onDisk ? 1 : 0;
    }
    EXPECT_EQ(window().RenameState().RenameList().Count(), renamed);
    EXPECT_TRUE(message().startsWith(QString::number(renamed) + QStringLiteral(" file(s) renamed successfully."))
                || (renamed == 0 && message() == QStringLiteral("Cancelled.")))
        << message().toStdString();

    get<QPushButton>("cmdUndo")->click();
    waitForWork();
    for (int i = 0; i < 3000; ++i)
        ASSERT_EQ(ReadTestFile(path(names[i])), QByteArray::number(i)) << i;
}

TEST_F(WindowWorkTest, ClosingTheWindowStopsTheWorkAndKeepsItsOutcome)
{
    previewFiles(2000);
    get<QPushButton>("cmdApply")->click();
    window().close();
    EXPECT_FALSE(window().Work()->isRunning());
    for (int i = 0; i < 2000; ++i)
        ASSERT_NE(QFile::exists(path(QStringLiteral("x_") + names[i])), QFile::exists(path(names[i]))) << i;
}

TEST_F(WindowWorkTest, APreviewOfALongListRunsOffTheWindowThreadAndShowsWhatItWouldHere)
{
    const int n = MainWindow::PreviewRowsAtOnce;
    WriteTestFile(path(QStringLiteral("x_f00001.txt")), "held"); // one conflict
    previewFiles(n);
    ASSERT_TRUE(window().Work()->isRunning());
    EXPECT_FALSE(window().centralWidget()->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(message(), QStringLiteral("Generating Preview..."));
    waitForWork();
    EXPECT_EQ(message(), QStringLiteral("Done. %1 to rename, 1 conflict").arg(n - 1));
    for (int i = 0; i < n; ++i)
        ASSERT_EQ(column2(i), QStringLiteral("x_") + names[i]) << i;
    EXPECT_EQ(static_cast<NewNameMark>(window().GridModel()->index(1, ColNewName).data(FileGridModel::NewNameMarkRole).toInt()),
              NewNameMark::Conflict);
    EXPECT_EQ(window().RenameState().RenameList().Count(), n);
    EXPECT_TRUE(get<QPushButton>("cmdApply")->isEnabled());
}

TEST_F(WindowWorkTest, ACancelledPreviewLeavesNothingToApply)
{
    previewFiles(MainWindow::PreviewRowsAtOnce);
    ASSERT_TRUE(window().Work()->isRunning());
    get<QPushButton>("cmdCancelWork")->click();
    waitForWork();
    EXPECT_EQ(message(), QStringLiteral("Cancelled."));
    EXPECT_EQ(column2(0), QString());
    EXPECT_EQ(window().RenameState().RenameList().Count(), 0);
    EXPECT_FALSE(get<QPushButton>("cmdApply")->isEnabled());
}

TEST_F(WindowWorkTest, APreviewOfALongListThatFailsTakesAwayTheEarlierNamesAndApply)
{
    previewFiles(MainWindow::PreviewRowsAtOnce);
    waitForWork();
    ASSERT_TRUE(get<QPushButton>("cmdApply")->isEnabled());
    selectTab(QStringLiteral("Date"));
    box("txtDtIncrementBy")->clear(); // "Type mismatch" from the method itself
    get<QPushButton>("cmdPreview")->click();
    waitForWork();
    EXPECT_EQ(column2(0), QString());
    EXPECT_EQ(window().RenameState().RenameList().Count(), 0);
    EXPECT_FALSE(get<QPushButton>("cmdApply")->isEnabled());
}

TEST_F(WindowWorkTest, SetTagWritesManyFilesOffTheWindowThreadAndMarksTheirRows)
{
    std::vector<GridRow> rows;
    for (int i = 0; i < 400; ++i) {
        GridRow r;
        r.name = QStringLiteral("s%1.%2").arg(i).arg(i % 4 == 3 ? QStringLiteral("wav") : QStringLiteral("mp3"));
        r.extension = i % 4 == 3 ? QStringLiteral("wav") : QStringLiteral("mp3");
        r.location = folder();
        r.checked = true;
        rows.push_back(r);
    }
    window().GridModel()->appendRows(std::move(rows));
    window().Work()->setThreshold(1);
    std::atomic<int> offThread{0};
    std::atomic<int> written{0};
    window().Tags()->setWriter([&](const QString &path, const QString &, const TagWriteFields &) -> QString {
        offThread += QThread::currentThread() != qApp->thread() ? 1 : 0;
        ++written;
        return path.endsWith(QStringLiteral("/s5.mp3")) ? QStringLiteral("denied") : QString();
    });
    box("txtAlbum")->setText(QStringLiteral("x"));
    get<QPushButton>("cmdSetTag")->click();
    waitForWork();
    EXPECT_EQ(written.load(), 300);
    EXPECT_EQ(offThread.load(), 300);
    EXPECT_EQ(message(), QStringLiteral("Set Tag information done."));
    for (int i = 0; i < 400; ++i) {
        const QString expected = i % 4 == 3 ? QStringLiteral("Non MP3 File")
                               : i == 5     ? QStringLiteral("Set Tag (Error)")
                                            : QStringLiteral("Set Tag (OK)");
        ASSERT_EQ(column2(i), expected) << i;
    }
}

namespace {

// MP3 files named "<Track> - <Artist> - <Title>", and one name that does not match,
// listed and checked, with Tags From Names' dialog confirmed for ID3v2.
class TagsFromNamesWorkTest : public WindowWorkTest
{
protected:
    static QByteArray audio()
    {
        QByteArray bytes;
        while (bytes.size() < 2000)
            bytes += QByteArray("\xFF\xFB\x90\x64", 4) + QByteArray(200, char(0x55));
        return bytes;
    }
    void confirmFiles(int matching)
    {
        ASSERT_TRUE(QDir().mkpath(folder()));
        for (int i = 0; i <= matching; ++i) {
            const QString name = i < matching ? QStringLiteral("%1 - Band - Song %1.mp3").arg(i + 1, 3, 10, QLatin1Char('0'))
                                              : QStringLiteral("cover.mp3");
            WriteTestFile(path(name), audio());
            names << name;
        }
        appendCheckedRows(folder(), names);
        window().Work()->setThreshold(1);
        get<QRadioButton>("optID3V2")->click();
        window().PrepareTagsFromNames();
        window().TagsFromNames()->findChild<QPushButton *>("cmdOK")->click();
    }
    QString titleOf(int i)
    {
        Id3v2Tag v2;
        v2.setMP3File(path(names[i]));
        return v2.Title();
    }
};

} // namespace

TEST_F(TagsFromNamesWorkTest, WritesOffTheWindowThreadAndMarksTheMatchedRows)
{
    confirmFiles(300);
    std::atomic<int> offThread{0};
    window().Tags()->setChangesWriter([&](const QString &p, const QString &kind, const TagFieldChanges &changes) {
        offThread += QThread::currentThread() != qApp->thread() ? 1 : 0;
        return WriteTagChangesToFile(p, kind, changes);
    });
    window().WriteTagsFromNamesDialog();
    EXPECT_TRUE(window().Work()->isRunning() || message() == QStringLiteral("Set Tag information done."));
    waitForWork();
    EXPECT_EQ(offThread.load(), 300);
    EXPECT_EQ(message(), QStringLiteral("Set Tag information done."));
    for (int i = 0; i < 300; ++i) {
        ASSERT_EQ(column2(i), QStringLiteral("Set Tag (OK)")) << i;
        ASSERT_EQ(titleOf(i), QStringLiteral("Song %1").arg(i + 1, 3, 10, QLatin1Char('0'))) << i;
    }
    EXPECT_EQ(column2(300), QString());
    EXPECT_EQ(ReadTestFile(path(names[300])), audio());
}

TEST_F(TagsFromNamesWorkTest, AfterCancelTheMarksAndTheJournalCoverExactlyWhatWasWritten)
{
    // The first write holds the work until Cancel has been clicked, so the batch stops
    // after exactly one file.
    confirmFiles(50);
    QSemaphore firstWritten;
    QSemaphore resume;
    std::atomic<int> calls{0};
    window().Tags()->setChangesWriter([&](const QString &p, const QString &kind, const TagFieldChanges &changes) {
        const QString error = WriteTagChangesToFile(p, kind, changes);
        if (calls++ == 0) {
            firstWritten.release();
            resume.acquire();
        }
        return error;
    });
    window().WriteTagsFromNamesDialog();
    ASSERT_TRUE(window().Work()->isRunning());
    ASSERT_TRUE(firstWritten.tryAcquire(1, 30000));
    get<QPushButton>("cmdCancelWork")->click();
    resume.release();
    waitForWork();

    EXPECT_EQ(calls.load(), 1);
    EXPECT_EQ(column2(0), QStringLiteral("Set Tag (OK)"));
    EXPECT_EQ(titleOf(0), QStringLiteral("Song 001"));
    for (int i = 1; i <= 50; ++i) {
        ASSERT_EQ(column2(i), QString()) << i;
        ASSERT_EQ(ReadTestFile(path(names[i])), audio()) << i;
    }

    const std::vector<JournalBatch> batches = JournalStore().List();
    ASSERT_FALSE(batches.empty());
    const JournalBatch &newest = batches.front();
    EXPECT_EQ(newest.kind, BatchKind::SetTag);
    EXPECT_TRUE(newest.log.contains(QStringLiteral("Set Tag [")));
    EXPECT_EQ(newest.log.count(QStringLiteral("Set Tag [")), 1) << newest.log.toStdString();
    const UndoReport report = UndoJournalBatch(JournalStore(), newest.id);
    EXPECT_TRUE(report.error.isEmpty()) << report.error.toStdString();
    EXPECT_EQ(report.undone, 1);
    for (int i = 0; i <= 50; ++i)
        ASSERT_EQ(ReadTestFile(path(names[i])), audio()) << i;
}
