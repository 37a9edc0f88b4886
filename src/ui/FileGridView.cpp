// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FileGridView.h"

#include "engine/RenameFile.h"
#include "platform/FileNames.h"
#include "journal/JournalObserver.h"
#include "journal/WithoutJournal.h"
#include "meta/MetaMask.h"
#include "platform/FileNames.h"
#include "platform/Paths.h"
#include "search/SearchPattern.h"
#include "search/ShellPaths.h"
#include "ui/Contrast.h"
#include "ui/DateTakenColumn.h"
#include "ui/GridLook.h"
#include "ui/GridSort.h"
#include "ui/Platform.h"
#include "ui/ShellActions.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QResizeEvent>
#include <QHelpEvent>
#include <QStyledItemDelegate>
#include <QToolTip>

namespace {

// Column widths of the grid in twips; 0 keeps the toolkit's default. The two name columns
// never become narrower than theirs when the grid shrinks, and take the width a wider
// grid gains; "Location" keeps its own.
constexpr int kWidthTwips[GridColumnCount] = {1800, 250, 1800, 1000, 1200, 1200, 1500, 0, 0, 1200};
// The rows measured when a column fits its content: the visible ones and a few around,
// so that fitting a listing of 100,000 rows costs no more than one of 50.
constexpr int kMeasuredRows = 50;

int twipsToPixels(const QWidget *widget, int twips)
{
    return twips * widget->logicalDpiX() / 1440;
}

// Draws the grid's cells in the lines of the grid's look, error outcomes in red, folder
// pictures, and holds the name editor that renames on disk.
class GridDelegate : public GridLookDelegate
{
public:
    GridDelegate(FileGridView *view, GridLook *look)
        : GridLookDelegate(look, view)
        , m_view(view)
    {
    }

    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        QStyledItemDelegate::setEditorData(editor, index);
        if (index.column() == ColFileName)
            m_view->beginNameEdit(index);
    }

    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        auto *line = qobject_cast<QLineEdit *>(editor);
        if (index.column() == ColFileName && line)
            m_view->finishNameEdit(index, line->text());
        else
            QStyledItemDelegate::setModelData(editor, model, index);
    }

    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override
    {
        if (event->type() != QEvent::ToolTip || !index.isValid())
            return GridLookDelegate::helpEvent(event, view, option, index);
        const QString text = m_view->toolTipFor(index);
        if (text.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
            return true;
        }
        QToolTip::showText(event->globalPos(), text, view->viewport(), option.rect);
        return true;
    }

    // True when the cell shows its text shortened.
    bool isCut(const QModelIndex &index) const
    {
        QStyleOptionViewItem cell;
        cell.initFrom(m_view);
        cell.rect = m_view->visualRect(index);
        initStyleOption(&cell, index);
        const QStyle *style = m_view->style();
        const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &cell, m_view);
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_view) + 1;
        return cell.fontMetrics.horizontalAdvance(cell.text) > textRect.width() - 2 * margin;
    }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        GridLookDelegate::initStyleOption(option, index);
        // The folders of a deep listing differ at their ends: a cut keeps both ends.
        if (index.column() == ColLocation)
            option->textElideMode = Qt::ElideMiddle;
        if (index.data(FileGridModel::OutcomeIsErrorRole).toBool() && index.column() == ColNewName) {
            // The outcome is told by its caption; the picture tells it beside the colour.
            option->icon = m_view->errorIcon();
            option->features |= QStyleOptionViewItem::HasDecoration;
            option->decorationAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        }
        const auto mark = static_cast<NewNameMark>(index.data(FileGridModel::NewNameMarkRole).toInt());
        if (index.column() == ColNewName && mark != NewNameMark::None) {
            const QColor colour = m_view->markColor(mark);
            if (colour.isValid()) {
                option->palette.setColor(QPalette::Text, colour);
                option->palette.setColor(QPalette::HighlightedText,
                                         ReadableOn(colour, option->palette.color(QPalette::Highlight)));
            }
            const QIcon icon = m_view->markIcon(mark);
            if (!icon.isNull()) {
                option->icon = icon;
                option->features |= QStyleOptionViewItem::HasDecoration;
                option->decorationAlignment = Qt::AlignLeft | Qt::AlignVCenter;
            }
        }
        const auto picture = static_cast<FolderPicture>(index.data(FileGridModel::FolderPictureRole).toInt());
        if (index.column() == ColFileName && picture != FolderPicture::None) {
            option->icon = m_view->folderIcon(picture);
            option->features |= QStyleOptionViewItem::HasDecoration;
            option->decorationAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        }
    }

