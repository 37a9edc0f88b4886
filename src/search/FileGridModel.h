// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "search/GridRow.h"

#include "search/GridCells.h"
#include "search/GridRows.h"
#include "search/RowOrder.h"

#include <QAbstractTableModel>
#include <QDateTime>
#include <QHash>
#include <QLocale>

#include <algorithm>
#include <vector>

// The file grid `vsFiles`: the model of its view over a store of rows (GridRows), with
// the display state beside them (column 2's new names and tooltips). Grid row numbers of
// the program are 1-based data rows (the header is row 0); model row r holds grid row
// r + 1.
class FileGridModel : public QAbstractTableModel, public RowSink
{
    Q_OBJECT

public:
    // A bool for column 2: the shown outcome is an error, drawn in red by the view.
    static constexpr int OutcomeIsErrorRole = Qt::UserRole + 1;
    // The FolderPicture (as int) that column 0 shows left of a folder's name.
    static constexpr int FolderPictureRole = Qt::UserRole + 2;
    // The NewNameMark (as int) of column 2.
    static constexpr int NewNameMarkRole = Qt::UserRole + 3;

    explicit FileGridModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    // The rows that the model shows, for the core to read.
    const GridRows &rows() const { return m_rows; }
    // Number of data rows.
    int count() const override { return m_rows.count(); }
    // The data row at a 0-based model position.
    const GridRow &row(int i) const { return m_rows.row(i); }
    // The model position of the row with this identity, or -1 when no row shows it.
    int positionOfId(quint64 id) const { return m_rows.positionOfId(id); }

    // Appends a batch of rows with one insertion; each gets a fresh identity.
    void appendRows(std::vector<GridRow> rows) override;
    // Keeps only the header row.
    void clear() override;

    void setChecked(int i, bool checked);
    void setAllChecked(bool checked) override;
    void setNewName(int i, const QString &newName);
    // Sets column 2 of many rows (model position, new name) with one change signal.
    void setNewNames(const std::vector<std::pair<int, QString>> &names);
    // Shows an outcome in column 2; an error outcome is drawn in red. The tip, when given,
    // is column 2's tooltip (the system's reason of a failure).
    void setOutcome(int i, RowOutcome outcome, const QString &tip = {});
    // Marks column 2 of many rows after a preview (model position, mark, tooltip), with
    // one change signal.
    void setNewNameMarks(const std::vector<RowNameMark> &marks);
    // Gives column 2 of every row the grid's text colour again (an error outcome keeps
    // its caption); Apply and Undo start with it.
    void resetNewNameColours();
    // Empties column 2 of every row (new names and outcomes).
    void clearNewNames();
    // Changes the name of a row's item after a rename (extension and type follow elsewhere).
    void setName(int i, const QString &name, const QString &extension);
    void setLocation(int i, const QString &location);

    // Column 9, "Date Taken", is filled from outside, where the files' metadata is read:
    // values by row identity; one for a row that no longer shows (a row of an earlier
    // listing) is dropped. An invalid moment is a file read without a date: the cell
    // stays empty. The cell shows the moment in the locale's short date and time.
    void setDatesTaken(const std::vector<std::pair<quint64, QDateTime>> &values);
    bool hasDateTaken(int i) const { return m_taken.contains(row(i).id); }

    // The locale of the date display of column 5 ("dd-MMM-yyyy hh:mm ampm") and of the
    // digit grouping of the sizes.
    void setLocale(const QLocale &locale);
    // The Modified column in the locale's own date and time format (off: the program's).
    void setSystemDates(bool systemDates);
    QLocale locale() const { return m_locale; }

    // Sorts the data rows by a column, the "Size" column by its hidden number,
    // "Modified" by the date value and "File Name" in the order of names (NameOrder);
    // rows that compare equal keep their order.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    // Puts the data rows in an order worked out elsewhere (a sort by a metadata value):
    // the row at order[k] goes to position k.
    void reorderRows(const std::vector<int> &order) { applyOrder(order); }
    // Whether "File Name" sorts digit runs by their value (the default) or plainly.
    void setNumbersByValue(bool byValue) { m_numbersByValue = byValue; }
    bool numbersByValue() const { return m_numbersByValue; }
    // What sort() compares, for an order worked out on another thread (SortedRowOrder
    // with a NameOrder of numbersByValue() and locale()); reorderRows() then puts it in place.
    RowSortKeys sortKeys(int column, Qt::SortOrder order) const
    {
        return TakeSortKeys(m_rows.store(), column, order, m_newNames);
    }

    // The selection tools. Each does nothing without data rows and reports one change
    // of column 1.
    void SelectAllRows();
    void DeselectAllRows();
    void InvertSelection();
    // Unchecks every row, then checks the rows start, start + step, ... (1-based grid
    // row numbers). A step below 1 leaves every row unchecked.
    void SelectSteps(int start, int step);
    // Each checked row trades places with the unchecked row above (below) it; nothing
    // happens when the first (last) row is checked or no row is. True when rows moved.
    bool MoveSelectedUp();
    bool MoveSelectedDown();
    int checkedCount() const;

    // Gathers the changes of single rows until endChanges(), which reports them as one
    // change of the rows and columns they touched: marking 100,000 rows after an Apply
    // then costs the view one update instead of 200,000. Calls nest.
    void beginChanges() { ++m_gathering; }
    void endChanges();

    // The caption that an outcome shows in column 2.
    static QString OutcomeText(RowOutcome outcome);
    static bool IsErrorOutcome(RowOutcome outcome);

private:
    GridRows m_rows;
    // Column 2's new names by model position, beside the rows; empty until a preview
    // (or a rename) gives one row a new name.
    std::vector<QString> m_newNames;
    // Column 2's tooltips by row identity, for the rows that have one.
    QHash<quint64, QString> m_tips;
    // Column 9's dates by row identity, for the rows read so far.
    QHash<quint64, QDateTime> m_taken;
    QLocale m_locale;
    bool m_systemDates = false; // before m_cells, which is made from it
    GridCellText m_cells;
    bool m_numbersByValue = true;

    void applyOrder(const std::vector<int> &order);

    void emitRowChanged(int i, int firstColumn, int lastColumn);
    int m_gathering = 0;
    int m_gatheredFirstRow = -1, m_gatheredLastRow = -1, m_gatheredFirstColumn = 0, m_gatheredLastColumn = 0;
    QString newNameText(int i) const;
    QString &newNameOf(int i);
};

// Gathers the grid's row changes for as long as it lives (FileGridModel::beginChanges).
class GatheredChanges
{
public:
    explicit GatheredChanges(FileGridModel &grid) : m_grid(grid) { m_grid.beginChanges(); }
    ~GatheredChanges() { m_grid.endChanges(); }
    GatheredChanges(const GatheredChanges &) = delete;
    GatheredChanges &operator=(const GatheredChanges &) = delete;

private:
    FileGridModel &m_grid;
};
