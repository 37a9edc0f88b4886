// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/TagWriteBatch.h"

#include "journal/JournalFormat.h"
#include "journal/TagSnapshot.h"
#include "platform/FileNames.h"
#include "platform/ProcessSignals.h"
#include "platform/Threads.h"
#include "engine/RunTime.h"
#include "tags/FileTagWrite.h"

#include <QFileInfo>

#include <climits>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Beyond a handful of threads the file system's own locks take the gain.
constexpr int kMostThreads = 8;
constexpr qsizetype kFilesPerThread = 64;
// A group's files stay open, and their old and new tags in memory, until the group is
// written; smaller groups keep that memory small and used again by the next group, while
// each costs one flush of the journal.
constexpr qsizetype kLargestGroup = 512;

// Empty when every kind can take the changes, else the first kind's reason.
QString changesProblem(bool bV1, bool bV2, const TagFieldChanges &changes)
{
    QString problem;
    if (bV1)
        problem = ChangesProblem(TagKindV1(), changes);
    if (problem.isEmpty() && bV2)
        problem = ChangesProblem(TagKindV2(), changes);
    return problem;
}

// Opening a group's files grows the process's table of open files, and each doubling of
// it while other threads of the process run waits for the system (an RCU grace period:
// tens of milliseconds). So the table is grown once, before the batch's threads start.
void reserveFileTable(qsizetype files)
{
    const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    const int high = ::fcntl(fd, F_DUPFD_CLOEXEC, int(qMin<qsizetype>(files + 64, INT_MAX)));
    if (high >= 0)
        ::close(high);
    ::close(fd);
}

} // namespace

TagWriteBatch::TagWriteBatch(QString method, bool bV1, bool bV2, JournalStore store)
    : m_method(std::move(method)), m_v1(bV1), m_v2(bV2), m_journal(std::move(store))
{
}

qsizetype TagWriteBatch::GroupSize()
{
    // Each file of a group stays open from its reading to its write; half the files the
    // process may open leaves room for everything else (a copy's temporary file among them).
    rlimit limit {};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return kLargestGroup;
    return qBound<qsizetype>(1, (qsizetype(limit.rlim_cur) - 64) / 2, kLargestGroup);
}

bool TagWriteBatch::journalGroup(const std::vector<File> &files, const std::vector<QByteArray> &steps, QString &reason)
{
    if (m_withoutJournal)
        return true;
    if (m_begun)
        return m_journal.AddTagSteps(TagRecord::Form::Written, steps, reason);
    JournalBatch batch;
    batch.kind = BatchKind::SetTag;
    batch.method = m_method;
    batch.folder = EncodeFileName(QFileInfo(files.front().path).path());
    m_begun = m_journal.Begin(batch, TagRecord::Form::Written, steps, reason);
    // No file has been written yet: the user may go on without the journal.
    if (!m_begun)
        m_journalProblem = m_journal.problem();
    return m_begun;
}

bool TagWriteBatch::runWriter(std::vector<File> &files, QString &reason, const Progress &progress,
                              const std::atomic_bool *cancel)
{
    QStringList paths;
    paths.reserve(qsizetype(files.size()));
    for (const File &f : files)
        paths << f.path;
    if (!m_withoutJournal) {
        m_snapshots = std::make_unique<TagBatchJournal>(m_method, m_journal.store());
        // A file without a snapshot could not be read, so its write fails as well.
        if (!m_snapshots->Begin(paths, reason)) {
            m_journalProblem = m_snapshots->problem();
            return false;
        }
    }
    const qsizetype total = qsizetype(files.size());
    for (qsizetype k = 0; k < total; ++k) {
        if (cancel && *cancel)
            break;
        File &f = files[size_t(k)];
        try {
            f.error = m_writer(k, f);
        } catch (const RunTimeError &e) {
            reason = e.Description();
            return false;
        } catch (const std::exception &e) {
            reason = QString::fromLocal8Bit(e.what());
            return false;
        }
        f.tried = true;
        const bool ok = f.error.trimmed().isEmpty();
        if (m_snapshots)
            m_snapshots->Written(k, ok);
        m_log << QStringLiteral("Set Tag [%1] = %2")
                     .arg(ShownFileName(f.path), ok ? QStringLiteral("OK") : QStringLiteral("ERROR : ") + f.error);
        if (progress)
            progress(k + 1, total);
    }
    return true;
}

