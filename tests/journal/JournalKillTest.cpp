// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/JournalUndo.h"
#include "platform/FileNames.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Files = std::map<QString, QByteArray>;

// Every file below a folder with its content, by its path inside the folder.
Files folderContents(const QString &path, const QString &prefix = QString())
{
    Files files;
    const QDir dir(path);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        files[prefix + name] = ReadTestFile(dir.filePath(name));
    for (const QString &name : dir.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot))
        files.merge(folderContents(dir.filePath(name), prefix + name + QLatin1Char('/')));
    return files;
}

// Runs the helper on a folder with its journal in `state`; kills it `killAfterMs` after
// its plan is on disk (never when negative). Returns its exit code, or -1 when killed.
//
// The helper is started by fork and exec, not QProcess: Qt starts a process with vfork,
// whose child shares the test's memory until its exec, which ThreadSanitizer cannot follow;
// it then sees no order in the test's own threads afterwards (the parallel undo below) and
// reports races that are none.
int runHelper(const QString &mode, const QString &folder, const QString &state, int killAfterMs)
{
    const QByteArray program(TESSALY_KILL_HELPER);
    const QByteArray modeArg = mode.toLocal8Bit();
    const QByteArray folderArg = EncodeFileName(folder);
    std::vector<QByteArray> environment{QByteArray("XDG_STATE_HOME=") + EncodeFileName(state)};
    for (char **e = environ; *e; ++e)
        if (!QByteArray(*e).startsWith("XDG_STATE_HOME="))
            environment.emplace_back(*e);
    std::vector<char *> envp;
    for (QByteArray &e : environment)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    char *argv[] = {const_cast<char *>(program.constData()), const_cast<char *>(modeArg.constData()),
                    const_cast<char *>(folderArg.constData()), nullptr};
    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "no pipe for the helper";
        return -2;
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        ::execve(argv[0], argv, envp.data());
        ::_exit(127);
    }
    ::close(out[1]);
    EXPECT_GT(pid, 0);
    // The helper says a line once its plan is on disk; what it says later is read to the end.
    char buffer[256];
    bool started = false;
    ssize_t got = 0;
    while (!started && (got = ::read(out[0], buffer, sizeof buffer)) > 0)
        started = std::memchr(buffer, '\n', size_t(got)) != nullptr;
    if (started && killAfterMs >= 0) {
        QThread::msleep(static_cast<unsigned long>(killAfterMs));
        ::kill(pid, SIGKILL);
    }
    while (::read(out[0], buffer, sizeof buffer) > 0) {
    }
    ::close(out[0]);
    int status = 0;
    EXPECT_EQ(::waitpid(pid, &status, 0), pid);
    return WIFSIGNALED(status) ? -1 : WEXITSTATUS(status);
}

// The helper run to its end once, then undone through the history: how long a batch
// takes, so that the kills fall inside it, and a check that the full batch undoes.
int timedFullRun(const QString &mode, const QString &folder, const QString &state, const Files &before)
{
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(runHelper(mode, folder, state, -1), 0);
    const int ms = int(timer.elapsed());
    EXPECT_NE(folderContents(folder), before);
    JournalStore store(state + QStringLiteral("/tessaly/journal"));
    const std::vector<JournalBatch> history = store.List();
    EXPECT_FALSE(history.empty());
    if (!history.empty()) {
        const UndoReport report = UndoJournalBatch(store, history.front().id);
        EXPECT_TRUE(report.skipped.isEmpty()) << report.skipped.join(QLatin1Char('\n')).toStdString();
    }
    EXPECT_EQ(folderContents(folder), before);
    return ms;
}

// The seed of the kill moments: TESSALY_KILL_SEED when set (to replay a failure, whose
// message names its seed), else a new one each run.
quint32 killSeed()
{
    bool ok = false;
    const quint32 given = qEnvironmentVariable("TESSALY_KILL_SEED").toUInt(&ok);
    return ok ? given : QRandomGenerator::system()->generate();
}

