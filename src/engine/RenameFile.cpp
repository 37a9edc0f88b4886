#include "engine/RenameFile.h"

#include "platform/FileNames.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#ifndef RENAME_NOREPLACE
#define RENAME_NOREPLACE (1 << 0)
#endif

namespace {

int renameNoReplace(const QByteArray &from, const QByteArray &to)
{
#ifdef SYS_renameat2
    return static_cast<int>(::syscall(SYS_renameat2, AT_FDCWD, from.constData(), AT_FDCWD,
                                      to.constData(), RENAME_NOREPLACE));
#else
    errno = ENOSYS;
    return -1;
#endif
}

// For file systems without RENAME_NOREPLACE: link refuses an existing target, so a file
// is never replaced. A folder cannot be linked; it is renamed only after a check that
// the target is free (the window between check and rename is the system's).
int renameFallback(const QByteArray &from, const QByteArray &to)
{
    struct stat st {};
    if (::lstat(from.constData(), &st) != 0)
        return -1;
    if (!S_ISDIR(st.st_mode)) {
        if (::link(from.constData(), to.constData()) != 0)
            return -1;
        if (::unlink(from.constData()) != 0) {
            const int saved = errno;
            ::unlink(to.constData());
            errno = saved;
            return -1;
        }
        return 0;
    }
    struct stat target {};
    if (::lstat(to.constData(), &target) == 0) {
        errno = EEXIST;
        return -1;
    }
    return ::rename(from.constData(), to.constData());
}

int renameSafely(const QByteArray &from, const QByteArray &to)
{
    const int rc = renameNoReplace(from, to);
    if (rc == 0 || (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP))
        return rc;
    return renameFallback(from, to);
}

// On a case-insensitive file system 'a.txt' -> 'A.txt' finds its own target. When the
// target is the very item being renamed, go through a temporary name.
bool isSameItem(const QByteArray &from, const QByteArray &to)
{
    struct stat a {}, b {};
    return ::lstat(from.constData(), &a) == 0 && ::lstat(to.constData(), &b) == 0
        && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

int renameCaseOnly(const QByteArray &folder, const QByteArray &from, const QByteArray &to)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray temp = folder + ".tessaly-rename-" + QByteArray::number(::getpid()) + '-'
            + QByteArray::number(attempt);
        if (renameSafely(from, temp) == 0) {
            if (renameSafely(temp, to) == 0)
                return 0;
            const int saved = errno;
            renameSafely(temp, from);
            errno = saved;
            return -1;
        }
        if (errno != EEXIST)
            return -1;
    }
    errno = EEXIST;
    return -1;
}

} // namespace

QString SystemErrorText(int errorNumber)
{
    switch (errorNumber) {
    case EEXIST:
    case ENOTEMPTY:
        return QStringLiteral("File already exists");
    case ENOENT:
        return QStringLiteral("File not found");
    case EACCES:
    case EPERM:
        return QStringLiteral("Permission denied");
    default:
        return QString::fromLocal8Bit(std::strerror(errorNumber));
    }
}

QString CheckNewName(const QString &sNewName)
{
    if (sNewName.isEmpty())
        return QStringLiteral("The new name is empty");
    if (sNewName.size() > kMaxNewNameLength)
        return QStringLiteral("The new name is longer than %1 characters").arg(kMaxNewNameLength);
    if (sNewName == QLatin1String(".") || sNewName == QLatin1String(".."))
        return QStringLiteral("The new name \"%1\" is not a valid name").arg(sNewName);
    if (sNewName.contains(QLatin1Char('/')))
        return QStringLiteral("The new name \"%1\" holds \"/\"; a name cannot move an item into another folder")
            .arg(sNewName);
    if (sNewName.contains(QChar(0)))
        return QStringLiteral("The new name holds a NUL character");
    return {};
}

RenameOutcome RenameFile(const QString &sFolder, const QString &sOldName, const QString &sNewName)
{
    const QString problem = CheckNewName(sNewName);
    if (!problem.isEmpty())
        return {false, problem};

    QByteArray folder = EncodeFileName(sFolder);
    if (!folder.isEmpty() && !folder.endsWith('/'))
        folder += '/';
    const QByteArray oldName = EncodeFileName(sOldName);
    const QByteArray newName = EncodeFileName(sNewName);
    const QByteArray from = folder + oldName;
    const QByteArray to = folder + newName;

    if (oldName == newName) {
        struct stat st {};
        if (::lstat(from.constData(), &st) != 0)
            return {false, SystemErrorText(errno)};
        return {true, {}};
    }

    int rc = renameSafely(from, to);
    if (rc != 0 && errno == EEXIST && isSameItem(from, to))
        rc = renameCaseOnly(folder, from, to);
    if (rc != 0)
        return {false, SystemErrorText(errno)};
    return {true, {}};
}
