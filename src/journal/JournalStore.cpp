// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/JournalStore.h"

#include "journal/JournalFormat.h"
#include "platform/FileNames.h"
#include "platform/Threads.h"
#include "settings/ProfileFile.h"
#include "settings/SettingsFile.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLocale>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

const QString kSuffix = QStringLiteral(".journal");
// A journal file larger than this is not read: no real batch comes near it.
constexpr qint64 kMaxFileSize = 1024LL * 1024 * 1024;

QString errnoText()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Opens a journal file through the program's name mapping, so that a state folder whose
// name is not UTF-8 works too. Only a regular file is a journal file: the open never
// waits (a FIFO named like one would hold it for good) and never follows a link, and
// anything else found under such a name is refused as foreign. -1 with the reason.
int openJournal(const QString &path, int flags, QString &reason)
{
    const int fd = ::open(EncodeFileName(path).constData(), flags | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
    if (fd < 0) {
        reason = errno == ELOOP ? QStringLiteral("not a journal file (a symbolic link)") : errnoText();
        return -1;
    }
    struct stat st = {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        reason = QStringLiteral("not a journal file (not a regular file)");
        ::close(fd);
        return -1;
    }
    // Reads and writes of a regular file wait as they always do.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

bool openFile(QFile &file, const QString &path, QIODevice::OpenMode mode, QString &reason)
{
    const int fd = openJournal(path, mode & QIODevice::WriteOnly ? O_RDWR : O_RDONLY, reason);
    if (fd < 0)
        return false;
    if (!file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
        reason = file.errorString();
        ::close(fd);
        return false;
    }
    return true;
}

// The size of a journal file that can be read, or -1 for anything else named like one (a
// FIFO, a link, a folder, a file that cannot be opened): such a file is no batch, takes
// no room of the journal and is never deleted by it.
qint64 journalFileSize(const QString &path)
{
    // Opened as openJournal opens a journal, without what a read of it needs: a prune
    // looks at every file of the journal after each batch.
    const int fd = ::open(EncodeFileName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
    if (fd < 0)
        return -1;
    struct stat st = {};
    const qint64 size = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) ? qint64(st.st_size) : -1;
    ::close(fd);
    return size;
}

qint64 sizeOf(const QString &path)
{
    struct stat st = {};
    return ::stat(EncodeFileName(path).constData(), &st) == 0 ? qint64(st.st_size) : 0;
}

// Whether the journal file holds its batch's end, seen from the heads of its records: each
// record's type and length are read and its payload skipped, and only an end record is
// read and checked whole, so that the large plan of a tag batch is not read at all. A
// crash cuts a journal only at its end, where no end record follows; false as well for a
// file that cannot be read or does not start as a journal with a plan.
bool hasEnd(const QString &path)
{
    QString reason;
    const int fd = openJournal(path, O_RDONLY, reason);
    if (fd < 0)
        return false;
    struct stat st = {};
    const QByteArray header = journal::FileHeader();
    QByteArray bytes(qMax<qsizetype>(header.size(), journal::RecordHeadSize), '\0');
    const auto readAt = [&](qint64 pos, qsizetype count) {
        bytes.resize(count);
        return ::pread(fd, bytes.data(), size_t(count), pos) == count;
    };
    bool found = false;
    if (::fstat(fd, &st) == 0 && st.st_size <= kMaxFileSize && readAt(0, header.size()) && journal::IsFileHeader(bytes)) {
        for (qint64 pos = header.size(), records = 0; readAt(pos, journal::RecordHeadSize); ++records) {
            quint8 type = 0;
            quint32 length = 0;
            journal::ReadRecordHead(bytes.constData(), type, length);
            const qint64 whole = journal::RecordHeadSize + qint64(length) + 4;
            if (pos + whole > st.st_size || (records == 0 && type != quint8(journal::RecordType::Plan)))
                break;
            if (type == quint8(journal::RecordType::End)) {
                found = readAt(pos, qsizetype(whole)) && journal::IsEndRecord(bytes);
                break;
            }
            pos += whole;
        }
    }
    ::close(fd);
    return found;
}

// What the history reads of one journal file at the most: the plan of a rename batch of a
// million files stays below it (a tag batch's snapshots are counted, not read), and a
// file that claims more is reported instead of read. A log larger than kMaxListedLog (a
// batch of 100,000 files has 6 MB) is read when its batch is shown.
constexpr qint64 kMaxListedBytes = 64LL * 1024 * 1024;
constexpr qint64 kMaxListedLog = 16LL * 1024 * 1024;

// A batch as the history lists it (journal::DecodeListed), read record by record: the
// records are checked and decoded as in a whole file (each carries its own checksum), so
// that a batch listed is the batch an undo reads.
bool loadListed(const QString &path, JournalBatch &batch, QString &reason)
{
    const int fd = openJournal(path, O_RDONLY, reason);
    if (fd < 0)
        return false;
    struct stat st = {};
    bool ok = ::fstat(fd, &st) == 0;
    if (ok) {
        const auto read = [fd](qint64 pos, qsizetype count, QByteArray &out) {
            out.resize(count);
            return ::pread(fd, out.data(), size_t(count), pos) == count;
        };
        batch = JournalBatch();
        ok = journal::DecodeListed(read, st.st_size, batch, reason, kMaxListedBytes, kMaxListedLog);
    } else {
        reason = errnoText();
    }
    ::close(fd);
    return ok;
}

} // namespace

QString DefaultJournalFolder()
{
    QString state = DecodeFileName(qgetenv("XDG_STATE_HOME"));
    if (!state.startsWith(QLatin1Char('/'))) {
        const QString home = DecodeFileName(qgetenv("HOME"));
        state = (home.startsWith(QLatin1Char('/')) ? home : QDir::homePath()) + QStringLiteral("/.local/state");
    }
    return state + QStringLiteral("/tessaly/journal");
}

JournalLimits JournalLimitsFromSettings()
{
    JournalLimits limits;
    const QString path = SettingsFilePath();
    bool ok = false;
    const int batches = GetPrivateProfileString(QStringLiteral("Journal"), QStringLiteral("MaxBatches"),
                                                QString(), 32, path).toInt(&ok);
    if (ok && batches > 0)
        limits.maxBatches = batches;
    const qint64 megabytes = GetPrivateProfileString(QStringLiteral("Journal"), QStringLiteral("MaxMegabytes"),
                                                     QString(), 32, path).toLongLong(&ok);
    if (ok && megabytes > 0 && megabytes < 1024 * 1024)
        limits.maxBytes = megabytes * 1024 * 1024;
    return limits;
}

JournalStore::JournalStore() : JournalStore(DefaultJournalFolder())
{
    m_limits = JournalLimitsFromSettings();
}

JournalStore::JournalStore(const QString &folder) : m_folder(folder) {}

QString JournalStore::pathOf(const QString &id) const
{
    return m_folder + QLatin1Char('/') + id + kSuffix;
}

QString JournalStore::NewId() const
{
    // Time first, so that names sort by age; the process and a counter keep two batches
    // of one millisecond apart.
    static QAtomicInteger<int> counter;
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    for (;;) {
        const QString id = QStringLiteral("%1-%2-%3")
                               .arg(stamp)
                               .arg(QCoreApplication::applicationPid())
                               .arg(counter.fetchAndAddRelaxed(1), 4, 10, QLatin1Char('0'));
        struct stat st = {};
        if (::lstat(EncodeFileName(pathOf(id)).constData(), &st) != 0)
            return id;
    }
}

QStringList JournalStore::files() const
{
    QStringList names;
    DIR *dir = ::opendir(EncodeFileName(m_folder).constData());
    if (!dir)
        return names;
    while (const dirent *entry = ::readdir(dir)) {
        const QString name = DecodeFileName(QByteArrayView(entry->d_name));
        if (name.endsWith(kSuffix) && name.size() > kSuffix.size())
            names << name;
    }
    ::closedir(dir);
    // Newest first: ids sort by time.
    std::sort(names.begin(), names.end(), std::greater<QString>());
    return names;
}

QString JournalStore::LogOf(const QString &id) const
{
    JournalBatch batch;
    QString reason;
    return Load(id, batch, reason) ? batch.log : QString();
}

bool JournalStore::Load(const QString &id, JournalBatch &batch, QString &reason) const
{
    QFile file;
    if (!openFile(file, pathOf(id), QIODevice::ReadOnly, reason))
        return false;
    if (file.size() > kMaxFileSize) {
        reason = QStringLiteral("the file is too large for a journal file");
        return false;
    }
    batch = JournalBatch();
    if (!journal::DecodeBatch(file.readAll(), batch, reason))
        return false;
    batch.id = id;
    return true;
}

std::vector<JournalBatch> JournalStore::List(std::vector<JournalProblem> *problems) const
{
    // A batch of 100,000 files takes some 30 ms to decode: the files are decoded on a few
    // threads, so that the history opens at once however many large batches it keeps.
    const QStringList names = files();
    struct Loaded
    {
        JournalBatch batch;
        QString reason;
        bool ok = false;
    };
    std::vector<Loaded> loaded(size_t(names.size())); // loaded[i]: the lane that decodes file i
    const auto load = [&](size_t i, size_t) {
        const QString id = names.at(qsizetype(i)).chopped(kSuffix.size());
        loaded[i].ok = loadListed(pathOf(id), loaded[i].batch, loaded[i].reason);
        loaded[i].batch.id = id;
    };
    constexpr int kMostThreads = 6;
    Threads::ParallelFor(loaded.size(), size_t(Threads::ThreadsFor(qsizetype(loaded.size()), kMostThreads)), load);
    std::vector<JournalBatch> batches;
    batches.reserve(loaded.size());
    for (size_t i = 0; i < loaded.size(); ++i) {
        if (loaded[i].ok)
            batches.push_back(std::move(loaded[i].batch));
        else if (problems)
            problems->push_back({names.at(qsizetype(i)), loaded[i].reason});
    }
    return batches;
}

QStringList JournalStore::Ids() const
{
    QStringList ids = files();
    for (QString &name : ids)
        name.chop(kSuffix.size());
    return ids;
}

bool JournalStore::IsRunning(const QString &id) const
{
    QString reason;
    const int fd = openJournal(pathOf(id), O_RDONLY, reason);
    if (fd < 0)
        return false;
    const bool locked = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return locked;
}

std::vector<JournalBatch> JournalStore::Unfinished() const
{
    // Most batches have ended: their records are only checked, their plans not decoded,
    // so that the start of the program does not read the whole history.
    std::vector<JournalBatch> open;
    for (const QString &name : files()) {
        const QString id = name.chopped(kSuffix.size());
        QString reason;
        if (hasEnd(pathOf(id)))
            continue;
        JournalBatch batch;
        if (Load(id, batch, reason) && batch.end == BatchEnd::Open && !IsRunning(id))
            open.push_back(std::move(batch));
    }
    return open;
}

bool JournalStore::Append(const QString &id, const QByteArray &records, QString &reason) const
{
    QFile file;
    if (!openFile(file, pathOf(id), QIODevice::ReadWrite, reason))
        return false;
    if (file.size() > kMaxFileSize) {
        reason = QStringLiteral("the file is too large for a journal file");
        return false;
    }
    JournalBatch batch;
    qsizetype valid = 0;
    if (!journal::DecodeBatch(file.readAll(), batch, reason, &valid))
        return false;
    // A record cut by a crash would hide everything written after it.
    if (!file.resize(valid) || !file.seek(valid) || file.write(records) != records.size() || !file.flush()) {
        reason = file.errorString();
        return false;
    }
    if (::fdatasync(file.handle()) != 0) {
        reason = errnoText();
        return false;
    }
    return true;
}

JournalPruneReport JournalStore::Prune(const QString &keep, bool keepCanBeUndone) const
{
    struct Entry
    {
        QString id;
        QString path;
        qint64 size;
    };
    std::vector<Entry> entries; // newest first
    qint64 bytes = 0;
    for (const QString &name : files()) {
        const QString path = m_folder + QLatin1Char('/') + name;
        const qint64 size = journalFileSize(path);
        if (size < 0)
            continue;
        entries.push_back({name.chopped(kSuffix.size()), path, size});
        bytes += entries.back().size;
    }
    qsizetype count = qsizetype(entries.size());
    JournalPruneReport report;
    if (count <= m_limits.maxBatches && bytes <= m_limits.maxBytes)
        return report;

    // The newest batch that a bare undo takes stays, however large: dropping it would
    // leave an older one (or none) as the first that undo finds.
    QString newestUndoable = keepCanBeUndone ? keep : QString();
    for (qsizetype i = 0; newestUndoable.isEmpty() && i < count; ++i) {
        JournalBatch batch;
        QString reason;
        if (entries[size_t(i)].id != keep && Load(entries[size_t(i)].id, batch, reason) && CanBeUndone(batch))
            newestUndoable = batch.id;
    }
    // Oldest first, until the rest is within the limits.
    for (qsizetype i = count - 1; i >= 0 && (count > m_limits.maxBatches || bytes > m_limits.maxBytes); --i) {
        const Entry &e = entries[size_t(i)];
        if (e.id == keep || e.id == newestUndoable)
            continue;
        // Only a batch to be dropped is read: an open one waits for the question at
        // start-up, and an unreadable file is no batch. An ended one (most) is seen by its
        // end record, without decoding its plan.
        JournalBatch batch;
        QString reason;
        if (!hasEnd(e.path) && Load(e.id, batch, reason) && batch.end == BatchEnd::Open) {
            // Kept whatever the limits say: it takes no room of the ended batches.
            bytes -= e.size;
            --count;
            continue;
        }
        // Checked again just before: what stands under the name now may no longer be the
        // regular file that was counted.
        if (journalFileSize(e.path) >= 0)
            ::unlink(EncodeFileName(e.path).constData());
        bytes -= e.size;
        --count;
    }
    for (const Entry &e : entries) {
        if (e.id == newestUndoable && e.size > m_limits.maxBytes) {
            report.oversizeId = e.id;
            report.oversizeBytes = e.size;
        }
    }
    return report;
}

qint64 JournalStore::SizeOf(const QString &id) const
{
    return id.isEmpty() ? 0 : sizeOf(pathOf(id));
}

QString JournalStore::OversizeNote(const QString &id) const
{
    const qint64 size = SizeOf(id);
    if (size <= m_limits.maxBytes)
        return {};
    const auto megabytes = [](qint64 b) { return QLocale().toString((b + 1024 * 1024 - 1) / (1024 * 1024)); };
    return QStringLiteral("The batch takes %1 MB of the rename history, more than its limit of %2 MB; it is kept "
                          "while it is the newest batch that can be undone, and older batches make room for it.")
        .arg(megabytes(size), megabytes(m_limits.maxBytes));
}
