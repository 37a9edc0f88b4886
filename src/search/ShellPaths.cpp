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
    struct stat st {};
    if (::stat(EncodeFileName(path).constData(), &st) != 0)
        return {};
    if (S_ISDIR(st.st_mode))
        return path;
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash <= 0 ? QStringLiteral("/") : path.left(slash);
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
