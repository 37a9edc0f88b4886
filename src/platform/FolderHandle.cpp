// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FolderHandle.h"

#include "platform/FileNames.h"
#include "platform/SystemErrors.h"

#include <cerrno>
#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// O_PATH: a descriptor only names the folder for the *at calls; it reads nothing.
constexpr int kFolderFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;

// How many folders of a path stay open: enough for the folders above a batch's folders,
// few enough for the batch's threads together to stay far from the limit of open files.
constexpr size_t kMostOpen = 24;

// The names of a path, without empty names and ".".
std::vector<QByteArray> namesOf(const QByteArray &path)
{
    std::vector<QByteArray> names;
    qsizetype from = 0;
    while (from <= path.size()) {
        qsizetype slash = path.indexOf('/', from);
        if (slash < 0)
            slash = path.size();
        if (slash > from) {
            QByteArray name = path.mid(from, slash - from);
            if (name != ".")
                names.push_back(std::move(name));
        }
        from = slash + 1;
    }
    return names;
}

// A link that the user or the administrator made, in a folder where no other user may
// put another in its place (one that others cannot write to, or a sticky one such as
// /tmp, where only an item's owner renames it): the user's own way to a folder, which is
// followed. A link of another user is never followed.
bool isOwnLink(int folderFd, const struct stat &link)
{
    const uid_t user = ::geteuid();
    if (link.st_uid != user && link.st_uid != 0)
        return false;
    struct stat folder = {};
    return ::fstat(folderFd, &folder) == 0 && ((folder.st_mode & S_IWOTH) == 0 || (folder.st_mode & S_ISVTX) != 0);
}

} // namespace

FolderHandle::~FolderHandle()
{
    forget();
}

void FolderHandle::forget()
{
    closeFrom(0);
    m_given.clear();
    m_reached = false;
    if (m_start >= 0)
        ::close(m_start);
    m_start = -1;
    m_path.clear();
}

void FolderHandle::closeFrom(size_t level)
{
    for (size_t i = level; i < m_levels.size(); ++i)
        if (m_levels[i].fd >= 0)
            ::close(m_levels[i].fd);
    if (level < m_levels.size())
        m_levels.resize(level);
    m_path.truncate(m_levels.empty() ? 0 : m_levels.back().end);
}

void FolderHandle::keepFew()
{
    size_t open = 0;
    for (const Level &l : m_levels)
        open += l.fd >= 0 ? 1 : 0;
    // The deepest ones stay: the next folder of a batch is mostly near the last one.
    for (size_t i = 0; open > kMostOpen && i + 1 < m_levels.size(); ++i) {
        if (m_levels[i].fd >= 0) {
            ::close(m_levels[i].fd);
            m_levels[i].fd = -1;
            --open;
        }
    }
}

int FolderHandle::openName(int fd, const QByteArray &name, const QByteArray &pathSoFar)
{
    const int next = ::openat(fd, name.constData(), kFolderFlags | O_NOFOLLOW);
    if (next >= 0)
        return next;
    int error = errno;
    struct stat link = {};
    if ((error == ENOTDIR || error == ELOOP) && ::fstatat(fd, name.constData(), &link, AT_SYMLINK_NOFOLLOW) == 0
        && S_ISLNK(link.st_mode)) {
        if (isOwnLink(fd, link)) {
            const int followed = ::openat(fd, name.constData(), kFolderFlags);
            if (followed >= 0)
                return followed;
            error = errno;
        } else {
            m_error = QStringLiteral("\"%1\" is a link that another user could have put in place of a folder; it is not followed")
                          .arg(ShownFileName(DecodeFileName(pathSoFar)));
            errno = ELOOP;
            return -1;
        }
    }
    m_error = SystemErrorText(error);
    errno = error;
    return -1;
}

int FolderHandle::descriptorFor(const QByteArray &folder)
{
    // The open folder, given as before: the cheap case of a batch in one folder.
    if (m_reached && folder == m_given)
        return m_levels.empty() ? m_start : m_levels.back().fd;
    return reach(folder, folder.startsWith('/'));
}

