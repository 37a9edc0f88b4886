// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ColumnSettingsModel.h"

#include <QCoreApplication>

#include <utility>

ColumnSettingsModel::ColumnSettingsModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void ColumnSettingsModel::load(const QStringList &sNames, const QStringList &sColumnVisible)
{
    beginResetModel();
    m_rows.clear();
    const bool useList = sColumnVisible.size() >= 2;
    for (qsizetype i = 0; i < sNames.size(); ++i) {
        const bool visible = useList && i < sColumnVisible.size() && sColumnVisible[i] == u"1";
        m_rows.push_back({sNames[i], visible});
    }
    endResetModel();
}

int ColumnSettingsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int ColumnSettingsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant ColumnSettingsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Row &r = m_rows[static_cast<size_t>(index.row())];
    if (role == Qt::DisplayRole) {
        if (index.column() == ColSrNo)
            return index.row() + 1;
        if (index.column() == ColName)
            return r.Name;
    }
    if (role == Qt::CheckStateRole && index.column() == ColVisible)
        return r.Visible ? Qt::Checked : Qt::Unchecked;
    if (role == Qt::TextAlignmentRole && index.column() == ColSrNo)
        return QVariant::fromValue(Qt::AlignCenter);
    return {};
}

QVariant ColumnSettingsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case ColSrNo: return QCoreApplication::translate("ColumnSettingsModel", "Sr#");
    case ColName: return QCoreApplication::translate("ColumnSettingsModel", "Column Name");
    case ColVisible: return QCoreApplication::translate("ColumnSettingsModel", "Visible");
    default: return {};
    }
}

Qt::ItemFlags ColumnSettingsModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == ColVisible)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

bool ColumnSettingsModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.column() != ColVisible || role != Qt::CheckStateRole)
        return false;
    setVisible(index.row(), value.toInt() == Qt::Checked);
    return true;
}

void ColumnSettingsModel::setVisible(int iRow, bool bVisible)
{
    m_rows[static_cast<size_t>(iRow)].Visible = bVisible;
    emit dataChanged(index(iRow, ColVisible), index(iRow, ColVisible), {Qt::CheckStateRole});
}

void ColumnSettingsModel::toggleVisible(int iRow) { setVisible(iRow, !isVisible(iRow)); }

void ColumnSettingsModel::setAllVisible(bool bVisible)
{
    if (m_rows.empty())
        return;
    for (Row &r : m_rows)
        r.Visible = bVisible;
    emit dataChanged(index(0, ColVisible), index(rowCount() - 1, ColVisible), {Qt::CheckStateRole});
}

void ColumnSettingsModel::invertVisible()
{
    if (m_rows.empty())
        return;
    for (Row &r : m_rows)
        r.Visible = !r.Visible;
    emit dataChanged(index(0, ColVisible), index(rowCount() - 1, ColVisible), {Qt::CheckStateRole});
}

bool ColumnSettingsModel::swapWithNext(int iRow)
{
    if (iRow < 0 || iRow + 1 >= rowCount())
        return false;
    // Moving the lower row above the upper one: the model's move places it before iRow.
    beginMoveRows({}, iRow + 1, iRow + 1, {}, iRow);
    std::swap(m_rows[static_cast<size_t>(iRow)], m_rows[static_cast<size_t>(iRow + 1)]);
    endMoveRows();
    // "Sr#" follows the place, not the row: renumber the two places.
    emit dataChanged(index(iRow, ColSrNo), index(iRow + 1, ColSrNo), {Qt::DisplayRole});
    return true;
}

bool ColumnSettingsModel::moveUp(int iRow) { return iRow >= 1 && swapWithNext(iRow - 1); }

bool ColumnSettingsModel::moveDown(int iRow) { return swapWithNext(iRow); }

QString ColumnSettingsModel::visibilityText() const
{
    QStringList flags;
    for (const Row &r : m_rows)
        flags << (r.Visible ? QStringLiteral("1") : QStringLiteral("0"));
    return flags.join(u',');
}
