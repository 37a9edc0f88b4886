// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/TagFile.h"

#include "platform/FileNames.h"
#include "platform/FolderHandle.h"
#include "platform/ProcessSignals.h"
#include "platform/RealPath.h"
#include "platform/SystemErrors.h"
#include "platform/WriteAll.h"

#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 kCopyBlock = 4096;

// Copies oSource from lFrom to lTo into fd.
bool copyRange(TagFile &oSource, qint64 lFrom, qint64 lTo, int fd, QString &sError)
{
    QByteArray block;
    for (qint64 pos = lFrom; pos < lTo; pos += kCopyBlock) {
        const qint64 count = qMin(kCopyBlock, lTo - pos);
        if (!oSource.ReadAt(pos, count, block)) {
            sError = oSource.ErrorText();
            return false;
        }
        if (!WriteAll(fd, block.constData(), count)) {
            sError = SystemErrorText(errno);
            return false;
        }
    }
    return true;
}

// The name of a temporary file beside the target: it starts with a dot so that a folder
// listing made meanwhile hides it, and ends with six characters of mkstemp's kind, which
// the journal's recovery looks for.
QByteArray tempPattern(const QByteArray &target)
{
    const qsizetype slash = target.lastIndexOf('/');
    return target.left(slash + 1) + '.' + target.mid(slash + 1) + ".tessaly-XXXXXX";
}

// Where the copy is made: the target's folder and the names in it as the *at calls take
// them. A path that fits in one call goes to the system whole; a longer one is reached one
// folder at a time, and the names are then relative to its folder's descriptor.
struct CopyPlace
{
    FolderHandle folders;
    int dir = AT_FDCWD;
    QByteArray folder; // the folder as the system finds it from dir ("." in its own descriptor)
    QByteArray target; // the target as the system finds it from dir
};

bool placeCopy(const QByteArray &target, CopyPlace &place, QString &sError)
{
    QByteArray folder, name;
    SplitItemPath(target, folder, name);
    // Room for the temporary file's longer name.
    constexpr qsizetype kTempExtra = 32;
    if (target.size() + kTempExtra < PATH_MAX) {
        place.folder = folder.isEmpty() ? QByteArray(".") : folder;
        place.target = target;
        return true;
    }
    place.dir = place.folders.descriptorFor(folder);
    if (place.dir < 0) {
        sError = place.folders.errorText();
        return false;
    }
    place.folder = ".";
    place.target = name;
    return true;
}

// Fills the last six characters of tempPath at random.
void randomTail(QByteArray &tempPath)
{
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (qsizetype i = tempPath.size() - 6; i < tempPath.size(); ++i)
        tempPath[i] = kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)];
}

