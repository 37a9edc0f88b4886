// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/TypeDescriptions.h"

#include <QHash>
#include <QMimeDatabase>

QString TypeDescription(const QString &sExtension)
{
    // One user-interface thread uses the cache, as every search runs on it.
    static QHash<QString, QString> cache;
    const auto found = cache.constFind(sExtension);
    if (found != cache.constEnd())
        return found.value();
    const QString probe = sExtension.isEmpty() ? QStringLiteral("file")
                                               : QStringLiteral("file.") + sExtension;
    const QString description =
        QMimeDatabase().mimeTypeForFile(probe, QMimeDatabase::MatchExtension).comment();
    cache.insert(sExtension, description);
    return description;
}
