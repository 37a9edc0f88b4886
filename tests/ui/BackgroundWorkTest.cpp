// Apply and Undo off the window's thread: the progress bar, Cancel, and what the window
// shows once the work has ended.
#include "MainWindowFixture.h"

#include "engine/RenameList.h"
#include "search/FileGridModel.h"
#include "support/CannedMessages.h"
#include "support/TestSupport.h"
#include "ui/BackgroundWork.h"
#include "ui/TagPanel.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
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
        std::vector<GridRow> rows;
        for (int i = 0; i < n; ++i) {
            const QString name = QStringLiteral("f%1.txt").arg(i, 5, 10, QLatin1Char('0'));
            WriteTestFile(path(name), QByteArray::number(i));
            names << name;
            GridRow r;
            r.name = name;
            r.extension = QStringLiteral("txt");
            r.location = folder();
            r.checked = true;
            rows.push_back(r);
        }
        window().GridModel()->appendRows(std::move(rows));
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
