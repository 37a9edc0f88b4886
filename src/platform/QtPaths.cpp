// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtPaths.h"

#include "platform/FileNames.h"

#include <QByteArray>
#include <QList>

#include <dirent.h>
#include <sys/stat.h>

namespace {

bool exists(const QByteArray &path)
{
    struct stat st = {};
    return ::lstat(path.isEmpty() ? "/" : path.constData(), &st) == 0;
}

// The one entry of `folder` whose name Qt shows as `shown`; empty when none or several.
QByteArray entryShownAs(const QByteArray &folder, const QString &shown)
{
    DIR *dir = ::opendir(folder.isEmpty() ? "/" : folder.constData());
    if (!dir)
        return {};
    QByteArray found;
    int matches = 0;
    while (const dirent *d = ::readdir(dir)) {
        const QByteArray name(d->d_name);
        if (QString::fromUtf8(name) == shown) {
            found = name;
            ++matches;
        }
    }
    ::closedir(dir);
    return matches == 1 ? found : QByteArray();
}

} // namespace

QString FileNameFromQtPath(const QString &qtPath)
{
    if (!qtPath.startsWith(QLatin1Char('/')) || !qtPath.contains(QChar(QChar::ReplacementCharacter))
        || exists(EncodeFileName(qtPath)))
        return qtPath;
    QByteArray resolved;
    const QStringList parts = qtPath.split(QLatin1Char('/'));
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString &part = parts.at(i);
        if (part.isEmpty()) { // a trailing or doubled "/"
            resolved += '/';
            continue;
        }
        const QByteArray folder = resolved.endsWith('/') ? resolved.chopped(1) : resolved;
        QByteArray next = folder + '/' + EncodeFileName(part);
        if (!exists(next) && part.contains(QChar(QChar::ReplacementCharacter))) {
            const QByteArray name = entryShownAs(folder, part);
            if (name.isEmpty())
                return qtPath;
            next = folder + '/' + name;
        }
        resolved = next;
    }
    return DecodeFileName(resolved);
}
