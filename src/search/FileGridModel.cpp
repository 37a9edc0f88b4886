#include "search/FileGridModel.h"

#include <algorithm>


namespace {

const char *const kHeaders[GridColumnCount] = {"File Name", "", "New File Name", "Size", "Type",
                                               "Modified", "Location", "Extension", ""};

} // namespace

FileGridModel::FileGridModel(QObject *parent)
    : QAbstractTableModel(parent)
{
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
    switch (outcome) {
    case RowOutcome::None: return {};
    case RowOutcome::Renamed: return QStringLiteral("Rename File (OK)");
    case RowOutcome::RenameError: return QStringLiteral("Rename File (Error)");
    case RowOutcome::Undone: return QStringLiteral("Undo (OK)");
    case RowOutcome::UndoError: return QStringLiteral("Undo (Error)");
    case RowOutcome::TagSet: return QStringLiteral("Set Tag (OK)");
    case RowOutcome::TagError: return QStringLiteral("Set Tag (Error)");
    case RowOutcome::NotMp3: return QStringLiteral("Non MP3 File");
    }
    return {};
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
        switch (index.column()) {
        case ColFileName: return r.name;
        case ColNewName: return r.outcome == RowOutcome::None ? r.newName : OutcomeText(r.outcome);
        case ColSize: return r.sizeText;
        case ColType: return r.type;
        case ColModified: return r.modifiedText;
        case ColLocation: return r.location;
        case ColExtension: return r.extension;
        case ColSizeKB: return r.sizeKBText;
        default: return {};
        }
    case Qt::CheckStateRole:
        if (index.column() == ColCheck)
            return r.checked ? Qt::Checked : Qt::Unchecked;
        return {};
    case OutcomeIsErrorRole:
        return index.column() == ColNewName && IsErrorOutcome(r.outcome);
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
        return QString::fromLatin1(kHeaders[section]);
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

int FileGridModel::positionOfId(quint64 id) const
{
    for (int i = 0; i < count(); ++i)
        if (m_rows[static_cast<size_t>(i)].id == id)
            return i;
    return -1;
}

void FileGridModel::appendRows(std::vector<GridRow> rows)
{
    if (rows.empty())
        return;
    const int first = count();
    beginInsertRows({}, first, first + static_cast<int>(rows.size()) - 1);
    m_rows.reserve(m_rows.size() + rows.size());
    for (GridRow &r : rows) {
        r.id = m_nextId++;
        m_rows.push_back(std::move(r));
    }
    endInsertRows();
}

void FileGridModel::clear()
{
    if (m_rows.empty())
        return;
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

void FileGridModel::emitRowChanged(int i, int firstColumn, int lastColumn)
{
    emit dataChanged(index(i, firstColumn), index(i, lastColumn));
}

void FileGridModel::setChecked(int i, bool checked)
{
    m_rows[static_cast<size_t>(i)].checked = checked;
    emitRowChanged(i, ColCheck, ColCheck);
}

void FileGridModel::setAllChecked(bool checked)
{
    if (m_rows.empty())
        return;
    for (GridRow &r : m_rows)
        r.checked = checked;
    emit dataChanged(index(0, ColCheck), index(count() - 1, ColCheck));
}

void FileGridModel::setNewName(int i, const QString &newName)
{
    GridRow &r = m_rows[static_cast<size_t>(i)];
    r.newName = newName;
    r.outcome = RowOutcome::None;
    emitRowChanged(i, ColNewName, ColNewName);
}

void FileGridModel::setNewNames(const std::vector<std::pair<int, QString>> &names)
{
    int first = count();
    int last = -1;
    for (const auto &[i, newName] : names) {
        if (i < 0 || i >= count())
            continue;
        GridRow &r = m_rows[static_cast<size_t>(i)];
        r.newName = newName;
        r.outcome = RowOutcome::None;
        first = std::min(first, i);
        last = std::max(last, i);
    }
    if (last >= first)
        emit dataChanged(index(first, ColNewName), index(last, ColNewName));
}

void FileGridModel::setOutcome(int i, RowOutcome outcome)
{
    m_rows[static_cast<size_t>(i)].outcome = outcome;
    emitRowChanged(i, ColNewName, ColNewName);
}

void FileGridModel::clearNewNames()
{
    if (m_rows.empty())
        return;
    for (GridRow &r : m_rows) {
        r.newName.clear();
        r.outcome = RowOutcome::None;
    }
    emit dataChanged(index(0, ColNewName), index(count() - 1, ColNewName));
}

void FileGridModel::setName(int i, const QString &name, const QString &extension)
{
    GridRow &r = m_rows[static_cast<size_t>(i)];
    r.name = name;
    r.rawName.clear();
    r.extension = extension;
    emitRowChanged(i, ColFileName, ColExtension);
}

void FileGridModel::setLocation(int i, const QString &location)
{
    m_rows[static_cast<size_t>(i)].location = location;
    emitRowChanged(i, ColLocation, ColLocation);
}
