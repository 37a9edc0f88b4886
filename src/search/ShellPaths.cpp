// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/ShellPaths.h"

#include "platform/FileNames.h"

#include <QDir>
#include <QFileInfo>

#include <climits>
#include <sys/stat.h>
#include <unistd.h>

QUrl LocalFileUrl(const QString &sPath)
{
    if (!HasEscapedBytes(sPath))
        return QUrl::fromLocalFile(sPath);
    return QUrl::fromEncoded("file://" + EncodeFileName(sPath).toPercentEncoding("/"), QUrl::StrictMode);
}

QString FolderOfPath(const QString &sPath, const QString &sWorkingFolder)
{
    if (sPath.isEmpty())
        return {};
    QString path = sPath.startsWith(QLatin1Char('/')) ? sPath : sWorkingFolder + QLatin1Char('/') + sPath;
    path = QDir::cleanPath(path);
    struct stat st = {};
    if (::stat(EncodeFileName(path).constData(), &st) != 0)
        return {};
    if (S_ISDIR(st.st_mode))
        return path;
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash <= 0 ? QStringLiteral("/") : path.left(slash);
}

namespace {

QString parentOf(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash <= 0 ? QStringLiteral("/") : path.left(slash);
}

} // namespace

OpenedItems ResolveOpenedItems(const QStringList &paths, const QString &sWorkingFolder)
{
    OpenedItems opened;
    QStringList found;
    for (const QString &named : paths) {
        if (named.isEmpty())
            continue;
        const QString path = QDir::cleanPath(named.startsWith(QLatin1Char('/'))
                                                 ? named
                                                 : sWorkingFolder + QLatin1Char('/') + named);
        struct stat st = {};
        if (::lstat(EncodeFileName(path).constData(), &st) != 0) {
            opened.missing.append(named);
            continue;
        }
        if (!found.contains(path))
            found.append(path);
    }
    if (found.size() == 1) {
        struct stat st = {};
        if (::stat(EncodeFileName(found.front()).constData(), &st) == 0 && S_ISDIR(st.st_mode)) {
            opened.folder = found.front();
            return opened;
        }
    }
    // The root has no folder to be listed in, nor a name to be renamed.
    found.removeAll(QStringLiteral("/"));
    opened.items = found;
    opened.folder = CommonFolderOf(found);
    return opened;
}

QString CommonFolderOf(const QStringList &items)
{
    if (items.isEmpty())
        return {};
    QString common = parentOf(items.front());
    for (const QString &item : items) {
        const QString folder = parentOf(item);
        // Shorten the common folder until it holds this item's folder too.
        while (common != QLatin1String("/") && folder != common && !folder.startsWith(common + QLatin1Char('/')))
            common = parentOf(common);
    }
    return common;
}

QString LocalPathOfUrl(const QUrl &url)
{
    if (!url.isLocalFile())
        return {};
    // The encoded path holds the name's bytes as percent escapes; decode them as bytes.
    return DecodeFileName(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
}

QString WorkingFolder()
{
    char buffer[PATH_MAX];
    return ::getcwd(buffer, sizeof buffer) ? DecodeFileName(QByteArrayView(buffer)) : QString();
}

QString HelpFilePath(const QString &sProgramFolder, const QString &sDataFolder)
{
    for (const QString &folder : {sProgramFolder, sDataFolder}) {
        if (folder.isEmpty())
            continue;
        const QString path = folder + QStringLiteral("/help.html");
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}
