// SPDX-License-Identifier: GPL-3.0-or-later
// Batches of files in several folders, which rename their folders in parallel: the same
// names, outcomes, log and journal as a run in order, and Cancel and failures that stay
// exact on every thread.
#include "engine/ApplyUndo.h"
#include "engine/RenameList.h"
#include "journal/JournalObserver.h"
#include "journal/JournalUndo.h"
#include "log/RenameLog.h"
#include "platform/Threads.h"
#include "search/GridRows.h"
#include "search/FolderSearch.h"
#include "JournalTestSupport.h"

#include <QSet>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using Files = std::map<QString, QByteArray>;

constexpr int kFolders = 8;
constexpr int kFilesPerFolder = 60;

// Every file below a folder with its content, by relative path.
void collect(const QString &folder, const QString &prefix, Files &out)
{
    const QDir d(folder);
    for (const QString &name : d.entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot))
        out[prefix + name] = ReadTestFile(folder + QLatin1Char('/') + name);
    for (const QString &name : d.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot))
        collect(folder + QLatin1Char('/') + name, prefix + name + QLatin1Char('/'), out);
}

Files treeOf(const QString &root)
{
    Files out;
    collect(root, QString(), out);
    return out;
}

// The new name of file fN of folder k: folder 1 swaps f0 and f1, folder 3 turns f0, f1
// and f2 in a circle, folder 5 has a chain (f0 takes f1's name, which goes to g1); every
// other file gets the name gN.
QString newNameOf(int folder, int n)
{
    if (folder == 1 && n < 2)
        return QStringLiteral("f%1").arg(1 - n);
    if (folder == 3 && n < 3)
        return QStringLiteral("f%1").arg((n + 1) % 3);
    if (folder == 5 && n == 0)
        return QStringLiteral("f1");
    return QStringLiteral("g%1").arg(n);
}

// Forwards to the journal and keeps what the engine tells: which threads made the steps,
// and a cancel after a number of steps.
class Watching : public BatchObserver
{
public:
    explicit Watching(JournalObserver &journal) : m_journal(journal) {}
    bool batchStarting(const RenamePlan &plan, QString *errorText) override { return m_journal.batchStarting(plan, errorText); }
    void stepDone(const DoneStep &step) override
    {
        m_journal.stepDone(step);
        // The first step holds the batch a moment, so that on a loaded machine the other
        // threads have started before one thread has done every folder alone.
        if (threads.insert(std::this_thread::get_id()).second && threads.size() == 1)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        ++steps;
        if (cancel && steps == cancelAfter)
            *cancel = true;
    }
    void batchFinished(const BatchResult &result) override { m_journal.batchFinished(result); }

    std::set<std::thread::id> threads;
    int steps = 0;
    std::atomic_bool *cancel = nullptr;
    int cancelAfter = 0;

private:
    JournalObserver &m_journal;
};

// A tree of kFolders folders of kFilesPerFolder files, listed in a grid, with the renames
// of newNameOf in the list.
class ParallelBatchTest : public JournalFixture
{
protected:
    struct Run
    {
        QString root;
        JournalStore store;
        GridRows grid;
        CFiles list;
        Files before;
        explicit Run(const QString &path) : root(path), store(path + QStringLiteral("-journal")) {}
    };

    std::unique_ptr<Run> makeRun(const QString &name)
    {
        auto run = std::make_unique<Run>(files() + QLatin1Char('/') + name);
        for (int k = 0; k < kFolders; ++k) {
            const QString folder = run->root + QStringLiteral("/folder %1").arg(k);
            QDir().mkpath(folder);
            for (int n = 0; n < kFilesPerFolder; ++n)
                WriteTestFile(folder + QStringLiteral("/f%1").arg(n), QStringLiteral("%1/%2").arg(k).arg(n).toUtf8());
        }
        SearchOptions options;
        options.filterPattern = QStringLiteral("*.*");
        options.includeSubfolders = true;
        options.allowSubfolders = true;
        FolderSearch(run->grid, options).SearchFiles(run->root + QLatin1Char('/'), true);
        EXPECT_EQ(run->grid.count(), kFolders * kFilesPerFolder);
        for (int pos = 0; pos < run->grid.count(); ++pos) {
            const GridRow &row = run->grid.row(pos);
            const QString &location = row.location;
            const int folder = location.section(QLatin1Char(' '), -1).toInt();
            CFile entry(row.name, newNameOf(folder, row.name.mid(1).toInt()), pos + 1);
            entry.setFolder(location);
            entry.setRowId(row.id);
            run->list.Add(std::move(entry));
        }
        run->before = treeOf(run->root);
        return run;
    }

