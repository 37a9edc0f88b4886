// SPDX-License-Identifier: GPL-3.0-or-later
#include "tagnames/NameTagsModel.h"

#include <QCoreApplication>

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
        return QCoreApplication::translate("NameTagsModel", "File Name");
    if (section == columnCount() - 1)
        return QCoreApplication::translate("NameTagsModel", "Not matched");
    // The fields' names, as the masks write them, for the translations to find.
    static const char *const shownNames[] = {
        QT_TRANSLATE_NOOP("NameTagsModel", "Artist"), QT_TRANSLATE_NOOP("NameTagsModel", "Album"),
        QT_TRANSLATE_NOOP("NameTagsModel", "Title"),  QT_TRANSLATE_NOOP("NameTagsModel", "Year"),
        QT_TRANSLATE_NOOP("NameTagsModel", "Genre"),  QT_TRANSLATE_NOOP("NameTagsModel", "Comment"),
        QT_TRANSLATE_NOOP("NameTagsModel", "Track")};
    Q_UNUSED(shownNames);
    return QCoreApplication::translate("NameTagsModel", Id3FieldName(m_fields[size_t(section - 1)]).toUtf8().constData());
}