private:
    FileGridView *m_view;
};

// The header: the picture of the sort order stands at the right of the sorted column.
class GridHeader : public QHeaderView
{
public:
    explicit GridHeader(FileGridView *view)
        : QHeaderView(Qt::Horizontal, view)
        , m_view(view)
    {
        setSectionsClickable(true);
        setSortIndicatorShown(false);
        setHighlightSections(false);
    }

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override
    {
        painter->save();
        QHeaderView::paintSection(painter, rect, logicalIndex);
        painter->restore();
        if (logicalIndex != m_view->sortColumn())
            return;
        const QPixmap picture = m_view->sortPicture();
        const QSize size = picture.deviceIndependentSize().toSize();
        const QPoint at(rect.right() - size.width() - 4, rect.top() + (rect.height() - size.height()) / 2);
        painter->drawPixmap(at, picture);
    }

private:
    FileGridView *m_view;
};

QPixmap triangle(bool up)
{
    QPixmap pixmap(9, 6);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x40, 0x40, 0x40));
    const QPolygonF shape = up ? QPolygonF({QPointF(0, 6), QPointF(9, 6), QPointF(4.5, 0)})
                               : QPolygonF({QPointF(0, 0), QPointF(9, 0), QPointF(4.5, 6)});
    painter.drawPolygon(shape);
    return pixmap;
}

} // namespace

FileGridView::FileGridView(QWidget *parent)
    : QTableView(parent)
    , m_model(new FileGridModel(this))
    , m_sort(new GridSort(m_model, this))
    , m_datesTaken(new DateTakenColumn(this, m_model))
{
    setObjectName(QStringLiteral("vsFiles"));
    setAccessibleName(tr("Files"));
    m_model->setLocale(QLocale());
    setModel(m_model);
    setHorizontalHeader(new GridHeader(this));
    // The look (colours, lines, picture) comes first; the grid's own delegate then takes
    // the place of the look's plain one, so that the look never replaces the name editor.
    GridLook *look = GridLook::of(this);
    QAbstractItemDelegate *plain = itemDelegate();
    setItemDelegate(new GridDelegate(this, look));
    delete plain;
    verticalHeader()->hide();
    // A fixed row height keeps a grid of 100,000 rows from measuring rows.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    // QTableView::sizeHintForColumn samples as many rows as the vertical header allows.
    verticalHeader()->setResizeContentsPrecision(kMeasuredRows);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // The names take the width the other columns leave (fitNameColumns), not "Location".
    horizontalHeader()->setStretchLastSection(false);
    setWordWrap(false);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // The check boxes are the selection; the highlight only marks the current cell, and a
    // header click sorts without highlighting its column.
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    // Tab and Shift+Tab leave the grid for the next and previous control; the arrow keys
    // move inside it.
    setTabKeyNavigation(false);
    setContextMenuPolicy(Qt::PreventContextMenu);
    buildPictures();
    buildPopup();
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &FileGridView::SortByColumn);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column, int, int width) {
        // Only a drag of the header's divider is the user's; the program's own widths and
        // the hiding of columns come without a pressed button.
        if (!m_fitting && (column == ColSize || column == ColModified)
            && (QApplication::mouseButtons() & Qt::LeftButton))
            m_userWidths[column] = width;
    });
    // A new listing comes in the folder's order: the header no longer shows a sort, and the
    // next click on any column sorts ascending.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        m_sortColumn = -1;
        m_sortOrder = Qt::AscendingOrder;
        horizontalHeader()->viewport()->update();
    });
}