bool TagWriteBatch::Run(std::vector<File> &files, QString &reason, const Progress &progress,
                        const std::atomic_bool *cancel)
{
    if (m_writer)
        return runWriter(files, reason, progress, cancel);
    // Each file is opened for writing; the signal is ignored once for all of them.
    const FileSizeSignalIgnored fileSizeSignal;
    const qsizetype total = qsizetype(files.size());
    const qsizetype group = qMin(GroupSize(), qMax<qsizetype>(1, total));
    reserveFileTable(group);
    const int threads = files.empty() ? 1
        : Threads::ThreadsForFiles(EncodeFileName(files.front().path), total, kMostThreads, kFilesPerThread);
    // A slot per file of the group (its write, its journal step, its log line), each
    // touched by one thread at a time.
    std::vector<FileTagWrite> writes(static_cast<size_t>(group));
    std::vector<QByteArray> steps(static_cast<size_t>(group));
    std::vector<QString> lines(static_cast<size_t>(group));
    std::vector<qsizetype> stepOf(static_cast<size_t>(group));
    for (qsizetype first = 0; first < total; first += group) {
        const qsizetype count = qMin(group, total - first);
        if (cancel && *cancel)
            break;
        std::vector<char> prepared(static_cast<size_t>(count), 0);
        const auto prepare = [&](qsizetype k) -> char {
            File &f = files[size_t(first + k)];
            FileTagWrite &w = writes[size_t(k)];
            lines[size_t(k)].clear();
            f.error = changesProblem(m_v1, m_v2, f.changes);
            if (f.error.isEmpty() && w.Prepare(f.path, m_v1, m_v2, f.changes)) {
                f.skipped = w.Skipped();
                steps[size_t(k)] = journal::EncodeTagStep(TagRecordOf(w, f.path));
                return 1;
            }
            f.tried = true;
            if (f.error.isEmpty())
                f.error = w.Error();
            lines[size_t(k)] = logLine(f);
            return 0;
        };
        std::vector<QByteArray> journaled;
        Threads::ForEachInOrder<char>(count, threads, prepare, [&](qsizetype k, char ok) {
            prepared[size_t(k)] = ok;
            if (ok) {
                stepOf[size_t(k)] = m_steps + qsizetype(journaled.size());
                journaled.push_back(std::move(steps[size_t(k)]));
            }
        });
        if (!journaled.empty() && !journalGroup(files, journaled, reason)) {
            for (qsizetype k = 0; k < count; ++k)
                writes[size_t(k)].Close();
            return false;
        }
        m_steps += qsizetype(journaled.size());
        if (progress)
            progress(first, total);
        const auto commit = [&](qsizetype k) -> char {
            FileTagWrite &w = writes[size_t(k)];
            if (!prepared[size_t(k)])
                return 0;
            if (cancel && *cancel) {
                w.Close();
                return 0;
            }
            File &f = files[size_t(first + k)];
            f.tried = true;
            if (!w.Commit())
                f.error = w.Error();
            lines[size_t(k)] = logLine(f);
            return 1;
        };
        Threads::ForEachInOrder<char>(count, threads, commit, [&](qsizetype k, char written) {
            if (written)
                m_journal.Step(stepOf[size_t(k)], files[size_t(first + k)].error.isEmpty());
        });
        for (qsizetype k = 0; k < count; ++k) {
            if (!lines[size_t(k)].isEmpty())
                m_log.append(std::move(lines[size_t(k)]));
        }
        if (progress)
            progress(first + count, total);
    }
    return true;
}

QString TagWriteBatch::logLine(const File &f)
{
    return QStringLiteral("Set Tag [") + ShownFileName(f.path) + QStringLiteral("] = ")
        + (f.error.isEmpty() ? QStringLiteral("OK") : QStringLiteral("ERROR : ") + f.error);
}

QString TagWriteBatch::Log() const
{
    return m_log.join(QStringLiteral("\r\n"));
}

void TagWriteBatch::Finish()
{
    if (m_snapshots)
        m_snapshots->Finish(Log());
    else if (m_begun)
        m_journal.Finish(Log());
}
