#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// An item that a file manager handed over, with the identity that finds it again once it
// has another name.
struct KnownItem
{
    QString path;
    quint64 device = 0; // 0 and 0: the identity is not known
    quint64 inode = 0;
};

// The item at a path as it is now (the link itself for a link); no identity when nothing
// is there.
KnownItem KnowItem(const QString &sPath);

// Where the items are now, in their order: each one's path when the same item is still
// there; else the name that the same item has now in the same folder (renamed by an undo
// of the history or by another program); else its path when another item has taken that
// name. An item found in none of these ways is left out, and so is a second item found at
// the same path.
QStringList FindItemsAgain(const std::vector<KnownItem> &items);
