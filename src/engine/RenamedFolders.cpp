// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/RenamedFolders.h"

QString RenamedFolders::resolve(const QString &folder) const
{
    if (m_names.isEmpty() || !folder.startsWith(QLatin1Char('/')))
        return folder;
    QString original;
    QString current;
    for (const QStringView part : QStringView(folder).split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        original += QLatin1Char('/');
        original += part;
        const auto renamed = m_names.constFind(original);
        current += QLatin1Char('/');
        current += renamed == m_names.cend() ? part.toString() : *renamed;
    }
    return current.isEmpty() ? QStringLiteral("/") : current;
}
