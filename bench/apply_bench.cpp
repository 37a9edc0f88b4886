// SPDX-License-Identifier: GPL-3.0-or-later
// Apply and Undo of many renames through the program's rename operation, beside a plain
// loop of renameat2 over the same names as the floor.
//
//   apply_bench DIR COUNT          makes COUNT empty files in DIR and prints both figures,
//                                  then Apply with the journal against without
//   apply_bench DIR COUNT failing  then the same Apply again on the folder made read-only
//                                  (immutable as root), where every rename fails, beside
//                                  the Apply that succeeded there just before

#include "engine/ApplyUndo.h"
#include "engine/PrefixSuffixMethod.h"
#include "engine/RenameList.h"
#include "journal/JournalObserver.h"
#include "log/RenameLog.h"
#include "search/GridRows.h"
#include "search/FolderSearch.h"
#include "settings/SharedSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <algorithm>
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

// One Apply of the whole folder (a fresh preview first, not timed), with the journal's
// observer or without, then its Undo. Returns the Apply's time in ms, -1 on a failure.
double timedApply(GridRows &grid, RenameListState &state, SharedSettings &settings, JournalObserver *journal)
{
    RenameContext ctx{grid, state, settings, QLocale::c()};
    if (!RenamePrefixSuffix(QStringLiteral("new_"), QString(), ctx))
        return -1;
    RunControl control;
    control.observer = journal;
    const auto start = Clock::now();
    const BatchRun applied = ApplyRenameList(state.RenameList(), grid, {}, control);
    const double ms = msSince(start);
    const BatchRun undone = UndoRenameList(state.RenameList(), grid);
    return applied.failCount() + undone.failCount() == 0 ? ms : -1;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Apply with the journal against Apply without it, in this process, on the same tree, in
// alternating rounds. The journal lives on the same file system as the files.
double journalRatio(const QString &dir, GridRows &grid, RenameListState &state, SharedSettings &settings,
                    int count)
{
    const QString store = dir + QStringLiteral("-journal");
    std::vector<double> plain, journaled;
    for (int round = 0; round < 5; ++round) {
        plain.push_back(timedApply(grid, state, settings, nullptr));
        JournalObserver journal(BatchKind::Apply, QStringLiteral("bench"), JournalStore(store));
        journaled.push_back(timedApply(grid, state, settings, &journal));
    }
    QDir(store).removeRecursively();
    if (*std::min_element(plain.begin(), plain.end()) < 0 || *std::min_element(journaled.begin(), journaled.end()) < 0)
        return -1;
    const double ratio = median(journaled) / median(plain);
    std::printf("%d renames, Apply in-process, median of 5 alternating rounds: without the journal %.1f ms, "
                "with the journal %.1f ms; ratio %.3f\n",
                count, median(plain), median(journaled), ratio);
    return ratio;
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

    GridRows grid;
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
    if (argc < 4 || QByteArray(argv[3]) != "failing") {
        const double ratio = journalRatio(dir, grid, state, settings, count);
        return applied.failCount() + undone.failCount() == 0 && ratio > 0 ? 0 : 1;
    }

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
