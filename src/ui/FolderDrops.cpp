#include "ui/FolderDrops.h"

#include "search/ShellPaths.h"

#include <QAbstractItemView>
#include <QDropEvent>
#include <QMimeData>

namespace {

// The first local path among the dropped addresses; empty when none is local.
QString droppedPath(const QMimeData *data)
{
    if (!data || !data->hasUrls())
        return {};
    for (const QUrl &url : data->urls()) {
        const QString path = LocalPathOfUrl(url);
        if (!path.isEmpty())
            return path;
    }
    return {};
}

} // namespace

FolderDrops::FolderDrops(QAbstractItemView *view, OpenFolder open)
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
        if (droppedPath(drag->mimeData()).isEmpty())
            return false;
        // A link action: the item stays where it is, whatever the file manager offers.
        drag->setDropAction(Qt::LinkAction);
        drag->accept();
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        const QString path = droppedPath(drop->mimeData());
        if (path.isEmpty())
            return false;
        drop->setDropAction(Qt::LinkAction);
        drop->accept();
        m_open(path);
        return true;
    }
    default: return QObject::eventFilter(watched, event);
    }
}
