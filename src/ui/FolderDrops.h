#pragma once

#include <QObject>

#include <functional>

class QAbstractItemView;

// Lets items from a file manager be dropped onto a view: a dropped folder, or the folder
// of a dropped file, goes to the open callback (the main window selects and lists it).
// Only local files are taken; nothing is ever copied or moved.
class FolderDrops : public QObject
{
    Q_OBJECT

public:
    using OpenFolder = std::function<bool(const QString &sPath)>;

    FolderDrops(QAbstractItemView *view, OpenFolder open);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    OpenFolder m_open;
};
