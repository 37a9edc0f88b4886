// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/FileGridModel.h"

#include <QCoreApplication>

#include "platform/FileNames.h"
#include "search/SearchPattern.h"
#include "search/TypeDescriptions.h"
#include "search/NameOrder.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace {

const char *const kHeaders[GridColumnCount] = {
    QT_TRANSLATE_NOOP("FileGridModel", "File Name"), "", QT_TRANSLATE_NOOP("FileGridModel", "New File Name"),
    QT_TRANSLATE_NOOP("FileGridModel", "Size"),      QT_TRANSLATE_NOOP("FileGridModel", "Type"),
    QT_TRANSLATE_NOOP("FileGridModel", "Modified"),  QT_TRANSLATE_NOOP("FileGridModel", "Location"),
    QT_TRANSLATE_NOOP("FileGridModel", "Extension"), "",
    QT_TRANSLATE_NOOP("FileGridModel", "Date Taken")};

} // namespace


FileGridModel::FileGridModel(QObject *parent)
    : QAbstractTableModel(parent)
    , m_cells(m_locale, m_systemDates)
{
}

void FileGridModel::setLocale(const QLocale &locale)
{
    m_locale = locale;
    m_cells = GridCellText(locale, m_systemDates);
    if (!m_rows.empty())
        emit dataChanged(index(0, ColSize), index(count() - 1, GridColumnCount - 1));
}

void FileGridModel::setSystemDates(bool systemDates)
{
    if (systemDates == m_systemDates)
        return;
    m_systemDates = systemDates;
    setLocale(m_locale);
}

// Column 2: the outcome's caption once an operation ran, else the new name.
QString FileGridModel::newNameText(int i) const
{
    const RowOutcome outcome = row(i).outcome;
    if (outcome != RowOutcome::None)
        return OutcomeText(outcome);
    return size_t(i) < m_newNames.size() ? m_newNames[size_t(i)] : QString();
}

QString &FileGridModel::newNameOf(int i)
{
    if (m_newNames.size() < static_cast<size_t>(count()))
        m_newNames.resize(static_cast<size_t>(count()));
    return m_newNames[size_t(i)];
}

int FileGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

int FileGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : GridColumnCount;
}

QString FileGridModel::OutcomeText(RowOutcome outcome)
{
    return OutcomeCaption(outcome);
}

bool FileGridModel::IsErrorOutcome(RowOutcome outcome)
{
    return outcome == RowOutcome::RenameError || outcome == RowOutcome::UndoError
        || outcome == RowOutcome::TagError || outcome == RowOutcome::NotMp3;
}

QVariant FileGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    const GridRow &r = row(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        // The display shows a byte that is not UTF-8 as the replacement character; the
        // editor gets the name itself, so that an edit keeps the bytes it leaves alone.
        switch (index.column()) {
        case ColFileName: return role == Qt::EditRole ? r.name : ShownFileName(r.name);
        case ColNewName: return role == Qt::EditRole ? newNameText(index.row()) : ShownFileName(newNameText(index.row()));
        case ColSize: return m_cells.size(r);
        case ColType: return GridCellText::type(r);
        case ColModified: return m_cells.modified(r);
        case ColLocation: return role == Qt::EditRole ? r.location.text() : ShownFileName(r.location);
        case ColExtension: return r.extension.text();
        case ColSizeKB: return m_cells.sizeKB(r);
        case ColDateTaken: {
            const auto taken = m_taken.constFind(r.id);
            return taken != m_taken.cend() && taken->isValid() ? m_locale.toString(*taken, QLocale::ShortFormat)
                                                                : QString();
        }
        default: return {};
        }
    case Qt::CheckStateRole:
        if (index.column() == ColCheck)
            return r.checked ? Qt::Checked : Qt::Unchecked;
        return {};
    case OutcomeIsErrorRole:
        return index.column() == ColNewName && r.outcomeRed && IsErrorOutcome(r.outcome);
    case FolderPictureRole:
        return index.column() == ColFileName ? static_cast<int>(r.picture) : 0;
    case NewNameMarkRole:
        return index.column() == ColNewName && r.outcome == RowOutcome::None ? static_cast<int>(r.mark) : 0;
    case Qt::ToolTipRole:
        if (index.column() == ColNewName && !m_tips.isEmpty()) {
            const auto tip = m_tips.constFind(r.id);
            if (tip != m_tips.cend())
                return *tip;
        }
        return {};
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignVCenter
                                   | (index.column() == ColSize ? Qt::AlignRight : Qt::AlignLeft));
    default:
        return {};
    }
}

QVariant FileGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= GridColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return *kHeaders[section] ? QCoreApplication::translate("FileGridModel", kHeaders[section]) : QString();
    return {};
}

Qt::ItemFlags FileGridModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == ColCheck)
        f |= Qt::ItemIsUserCheckable;
    if (index.column() == ColFileName)
        f |= Qt::ItemIsEditable;
    return f;
}