int FolderHandle::reach(const QByteArray &folder, bool absolute)
{
    m_error.clear();
    m_given.clear();
    m_reached = false;
    if (m_start < 0 || absolute != m_absolute) {
        forget();
        m_start = ::open(absolute ? "/" : ".", kFolderFlags);
        if (m_start < 0) {
            m_error = SystemErrorText(errno);
            return -1;
        }
        m_absolute = absolute;
    }
    const std::vector<QByteArray> names = namesOf(folder);
    // The folders that the open path shares with this one stay.
    size_t common = 0;
    qsizetype from = 0;
    while (common < names.size() && common < m_levels.size()) {
        const qsizetype end = m_levels[common].end;
        if (QByteArrayView(m_path).sliced(from, end - from) != QByteArrayView(names[common]))
            break;
        from = end + 1;
        ++common;
    }
    closeFrom(common);
    size_t walkFrom = common;
    while (walkFrom > 0 && m_levels[walkFrom - 1].fd < 0)
        --walkFrom;
    for (size_t i = common; i < names.size(); ++i) {
        if (!m_path.isEmpty() || i > 0)
            m_path += '/';
        m_path += names[i];
        m_levels.push_back({m_path.size(), -1});
    }
    const QByteArray shownStart = absolute ? QByteArray("/") : QByteArray();
    for (size_t i = walkFrom; i < names.size(); ++i) {
        const int above = i == 0 ? m_start : m_levels[i - 1].fd;
        const int fd = openName(above, names[i], shownStart + m_path.left(m_levels[i].end));
        if (fd < 0) {
            const int error = errno;
            closeFrom(i);
            errno = error;
            return -1;
        }
        m_levels[i].fd = fd;
    }
    keepFew();
    m_given = folder;
    m_reached = true;
    return names.empty() ? m_start : m_levels.back().fd;
}

bool FolderHandle::itemStatus(const QByteArray &path, struct stat &status)
{
    QByteArray folder, name;
    SplitItemPath(path, folder, name);
    const int fd = descriptorFor(folder);
    if (fd < 0)
        return false;
    const int rc = name.isEmpty() ? ::fstat(fd, &status) : ::fstatat(fd, name.constData(), &status, AT_SYMLINK_NOFOLLOW);
    if (rc != 0) {
        const int error = errno;
        m_error = SystemErrorText(error);
        errno = error;
        return false;
    }
    return true;
}

bool FolderHandle::placeOf(const QByteArray &path, int &dir, QByteArray &relative)
{
    if (path.size() < PATH_MAX) {
        dir = AT_FDCWD;
        relative = path;
        return true;
    }
    QByteArray folder;
    SplitItemPath(path, folder, relative);
    dir = descriptorFor(folder);
    if (relative.isEmpty())
        relative = ".";
    return dir >= 0;
}

bool ItemStatusAnyLength(const QByteArray &path, struct stat &status)
{
    if (::lstat(path.constData(), &status) == 0)
        return true;
    if (errno != ENAMETOOLONG)
        return false;
    FolderHandle handle;
    return handle.itemStatus(path, status);
}

int OpenAnyLength(const QByteArray &path, int flags)
{
    if (path.size() < PATH_MAX)
        return ::open(path.constData(), flags);
    FolderHandle handle;
    int dir = AT_FDCWD;
    QByteArray name;
    if (!handle.placeOf(path, dir, name))
        return -1;
    return ::openat(dir, name.constData(), flags);
}

void SplitItemPath(const QByteArray &path, QByteArray &folder, QByteArray &name)
{
    qsizetype end = path.size();
    while (end > 1 && path[end - 1] == '/')
        --end;
    const qsizetype slash = path.lastIndexOf('/', end - 1);
    if (slash < 0) {
        folder.clear();
        name = path.left(end);
    } else {
        folder = slash == 0 ? QByteArray("/") : path.left(slash);
        name = path.mid(slash + 1, end - slash - 1);
    }
}

DIR *FolderHandle::openEntries(const QByteArray &folder)
{
    const int at = descriptorFor(folder);
    // The O_PATH descriptor cannot be read: the folder is opened again through it.
    const int fd = at < 0 ? -1 : ::openat(at, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR *dir = fd < 0 ? nullptr : ::fdopendir(fd);
    if (!dir && fd >= 0) {
        const int saved = errno;
        ::close(fd);
        errno = saved;
    }
    return dir;
}
