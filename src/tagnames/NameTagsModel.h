// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tagnames/TagsFromNames.h"

#include <QAbstractTableModel>

// The preview of Tags From Names: one row per checked MP3 file, its name, then one column
// per field of the mask, then what became of it ("" when the name matched, else the
// reason, so that unmatched files stand out).
class NameTagsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    void setRows(std::vector<Id3Field> fields, std::vector<NameTagsRow> rows);
    const std::vector<NameTagsRow> &rows() const { return m_rows; }
    int matchedCount() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::vector<Id3Field> m_fields;
    std::vector<NameTagsRow> m_rows;
};
