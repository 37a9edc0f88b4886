#include "journal/JournalStore.h"

#include "journal/JournalFormat.h"
#include "platform/FileNames.h"
#include "settings/ProfileFile.h"
#include "settings/SettingsFile.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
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

} // namespace

QString DefaultJournalFolder()
{
    QString state = DecodeFileName(qgetenv("XDG_STATE_HOME"));
    if (state.isEmpty() || !state.startsWith(QLatin1Char('/')))
        state = QDir::homePath() + QStringLiteral("/.local/state");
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
        if (!QFileInfo::exists(pathOf(id)))
            return id;
    }
}

QStringList JournalStore::files() const
{
    QDir dir(m_folder);
    QStringList names = dir.entryList({QStringLiteral("*") + kSuffix}, QDir::Files | QDir::Hidden, QDir::Name);
    std::reverse(names.begin(), names.end());
    return names;
}

bool JournalStore::Load(const QString &id, JournalBatch &batch, QString &reason) const
{
    QFile file(pathOf(id));
    if (!file.open(QIODevice::ReadOnly)) {
        reason = file.errorString();
        return false;
    }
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
    std::vector<JournalBatch> batches;
    for (const QString &name : files()) {
        JournalBatch batch;
        QString reason;
        const QString id = name.chopped(kSuffix.size());
        if (Load(id, batch, reason))
            batches.push_back(std::move(batch));
        else if (problems)
            problems->push_back({name, reason});
    }
    return batches;
}

bool JournalStore::IsRunning(const QString &id) const
{
    const int fd = ::open(EncodeFileName(pathOf(id)).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool locked = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return locked;
}

std::vector<JournalBatch> JournalStore::Unfinished() const
{
    std::vector<JournalBatch> open;
    for (JournalBatch &batch : List()) {
        if (batch.end == BatchEnd::Open && !IsRunning(batch.id))
            open.push_back(std::move(batch));
    }
    return open;
}

bool JournalStore::Append(const QString &id, const QByteArray &records, QString &reason) const
{
    QFile file(pathOf(id));
    if (!file.open(QIODevice::ReadWrite)) {
        reason = file.errorString();
        return false;
    }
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

void JournalStore::Prune(const QString &keep) const
{
    qint64 bytes = 0;
    int count = 0;
    for (const QString &name : files()) {
        const QString path = m_folder + QLatin1Char('/') + name;
        const qint64 size = QFileInfo(path).size();
        const QString id = name.chopped(kSuffix.size());
        if (id != keep && (count + 1 > m_limits.maxBatches || bytes + size > m_limits.maxBytes)) {
            // Only a batch to be dropped is read: an open one waits for the question at
            // start-up, and an unreadable file is no batch.
            JournalBatch batch;
            QString reason;
            if (!Load(id, batch, reason) || batch.end != BatchEnd::Open) {
                QFile::remove(path);
                continue;
            }
        }
        bytes += size;
        ++count;
    }
}
