#include "search/ShellPaths.h"

#include "platform/FileNames.h"

#include <QFileInfo>

QString ShellItemPath(const QString &sLocation, const QString &sName)
{
    QString path = sLocation + QLatin1Char('/') + sName;
    while (path.contains(QLatin1String("//")))
        path.replace(QLatin1String("//"), QLatin1String("/"));
    return path;
}

QUrl LocalFileUrl(const QString &sPath)
{
    if (!HasEscapedBytes(sPath))
        return QUrl::fromLocalFile(sPath);
    return QUrl::fromEncoded("file://" + EncodeFileName(sPath).toPercentEncoding("/"), QUrl::StrictMode);
}

QString ContainingFolderOf(const QString &sPath)
{
    const qsizetype slash = sPath.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : sPath.left(slash + 1);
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
