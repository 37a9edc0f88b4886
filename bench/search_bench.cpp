// SPDX-License-Identifier: GPL-3.0-or-later
// Times the core of the folder search and the grid's tools, without any window:
//   search_bench make DIR FILES FOLDERS   makes FILES small files spread over FOLDERS folders
//   search_bench list DIR                 lists DIR recursively into the grid model
//   search_bench grid ROWS                sorts and selects ROWS rows
#include "search/FileGridModel.h"
#include "search/FolderSearch.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>
#include <malloc.h>
#include <functional>
#include <random>

namespace {

const char *const kExtensions[] = {"jpg", "mp3", "txt", "png", "flac", "JPG", "pdf", "doc"};

int makeTree(const QString &root, int files, int folders)
{
    const int perFolder = (files + folders - 1) / folders;
    int made = 0;
    for (int f = 0; f < folders && made < files; ++f) {
        const QString folder = root + QStringLiteral("/folder%1").arg(f, 4, 10, QLatin1Char('0'));
        if (!QDir().mkpath(folder))
            return 1;
        for (int i = 0; i < perFolder && made < files; ++i, ++made) {
            QFile file(folder + QStringLiteral("/file%1.%2").arg(i, 5, 10, QLatin1Char('0')).arg(QLatin1String(kExtensions[made % 8])));
            if (!file.open(QIODevice::WriteOnly))
                return 1;
            file.write(QByteArray(made % 3000, 'x'));
        }
    }
    return 0;
}

// Best of a few runs, in milliseconds.
double bestOf(int runs, const std::function<void()> &setUp, const std::function<void()> &work)
{
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        setUp();
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

int listTree(const QString &root)
{
    FileGridModel grid;
    SearchOptions options;
    options.filterPattern = QStringLiteral("*.*");
    options.includeSubfolders = options.allowSubfolders = true;
    int folders = 0;
    const double ms = bestOf(
        5, [&] { grid.clear(); folders = 0; },
        [&] {
            FolderSearch search(grid, options, [&folders] { ++folders; return false; },
                                [](const QString &, const QString &) {});
            search.SearchFiles(root + QLatin1Char('/'), true);
        });
    std::printf("list %d files in %d folders: %.1f ms, %.3f us per file\n", grid.count(), folders, ms,
                ms * 1000.0 / std::max(1, grid.count()));
    return 0;
}

// The heap that a recursive listing of DIR into the grid model holds, per row: what the
// allocator has handed out after the listing, less what it had before.
int rowMemory(const QString &root)
{
    SearchOptions options;
    options.filterPattern = QStringLiteral("*.*");
    options.includeSubfolders = options.allowSubfolders = true;
    options.showHidden = true;
    {   // a first listing fills the caches that live as long as the program (type texts)
        FileGridModel warm;
        FolderSearch(warm, options).SearchFiles(root + QLatin1Char('/'), true);
    }
    ::malloc_trim(0);
    const size_t before = ::mallinfo2().uordblks;
    FileGridModel grid;
    size_t peak = before;
    {
        FolderSearch search(grid, options, [&] { peak = std::max(peak, ::mallinfo2().uordblks); return false; });
        search.SearchFiles(root + QLatin1Char('/'), true);
    }
    const size_t after = ::mallinfo2().uordblks;
    peak = std::max(peak, after);
    std::printf("%d rows: %.1f bytes per row held, %.1f at the peak (%.1f MB held)\n", grid.count(),
                double(after - before) / std::max(1, grid.count()), double(peak - before) / std::max(1, grid.count()),
                (after - before) / 1e6);
    return 0;
}

std::vector<GridRow> syntheticRows(int n)
{
    std::mt19937 random(42);
    std::vector<GridRow> rows;
    rows.reserve(size_t(n));
    // Held with an offset from UTC, as the folder search makes them.
    const QDateTime base = QDateTime(QDate(2020, 1, 1), QTime(0, 0), Qt::OffsetFromUTC, 3600);
    for (int i = 0; i < n; ++i) {
        GridRow r;
        r.name = QStringLiteral("IMG_%1.jpg").arg(random() % 1000000);
        r.sizeKB = random() % 50000;
        r.modifiedMs = base.addSecs(random() % 100000000).toMSecsSinceEpoch();
        r.location = QStringLiteral("/home/user/Pictures");
        r.extension = QStringLiteral("jpg");
        r.checked = true;
        rows.push_back(std::move(r));
    }
    return rows;
}

int gridTools(int n)
{
    FileGridModel grid;
    const std::vector<GridRow> rows = syntheticRows(n);
    auto refill = [&] { grid.clear(); grid.appendRows(rows); };
    const struct { const char *label; int column; } sorts[] = {
        {"name", ColFileName}, {"size", ColSize}, {"date", ColModified}};
    for (const auto &s : sorts)
        std::printf("sort %d rows by %s: %.1f ms\n", n, s.label,
                    bestOf(3, refill, [&] { grid.sort(s.column, Qt::AscendingOrder); }));
    std::printf("select all on %d rows: %.2f ms\n", n,
                bestOf(3, [&] { refill(); grid.DeselectAllRows(); }, [&] { grid.SelectAllRows(); }));
    std::printf("invert selection on %d rows: %.2f ms\n", n,
                bestOf(3, refill, [&] { grid.InvertSelection(); }));
    std::printf("move every second row down on %d rows: %.2f ms\n", n,
                bestOf(3, [&] { refill(); grid.SelectSteps(1, 2); }, [&] { grid.MoveSelectedDown(); }));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 5 && args[1] == QLatin1String("make"))
        return makeTree(args[2], args[3].toInt(), args[4].toInt());
    if (args.size() == 3 && args[1] == QLatin1String("list"))
        return listTree(args[2]);
    if (args.size() == 3 && args[1] == QLatin1String("memory"))
        return rowMemory(args[2]);
    if (args.size() == 3 && args[1] == QLatin1String("grid"))
        return gridTools(args[2].toInt());
    std::fprintf(stderr, "usage: search_bench make DIR FILES FOLDERS | list DIR | grid ROWS\n");
    return 2;
}