void FileGridView::buildPictures()
{
    m_imgAsc = new QLabel(this);
    m_imgAsc->setObjectName(QStringLiteral("imgAsc"));
    m_imgAsc->setPixmap(triangle(true));
    m_imgAsc->hide();
    m_imgDes = new QLabel(this);
    m_imgDes->setObjectName(QStringLiteral("imgDes"));
    m_imgDes->setPixmap(triangle(false));
    m_imgDes->hide();
    // Theme icons where the desktop has them; the toolkit's own pictures otherwise.
    m_folderIcons[0] = QIcon::fromTheme(QStringLiteral("folder"), style()->standardIcon(QStyle::SP_DirIcon));
    m_folderIcons[1] = QIcon::fromTheme(QStringLiteral("folder-documents"), style()->standardIcon(QStyle::SP_DirHomeIcon));
    m_folderIcons[2] = QIcon::fromTheme(QStringLiteral("user-trash"), style()->standardIcon(QStyle::SP_TrashIcon));
    m_conflictIcon = QIcon::fromTheme(QStringLiteral("dialog-error"), style()->standardIcon(QStyle::SP_MessageBoxCritical));
    m_warningIcon = QIcon::fromTheme(QStringLiteral("dialog-warning"), style()->standardIcon(QStyle::SP_MessageBoxWarning));
    m_movesIcon = QIcon::fromTheme(QStringLiteral("view-refresh"), style()->standardIcon(QStyle::SP_BrowserReload));
}

QColor FileGridView::markColor(NewNameMark mark) const
{
    // The hues of the marks, made as dark or as light as the grid's background needs
    // (the Preferences' back colour, or the desktop's light or dark theme).
    QColor hue;
    switch (mark) {
    case NewNameMark::Unchanged: hue = palette().color(QPalette::Disabled, QPalette::Text); break;
    case NewNameMark::Conflict: hue = QColor(0xB0, 0x00, 0x20); break;
    case NewNameMark::Moves: hue = QColor(0x1F, 0x5F, 0xA8); break;
    case NewNameMark::Warning: hue = QColor(0x9A, 0x5B, 0x00); break;
    case NewNameMark::None: return {};
    }
    return ReadableOn(hue, palette().color(QPalette::Base));
}

QColor FileGridView::errorColor() const
{
    return ReadableOn(Qt::red, palette().color(QPalette::Base));
}

QString FileGridView::toolTipFor(const QModelIndex &index) const
{
    // A name or folder that its cell cuts shows whole, with the status tooltip of the
    // row where it has one.
    const int column = index.column();
    const QString tip = index.data(Qt::ToolTipRole).toString();
    if (column != ColFileName && column != ColNewName && column != ColLocation)
        return tip;
    auto *delegate = static_cast<const GridDelegate *>(itemDelegate());
    const QString whole = delegate->isCut(index) ? index.data(Qt::DisplayRole).toString() : QString();
    if (whole.isEmpty() || tip.isEmpty())
        return whole.isEmpty() ? tip : whole;
    return whole + QStringLiteral("\n\n") + tip;
}

QIcon FileGridView::markIcon(NewNameMark mark) const
{
    if (mark == NewNameMark::Conflict)
        return m_conflictIcon;
    if (mark == NewNameMark::Warning)
        return m_warningIcon;
    if (mark == NewNameMark::Moves)
        return m_movesIcon;
    return {};
}

