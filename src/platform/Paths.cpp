// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Paths.h"

#include "platform/FileNames.h"

QStringView ExtensionView(QStringView name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QStringView() : name.mid(dot + 1);
}

QString GetExtension(const QString &sName)
{
    return ExtensionView(sName).toString();
}

QString BaseOfName(const QString &sName, const QString &sExt)
{
    if (sExt.isEmpty())
        return sName;
    const qsizetype dot = sName.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? sName : sName.left(dot);
}

QString JoinName(const QString &sBase, const QString &sExt)
{
    if (sExt.isEmpty())
        return sBase;
    QString out;
    out.reserve(sBase.size() + 1 + sExt.size());
    out += sBase;
    out += QLatin1Char('.');
    out += sExt;
    return out;
}

qsizetype NameStemLength(const QString &sName, bool bFolder)
{
    const qsizetype dot = sName.lastIndexOf(QLatin1Char('.'));
    return bFolder || dot <= 0 ? sName.size() : dot;
}

QString ShellItemPath(const QString &sLocation, const QString &sName)
{
    QString path = sLocation + QLatin1Char('/') + sName;
    while (path.contains(QLatin1String("//")))
        path.replace(QLatin1String("//"), QLatin1String("/"));
    return path;
}

QString ContainingFolderOf(const QString &sPath)
{
    const qsizetype slash = sPath.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : sPath.left(slash + 1);
}

QString LocationOf(const QByteArray &folderPath)
{
    QByteArray path = folderPath;
    while (path.size() > 1 && path.endsWith('/'))
        path.chop(1);
    return DecodeFileName(path);
}