bool FileGridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.row() >= count())
        return false;
    if (role == Qt::CheckStateRole && index.column() == ColCheck) {
        setChecked(index.row(), value.toInt() == Qt::Checked);
        return true;
    }
    return false;
}

void FileGridModel::appendRows(std::vector<GridRow> rows)
{
    if (rows.empty())
        return;
    const int first = count();
    beginInsertRows({}, first, first + static_cast<int>(rows.size()) - 1);
    m_rows.appendRows(std::move(rows));
    endInsertRows();
}

void FileGridModel::clear()
{
    if (m_rows.empty())
        return;
    beginResetModel();
    m_rows.clear();
    m_newNames = {};
    m_tips.clear();
    m_taken.clear();
    endResetModel();
}

void FileGridModel::emitRowChanged(int i, int firstColumn, int lastColumn)
{
    if (m_gathering == 0) {
        emit dataChanged(index(i, firstColumn), index(i, lastColumn));
        return;
    }
    if (m_gatheredFirstRow < 0) {
        m_gatheredFirstRow = m_gatheredLastRow = i;
        m_gatheredFirstColumn = firstColumn;
        m_gatheredLastColumn = lastColumn;
        return;
    }
    m_gatheredFirstRow = std::min(m_gatheredFirstRow, i);
    m_gatheredLastRow = std::max(m_gatheredLastRow, i);
    m_gatheredFirstColumn = std::min(m_gatheredFirstColumn, firstColumn);
    m_gatheredLastColumn = std::max(m_gatheredLastColumn, lastColumn);
}

void FileGridModel::endChanges()
{
    if (m_gathering == 0 || --m_gathering > 0 || m_gatheredFirstRow < 0)
        return;
    const int first = m_gatheredFirstRow;
    const int last = std::min(m_gatheredLastRow, count() - 1);
    m_gatheredFirstRow = m_gatheredLastRow = -1;
    if (first <= last)
        emit dataChanged(index(first, m_gatheredFirstColumn), index(last, m_gatheredLastColumn));
}

void FileGridModel::setDatesTaken(const std::vector<std::pair<quint64, QDateTime>> &values)
{
    int first = count();
    int last = -1;
    for (const auto &[id, taken] : values) {
        const int pos = positionOfId(id);
        if (pos < 0)
            continue; // a row of an earlier listing, or one taken out since
        m_taken.insert(id, taken);
        first = std::min(first, pos);
        last = std::max(last, pos);
    }
    if (last >= first)
        emit dataChanged(index(first, ColDateTaken), index(last, ColDateTaken));
}

void FileGridModel::setChecked(int i, bool checked)
{
    m_rows.setChecked(i, checked);
    emitRowChanged(i, ColCheck, ColCheck);
}

void FileGridModel::setAllChecked(bool checked)
{
    if (m_rows.empty())
        return;
    const int first = checked ? std::min(m_rows.firstMaybeUnchecked(), count()) : 0;
    if (first >= count())
        return;
    m_rows.setAllChecked(checked);
    emit dataChanged(index(first, ColCheck), index(count() - 1, ColCheck));
}

void FileGridModel::setNewName(int i, const QString &newName)
{
    newNameOf(i) = newName;
    GridRow &r = m_rows.changeRow(i);
    r.outcome = RowOutcome::None;
    r.mark = NewNameMark::None;
    m_tips.remove(r.id);
    emitRowChanged(i, ColNewName, ColNewName);
}

void FileGridModel::setNewNames(const std::vector<std::pair<int, QString>> &names)
{
    int first = count();
    int last = -1;
    for (const auto &[i, newName] : names) {
        if (i < 0 || i >= count())
            continue;
        newNameOf(i) = newName;
        GridRow &r = m_rows.changeRow(i);
        r.outcome = RowOutcome::None;
        r.mark = NewNameMark::None;
        if (!m_tips.isEmpty())
            m_tips.remove(r.id);
        first = std::min(first, i);
        last = std::max(last, i);
    }
    if (last >= first)
        emit dataChanged(index(first, ColNewName), index(last, ColNewName));
}

void FileGridModel::setOutcome(int i, RowOutcome outcome, const QString &tip)
{
    GridRow &r = m_rows.changeRow(i);
    r.outcome = outcome;
    r.outcomeRed = IsErrorOutcome(outcome);
    r.mark = NewNameMark::None;
    if (tip.isEmpty())
        m_tips.remove(r.id);
    else
        m_tips.insert(r.id, tip);
    emitRowChanged(i, ColNewName, ColNewName);
}

