// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractTableModel>
#include <QStringList>

#include <vector>

// The rows of the Preferences dialog's column list `vsColumnSettings`: one row per
// column of the file grid, with the headings "Sr#", "Column Name" and "Visible". Only
// "Visible" (a check box) can be changed; "Sr#" always numbers the rows from the top.
class ColumnSettingsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { ColSrNo = 0, ColName = 1, ColVisible = 2 };

    explicit ColumnSettingsModel(QObject *parent = nullptr);

    // One row per name, in this order. Row i starts checked when entry i of
    // sColumnVisible is "1"; that is done only when the list has at least two entries,
    // and rows past its end start cleared.
    void load(const QStringList &sNames, const QStringList &sColumnVisible);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    QString name(int iRow) const { return m_rows[static_cast<size_t>(iRow)].Name; }
    bool isVisible(int iRow) const { return m_rows[static_cast<size_t>(iRow)].Visible; }
    void setVisible(int iRow, bool bVisible);
    void toggleVisible(int iRow);
    void setAllVisible(bool bVisible);
    void invertVisible();
    // Moves a row one place; false (and nothing moves) at the top or bottom.
    bool moveUp(int iRow);
    bool moveDown(int iRow);

    // "1" or "0" per row from the top, joined by "," (the "Visibility" value).
    QString visibilityText() const;

private:
    struct Row
    {
        QString Name;
        bool Visible = false;
    };
    std::vector<Row> m_rows;

    bool swapWithNext(int iRow);
};
