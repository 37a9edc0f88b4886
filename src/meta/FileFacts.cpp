// SPDX-License-Identifier: GPL-3.0-or-later
#include "meta/FileFacts.h"

#include "platform/FileNames.h"
#include "platform/Paths.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace {

QDateTime TimeOf(const struct statx_timestamp &t)
{
    return QDateTime::fromMSecsSinceEpoch(qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000);
}

} // namespace

FileFacts ReadFileFacts(const QString &sPath)
{
    FileFacts f;
    const qsizetype slash = sPath.lastIndexOf(u'/');
    const QString name = sPath.mid(slash + 1);
    const QString location = slash <= 0 ? QStringLiteral("/") : sPath.left(slash);
    const qsizetype parentSlash = location.lastIndexOf(u'/');
    f.folder = location == QLatin1String("/") ? location : location.mid(parentSlash + 1);
    f.extension = GetExtension(name);

    struct statx sx = {};
    const unsigned mask = STATX_BASIC_STATS | STATX_BTIME;
    if (::statx(AT_FDCWD, EncodeFileName(sPath).constData(), AT_SYMLINK_NOFOLLOW, mask, &sx) != 0)
        return f;
    f.read = true;
    if (sx.stx_mask & STATX_MTIME)
        f.modified = TimeOf(sx.stx_mtime);
    if (sx.stx_mask & STATX_CTIME)
        f.changed = TimeOf(sx.stx_ctime);
    if (sx.stx_mask & STATX_ATIME)
        f.accessed = TimeOf(sx.stx_atime);
    if (sx.stx_mask & STATX_BTIME)
        f.birth = TimeOf(sx.stx_btime);
    if (sx.stx_mask & STATX_SIZE)
        f.size = qint64(sx.stx_size);
    return f;
}
