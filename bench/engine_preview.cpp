// SPDX-License-Identifier: GPL-3.0-or-later
// The preview of every rename method over 10,000 and 100,000 checked rows (the replace both
// as plain text and as the same text taken for a regular expression), and beside it
// Debian's `rename -n` doing the same prefix substitution on the same 100,000 names.

#include "engine/Preview.h"
#include "search/GridRows.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

QString BenchName(int i)
{
    // Mostly plain names, with some of the scripts and marks a real folder holds.
    switch (i % 10) {
    case 7: return QStringLiteral("café_%1.jpg").arg(i, 6, 10, QLatin1Char('0'));
    case 8: return QStringLiteral("写真_%1.jpg").arg(i, 6, 10, QLatin1Char('0'));
    default: return QStringLiteral("IMG_%1.jpg").arg(i, 6, 10, QLatin1Char('0'));
    }
}

std::unique_ptr<GridRows> MakeGrid(int rows)
{
    auto grid = std::make_unique<GridRows>();
    std::vector<GridRow> out;
    out.reserve(static_cast<size_t>(rows));
    for (int i = 0; i < rows; ++i) {
        GridRow r;
        r.name = BenchName(i);
        r.extension = QStringLiteral("jpg");
        r.location = QStringLiteral("/photos/%1").arg(i / 1000);
        r.checked = true;
        out.push_back(std::move(r));
    }
    grid->appendRows(std::move(out));
    return grid;
}

PreviewInputs Inputs()
{
    PreviewInputs in;
    in.alphaNumeric.txtStartWith = QStringLiteral("1");
    in.alphaNumeric.txtIncrement = QStringLiteral("1");
    in.alphaNumeric.txtPadding = QStringLiteral("000000");
    in.alphaNumeric.chkInsertBefore = true;
    in.insertDelete.txtInsText = QStringLiteral("2024_");
    in.insertDelete.txtInsCharPos = QStringLiteral("5");
    in.replaceRemove.txtReplaceThis = QStringLiteral("_");
    in.replaceRemove.txtReplaceWith = QStringLiteral("-");
    in.replaceRemove.chkAllOccurance = true;
    in.prefixSuffix.txtPrefix = QStringLiteral("new_");
    in.date.dtpStartDate = QDate(2026, 2, 5);
    in.date.format = {QStringLiteral("YYYY"), QStringLiteral("-"), QStringLiteral("MMM"), QStringLiteral("-"),
                      QStringLiteral("DD")};
    in.date.txtDtPrefix = QStringLiteral("IMG_");
    in.general.cmbNewFileNameFormat = QStringLiteral("Proper Case");
    in.general.cmbExtensionFormat = QStringLiteral("Upper Case");
    return in;
}

void Preview(benchmark::State &state, const QString &tabKey, bool optionB)
{
    const int rows = static_cast<int>(state.range(0));
    std::unique_ptr<GridRows> grid = MakeGrid(rows);
    RenameListState list;
    SharedSettings settings;
    RenameContext ctx{*grid, list, settings, QLocale(QLocale::English, QLocale::UnitedStates)};
    PreviewInputs in = Inputs();
    in.alphaNumeric.optNumeric = !optionB;  // numbering: letters instead of numbers
    in.insertDelete.optInsert = !optionB;   // insert/delete: delete
    in.replaceRemove.chkRegularExpression = optionB; // replace: the same text as a pattern
    for (auto _ : state) {
        const PreviewRunResult r = RunPreviewMethod(tabKey, in, ctx);
        if (!r.ok)
            state.SkipWithError(r.errorMessage.toStdString().c_str());
        benchmark::DoNotOptimize(list.RenameList().Count());
    }
    state.counters["per_row"] = benchmark::Counter(double(rows), benchmark::Counter::kIsIterationInvariantRate
                                                                    | benchmark::Counter::kInvert);
}

// The same new names by a plain replace of "IMG_" and by a pattern with a group, "IMG_(\d+)"
// with "PIC_\1": what a regular expression costs where it does real work.
void ReplaceWithGroups(benchmark::State &state, bool regex)
{
    const int rows = static_cast<int>(state.range(0));
    std::unique_ptr<GridRows> grid = MakeGrid(rows);
    RenameListState list;
    SharedSettings settings;
    RenameContext ctx{*grid, list, settings, QLocale(QLocale::English, QLocale::UnitedStates)};
    PreviewInputs in;
    in.replaceRemove.chkRegularExpression = regex;
    in.replaceRemove.txtReplaceThis = regex ? QStringLiteral("IMG_(\\d+)") : QStringLiteral("IMG_");
    in.replaceRemove.txtReplaceWith = regex ? QStringLiteral("PIC_\\1") : QStringLiteral("PIC_");
    in.replaceRemove.chkAllOccurance = true;
    for (auto _ : state) {
        const PreviewRunResult r = RunPreviewMethod(TabKey::ReplaceRemove, in, ctx);
        if (!r.ok)
            state.SkipWithError(r.errorMessage.toStdString().c_str());
        benchmark::DoNotOptimize(list.RenameList().Count());
    }
    state.counters["per_row"] = benchmark::Counter(double(rows), benchmark::Counter::kIsIterationInvariantRate
                                                                    | benchmark::Counter::kInvert);
}

// The peer a user would reach for: `rename -n 's/^/new_/'` over the same names, read
// from standard input, in a folder that holds them as real files.
void RenameN(benchmark::State &state)
{
    const int rows = static_cast<int>(state.range(0));
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("rename"));
    if (tool.isEmpty()) {
        state.SkipWithError("rename is not installed");
        return;
    }
    QTemporaryDir dir;
    QByteArray names;
    for (int i = 0; i < rows; ++i) {
        const QString name = BenchName(i);
        QFile(dir.filePath(name)).open(QIODevice::WriteOnly);
        names += name.toUtf8() + '\0';
    }
    for (auto _ : state) {
        QProcess p;
        p.setWorkingDirectory(dir.path());
        p.start(tool, {QStringLiteral("-n"), QStringLiteral("-0"), QStringLiteral("s/^/new_/")});
        p.write(names);
        p.closeWriteChannel();
        while (p.state() != QProcess::NotRunning) {
            p.waitForReadyRead(1000);
            benchmark::DoNotOptimize(p.readAll().size());
        }
        if (p.exitCode() != 0)
            state.SkipWithError("rename -n failed");
    }
    state.counters["per_row"] = benchmark::Counter(double(rows), benchmark::Counter::kIsIterationInvariantRate
                                                                    | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK_CAPTURE(Preview, Numeric, TabKey::AlphaNumeric, false)->Arg(10000)->Arg(100000)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Preview, Alphabetic, TabKey::AlphaNumeric, true)->Arg(10000)->Arg(100000)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Preview, Insert, TabKey::InsertDelete, false)->Arg(10000)->Arg(100000)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Preview, Delete, TabKey::InsertDelete, true)->Arg(10000)->Arg(100000)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Preview, Replace, TabKey::ReplaceRemove, false)->Arg(10000)->Arg(100000)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Preview, RegexReplace, TabKey::ReplaceRemove, true)->Arg(10000)->Arg(100000)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Preview, PrefixSuffix, TabKey::PrefixSuffix, false)->Arg(10000)->Arg(100000)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Preview, Date, TabKey::Date, false)->Arg(10000)->Arg(100000)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Preview, General, TabKey::General, false)->Arg(10000)->Arg(100000)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReplaceWithGroups, Plain, false)->Arg(100000)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReplaceWithGroups, Regex, true)->Arg(100000)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(RenameN)->Arg(100000)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
