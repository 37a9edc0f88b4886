#include "tagnames/NameTagsModel.h"

#include "platform/FileNames.h"

void NameTagsModel::setRows(std::vector<Id3Field> fields, std::vector<NameTagsRow> rows)
{
    beginResetModel();
    m_fields = std::move(fields);
    m_rows = std::move(rows);
    endResetModel();
}

int NameTagsModel::matchedCount() const
{
    return int(std::count_if(m_rows.begin(), m_rows.end(), [](const NameTagsRow &r) { return r.match.matched; }));
}

int NameTagsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int NameTagsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_fields.size()) + 2;
}

QVariant NameTagsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    const NameTagsRow &row = m_rows[size_t(index.row())];
    const int column = index.column();
    if (column == 0)
        return ShownFileName(row.name);
    if (column == columnCount() - 1)
        return row.match.matched ? QString() : row.match.reason;
    if (!row.match.matched)
        return {};
    const Id3Field field = m_fields[size_t(column - 1)];
    for (const NameTagValue &v : row.match.values)
        if (v.field == field)
            return v.value;
    return {};
}

QVariant NameTagsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (section == 0)
        return QStringLiteral("File Name");
    if (section == columnCount() - 1)
        return QStringLiteral("Not matched");
    return Id3FieldName(m_fields[size_t(section - 1)]);
}