void FileGridModel::setNewNameMarks(const std::vector<RowNameMark> &marks)
{
    int first = count();
    int last = -1;
    for (const RowNameMark &m : marks) {
        if (m.pos < 0 || m.pos >= count())
            continue;
        GridRow &r = m_rows.changeRow(m.pos);
        r.mark = m.mark;
        if (m.tip.isEmpty())
            m_tips.remove(r.id);
        else
            m_tips.insert(r.id, m.tip);
        first = std::min(first, m.pos);
        last = std::max(last, m.pos);
    }
    if (last >= first)
        emit dataChanged(index(first, ColNewName), index(last, ColNewName));
}

void FileGridModel::resetNewNameColours()
{
    int first = -1;
    int last = -1;
    for (int i = 0; i < count(); ++i) {
        GridRow &r = m_rows.changeRow(i);
        if (r.outcomeRed) {
            r.outcomeRed = false;
            if (first < 0)
                first = i;
            last = i;
        }
    }
    if (first >= 0)
        emit dataChanged(index(first, ColNewName), index(last, ColNewName));
}

void FileGridModel::clearNewNames()
{
    if (m_rows.empty())
        return;
    for (int i = 0; i < count(); ++i) {
        GridRow &r = m_rows.changeRow(i);
        r.outcome = RowOutcome::None;
        r.mark = NewNameMark::None;
    }
    m_newNames = {};
    m_tips.clear();
    emit dataChanged(index(0, ColNewName), index(count() - 1, ColNewName));
}

void FileGridModel::setName(int i, const QString &name, const QString &extension)
{
    GridRow &r = m_rows.changeRow(i);
    r.name = name;
    // Most renames keep the extension: the row then keeps sharing its text with the others.
    if (r.extension != extension)
        r.extension = extension;
    emitRowChanged(i, ColFileName, ColExtension);
}

void FileGridModel::setLocation(int i, const QString &location)
{
    m_rows.changeRow(i).location = location;
    emitRowChanged(i, ColLocation, ColLocation);
}

int FileGridModel::checkedCount() const
{
    return m_rows.checkedCount();
}

void FileGridModel::SelectAllRows()
{
    setAllChecked(true);
}

void FileGridModel::DeselectAllRows()
{
    setAllChecked(false);
}

void FileGridModel::InvertSelection()
{
    if (m_rows.empty())
        return;
    m_rows.invertChecks();
    emit dataChanged(index(0, ColCheck), index(count() - 1, ColCheck));
}

void FileGridModel::SelectSteps(int start, int step)
{
    if (m_rows.empty())
        return;
    m_rows.checkSteps(start, step);
    emit dataChanged(index(0, ColCheck), index(count() - 1, ColCheck));
}

bool FileGridModel::MoveSelectedUp()
{
    if (m_rows.empty() || row(0).checked || checkedCount() == 0)
        return false;
    // A run of checked rows rises as a block: the unchecked row above it goes below it.
    // The whole move is one new order, so that 50,000 runs cost one layout change.
    std::vector<int> order(static_cast<size_t>(count()));
    std::iota(order.begin(), order.end(), 0);
    for (int r = 1; r < count(); ++r) {
        if (!row(r).checked)
            continue;
        int end = r;
        while (end + 1 < count() && row(end + 1).checked)
            ++end;
        std::iota(order.begin() + (r - 1), order.begin() + end, r);
        order[size_t(end)] = r - 1;
        r = end;
    }
    applyOrder(order);
    return true;
}

bool FileGridModel::MoveSelectedDown()
{
    if (m_rows.empty() || row(count() - 1).checked || checkedCount() == 0)
        return false;
    std::vector<int> order(static_cast<size_t>(count()));
    std::iota(order.begin(), order.end(), 0);
    for (int r = 0; r + 1 < count(); ++r) {
        if (!row(r).checked)
            continue;
        int end = r;
        while (end + 1 < count() && row(end + 1).checked)
            ++end;
        // The unchecked row below the run takes the run's first place.
        order[size_t(r)] = end + 1;
        std::iota(order.begin() + (r + 1), order.begin() + (end + 2), r);
        r = end + 1;
    }
    applyOrder(order);
    return true;
}

void FileGridModel::sort(int column, Qt::SortOrder order)
{
    // "Date Taken" is sorted by the dates of every file, read above this model.
    if (count() < 2 || column < 0 || column >= GridColumnCount || column == ColDateTaken)
        return;
    applyOrder(SortedRowOrder(sortKeys(column, order), NameOrder(m_numbersByValue, m_locale)));
}

void FileGridModel::applyOrder(const std::vector<int> &order)
{
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<int> newPosition(order.size());
    for (size_t k = 0; k < order.size(); ++k)
        newPosition[size_t(order[k])] = static_cast<int>(k);
    m_rows.reorder(order);
    if (!m_newNames.empty()) {
        m_newNames.resize(static_cast<size_t>(count()));
        PermuteInPlace(m_newNames, order);
    }
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex &i : before)
        after.append(index(newPosition[size_t(i.row())], i.column()));
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
