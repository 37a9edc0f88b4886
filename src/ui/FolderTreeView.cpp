// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FolderTreeView.h"

#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

namespace {

// The folder model asks for the icon and the type of every item of a folder that it
// reads, files included, on the window's thread each time the folder changes; for a file
// the answer comes from the MIME database, which for a folder of a thousand files being
// renamed holds the window for tens of milliseconds per change. The tree shows folders
// only: files get neither icon nor type.
class FolderIconProvider : public QFileIconProvider
{
public:
    QIcon icon(IconType type) const override { return QFileIconProvider::icon(type); }
    QIcon icon(const QFileInfo &info) const override { return info.isDir() ? QFileIconProvider::icon(info) : QIcon(); }
    QString type(const QFileInfo &info) const override { return info.isDir() ? QFileIconProvider::type(info) : QString(); }
};

} // namespace

FolderTreeView::~FolderTreeView()
{
    // The model goes before the icon provider that it uses.
    setModel(nullptr);
    delete m_model;
}

FolderTreeView::FolderTreeView(QWidget *parent)
    : QTreeView(parent)
    , m_model(new QFileSystemModel(this))
    , m_icons(std::make_unique<FolderIconProvider>())
{
    setObjectName(QStringLiteral("ftv"));
    setAccessibleName(tr("Folders"));
    m_model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    m_model->setReadOnly(true);
    m_model->setIconProvider(m_icons.get());
    m_model->setRootPath(QDir::rootPath());
    setModel(m_model);
    setRootIndex(m_model->index(QDir::rootPath()).parent());
    for (int c = 1; c < m_model->columnCount(); ++c)
        setColumnHidden(c, true);
    setHeaderHidden(true);
    setUniformRowHeights(true);
    // Deep folders keep their whole names: the column is as wide as its widest shown
    // name, and the tree scrolls sideways to reach it.
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The model reads folders on a thread of its own and sorts them later: the rows
    // above the selected folder arrive, move and go (a folder removed meanwhile), and the
    // column's width follows the names shown, after it was selected. It is scrolled into
    // view again after each such change until the user scrolls the tree himself.
    m_revealTimer = new QTimer(this);
    m_revealTimer->setSingleShot(true);
    m_revealTimer->setInterval(0);
    connect(m_revealTimer, &QTimer::timeout, this, &FolderTreeView::revealSelection);
    const auto again = [this] {
        if (m_revealing)
            m_revealTimer->start();
    };
    connect(m_model, &QFileSystemModel::directoryLoaded, this, again);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, again);
    connect(m_model, &QAbstractItemModel::layoutChanged, this, again);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, again);
    connect(m_model, &QAbstractItemModel::rowsMoved, this, again);
    connect(m_model, &QAbstractItemModel::modelReset, this, again);
    connect(header(), &QHeaderView::sectionResized, this, again);
    for (QScrollBar *bar : {verticalScrollBar(), horizontalScrollBar()})
        connect(bar, &QScrollBar::actionTriggered, this, &FolderTreeView::stopRevealing);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A click on the folder that is already selected lists it again (after a search
    // through its subfolders, that shows the folder's own items only).
    connect(this, &QTreeView::clicked, this, [this](const QModelIndex &index) {
        if (!m_changedByPress && index.isValid() && index == currentIndex())
            emit folderSelected(m_model->filePath(index));
    });
}

bool FolderTreeView::SelectFolder(const QString &path)
{
    if (path.isEmpty() || !QFileInfo(path).isDir())
        return false;
    const QModelIndex index = m_model->index(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    if (!index.isValid())
        return false;
    for (QModelIndex parent = index.parent(); parent.isValid(); parent = parent.parent())
        expand(parent);
    if (index == currentIndex())
        emit folderSelected(m_model->filePath(index));
    else
        setCurrentIndex(index);
    m_revealing = true;
    revealSelection();
    return true;
}

void FolderTreeView::revealSelection()
{
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return;
    scrollTo(current, QAbstractItemView::PositionAtCenter);
    // Sideways, the folder's own name is what counts: its row starts one step of
    // indentation after its parent's arrow.
    const QRect row = visualRect(current);
    if (row.isValid() && (row.left() < 0 || row.left() > viewport()->width() / 2))
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + row.left() - indentation());
}

void FolderTreeView::stopRevealing()
{
    m_revealing = false;
}

void FolderTreeView::wheelEvent(QWheelEvent *event)
{
    stopRevealing();
    QTreeView::wheelEvent(event);
}

void FolderTreeView::keyPressEvent(QKeyEvent *event)
{
    stopRevealing();
    QTreeView::keyPressEvent(event);
}

QString FolderTreeView::selectedFolder() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? m_model->filePath(current) : QString();
}

void FolderTreeView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTreeView::currentChanged(current, previous);
    m_changedByPress = true;
    if (current.isValid())
        emit folderSelected(m_model->filePath(current));
}

void FolderTreeView::mousePressEvent(QMouseEvent *event)
{
    m_changedByPress = false;
    stopRevealing();
    QTreeView::mousePressEvent(event);
}