void FileGridView::buildPopup()
{
    m_popup = new QMenu(this);
    m_popup->setObjectName(QStringLiteral("mnuPopup"));
    auto add = [this](const char *name, const QString &caption, void (FileGridView::*slot)()) {
        QAction *action = m_popup->addAction(caption);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, slot);
    };
    add("mnuPopupOpen", tr("&Open"), &FileGridView::OpenCurrentItem);
    m_popup->addSeparator();
    add("mnuPopupProperties", tr("&Properties"), &FileGridView::ShowCurrentItemProperties);
    add("mnuPopupShowContainingFolder", tr("S&how Containing Folder"),
        &FileGridView::ShowCurrentItemContainingFolder);
    m_popup->addSeparator();
    add("mnuPopupSelectAll", tr("&Select All"), &FileGridView::SelectAllRows);
    add("mnuPopupDeselectAll", tr("&Deselect All"), &FileGridView::DeselectAllRows);
    add("mnuPopupInvertSelection", tr("&Invert Selection"), &FileGridView::InvertSelection);

    // The sorts by values that no column shows: the header's own menu (right button on
    // the column headers).
    horizontalHeader()->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto sortBy = [this](const char *name, const QString &caption, void (FileGridView::*slot)()) {
        auto *action = new QAction(caption, horizontalHeader());
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, slot);
        horizontalHeader()->addAction(action);
    };
    sortBy("actSortTaken", tr("Sort by Date &Taken"), &FileGridView::SortByDateTaken);
    sortBy("actSortDuration", tr("Sort by D&uration"), &FileGridView::SortByDuration);
}

void FileGridView::stopReading()
{
    m_sort->stop();
    m_datesTaken->stop();
}

bool FileGridView::isSorting() const
{
    return m_sort->isSorting() || m_sort->hasWaiting();
}

void FileGridView::whenSorted(std::function<void()> step, int kind)
{
    m_sort->whenSorted(std::move(step), kind);
}

void FileGridView::SortByDateTaken()
{
    if (m_model->count() < 2)
        return;
    // The "Date Taken" column holds the order when it shows; no other column does.
    m_sortColumn = isColumnHidden(ColDateTaken) ? -1 : int(ColDateTaken);
    m_sortOrder = Qt::AscendingOrder;
    horizontalHeader()->viewport()->update();
    sortByMeta(MetaSortKey::DateTaken, false);
}

void FileGridView::SortByDuration()
{
    if (m_model->count() < 2)
        return;
    m_sortColumn = -1;
    horizontalHeader()->viewport()->update();
    sortByMeta(MetaSortKey::Duration, false);
}

void FileGridView::sortByMeta(MetaSortKey key, bool descending)
{
    // The files are read on the sort's thread; the dates taken it reads fill the column
    // for every row. The header shows the sort at once, the rows follow.
    m_sort->sortBy(key, descending, [this](const std::vector<int> &rows) {
        const QModelIndex current = currentIndex();
        m_model->reorderRows(rows);
        if (current.isValid())
            moveCurrentTo(current.row(), current.column());
    });
}

void FileGridView::SetUpGrid(const QStringList &columnVisible)
{
    for (int c = 0; c < GridColumnCount; ++c) {
        if (kWidthTwips[c] > 0)
            setColumnWidth(c, twipsToPixels(this, kWidthTwips[c]));
        setColumnHidden(c, false);
    }
    setColumnHidden(ColExtension, true);
    setColumnHidden(ColSizeKB, true);
    // Off unless the list shows it: reading the files of every listing costs time.
    setColumnHidden(ColDateTaken, true);
    ApplyColumnVisibility(columnVisible);
    // At start-up the grid is set up after the start folder has been listed.
    FitColumnsToContents();
    fitNameColumns(0);
}

void FileGridView::resizeEvent(QResizeEvent *event)
{
    const int before = m_viewportWidth;
    QTableView::resizeEvent(event);
    m_viewportWidth = viewport()->width();
    if (before > 0)
        fitNameColumns(m_viewportWidth - before);
}

