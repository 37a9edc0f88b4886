// Apply and Undo of many renames through the program's rename operation, beside a plain
// loop of renameat2 over the same names as the floor.
//
//   apply_bench DIR COUNT          makes COUNT empty files in DIR and prints both figures
//   apply_bench DIR COUNT failing  the same Apply on the folder made read-only (immutable
//                                  as root), where every rename fails, beside the Apply
//                                  that succeeds on a second folder of the same names

#include "engine/ApplyUndo.h"
#include "engine/PrefixSuffixMethod.h"
#include "engine/RenameList.h"
#include "log/RenameLog.h"
#include "search/FileGridModel.h"
#include "search/FolderSearch.h"
#include "settings/modGlobal.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void makeFiles(const QString &dir, int count)
{
    QDir().mkpath(dir);
    for (int i = 0; i < count; ++i) {
        const QByteArray path = QFile::encodeName(dir + QStringLiteral("/file%1.jpg").arg(i));
        const int fd = ::open(path.constData(), O_CREAT | O_WRONLY, 0644);
        if (fd >= 0)
            ::close(fd);
    }
}

// The floor: every name renamed with renameat2(RENAME_NOREPLACE) and back.
double floorLoop(const QString &dir, const std::vector<QByteArray> &from, const std::vector<QByteArray> &to)
{
    const int fd = ::open(QFile::encodeName(dir).constData(), O_DIRECTORY | O_RDONLY);
    const auto start = Clock::now();
    for (size_t i = 0; i < from.size(); ++i)
        ::syscall(SYS_renameat2, fd, from[i].constData(), fd, to[i].constData(), 1);
    for (size_t i = 0; i < from.size(); ++i)
        ::syscall(SYS_renameat2, fd, to[i].constData(), fd, from[i].constData(), 1);
    const double ms = msSince(start);
    ::close(fd);
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: apply_bench DIR COUNT\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    const int count = QString::fromLocal8Bit(argv[2]).toInt();
    makeFiles(dir, count);

    FileGridModel grid;
    SearchOptions options;
    options.filterPattern = QStringLiteral("*.*");
    FolderSearch(grid, options).SearchFiles(dir + QLatin1Char('/'), true);
    RenameListState state;
    SharedSettings settings;
    RenameContext ctx{grid, state, settings, QLocale::c()};
    RenamePrefixSuffix(QStringLiteral("new_"), QString(), ctx);

    std::vector<QByteArray> from, to;
    for (const CFile &f : state.RenameList()) {
        from.push_back(QFile::encodeName(f.OriginalFile()));
        to.push_back(QFile::encodeName(f.NewFile()));
    }
    const double floorMs = floorLoop(dir, from, to);

    auto start = Clock::now();
    RenameLogBuilder log(QStringLiteral("head"));
    const BatchRun applied = ApplyRenameList(state.RenameList(), grid);
    AddOutcomeLines(log, applied.plan, applied.result);
    const double applyMs = msSince(start);
    start = Clock::now();
    const BatchRun undone = UndoRenameList(state.RenameList(), grid);
    const double undoMs = msSince(start);

    std::printf("%d renames: Apply %.1f ms (%d ok), Undo %.1f ms (%d ok); renameat2 loop there and back %.1f ms; "
                "(Apply + Undo) / floor = %.2f\n",
                count, applyMs, applied.successCount(), undoMs, undone.successCount(), floorMs,
                (applyMs + undoMs) / floorMs);
    if (argc < 4 || QByteArray(argv[3]) != "failing")
        return applied.failCount() + undone.failCount() == 0 ? 0 : 1;

    // Every rename fails: the failed entries leave the list in one pass.
    RenamePrefixSuffix(QStringLiteral("new_"), QString(), ctx);
    const QByteArray folder = QFile::encodeName(dir);
    const bool immutable = ::geteuid() == 0 && std::system(("chattr +i '" + folder + "'").constData()) == 0;
    if (!immutable)
        ::chmod(folder.constData(), 0555);
    start = Clock::now();
    const BatchRun failed = ApplyRenameList(state.RenameList(), grid);
    const double failMs = msSince(start);
    if (immutable)
        std::system(("chattr -i '" + folder + "'").constData());
    ::chmod(folder.constData(), 0755);
    std::printf("%d renames that all fail: Apply %.1f ms (%d failed), against %.1f ms for %d that succeed; "
                "ratio %.2f\n",
                count, failMs, failed.failCount(), applyMs, applied.successCount(), failMs / applyMs);
    return failed.failCount() == count ? 0 : 1;
}
