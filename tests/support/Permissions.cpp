// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/Permissions.h"

#include "platform/FileNames.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr uid_t kNobody = 65534;

// Sets or clears the immutable attribute; false when the file system refuses.
bool setImmutable(const QByteArray &path, bool on)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return ok;
}

bool writeAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

} // namespace

RefusedChanges::RefusedChanges(const QString &path)
    : m_path(EncodeFileName(path))
{
    struct stat st = {};
    if (::stat(m_path.constData(), &st) != 0) {
        m_why = QStringLiteral("the item to lock is not there");
        return;
    }
    m_mode = st.st_mode & 07777;
    if (::geteuid() != 0) {
        ::chmod(m_path.constData(), m_mode & ~0222u);
        m_active = ::access(m_path.constData(), W_OK) != 0;
        if (!m_active)
            m_why = QStringLiteral("the permission bits do not bind this user");
        return;
    }
    m_immutable = setImmutable(m_path, true);
    m_active = m_immutable;
    if (!m_active)
        m_why = QStringLiteral("this file system or kernel refuses the immutable attribute (chattr +i)");
}

RefusedChanges::~RefusedChanges()
{
    if (m_immutable)
        setImmutable(m_path, false);
    else if (m_mode != 0)
        ::chmod(m_path.constData(), m_mode);
}

BoundRun RunWherePermissionsBind(const std::function<QByteArray()> &work)
{
    BoundRun run;
    if (::geteuid() != 0) {
        run.ran = true;
        run.output = work();
        return run;
    }
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) {
        run.why = QStringLiteral("no pipe for the child process");
        return run;
    }
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        run.why = QStringLiteral("no child process");
        return run;
    }
    if (child == 0) {
        ::close(pipeFds[0]);
        // Exit code 3: the rights could not be given up; the work never ran.
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0 || ::geteuid() == 0)
            ::_exit(3);
        const bool ok = writeAll(pipeFds[1], work());
        ::_exit(ok ? 0 : 4);
    }
    ::close(pipeFds[1]);
    char buffer[4096];
    ssize_t n = 0;
    while ((n = ::read(pipeFds[0], buffer, sizeof buffer)) != 0) {
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            break;
        run.output.append(buffer, n);
    }
    ::close(pipeFds[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        run.ran = true;
    } else {
        run.why = WIFEXITED(status) && WEXITSTATUS(status) == 3
            ? QStringLiteral("the child process could not become the user nobody")
            : QStringLiteral("the child process failed");
    }
    return run;
}

void OpenToOtherUsers(const QString &folder)
{
    ::chmod(EncodeFileName(folder).constData(), 0755);
}
