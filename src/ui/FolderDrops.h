// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

class QAbstractItemView;

// Lets items from a file manager be dropped onto a view: the local paths of the dropped
// items go to the open callback (the main window lists a single folder, or exactly the
// items dropped). Addresses that are not local files are left out; nothing is ever
// copied or moved.
class FolderDrops : public QObject
{
    Q_OBJECT

public:
    using OpenItems = std::function<bool(const QStringList &paths)>;

    FolderDrops(QAbstractItemView *view, OpenItems open);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    OpenItems m_open;
};