// The copy is made where the file system allows it as a file without a name (O_TMPFILE),
// which a process ended mid-copy leaves nowhere; it gets its temporary name only once it
// is complete and flushed, right before it replaces the target. Elsewhere it is a named
// temporary file from the start. bUnnamed tells which.
int createTempBeside(const CopyPlace &place, QByteArray &tempPath, bool &bUnnamed)
{
    tempPath = tempPattern(place.target);
#ifdef O_TMPFILE
    // The name is given through /proc, as linkat's AT_EMPTY_PATH asks for a privilege.
    if (::access("/proc/self/fd", X_OK) == 0) {
        const int fd = ::openat(place.dir, place.folder.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
        if (fd >= 0) {
            bUnnamed = true;
            return fd;
        }
    }
#endif
    bUnnamed = false;
    const QByteArray pattern = tempPath;
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = pattern;
        randomTail(tempPath);
        const int fd = ::openat(place.dir, tempPath.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// Gives the unnamed file fd a temporary name of tempPath's pattern; false with errno.
bool nameTemp(int fd, const CopyPlace &place, QByteArray &tempPath)
{
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(fd);
    const QByteArray pattern = tempPath;
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = pattern;
        randomTail(tempPath);
        if (::linkat(AT_FDCWD, link.constData(), place.dir, tempPath.constData(), AT_SYMLINK_FOLLOW) == 0)
            return true;
        if (errno != EEXIST)
            return false;
    }
    return false;
}

} // namespace

TagFile::~TagFile()
{
    Close();
}

bool TagFile::Open(const QString &sPath, bool bWritable)
{
    // A file-size limit must make a write fail, never end the process mid-copy, whichever
    // program the tag classes run in. A batch of writes ignores it once for all its files.
    if (bWritable && !FileSizeSignalKeptIgnored())
        IgnoreFileSizeSignal();
    Close();
    m_bytesRead = 0;
    m_systemReads = 0;
    const QByteArray path = EncodeFileName(sPath);
    // Without O_NONBLOCK, opening a named pipe for reading would wait for a writer; the
    // check below refuses anything but a regular file anyway.
    do {
        m_fd = OpenAnyLength(path, (bWritable ? O_RDWR : O_RDONLY | O_NONBLOCK) | O_CLOEXEC);
    } while (m_fd < 0 && errno == EINTR);
    if (m_fd < 0)
        return fail(SystemErrorText(errno));
    struct stat st = {};
    if (::fstat(m_fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const int err = S_ISDIR(st.st_mode) ? EISDIR : errno;
        Close();
        return fail(SystemErrorText(err ? err : EINVAL));
    }
    m_length = st.st_size;
    return true;
}

void TagFile::Close()
{
    m_head = {};
    m_tail = {};
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

bool TagFile::ReadAt(qint64 lPos, qint64 lCount, QByteArray &oData)
{
    if (lPos >= 0 && lCount >= 0 && lPos + lCount <= m_length) {
        if (lPos < HeadSize && cached(m_head, 0, qMin(HeadSize, m_length), lPos, lCount, oData))
            return true;
        if (lPos >= m_length - TailSize && m_length > HeadSize
            && cached(m_tail, m_length - TailSize, TailSize, lPos, lCount, oData))
            return true;
    }
    if (!readFromFile(lPos, lCount, oData))
        return false;
    m_bytesRead += lCount;
    return true;
}

// Serves a read from a block of the file, reading the block first when it is not in
// memory yet. False (nothing read) when the block cannot hold the range.
bool TagFile::cached(Block &block, qint64 at, qint64 size, qint64 lPos, qint64 lCount, QByteArray &oData)
{
    if (block.at < 0) {
        if (lPos < at || lPos + lCount > at + size || !readFromFile(at, size, block.bytes))
            return false;
        block.at = at;
    }
    if (!block.holds(lPos, lCount))
        return false;
    oData = block.bytes.mid(lPos - block.at, lCount);
    m_bytesRead += lCount;
    return true;
}

bool TagFile::readFromFile(qint64 lPos, qint64 lCount, QByteArray &oData)
{
    ++m_systemReads;
    oData.resize(lCount);
    qint64 done = 0;
    while (done < lCount) {
        const ssize_t n = ::pread(m_fd, oData.data() + done, static_cast<size_t>(lCount - done),
                                  lPos + done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return fail(SystemErrorText(errno));
        if (n == 0)
            return fail(QStringLiteral("Input past end of file"));
        done += n;
    }
    return true;
}

bool TagFile::WriteAt(qint64 lPos, const QByteArray &baData)
{
    // What is written is read from the file again.
    m_head = {};
    m_tail = {};
    qint64 done = 0;
    while (done < baData.size()) {
        const ssize_t n = ::pwrite(m_fd, baData.constData() + done,
                                   static_cast<size_t>(baData.size() - done), lPos + done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return fail(SystemErrorText(n == 0 ? ENOSPC : errno));
        done += n;
    }
    m_length = qMax(m_length, lPos + done);
    return true;
}

bool TagFile::fail(const QString &sText)
{
    m_error = sText;
    return false;
}

bool ReplaceFileThroughCopy(const QString &sPath, const QByteArray &baHead, TagFile &oSource,
                            qint64 lCopyFrom, QString &sError, qint64 lKeepFront)
{
    return ReplaceFileThroughCopy(sPath, baHead, oSource, lCopyFrom, oSource.Length(), {}, sError, lKeepFront);
}

bool ReplaceFileThroughCopy(const QString &sPath, const QByteArray &baHead, TagFile &oSource, qint64 lCopyFrom,
                            qint64 lCopyTo, const QByteArray &baTail, QString &sError, qint64 lKeepFront)
{
    const QByteArray target = RealPathBytes(sPath);
    struct stat st = {};
    if (::fstat(oSource.Handle(), &st) != 0) {
        sError = SystemErrorText(errno);
        return false;
    }
    CopyPlace place;
    if (!placeCopy(target, place, sError))
        return false;
    QByteArray tempPath;
    bool unnamed = false;
    const int fd = createTempBeside(place, tempPath, unnamed);
    if (fd < 0) {
        sError = SystemErrorText(errno);
        return false;
    }
    if (::fchown(fd, st.st_uid, st.st_gid) != 0) {
        // Only the owner's own group or root may keep another owner; the permissions
        // below are kept in every case.
    }
    bool ok = ::fchmod(fd, st.st_mode & 07777) == 0;
    if (!ok)
        sError = SystemErrorText(errno);
    if (ok && !WriteAll(fd, baHead.constData(), baHead.size())) {
        ok = false;
        sError = SystemErrorText(errno);
    }
    ok = ok && copyRange(oSource, 0, qMin(lKeepFront, oSource.Length()), fd, sError);
    ok = ok && copyRange(oSource, lCopyFrom, qMin(lCopyTo, oSource.Length()), fd, sError);
    if (ok && !WriteAll(fd, baTail.constData(), baTail.size())) {
        ok = false;
        sError = SystemErrorText(errno);
    }
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        sError = SystemErrorText(errno);
    }
    bool named = !unnamed;
    if (ok && unnamed) {
        named = nameTemp(fd, place, tempPath);
        if (!named) {
            ok = false;
            sError = SystemErrorText(errno);
        }
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        sError = SystemErrorText(errno);
    }
    if (ok && ::renameat(place.dir, tempPath.constData(), place.dir, place.target.constData()) != 0) {
        ok = false;
        sError = SystemErrorText(errno);
    }
    if (!ok && named)
        ::unlinkat(place.dir, tempPath.constData(), 0);
    return ok;
}