void FileGridView::fitNameColumns(int widthChange)
{
    std::vector<int> names;
    for (const int column : {ColFileName, ColNewName})
        if (!isColumnHidden(column))
            names.push_back(column);
    if (names.empty())
        return;
    const int free = viewport()->width() - horizontalHeader()->length();
    // A grid that grows fills the free width; one that shrinks gives back no more than it
    // lost, so that a column the user has dragged wider stays so.
    int change = free > 0 ? free : std::max(free, std::min(widthChange, 0));
    if (change == 0)
        return;
    const int share = change / static_cast<int>(names.size());
    m_fitting = true;
    for (size_t i = 0; i < names.size(); ++i) {
        const int column = names[i];
        const int part = i + 1 == names.size() ? change - share * static_cast<int>(i) : share;
        const int least = twipsToPixels(this, kWidthTwips[column]);
        setColumnWidth(column, std::max(least, columnWidth(column) + part));
    }
    m_fitting = false;
}

void FileGridView::ApplyColumnVisibility(const QStringList &columnVisible)
{
    for (int i = 0; i < columnVisible.size() && i < GridColumnCount; ++i)
        setColumnHidden(VisibilityListColumn(i), columnVisible.at(i) != QLatin1String("1"));
    followDateTakenColumn();
    fitNameColumns(0);
}

void FileGridView::followDateTakenColumn()
{
    const bool shown = !isColumnHidden(ColDateTaken);
    if (shown && !m_datesTaken->isActive()) {
        // Wide enough for a date and time of the locale's short format, which comes
        // only as the files are read.
        const QString sample =
            m_model->locale().toString(QDateTime(QDate(2026, 12, 30), QTime(23, 59, 59)), QLocale::ShortFormat);
        const int text =
            fontMetrics().horizontalAdvance(sample) + 4 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 8;
        const int header = horizontalHeader()->sectionSizeHint(ColDateTaken) + m_imgAsc->pixmap().width() + 8;
        m_fitting = true;
        setColumnWidth(ColDateTaken, std::max({twipsToPixels(this, kWidthTwips[ColDateTaken]), text, header}));
        m_fitting = false;
    }
    m_datesTaken->setActive(shown);
}

void FileGridView::FitColumnsToContents()
{
    for (const int column : {ColSize, ColModified}) {
        if (isColumnHidden(column))
            continue;
        // A width the user has dragged is the column's minimum from then on.
        const int least = std::max(twipsToPixels(this, kWidthTwips[column]), m_userWidths[column]);
        const int width = std::max(least, contentWidth(column));
        if (width != columnWidth(column)) {
            const int gained = width - columnWidth(column);
            m_fitting = true;
            setColumnWidth(column, width);
            m_fitting = false;
            // A wider "Size" or "Modified" takes its width from the names.
            fitNameColumns(-std::max(gained, 0));
        }
    }
}

int FileGridView::contentWidth(int column) const
{
    // The header leaves room for the sort picture drawn at its right.
    const int header = horizontalHeader()->sectionSizeHint(column) + m_imgAsc->pixmap().width() + 8;
    int width = std::max(sizeHintForColumn(column), header);
    if (column == ColSize && m_model->count() > 0) {
        // The largest size has the longest text, wherever its row is: find it by number
        // (cheap even on 100,000 rows) and measure that row as well.
        int largest = 0;
        for (int r = 1; r < m_model->count(); ++r) {
            if (m_model->row(r).sizeKB > m_model->row(largest).sizeKB)
                largest = r;
        }
        width = std::max(width, sizeHintForIndex(m_model->index(largest, column)).width());
    }
    return width;
}

QPixmap FileGridView::sortPicture() const
{
    return (m_sortOrder == Qt::AscendingOrder ? m_imgAsc : m_imgDes)->pixmap();
}

QIcon FileGridView::folderIcon(FolderPicture picture) const
{
    switch (picture) {
    case FolderPicture::MyDocuments: return m_folderIcons[1];
    case FolderPicture::RecycleBin: return m_folderIcons[2];
    default: return m_folderIcons[0];
    }
}

int FileGridView::currentGridRow() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() && current.row() < m_model->count() ? current.row() + 1 : 0;
}