    // Apply through the journal, on `threads` threads (0: as many as the batch takes).
    BatchRun apply(Run &run, int threads, Watching *watching = nullptr, const std::atomic_bool *cancel = nullptr,
                   std::vector<qsizetype> *progress = nullptr, bool keepDone = true)
    {
        JournalObserver journal(BatchKind::Apply, QStringLiteral("Prefix/Suffix"), run.store);
        Watching own(journal);
        Watching &observer = watching ? *watching : own;
        RunControl control;
        control.observer = &observer;
        control.threads = threads;
        control.cancel = cancel;
        control.keepDone = keepDone;
        if (progress)
            control.progress = [progress](qsizetype done, qsizetype) { progress->push_back(done); };
        return ApplyRenameList(run.list, run.grid, {}, control);
    }

    JournalBatch lastBatch(const Run &run) const
    {
        const std::vector<JournalBatch> batches = run.store.List();
        EXPECT_FALSE(batches.empty());
        return batches.empty() ? JournalBatch() : batches.front();
    }
};

// A step's names with the folder relative to the tree and temporary names (which carry
// a counter of the process) as one word.
QString describe(const QString &root, const QString &folder, const QString &from, const QString &to, bool fromTemporary,
                 bool toTemporary)
{
    return QString(folder).remove(root) + QLatin1Char('|') + (fromTemporary ? QStringLiteral("<tmp>") : from)
        + QStringLiteral("->") + (toTemporary ? QStringLiteral("<tmp>") : to);
}

std::vector<QString> doneSteps(const QString &root, const BatchResult &result)
{
    std::vector<QString> out;
    for (const DoneStep &d : result.done)
        out.push_back(describe(root, d.step.folder, d.step.fromName, d.step.toName, d.step.fromTemporary,
                               d.step.toTemporary)
                      + (d.ok ? QStringLiteral(" ok") : QStringLiteral(" failed")));
    return out;
}

std::vector<QString> journalSteps(const QString &root, const JournalBatch &batch)
{
    std::vector<QString> out;
    for (size_t i = 0; i < batch.renames.size(); ++i) {
        const RenameRecord &r = batch.renames[i];
        out.push_back(describe(root, DecodeFileName(r.folder), DecodeFileName(r.oldName), DecodeFileName(r.newName),
                               r.fromTemporary, r.temporary)
                      + QStringLiteral(" %1").arg(int(batch.states[i])));
    }
    return out;
}

std::vector<EntryOutcome::State> states(const BatchResult &result)
{
    std::vector<EntryOutcome::State> out;
    for (const EntryOutcome &o : result.entries)
        out.push_back(o.state);
    return out;
}

bool holdsTemporaryName(const Files &tree)
{
    for (const auto &[path, content] : tree)
        if (path.section(QLatin1Char('/'), -1).startsWith(QLatin1Char('.')))
            return true;
    return false;
}

} // namespace