// Kills the helper at random moments and recovers each time, alternately undoing what
// was done and keeping it (then undoing it from the history). Every file must be back,
// exactly once, under its old name with its old content; nothing is left half-written
// or under a temporary name.
void killAndRecover(const QString &mode, const QString &folder, const QString &state, const Files &before, int rounds)
{
    const quint32 seed = killSeed();
    SCOPED_TRACE(QStringLiteral("kill moments of seed %1 (TESSALY_KILL_SEED=%1 replays them)").arg(seed).toStdString());
    QRandomGenerator moments(seed);
    const int fullMs = timedFullRun(mode, folder, state, before);
    JournalStore store(state + QStringLiteral("/tessaly/journal"));
    int cut = 0; // rounds whose kill fell inside the batch
    // A kill that comes after the batch's end cuts nothing; the window for the next one
    // then shrinks, and such rounds are run again (a bounded number of times), so that a
    // busy machine cannot make every kill miss.
    int window = qMax(1, fullMs);
    for (int tries = 0; cut < rounds && tries < rounds * 4; ++tries) {
        const int at = int(moments.bounded(window));
        SCOPED_TRACE(QStringLiteral("try %1, killed %2 ms in (a whole run takes %3 ms)").arg(tries).arg(at).arg(fullMs).toStdString());
        runHelper(mode, folder, state, at);
        std::vector<UnfinishedBatch> open = FindUnfinishedBatches(store);
        if (open.empty()) { // the batch had ended before the kill: undo it from the history
            UndoJournalBatch(store, store.List().front().id);
            window = qMax(1, window / 2);
        } else {
            ASSERT_EQ(open.size(), 1u);
            if (cut++ % 2 == 0) {
                const UndoReport report = RollBackUnfinished(store, open[0].batch.id);
                EXPECT_TRUE(report.error.isEmpty() && report.skipped.isEmpty())
                    << report.error.toStdString() << report.skipped.join(QLatin1Char('\n')).toStdString();
            } else {
                QString reason;
                ASSERT_TRUE(KeepUnfinished(store, open[0].batch.id, reason)) << reason.toStdString();
                for (const auto &[name, content] : folderContents(folder))
                    EXPECT_FALSE(name.section(QLatin1Char('/'), -1).startsWith(QLatin1Char('.'))) << name.toStdString();
                const UndoReport report = UndoJournalBatch(store, open[0].batch.id);
                EXPECT_TRUE(report.skipped.isEmpty()) << report.skipped.join(QLatin1Char('\n')).toStdString();
            }
        }
        EXPECT_TRUE(FindUnfinishedBatches(store).empty());
        ASSERT_EQ(folderContents(folder), before);
    }
    EXPECT_EQ(cut, rounds);
    std::printf("%s: %d kills cut the batch (a whole batch takes %d ms; seed %u)\n", qPrintable(mode), cut, fullMs,
                unsigned(seed));
}

TEST(JournalKillTest, RenamesOf20000FilesSurviveKillsAtRandomMoments)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/files");
    QDir().mkpath(folder);
    for (int i = 0; i < 20000; ++i)
        WriteTestFile(folder + QStringLiteral("/f%1").arg(i), QByteArray::number(i));
    killAndRecover(QStringLiteral("rename"), folder, dir.path() + QStringLiteral("/state"), folderContents(folder), 4);
}

// The same batch spread over eight folders, which it renames in parallel.
TEST(JournalKillTest, RenamesOf20000FilesInEightFoldersSurviveKillsAtRandomMoments)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/files");
    for (int k = 0; k < 8; ++k) {
        const QString sub = folder + QStringLiteral("/folder %1").arg(k);
        QDir().mkpath(sub);
        for (int i = 0; i < 2500; ++i)
            WriteTestFile(sub + QStringLiteral("/f%1").arg(i), QByteArray::number(k * 10000 + i));
    }
    killAndRecover(QStringLiteral("rename-folders"), folder, dir.path() + QStringLiteral("/state"), folderContents(folder), 6);
}

// An MP3 file with an ID3v2.3 title, padding of its own size, audio and an ID3v1 record.
QByteArray mp3(int i)
{
    const QByteArray title = "Track " + QByteArray::number(i);
    const QByteArray frame = "TIT2" + QByteArray("\0\0\0", 3) + char(title.size() + 1) + QByteArray("\0\0\0", 3) + title;
    // Every other file has room for the new title in place; the others grow into a copy.
    const int padding = i % 2 ? 200 : 0;
    const int size = frame.size() + padding;
    const QByteArray header = "ID3" + QByteArray("\x03\0\0\0\0", 5) + char(size >> 7) + char(size & 0x7f);
    QByteArray audio;
    for (int k = 0; k < 2000; ++k)
        audio += "\xff\xfb\x90\x64" + QByteArray::number(i * 7919 + k);
    return header + frame + QByteArray(padding, '\0') + audio + "TAG" + title.leftJustified(125, '\0');
}

TEST(JournalKillTest, SetTagOn500FilesSurvivesKillsAtRandomMoments)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/music");
    QDir().mkpath(folder);
    for (int i = 0; i < 500; ++i)
        WriteTestFile(folder + QStringLiteral("/t%1.mp3").arg(i, 3, 10, QLatin1Char('0')), mp3(i));
    killAndRecover(QStringLiteral("tags"), folder, dir.path() + QStringLiteral("/state"), folderContents(folder), 6);
}

TEST(JournalKillTest, SetTagOfBothTagsThroughOneOpenSurvivesKillsAtRandomMoments)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/music");
    QDir().mkpath(folder);
    for (int i = 0; i < 500; ++i)
        WriteTestFile(folder + QStringLiteral("/t%1.mp3").arg(i, 3, 10, QLatin1Char('0')), mp3(i));
    killAndRecover(QStringLiteral("tagbatch"), folder, dir.path() + QStringLiteral("/state"), folderContents(folder), 4);
}

} // namespace
