// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// An item that a file manager handed over, with the identity that finds it again once it
// has another name. The modified time belongs to it: a rename keeps it, and a new item
// that the system gives the number of one deleted meanwhile hardly ever has the same.
struct KnownItem
{
    QString path;
    quint64 device = 0; // 0 and 0: the identity is not known
    quint64 inode = 0;
    qint64 modifiedNs = 0;
};

// The item at a path as it is now (the link itself for a link); no identity when nothing
// is there.
KnownItem KnowItem(const QString &sPath);

// Where the items are now, in their order: each one's path while an item is there (the
// same, or one written anew under its name, as a tag write does); else the name that the
// same item has now in the same folder (renamed by an undo of the history or by another
// program). An item found in neither way is left out, and so is a second item found at
// the same path.
QStringList FindItemsAgain(const std::vector<KnownItem> &items);