TEST_F(ParallelBatchTest, ApplyAndUndoOnSeveralThreadsMatchARunInOrder)
{
    if (Threads::Processors() < 2)
        GTEST_SKIP() << "one processor: every batch runs in order";
    const std::unique_ptr<Run> inOrder = makeRun(QStringLiteral("in order"));
    const std::unique_ptr<Run> parallel = makeRun(QStringLiteral("parallel"));

    const BatchRun one = apply(*inOrder, 1);
    JournalObserver journal(BatchKind::Apply, QStringLiteral("Prefix/Suffix"), parallel->store);
    Watching watching(journal);
    const BatchRun many = apply(*parallel, 0, &watching);
    EXPECT_GT(watching.threads.size(), 1u);

    EXPECT_EQ(many.successCount(), kFolders * kFilesPerFolder);
    EXPECT_EQ(many.failCount(), 0);
    EXPECT_EQ(states(many.result), states(one.result));
    EXPECT_EQ(doneSteps(parallel->root, many.result), doneSteps(inOrder->root, one.result));
    const Files renamed = treeOf(parallel->root);
    EXPECT_EQ(renamed, treeOf(inOrder->root));
    EXPECT_EQ(renamed.at(QStringLiteral("folder 3/f1")), QByteArray("3/0"));
    EXPECT_EQ(renamed.at(QStringLiteral("folder 1/f0")), QByteArray("1/1"));
    EXPECT_FALSE(holdsTemporaryName(renamed));
    EXPECT_EQ(journalSteps(parallel->root, lastBatch(*parallel)), journalSteps(inOrder->root, lastBatch(*inOrder)));

    // The rename log lists the entries in the list's order, as the run in order does.
    RenameLogBuilder oneLog{QString()}, manyLog{QString()};
    AddOutcomeLines(oneLog, one.plan, one.result);
    AddOutcomeLines(manyLog, many.plan, many.result);
    EXPECT_EQ(QString(manyLog.text()).remove(parallel->root), QString(oneLog.text()).remove(inOrder->root));

    // The window's Undo on several threads, and the history's undo of the run in order.
    const BatchRun undone = UndoRenameList(parallel->list, parallel->grid);
    EXPECT_EQ(undone.successCount(), kFolders * kFilesPerFolder);
    EXPECT_EQ(treeOf(parallel->root), parallel->before);
    const UndoReport report = UndoJournalBatch(inOrder->store, lastBatch(*inOrder).id);
    EXPECT_TRUE(report.skipped.isEmpty()) << report.skipped.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(treeOf(inOrder->root), inOrder->before);
}

// Cancel from one thread: every thread stops after its current file or circle, and the
// outcomes, the log, the journal and the progress tell exactly what the disk shows.
// A batch that keeps no list of its changes (the command line's) gives the same outcomes,
// log and journal, in order and on several threads.
TEST_F(ParallelBatchTest, ABatchThatKeepsNoChangesHasTheSameOutcomesLogAndJournal)
{
    for (const int threads : {1, 0}) {
        SCOPED_TRACE(threads);
        const std::unique_ptr<Run> kept = makeRun(QStringLiteral("kept %1").arg(threads));
        const std::unique_ptr<Run> dropped = makeRun(QStringLiteral("dropped %1").arg(threads));
        const BatchRun withChanges = apply(*kept, threads);
        const BatchRun without = apply(*dropped, threads, nullptr, nullptr, nullptr, false);
        EXPECT_FALSE(withChanges.result.done.empty());
        EXPECT_TRUE(without.result.done.empty());
        EXPECT_EQ(without.successCount(), kFolders * kFilesPerFolder);
        EXPECT_EQ(states(without.result), states(withChanges.result));
        EXPECT_EQ(treeOf(dropped->root), treeOf(kept->root));
        EXPECT_EQ(journalSteps(dropped->root, lastBatch(*dropped)), journalSteps(kept->root, lastBatch(*kept)));
        RenameLogBuilder keptLog{QString()}, droppedLog{QString()};
        AddOutcomeLines(keptLog, withChanges.plan, withChanges.result);
        AddOutcomeLines(droppedLog, without.plan, without.result);
        EXPECT_EQ(droppedLog.text().remove(dropped->root), keptLog.text().remove(kept->root));
    }
}

