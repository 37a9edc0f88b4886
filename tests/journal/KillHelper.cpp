// SPDX-License-Identifier: GPL-3.0-or-later
// A batch for the kill tests, run as a process of its own so that the test can kill it
// with SIGKILL at any moment:
//
//   journal_kill_helper rename DIR    renames every file "fN" of DIR to "gN" (and swaps
//                                     every hundredth pair through a temporary name)
//   journal_kill_helper rename-folders DIR   the same in every folder of DIR, in one batch
//   journal_kill_helper tags DIR      writes a new ID3v2 title into every MP3 file of DIR
//   journal_kill_helper tagbatch DIR  writes a new artist and title into both tags of every
//                                     MP3 file of DIR, each file opened once (as tessaly-cli)
//
// The journal goes where XDG_STATE_HOME points. Prints "started" once the plan is on disk.

#include "engine/RenameBatch.h"
#include "engine/RenamePlanner.h"
#include "journal/JournalObserver.h"
#include "journal/TagBatchJournal.h"
#include "journal/TagWriteBatch.h"
#include "tags/WriteTag.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

namespace {

// Tells the test, once, that the plan is on disk.
class Announcing : public BatchObserver
{
public:
    explicit Announcing(JournalObserver &journal) : m_journal(journal) {}
    bool batchStarting(const RenamePlan &plan, QString *errorText) override
    {
        const bool ok = m_journal.batchStarting(plan, errorText);
        std::printf("started\n");
        std::fflush(stdout);
        return ok;
    }
    void stepDone(const DoneStep &step) override { m_journal.stepDone(step); }
    void batchFinished(const BatchResult &result) override { m_journal.batchFinished(result); }

private:
    JournalObserver &m_journal;
};

// The entries that rename every file "fN" of a folder.
void addEntries(const QString &dir, std::vector<PlannedEntry> &entries)
{
    const QStringList names = QDir(dir).entryList(QDir::Files, QDir::Name);
    for (const QString &name : names) {
        PlannedEntry e;
        e.folder = dir;
        e.oldName = name;
        const int n = name.mid(1).toInt();
        // Pairs (100k, 100k+1) swap names; the others get a new name of their own.
        if (n % 100 == 0)
            e.newName = QStringLiteral("f%1").arg(n + 1);
        else if (n % 100 == 1)
            e.newName = QStringLiteral("f%1").arg(n - 1);
        else
            e.newName = QStringLiteral("g%1").arg(n);
        e.kind = ItemKind::File;
        entries.push_back(e);
    }
}

// Renames the files of DIR, or with `inFolders` those of each folder of DIR (a batch
// that renames its folders in parallel).
int renameAll(const QString &dir, bool inFolders)
{
    std::vector<PlannedEntry> entries;
    if (!inFolders)
        addEntries(dir, entries);
    else
        for (const QString &sub : QDir(dir).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
            addEntries(dir + QLatin1Char('/') + sub, entries);
    JournalObserver journal(BatchKind::Apply, QStringLiteral("kill test"));
    Announcing announcing(journal);
    RunControl control;
    control.observer = &announcing;
    const BatchResult result = RunRenamePlan(PlanBatch(std::move(entries), true), control);
    return result.refused || result.failCount > 0 ? 1 : 0;
}

int tagAll(const QString &dir)
{
    QStringList paths;
    for (const QString &name : QDir(dir).entryList({QStringLiteral("*.mp3")}, QDir::Files, QDir::Name))
        paths << dir + QLatin1Char('/') + name;
    TagBatchJournal journal(QStringLiteral("kill test"));
    QString reason;
    if (!journal.Begin(paths, reason))
        return 1;
    std::printf("started\n");
    std::fflush(stdout);
    TagWriteFields fields;
    fields.title = QStringLiteral("A title long enough that some tags must grow into a new copy of the file");
    fields.artist = QStringLiteral("Artist");
    int failed = 0;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const bool ok = WriteTagToFile(paths[i], TagKindV2(), fields).isEmpty();
        journal.Written(i, ok);
        failed += ok ? 0 : 1;
    }
    journal.Finish(QString());
    return failed == 0 ? 0 : 1;
}

int tagBatch(const QString &dir)
{
    std::vector<TagWriteBatch::File> files;
    for (const QString &name : QDir(dir).entryList({QStringLiteral("*.mp3")}, QDir::Files, QDir::Name)) {
        TagWriteBatch::File f;
        f.path = dir + QLatin1Char('/') + name;
        f.changes.title = QStringLiteral("A title long enough that some tags must grow into a new copy of the file");
        f.changes.artist = QStringLiteral("Artist");
        files.push_back(f);
    }
    TagWriteBatch batch(QStringLiteral("kill test"), true, true);
    bool announced = false;
    QString reason;
    const bool journaled = batch.Run(files, reason, [&](qsizetype, qsizetype) {
        if (!announced) {
            std::printf("started\n");
            std::fflush(stdout);
            announced = true;
        }
    });
    batch.Finish();
    int failed = journaled ? 0 : 1;
    for (const TagWriteBatch::File &f : files)
        failed += f.tried && f.error.isEmpty() ? 0 : 1;
    return failed == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    const QString mode = QString::fromLocal8Bit(argv[1]);
    const QString dir = QString::fromLocal8Bit(argv[2]);
    if (mode == QLatin1String("rename"))
        return renameAll(dir, false);
    if (mode == QLatin1String("rename-folders"))
        return renameAll(dir, true);
    if (mode == QLatin1String("tags"))
        return tagAll(dir);
    if (mode == QLatin1String("tagbatch"))
        return tagBatch(dir);
    return 2;
}
