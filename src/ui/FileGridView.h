// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "search/FileGridModel.h"

#include <QIcon>
#include <QPointer>
#include <QTableView>

#include <functional>

class DateTakenColumn;
enum class MetaSortKey;
class GridSort;
class QLabel;
class QMenu;

// The file grid `vsFiles`: a table over the grid model with a fixed row height, header
// pictures for the sorted column, the check toggle on Space, the popup menu `mnuPopup`
// and the in-place rename of a name in column 0. It owns its model.
class FileGridView : public QTableView
{
    Q_OBJECT

public:
    explicit FileGridView(QWidget *parent = nullptr);

    using QTableView::edit;

    FileGridModel *gridModel() const { return m_model; }
    QMenu *popupMenu() const { return m_popup; }

    // Headers, widths, alignments and hidden columns ("Date Taken" among them), then the
    // column visibility list (entry i "1" shows column VisibilityListColumn(i), any other
    // value hides it).
    void SetUpGrid(const QStringList &columnVisible);
    void ApplyColumnVisibility(const QStringList &columnVisible);
    // What fills the "Date Taken" column while it shows.
    DateTakenColumn *datesTaken() const { return m_datesTaken; }
    // Starts or stops the reads of the "Date Taken" column after it was shown or hidden.
    void followDateTakenColumn();
    // After a listing: "Size" and "Modified" grow to show their longest text (never
    // narrower than their set widths), measured on a few rows only; the name columns
    // give them the width.
    void FitColumnsToContents();

    // The 1-based grid row of the current cell; 0 when no data row is current.
    int currentGridRow() const;
    // The full path of the current row's item; empty when no data row is current.
    QString CurrentItemPath() const;
    // The name of the row whose name editing began last.
    QString EditOldName() const { return m_editOldName; }

    // The sort that the header shows; on a large grid, or while a sort by the files'
    // metadata reads them, the rows may still be on their way into its order, or what
    // waits for that order (whenSorted) may not have run yet (isSorting).
    int sortColumn() const { return m_sortColumn; }
    Qt::SortOrder sortOrder() const { return m_sortOrder; }
    bool isSorting() const;
    // Runs `step` once the rows are in the order of a running sort, for work that follows
    // their order (GridSort::whenSorted).
    void whenSorted(std::function<void()> step, int kind = 0);
    GridSort *sorter() const { return m_sort; }
    // Ends the sort under way and the "Date Taken" column's reads, keeping the rows as
    // they are: their reads of files stop after the files under way (the window closes).
    void stopReading();
    // The picture the header shows in the sorted column.
    QPixmap sortPicture() const;
    // The picture column 0 shows left of a folder's name.
    QIcon folderIcon(FolderPicture picture) const;
    // The colour and picture of column 2 for what a preview found (an invalid colour or
    // icon: none).
    QColor markColor(NewNameMark mark) const;
    QIcon markIcon(NewNameMark mark) const;
    // The red of an error outcome, readable on the grid's background; its picture.
    QColor errorColor() const;
    QIcon errorIcon() const { return m_conflictIcon; }
    // The tooltip of a cell: the whole text of a name or folder that the cell cuts, and
    // the row's status tooltip; empty when there is nothing to tell.
    QString toolTipFor(const QModelIndex &index) const;

    // Called by the name editor: the start and the end of an edit of column 0.
    void beginNameEdit(const QModelIndex &index);
    void finishNameEdit(const QModelIndex &index, const QString &newName);

public slots:
    void SelectAllRows();
    void DeselectAllRows();
    void InvertSelection();
    // Sorts the rows by the date a photo was taken (or a video made) or by the length of
    // audio and video, read from the files; rows without the value go last. The numbering
    // follows this order as it follows a header click.
    void SortByDateTaken();
    void SortByDuration();
    void MoveSelectedUp();
    void MoveSelectedDown();
    // A header click: ascending first, descending on the next click of the same column.
    // "Date Taken" sorts as SortByDateTaken does, by the dates read from every file.
    void SortByColumn(int column);
    void OpenCurrentItem();
    void ShowCurrentItemProperties();
    void ShowCurrentItemContainingFolder();

signals:
    // The current cell changed (the tag panel's hook); gridRow is 0 without a data row.
    void currentCellChanged(int gridRow, int column);
    // A name was changed on disk by the in-place edit.
    void itemRenamed(int gridRow);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    FileGridModel *m_model;
    GridSort *m_sort;
    DateTakenColumn *m_datesTaken;
    QMenu *m_popup = nullptr;
    QLabel *m_imgAsc = nullptr;
    QLabel *m_imgDes = nullptr;
    QIcon m_folderIcons[3];
    QIcon m_conflictIcon;
    QIcon m_warningIcon;
    QIcon m_movesIcon;
    QString m_editOldName;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    int m_userWidths[GridColumnCount] = {};
    bool m_fitting = false;
    int m_viewportWidth = 0;

    void buildPopup();
    // Sorts by a value read from every row's file (the dates taken also fill the column).
    void sortByMeta(MetaSortKey key, bool descending);
    void buildPictures();
    void toggleCurrentCheck();
    void moveCurrentTo(int row, int column);
    void followRenamedFolder(const QString &oldPath, const QString &newPath);
    int contentWidth(int column) const;
    // Gives the free width of the grid to the visible name columns, or takes a shrink of
    // widthChange pixels back from them (never below their set widths).
    void fitNameColumns(int widthChange);
};
