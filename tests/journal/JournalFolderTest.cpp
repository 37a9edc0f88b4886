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

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitized = true; // the sanitizers reserve address space of their own
#else
constexpr bool kSanitized = false;
#endif

// Runs body in a child process that has lBytes of address space beyond what it holds
// (none beyond when the sanitizers run), and ends it after 60 seconds: a read that waits
// for good fails the test instead of holding it. The child's exit code: 0 when body held,
// 1 when it did not, 3 when it threw, 128 plus the signal that ended it.
int inChild(rlim_t lBytes, const std::function<bool()> &body)
{
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::alarm(60);
        long pages = 0;
        if (FILE *statm = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(statm, "%ld", &pages) != 1)
                pages = 0;
            std::fclose(statm);
        }
        rlimit limit{};
        limit.rlim_cur = limit.rlim_max = rlim_t(pages) * rlim_t(::sysconf(_SC_PAGESIZE)) + lBytes;
        if (!kSanitized && (pages == 0 || ::setrlimit(RLIMIT_AS, &limit) != 0))
            ::_exit(2);
        int code = 3;
        try {
            code = body() ? 0 : 1;
        } catch (...) {
        }
        ::_exit(code);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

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

    const int exit = inChild(rlim_t(256) << 20, [&] {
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
    const int exit = inChild(rlim_t(192) << 20, [&] {
        std::vector<JournalProblem> problems;
        const std::vector<JournalBatch> batches = store.List(&problems);
        return batches.size() == 1 && batches[0].id == id && batches[0].log.isEmpty()
            && batches[0].end == BatchEnd::Completed && problems.size() == 4;
    });
    EXPECT_EQ(exit, 0);
    EXPECT_EQ(store.LogOf(id), log);
}
