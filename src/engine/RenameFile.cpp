// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/RenameFile.h"

#include "platform/FileNames.h"
#include "platform/SystemErrors.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>


namespace {

// Every helper names an item as a path relative to a folder descriptor: either AT_FDCWD
// with the item's whole path, or an open folder with the item's bare name.
struct Place
{
    int dir = AT_FDCWD;
    QByteArray prefix; // what goes before a name: the folder's path and '/', or nothing
};

int renameNoReplace(int dir, const QByteArray &from, const QByteArray &to)
{
    return ::renameat2(dir, from.constData(), dir, to.constData(), RENAME_NOREPLACE);
}

// The last way, for a folder (which cannot be linked) and for a file system that has
// neither the no-replace rename nor links (FAT and exFAT through FUSE): a check that the
// target is free, then a plain rename. This leaves a window between the check and the
// rename in which another program could create the target, which the rename would then
// replace; the program's own batches never aim at an existing name (the plan refuses
// them), so only a concurrent program can use that window.
int renameIfTargetAbsent(int dir, const QByteArray &from, const QByteArray &to)
{
    struct stat target = {};
    if (::fstatat(dir, to.constData(), &target, AT_SYMLINK_NOFOLLOW) == 0) {
        errno = EEXIST;
        return -1;
    }
    if (errno != ENOENT)
        return -1;
    return ::renameat(dir, from.constData(), dir, to.constData());
}

// The answers of link that mean "this file system has no links" (or refuses this one,
// as protected_hardlinks does for a file of another owner), not "the target exists".
bool linkUnavailable(int error)
{
    return error == EPERM || error == EOPNOTSUPP || error == ENOSYS || error == EMLINK;
}

// For file systems without RENAME_NOREPLACE: link refuses an existing target, so a file
// is never replaced.
int renameFallback(int dir, const QByteArray &from, const QByteArray &to)
{
    struct stat st = {};
    if (::fstatat(dir, from.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return -1;
    if (S_ISDIR(st.st_mode))
        return renameIfTargetAbsent(dir, from, to);
    if (::linkat(dir, from.constData(), dir, to.constData(), 0) != 0)
        return linkUnavailable(errno) ? renameIfTargetAbsent(dir, from, to) : -1;
    if (::unlinkat(dir, from.constData(), 0) != 0) {
        const int saved = errno;
        ::unlinkat(dir, to.constData(), 0);
        errno = saved;
        return -1;
    }
    return 0;
}

int renameSafely(int dir, const QByteArray &from, const QByteArray &to)
{
    const int rc = renameNoReplace(dir, from, to);
    if (rc == 0 || (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP))
        return rc;
    return renameFallback(dir, from, to);
}

// On a case-insensitive file system 'a.txt' -> 'A.txt' finds its own target. When the
// target is the very item being renamed, go through a temporary name.
bool isSameItem(int dir, const QByteArray &from, const QByteArray &to)
{
    struct stat a {}, b {};
    return ::fstatat(dir, from.constData(), &a, AT_SYMLINK_NOFOLLOW) == 0
        && ::fstatat(dir, to.constData(), &b, AT_SYMLINK_NOFOLLOW) == 0 && a.st_dev == b.st_dev
        && a.st_ino == b.st_ino;
}

int renameCaseOnly(const Place &place, const QByteArray &from, const QByteArray &to)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray temp = place.prefix + ".tessaly-rename-" + QByteArray::number(::getpid()) + '-'
            + QByteArray::number(attempt);
        if (renameSafely(place.dir, from, temp) == 0) {
            if (renameSafely(place.dir, temp, to) == 0)
                return 0;
            const int saved = errno;
            renameSafely(place.dir, temp, from);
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

RenameOutcome RenameFile(const QString &sFolder, const QString &sOldName, const QString &sNewName,
                         OpenRenameFolder *openFolder)
{
    const QString problem = CheckNewName(sNewName);
    if (!problem.isEmpty())
        return {false, problem};

    const QByteArray folder = EncodeFileName(sFolder);
    const QByteArray oldName = EncodeFileName(sOldName);
    const QByteArray newName = EncodeFileName(sNewName);

    // The names go to the system bare, in the folder's descriptor.
    FolderHandle ownFolder;
    FolderHandle &handle = openFolder ? *openFolder : ownFolder;
    Place place;
    place.dir = handle.descriptorFor(folder);
    if (place.dir < 0)
        return {false, handle.errorText()};
    const QByteArray from = place.prefix + oldName;
    const QByteArray to = place.prefix + newName;

    if (oldName == newName) {
        struct stat st = {};
        if (::fstatat(place.dir, from.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
            return {false, SystemErrorText(errno)};
        return {true, {}};
    }

    int rc = renameSafely(place.dir, from, to);
    if (rc != 0 && errno == EEXIST && isSameItem(place.dir, from, to))
        rc = renameCaseOnly(place, from, to);
    if (rc != 0)
        return {false, SystemErrorText(errno)};
    return {true, {}};
}