TEST_F(ParallelBatchTest, CancelLeavesOutcomesLogAndJournalAsTheDiskIs)
{
    const std::unique_ptr<Run> run = makeRun(QStringLiteral("tree"));
    JournalObserver journal(BatchKind::Apply, QStringLiteral("Prefix/Suffix"), run->store);
    Watching watching(journal);
    std::atomic_bool cancel{false};
    watching.cancel = &cancel;
    watching.cancelAfter = 100;
    std::vector<qsizetype> progress;
    // The plan is kept before Apply leaves only the renamed entries in the list.
    const std::vector<CFile> entries(run->list.begin(), run->list.end());
    const BatchRun applied = apply(*run, 0, &watching, &cancel, &progress);
    ASSERT_TRUE(applied.result.cancelled);
    const int renamed = applied.successCount();
    EXPECT_GE(renamed, 90);  // a circle counts its temporary step too
    EXPECT_LT(renamed, kFolders * kFilesPerFolder);
    EXPECT_EQ(applied.failCount(), 0);

    const Files tree = treeOf(run->root);
    EXPECT_FALSE(holdsTemporaryName(tree));
    qsizetype stepsRun = 0;
    for (const RenameStep &s : applied.plan.steps)
        stepsRun += applied.result.entries[size_t(s.entry)].state == EntryOutcome::State::NotRun ? 0 : 1;
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), stepsRun);
    for (size_t e = 0; e < entries.size(); ++e) {
        const EntryOutcome &o = applied.result.entries[e];
        const QString relative = QString(entries[e].Folder()).remove(run->root + QLatin1Char('/')) + QLatin1Char('/');
        const QByteArray content = run->before.at(relative + entries[e].OriginalFile());
        const QString now = relative + (o.state == EntryOutcome::State::Done ? entries[e].NewFile() : entries[e].OriginalFile());
        ASSERT_TRUE(o.state == EntryOutcome::State::Done || o.state == EntryOutcome::State::NotRun);
        EXPECT_EQ(tree.count(now) ? tree.at(now) : QByteArray(), content) << now.toStdString();
    }
    RenameLogBuilder log{QString()};
    AddOutcomeLines(log, applied.plan, applied.result);
    EXPECT_EQ(log.text().count(QStringLiteral("= OK")), renamed);
    EXPECT_EQ(log.text().count(QStringLiteral("ERROR")), 0);

    // The journal holds every done step as done, and the history's undo puts everything back.
    const JournalBatch batch = lastBatch(*run);
    int done = 0;
    for (size_t i = 0; i < batch.renames.size(); ++i)
        done += batch.states[i] == StepState::Done && !batch.renames[i].temporary ? 1 : 0;
    EXPECT_EQ(done, renamed);
    const UndoReport report = UndoJournalBatch(run->store, batch.id);
    EXPECT_TRUE(report.skipped.isEmpty()) << report.skipped.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(report.undone, renamed);
    EXPECT_EQ(treeOf(run->root), run->before);
}

// A file gone in one folder and a circle broken in another fail there alone; the other
// folders are renamed in full.
TEST_F(ParallelBatchTest, AFailureInOneFolderLeavesTheOthersAlone)
{
    const std::unique_ptr<Run> run = makeRun(QStringLiteral("tree"));
    const QString gone = run->root + QStringLiteral("/folder 2/f7");
    const QString circleMember = run->root + QStringLiteral("/folder 3/f2");
    const QString aside = files() + QStringLiteral("/aside");
    ASSERT_TRUE(QFile::rename(gone, aside + QStringLiteral("-1")));
    ASSERT_TRUE(QFile::rename(circleMember, aside + QStringLiteral("-2")));
    const std::vector<CFile> entries(run->list.begin(), run->list.end());
    const BatchRun applied = apply(*run, 0);
    EXPECT_EQ(applied.failCount(), 4); // f7, and the three files of the circle
    EXPECT_EQ(applied.successCount(), kFolders * kFilesPerFolder - 4);
    for (size_t e = 0; e < entries.size(); ++e) {
        const QString folder = entries[e].Folder().section(QLatin1Char('/'), -1);
        const QString name = entries[e].OriginalFile();
        const bool fails = (folder == QLatin1String("folder 2") && name == QLatin1String("f7"))
            || (folder == QLatin1String("folder 3") && name.mid(1).toInt() < 3);
        EXPECT_EQ(applied.result.entries[e].state, fails ? EntryOutcome::State::Failed : EntryOutcome::State::Done)
            << (folder + QLatin1Char('/') + name).toStdString();
    }
    const Files tree = treeOf(run->root);
    EXPECT_FALSE(holdsTemporaryName(tree));
    EXPECT_EQ(tree.at(QStringLiteral("folder 3/f0")), QByteArray("3/0")); // the circle is put back
    EXPECT_EQ(tree.at(QStringLiteral("folder 3/f1")), QByteArray("3/1"));
    EXPECT_EQ(tree.at(QStringLiteral("folder 2/g8")), QByteArray("2/8"));

    ASSERT_TRUE(QFile::rename(aside + QStringLiteral("-1"), gone));
    ASSERT_TRUE(QFile::rename(aside + QStringLiteral("-2"), circleMember));
    EXPECT_EQ(UndoRenameList(run->list, run->grid).failCount(), 0);
    EXPECT_EQ(treeOf(run->root), run->before);
}