QString FileGridView::CurrentItemPath() const
{
    const int row = currentGridRow();
    if (row < 1)
        return {};
    const GridRow &item = m_model->row(row - 1);
    return ShellItemPath(item.location, item.name);
}

void FileGridView::SelectAllRows() { m_model->SelectAllRows(); }
void FileGridView::DeselectAllRows() { m_model->DeselectAllRows(); }
void FileGridView::InvertSelection() { m_model->InvertSelection(); }
// The rows move from where the last sort put them: each click moves them one place once
// the rows are in its order.
void FileGridView::MoveSelectedUp()
{
    whenSorted([this] { m_model->MoveSelectedUp(); });
}

void FileGridView::MoveSelectedDown()
{
    whenSorted([this] { m_model->MoveSelectedDown(); });
}

void FileGridView::OpenCurrentItem()
{
    const QString path = CurrentItemPath();
    if (path.isEmpty() || OpenItem(path))
        return;
    if (IMessageBox *messages = CurrentPlatform().messages)
        messages->information(this, tr("No program answered, so \"%1\" cannot be opened.")
                                        .arg(ShownFileName(path)));
}

void FileGridView::ShowCurrentItemProperties()
{
    const QString path = CurrentItemPath();
    if (path.isEmpty() || ShowItemProperties(path))
        return;
    if (IMessageBox *messages = CurrentPlatform().messages)
        messages->information(this, tr("No file manager answered, so the properties of \"%1\" "
                                                   "cannot be shown.").arg(ShownFileName(path)));
}

void FileGridView::ShowCurrentItemContainingFolder()
{
    const QString path = CurrentItemPath();
    if (path.isEmpty() || OpenContainingFolder(path))
        return;
    if (IMessageBox *messages = CurrentPlatform().messages)
        messages->information(this, tr("No file manager answered, so the folder \"%1\" "
                                                   "cannot be shown.").arg(ShownFileName(ContainingFolderOf(path))));
}

void FileGridView::moveCurrentTo(int row, int column)
{
    if (row < 0 || row >= m_model->count())
        return;
    selectionModel()->setCurrentIndex(m_model->index(row, column), QItemSelectionModel::NoUpdate);
}

void FileGridView::SortByColumn(int column)
{
    if (column < 0 || column >= GridColumnCount)
        return;
    const Qt::SortOrder order = column == m_sortColumn && m_sortOrder == Qt::AscendingOrder
        ? Qt::DescendingOrder : Qt::AscendingOrder;
    if (column == ColDateTaken) {
        // The dates are read from the files as the rows are put in their order.
        m_sortColumn = column;
        m_sortOrder = order;
        horizontalHeader()->viewport()->update();
        sortByMeta(MetaSortKey::DateTaken, order == Qt::DescendingOrder);
        return;
    }
    // The header shows the sort at once; the rows follow when their order is worked out.
    m_sortColumn = column;
    m_sortOrder = order;
    horizontalHeader()->viewport()->update();
    // "Size" sorts by its hidden number in the model.
    m_sort->sort(column, order, [this, column](const std::vector<int> &rows) {
        const QModelIndex current = currentIndex();
        m_model->reorderRows(rows);
        // The cursor keeps its row and column number, as before the sort.
        if (current.isValid())
            moveCurrentTo(current.row(), current.column());
        if (column == ColSize)
            setFocus();
    });
}

void FileGridView::toggleCurrentCheck()
{
    const int row = currentGridRow();
    if (row >= 1)
        m_model->setChecked(row - 1, !m_model->row(row - 1).checked);
}

