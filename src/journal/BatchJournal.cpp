// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/BatchJournal.h"

#include "journal/JournalFormat.h"
#include "platform/FileNames.h"
#include "platform/WriteAll.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString systemText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Makes a folder and the folders above it that are missing.
bool makeFolders(const QByteArray &folder)
{
    struct stat st = {};
    if (::stat(folder.constData(), &st) == 0)
        return S_ISDIR(st.st_mode);
    const qsizetype slash = folder.lastIndexOf('/');
    if (slash > 0 && !makeFolders(folder.left(slash)))
        return false;
    return ::mkdir(folder.constData(), 0700) == 0 || errno == EEXIST;
}

// Flushes a folder's entries, so that a new file in it survives a power cut.
bool syncFolder(const QByteArray &folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

} // namespace

BatchJournal::BatchJournal(JournalStore store) : m_store(std::move(store)) {}

BatchJournal::~BatchJournal()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool BatchJournal::writeAll(const QByteArray &bytes)
{
    return WriteAll(m_fd, bytes.constData(), bytes.size());
}

bool BatchJournal::Begin(JournalBatch &batch, QString &reason)
{
    return begin(batch, [&] { return journal::EncodePlan(batch); }, reason);
}

bool BatchJournal::Begin(JournalBatch &batch, TagRecord::Form form, const std::vector<QByteArray> &encodedTags,
                         QString &reason)
{
    return begin(batch, [&] { return journal::EncodeTagPlan(batch, form, encodedTags); }, reason);
}

bool BatchJournal::begin(JournalBatch &batch, const std::function<QByteArray()> &plan, QString &reason)
{
    const QString failed = QStringLiteral("The rename journal in %1 cannot be written: %2")
                               .arg(ShownFileName(m_store.folder()));
    if (!makeFolders(EncodeFileName(m_store.folder()))) {
        m_problem = QStringLiteral("its folder cannot be made");
        reason = failed.arg(m_problem);
        return false;
    }
    m_id = m_store.NewId();
    batch.id = m_id;
    m_undoKind = IsUndoKind(batch.kind);
    m_done = 0;
    if (!batch.created.isValid())
        batch.created = QDateTime::currentDateTime();
    const QByteArray path = EncodeFileName(m_store.pathOf(m_id));
    m_fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (m_fd < 0) {
        m_problem = systemText(errno);
        reason = failed.arg(m_problem);
        return false;
    }
    // Held while the batch runs (the system lets go when the process ends), so that a
    // program started meanwhile does not take a running batch for one cut short.
    ::flock(m_fd, LOCK_EX | LOCK_NB);
    // The header and the plan in two writes: a large plan is not copied once more.
    const bool ok = writeAll(journal::FileHeader()) && writeAll(plan()) && ::fdatasync(m_fd) == 0
        && syncFolder(EncodeFileName(m_store.folder()));
    if (!ok) {
        m_problem = systemText(errno);
        reason = failed.arg(m_problem);
        ::close(m_fd);
        m_fd = -1;
        ::unlink(path.constData());
        return false;
    }
    m_pending.reserve(kGroupSize);
    m_lastFlush = m_lastSync = std::chrono::steady_clock::now();
    return true;
}

void BatchJournal::Step(qsizetype index, bool done)
{
    if (m_fd < 0)
        return;
    m_done += done ? 1 : 0;
    m_pending.emplace_back(quint32(index), done ? StepState::Done : StepState::Failed);
    if (m_pending.size() >= size_t(kGroupSize) || std::chrono::steady_clock::now() - m_lastFlush >= kGroupTime)
        flushGroup();
}

bool BatchJournal::AddTagSteps(const std::vector<TagRecord> &steps, QString &reason)
{
    return addRecord(journal::EncodeTagSteps(steps), reason);
}

bool BatchJournal::AddTagSteps(TagRecord::Form form, const std::vector<QByteArray> &encodedTags, QString &reason)
{
    return addRecord(journal::EncodeTagSteps(form, encodedTags), reason);
}

bool BatchJournal::addRecord(const QByteArray &record, QString &reason)
{
    const QString failed = QStringLiteral("The rename journal in %1 cannot be written: %2")
                               .arg(ShownFileName(m_store.folder()));
    if (m_fd < 0) {
        m_problem = QStringLiteral("an earlier write failed");
        reason = failed.arg(m_problem);
        return false;
    }
    QByteArray records;
    if (!m_pending.empty())
        records = journal::EncodeSteps(m_pending);
    records += record;
    if (!writeAll(records) || ::fdatasync(m_fd) != 0) {
        m_problem = systemText(errno);
        reason = failed.arg(m_problem);
        ::close(m_fd);
        m_fd = -1;
        return false;
    }
    m_pending.clear();
    m_lastFlush = m_lastSync = std::chrono::steady_clock::now();
    return true;
}

void BatchJournal::TemporaryName(qsizetype index, const QByteArray &name)
{
    if (m_fd < 0)
        return;
    flushGroup();
    if (m_fd >= 0 && !writeAll(journal::EncodeTemporaryName(quint32(index), name))) {
        ::close(m_fd);
        m_fd = -1;
    }
}

void BatchJournal::flushGroup()
{
    const auto now = std::chrono::steady_clock::now();
    // Every group reaches the system at once, which keeps it through a crash of the
    // program; to the disk it goes every 50 ms, which keeps it through a power cut
    // without a wait on the disk for every group.
    const bool sync = now - m_lastSync >= kGroupTime;
    if (!m_pending.empty() && (!writeAll(journal::EncodeSteps(m_pending)) || (sync && ::fdatasync(m_fd) != 0))) {
        // The journal is full or gone: the batch goes on, and the recovery reads the disk.
        ::close(m_fd);
        m_fd = -1;
    }
    if (sync)
        m_lastSync = now;
    m_pending.clear();
    m_lastFlush = now;
}

void BatchJournal::Finish(const QString &log, BatchEnd end)
{
    if (m_fd < 0)
        return;
    flushGroup();
    if (m_fd >= 0 && writeAll(journal::EncodeLog(log) + journal::EncodeEnd(end)))
        ::fdatasync(m_fd);
    m_pruned = m_store.Prune(m_id, !m_undoKind && m_done > 0 && end != BatchEnd::RolledBack);
}

void BatchJournal::AddLog(const PackedText &log)
{
    if (m_fd >= 0 && writeAll(journal::EncodeLog(log)))
        ::fdatasync(m_fd);
}
