#include "ui/FolderTreeView.h"

#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QMouseEvent>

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
    scrollTo(index);
    return true;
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
    QTreeView::mousePressEvent(event);
}
