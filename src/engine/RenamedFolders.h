// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>

// Folders renamed during one batch, so that items inside them are found where they now
// lie. Keys are folder paths as the batch found them when it started; values the
// folder's new name. Resolving walks a path from the root and renames each level that
// was renamed, so the order in which parents and children were renamed does not matter.
class RenamedFolders
{
public:
    void add(const QString &originalPath, const QString &newName) { m_names.insert(originalPath, newName); }
    bool isEmpty() const { return m_names.isEmpty(); }
    // A path of the batch's start, as it lies now.
    QString resolve(const QString &folder) const;

private:
    QHash<QString, QString> m_names;
};