void FileGridView::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        toggleCurrentCheck();
        event->accept();
        return;
    }
    // Ctrl+A checks every row: the check boxes are the grid's selection.
    if (event->matches(QKeySequence::SelectAll)) {
        SelectAllRows();
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Menu) {
        m_popup->popup(mapToGlobal(QPoint(0, 0)));
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void FileGridView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        const QPoint at = event->position().toPoint();
        const QModelIndex index = indexAt(at);
        if (index.isValid() && index.row() < m_model->count()) {
            // The popup's commands work on the current row: make it the row under the
            // pointer, so that "Open" opens what the user pointed at.
            selectionModel()->setCurrentIndex(m_model->index(index.row(), ColCheck),
                                              QItemSelectionModel::ClearAndSelect);
            m_popup->popup(viewport()->mapToGlobal(at));
        }
        event->accept();
        return;
    }
    QTableView::mousePressEvent(event);
}

void FileGridView::mouseReleaseEvent(QMouseEvent *event)
{
    QTableView::mouseReleaseEvent(event);
    // After a click the check box column becomes current; the row stays. An editor
    // that a double click has just opened keeps its cell.
    if (event->button() == Qt::LeftButton && state() != QAbstractItemView::EditingState
        && currentIndex().isValid())
        moveCurrentTo(currentIndex().row(), ColCheck);
}

void FileGridView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    const bool dataRow = current.isValid() && current.row() < m_model->count();
    emit currentCellChanged(dataRow ? current.row() + 1 : 0, current.isValid() ? current.column() : -1);
}

bool FileGridView::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    // The edit key renames the current row's item: a click leaves the check box column
    // current, and only names can be edited.
    const QModelIndex target = trigger == QAbstractItemView::EditKeyPressed && index.isValid()
        ? index.siblingAtColumn(ColFileName) : index;
    if (!QTableView::edit(target, trigger, event))
        return false;
    // The editor starts with the name before its extension selected, as in file managers.
    if (auto *line = qobject_cast<QLineEdit *>(indexWidget(target)); line && target.row() < m_model->count())
        line->setSelection(0, static_cast<int>(NameStemLength(line->text(), m_model->row(target.row()).isFolder)));
    return true;
}

void FileGridView::beginNameEdit(const QModelIndex &index)
{
    m_editOldName = index.data(Qt::EditRole).toString();
}

void FileGridView::finishNameEdit(const QModelIndex &index, const QString &newName)
{
    const int i = index.row();
    if (i < 0 || i >= m_model->count() || newName == m_editOldName)
        return;
    const GridRow item = m_model->row(i);
    // A rename of its own in the journal, so that the history can undo it. When the
    // journal cannot be written, nothing is renamed unless the user agrees to go on
    // without it.
    IMessageBox *messages = CurrentPlatform().messages;
    InPlaceRename done = JournaledRename(item.location, m_editOldName, newName);
    if (!done.journalProblem.isEmpty() && messages
        && messages->question(this, WithoutJournalQuestion(JournaledWork::Rename, done.journalProblem)))
        done = JournaledRename(item.location, m_editOldName, newName, true);
    if (!done.ok) {
        // The cell was never changed, so it shows the old name again.
        if (messages && done.journalProblem.isEmpty())
            messages->information(this,
                                  tr("Unable to rename.") + QStringLiteral("\r\n\r\n") + ShownFileName(done.errorText));
        return;
    }
    // The extension and the type follow the new name, so that a later rename method
    // keeps the item's real extension.
    m_model->setName(i, newName, GetExtension(newName));
    if (item.isFolder)
        followRenamedFolder(ShellItemPath(item.location, m_editOldName), ShellItemPath(item.location, newName));
    emit itemRenamed(i + 1);
}

void FileGridView::followRenamedFolder(const QString &oldPath, const QString &newPath)
{
    // Rows listed inside a renamed folder now live under its new name.
    const QString oldPrefix = oldPath + QLatin1Char('/');
    for (int r = 0; r < m_model->count(); ++r) {
        const QString &location = m_model->row(r).location;
        if (location == oldPath)
            m_model->setLocation(r, newPath);
        else if (location.startsWith(oldPrefix))
            m_model->setLocation(r, newPath + location.mid(oldPath.size()));
    }
}
