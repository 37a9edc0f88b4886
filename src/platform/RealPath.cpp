// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/RealPath.h"

#include "platform/FileNames.h"
#include "platform/FolderHandle.h"

#include <QSet>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

#include <sys/stat.h>

namespace {

// The item a path longer than the system takes whole names, with the links that it is
// itself resolved (its folders are reached as they are, one name at a time): enough for a
// file reached through a link to be replaced in its target's folder.
QByteArray longPathTarget(QByteArray path)
{
    for (int links = 0; links < 40; ++links) {
        if (path.size() < PATH_MAX)
            return RealPathBytes(DecodeFileName(path));
        QByteArray folder, name;
        SplitItemPath(path, folder, name);
        FolderHandle handle;
        const int fd = handle.descriptorFor(folder);
        struct stat st = {};
        if (fd < 0 || name.isEmpty() || ::fstatat(fd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0
            || !S_ISLNK(st.st_mode))
            return path;
        QByteArray target(PATH_MAX, '\0');
        const ssize_t n = ::readlinkat(fd, name.constData(), target.data(), size_t(target.size()));
        if (n <= 0 || n >= target.size())
            return path;
        target.truncate(n);
        path = target.startsWith('/') ? target : folder + '/' + target;
    }
    return path;
}

} // namespace

QByteArray RealPathBytes(const QString &sPath)
{
    const QByteArray path = EncodeFileName(sPath);
    char *resolved = ::realpath(path.constData(), nullptr);
    if (!resolved)
        return errno == ENAMETOOLONG ? longPathTarget(path) : path;
    QByteArray target(resolved);
    std::free(resolved);
    return target;
}

QByteArray RealPaths::of(const QString &sPath)
{
    const QByteArray path = EncodeFileName(sPath);
    const qsizetype slash = path.lastIndexOf('/');
    const QByteArray name = path.mid(slash + 1);
    struct stat st = {};
    // Only a plain name in a folder given by an absolute path is put beside the folder's
    // resolution; a link, ".", ".." and anything else go the whole way.
    if (slash <= 0 || !path.startsWith('/') || name.isEmpty() || name == "." || name == ".."
        || ::lstat(path.constData(), &st) != 0 || S_ISLNK(st.st_mode))
        return RealPathBytes(sPath);
    const QByteArray folder = path.left(slash);
    if (folder != m_folder || m_realFolder.isEmpty()) {
        m_folder = folder;
        char *resolved = ::realpath(folder.constData(), nullptr);
        m_realFolder = resolved ? QByteArray(resolved) : QByteArray();
        std::free(resolved);
        if (m_realFolder.isEmpty())
            return RealPathBytes(sPath);
    }
    return m_realFolder.endsWith('/') ? m_realFolder + name : m_realFolder + '/' + name;
}

bool AreDistinctFolders(const std::vector<QByteArray> &folders)
{
    QSet<std::pair<quint64, quint64>> seen;
    seen.reserve(qsizetype(folders.size()));
    FolderHandle handle; // paths of any length, through the user's own links
    for (const QByteArray &folder : folders) {
        struct stat st = {};
        const int fd = handle.descriptorFor(folder);
        if (fd < 0 || ::fstat(fd, &st) != 0)
            continue;
        const std::pair<quint64, quint64> id{quint64(st.st_dev), quint64(st.st_ino)};
        if (seen.contains(id))
            return false;
        seen.insert(id);
    }
    return true;
}
