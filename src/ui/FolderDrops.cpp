// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FolderDrops.h"

#include "search/ShellPaths.h"

#include <QAbstractItemView>
#include <QDropEvent>
#include <QMimeData>

namespace {

// The local paths among the dropped addresses, in their order; empty when none is local.
QStringList droppedPaths(const QMimeData *data)
{
    QStringList paths;
    if (!data || !data->hasUrls())
        return paths;
    for (const QUrl &url : data->urls()) {
        const QString path = LocalPathOfUrl(url);
        if (!path.isEmpty())
            paths.append(path);
    }
    return paths;
}

} // namespace

FolderDrops::FolderDrops(QAbstractItemView *view, OpenItems open)
    : QObject(view)
    , m_open(std::move(open))
{
    view->setAcceptDrops(true);
    view->viewport()->setAcceptDrops(true);
    view->viewport()->installEventFilter(this);
}

bool FolderDrops::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *drag = static_cast<QDragMoveEvent *>(event);
        if (droppedPaths(drag->mimeData()).isEmpty())
            return false;
        // A link action: the item stays where it is, whatever the file manager offers.
        drag->setDropAction(Qt::LinkAction);
        drag->accept();
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        const QStringList paths = droppedPaths(drop->mimeData());
        if (paths.isEmpty())
            return false;
        drop->setDropAction(Qt::LinkAction);
        drop->accept();
        m_open(paths);
        return true;
    }
    default: return QObject::eventFilter(watched, event);
    }
}
