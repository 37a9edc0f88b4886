// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/SharedSettings.h"

#include <QColor>
#include <QObject>
#include <QPalette>
#include <QPixmap>
#include <QStyledItemDelegate>

class QTableView;

// A colour setting as a colour: with the top bit set, system colour n through the
// palette role nearest to it (5 Base, 8 Text, 13 Highlight, 14 HighlightedText, 15
// Button); otherwise RGB 0x00BBGGRR, red in the low byte. System colours come from the
// application's palette, never from a widget the grid look has already coloured.
QColor SettingColor(qint32 lValue);
QColor SettingColor(qint32 lValue, const QPalette &palette);
QPalette::ColorRole SystemColorRole(int iNumber);
// The setting value of an RGB colour, 0x00BBGGRR.
qint32 SettingColorValue(const QColor &color);

// The grid line styles by their codes.
enum GridLineStyle : int {
    GridNone = 0,
    GridFlat = 1,
    GridInset = 2,
    GridRaised = 3,
    GridFlatHorizontal = 4,
    GridInsetHorizontal = 5,
    GridRaisedHorizontal = 6,
    GridFlatVertical = 8,
    GridInsetVertical = 9,
    GridRaisedVertical = 10,
    GridExplorer = 12,
    GridExcel = 13
};

// The look of one grid view: colours, line style and background picture. It lives as a
// child of the view, draws the picture behind the cells (tiled, moving with the cells
// when they scroll) and gives the view a GridLookDelegate that draws the lines.
class GridLook : public QObject
{
    Q_OBJECT

public:
    // The look of a view, made on first use.
    static GridLook *of(QTableView *view);

    // Loads the picture; an empty path or a file that cannot be loaded shows none.
    void setBackPicture(const QString &sPath);
    bool hasBackPicture() const { return !m_picture.isNull(); }
    void setColors(qint32 lFore, qint32 lForeSel, qint32 lBack, qint32 lBackSel, qint32 lGrid);
    // 0 draws no lines; codes that are not offered (7, 11, 14 and above) draw flat lines.
    void setLineStyle(int iStyle);
    int lineStyle() const { return m_style; }
    QColor gridColor() const { return m_gridColor; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit GridLook(QTableView *view);

    QTableView *m_view;
    QWidget *m_viewport; // compared, never called, in the event filter: it may be mid-destruction
    QPixmap m_picture;
    int m_style = GridFlat;
    QColor m_gridColor;

    void paintPicture(QEvent *event);
};

// Draws the cells of a grid with its look's line style, and outcome texts that are
// errors (FileGridModel::OutcomeIsErrorRole) in red.
class GridLookDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    GridLookDelegate(GridLook *look, QObject *parent);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    GridLook *m_look;

    void drawLines(QPainter *painter, const QRect &rect, int iStyle) const;
    void drawExcelCursor(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;
};

// Shows column i when entry i is "1", hides it for any other entry; columns without an
// entry keep their visibility.
void ApplyColumnVisibility(QTableView *view, const QStringList &sColumnVisible);

// The first look of the grid at start-up: a picture when `BackPicture` names one, the
// five colours and the line style (none when `ShowHide` is 0). Column visibility is left
// to the grid's set-up.
void ApplyGridSettings(QTableView *vsFiles, const SharedSettings &settings);
// The look after the Preferences dialog: as ApplyGridSettings, but an empty `BackPicture`
// removes the picture, and the column visibility list is applied.
void RefreshGrid(QTableView *vsFiles, const SharedSettings &settings);
