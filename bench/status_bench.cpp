// SPDX-License-Identifier: GPL-3.0-or-later
// What the statuses of a preview cost: the preview of a prefix over every row of a real
// tree, and the same preview followed by the statuses (one reading of each folder),
// both in this one process, on the same tree, best of five each by wall time, with the
// processor time of all threads of that run beside it.
//
//   status_bench DIR FOLDERS FILES_PER_FOLDER   makes the tree in DIR and prints both figures

#include "engine/EntryStatus.h"
#include "engine/Preview.h"
#include "engine/PreviewStatus.h"
#include "platform/FileNames.h"
#include "search/GridRows.h"
#include "search/FolderSearch.h"
#include "settings/SharedSettings.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void makeTree(const QString &dir, int folders, int files)
{
    for (int f = 0; f < folders; ++f) {
        const QString folder = dir + QStringLiteral("/d%1").arg(f, 4, 10, QLatin1Char('0'));
        QDir().mkpath(folder);
        for (int i = 0; i < files; ++i) {
            const QString name = i % 10 == 7 ? QStringLiteral("café_%1.jpg").arg(i) : QStringLiteral("IMG_%1.jpg").arg(i);
            const int fd = ::open(EncodeFileName(folder + QLatin1Char('/') + name).constData(), O_CREAT | O_WRONLY, 0644);
            if (fd >= 0)
                ::close(fd);
        }
    }
}

double cpuMs()
{
    timespec t {};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The best wall time of some runs, and the processor time (all threads) of that run.
struct Timing
{
    double wallMs = 1e300;
    double cpuMs = 0;
};

template <typename F>
Timing bestOf(int runs, F &&f)
{
    Timing best;
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        const double cpuStart = cpuMs();
        f();
        const double wall = msSince(start);
        if (wall < best.wallMs)
            best = {wall, cpuMs() - cpuStart};
    }
    return best;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: status_bench DIR FOLDERS FILES_PER_FOLDER\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    makeTree(dir, QString::fromLocal8Bit(argv[2]).toInt(), QString::fromLocal8Bit(argv[3]).toInt());

    GridRows grid;
    SearchOptions options;
    options.filterPattern = QStringLiteral("*.*");
    options.includeSubfolders = true;
    options.allowSubfolders = true;
    FolderSearch(grid, options).SearchFiles(dir + QLatin1Char('/'), true);
    RenameListState list;
    SharedSettings settings;
    RenameContext ctx{grid, list, settings, QLocale::c()};
    PreviewInputs inputs;
    inputs.prefixSuffix.txtPrefix = QStringLiteral("new_");
    const QString tab = QStringLiteral("PrefixSuffix");

    StatusCounts counts;
    volatile size_t marked = 0;
    const Timing preview = bestOf(5, [&] { RunPreviewMethod(tab, inputs, ctx); });
    const Timing withStatuses = bestOf(5, [&] {
        RunPreviewMethod(tab, inputs, ctx);
        const std::vector<StatusOfEntry> statuses = PreviewStatusesOf(list.RenameList(), grid, true);
        marked = StatusMarks(list.RenameList(), statuses, grid).size();
        counts = CountStatuses(statuses);
    });
    std::printf("%d rows: preview %.1f ms (processor %.1f ms), preview with statuses %.1f ms (processor %.1f ms) "
                "(%s); ratio %.2f wall, %.2f processor\n",
                grid.count(), preview.wallMs, preview.cpuMs, withStatuses.wallMs, withStatuses.cpuMs,
                qPrintable(PreviewSummary(counts)), withStatuses.wallMs / preview.wallMs,
                withStatuses.cpuMs / preview.cpuMs);
    return counts.toRename == grid.count() ? 0 : 1;
}
