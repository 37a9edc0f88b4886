// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestSupport.h"

#include "platform/FileNames.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Creates every missing folder on the way to `path` (its last part excluded).
void makeParents(const QByteArray &path)
{
    for (qsizetype slash = path.indexOf('/', 1); slash > 0; slash = path.indexOf('/', slash + 1))
        ::mkdir(path.left(slash).constData(), 0755);
}

} // namespace

void WriteTestFile(const QString &path, const QByteArray &bytes)
{
    const QByteArray raw = EncodeFileName(path);
    makeParents(raw);
    const int fd = ::open(raw.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0) << raw.toStdString();
    const ssize_t written = ::write(fd, bytes.constData(), static_cast<size_t>(bytes.size()));
    ::close(fd);
    ASSERT_EQ(written, bytes.size());
}

QByteArray ReadTestFile(const QString &path)
{
    const int fd = ::open(EncodeFileName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    QByteArray bytes;
    char buffer[65536];
    ssize_t n = 0;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0)
        bytes.append(buffer, n);
    ::close(fd);
    return bytes;
}

bool MakeTestFolder(const QString &path)
{
    const QByteArray raw = EncodeFileName(path);
    makeParents(raw + '/');
    struct stat st = {};
    return ::stat(raw.constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

QList<QByteArray> FolderEntryBytes(const QString &folder)
{
    QList<QByteArray> names;
    DIR *dir = ::opendir(EncodeFileName(folder).constData());
    if (!dir)
        return names;
    while (const dirent *d = ::readdir(dir))
        if (qstrcmp(d->d_name, ".") != 0 && qstrcmp(d->d_name, "..") != 0)
            names.append(QByteArray(d->d_name));
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

namespace {

void removeContents(const QByteArray &folder)
{
    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        return;
    QList<QByteArray> names;
    while (const dirent *d = ::readdir(dir))
        if (qstrcmp(d->d_name, ".") != 0 && qstrcmp(d->d_name, "..") != 0)
            names.append(QByteArray(d->d_name));
    ::closedir(dir);
    for (const QByteArray &name : std::as_const(names)) {
        const QByteArray path = folder + '/' + name;
        struct stat st = {};
        if (::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode)) {
            ::chmod(path.constData(), 0755);
            removeContents(path);
            ::rmdir(path.constData());
        } else {
            ::unlink(path.constData());
        }
    }
}

} // namespace

EmptyOnExit::~EmptyOnExit()
{
    if (!m_folder.isEmpty())
        removeContents(EncodeFileName(m_folder));
}

QString TestDataDir()
{
    const QString dir = QStringLiteral(TESSALY_TESTDATA_DIR);
    return QFileInfo(dir).isDir() ? dir : QString();
}

std::string NoTestDataReason()
{
    return "the sample files folder " + QDir::cleanPath(QStringLiteral(TESSALY_TESTDATA_DIR)).toStdString()
        + " is not there";
}

int RunWithAddressSpaceLeft(unsigned long long bytesLeft, const std::function<bool()> &body)
{
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::alarm(60);
        long pages = 0;
        if (FILE *statm = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(statm, "%ld", &pages) != 1)
                pages = 0;
            std::fclose(statm);
        }
        rlimit limit{};
        limit.rlim_cur = limit.rlim_max = rlim_t(pages) * rlim_t(::sysconf(_SC_PAGESIZE)) + rlim_t(bytesLeft);
        if (!kSanitizedBuild && (pages == 0 || ::setrlimit(RLIMIT_AS, &limit) != 0))
            ::_exit(2);
        // Nothing may leave the child but its exit: a throw would run the other tests in it.
        int code = 3;
        try {
            code = body() ? 0 : 1;
        } catch (...) {
        }
        ::_exit(code);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
