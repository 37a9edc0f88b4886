// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/GridLook.h"

#include "ui/Contrast.h"
#include "ui/FileGridView.h"

#include "search/FileGridModel.h"

#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QPaintEvent>
#include <QTableView>

#include <array>

namespace {

QColor Mix(const QColor &a, const QColor &b, double dB)
{
    return QColor::fromRgbF(static_cast<float>(a.redF() * (1 - dB) + b.redF() * dB),
                            static_cast<float>(a.greenF() * (1 - dB) + b.greenF() * dB),
                            static_cast<float>(a.blueF() * (1 - dB) + b.blueF() * dB));
}

// The two sides of a 3D line drawn from the line colour, distinct for any colour.
QColor LightOf(const QColor &c) { return Mix(c, Qt::white, 0.6); }
QColor DarkOf(const QColor &c) { return Mix(c, Qt::black, 0.45); }

bool HasHorizontal(int s)
{
    return s != GridFlatVertical && s != GridInsetVertical && s != GridRaisedVertical;
}

bool HasVertical(int s)
{
    return s != GridFlatHorizontal && s != GridInsetHorizontal && s != GridRaisedHorizontal;
}

// Flat, inset or raised, whatever lines the style draws.
enum class Relief { Flat, Inset, Raised };

Relief ReliefOf(int s)
{
    switch (s) {
    case GridInset:
    case GridInsetHorizontal:
    case GridInsetVertical: return Relief::Inset;
    case GridRaised:
    case GridRaisedHorizontal:
    case GridRaisedVertical: return Relief::Raised;
    default: return Relief::Flat;
    }
}

} // namespace

QPalette::ColorRole SystemColorRole(int iNumber)
{
    using R = QPalette;
    static const std::array<QPalette::ColorRole, 31> roles = {
        R::Button, R::Window, R::Highlight, R::Mid, R::Window,           // 0-4
        R::Base, R::Shadow, R::WindowText, R::Text, R::HighlightedText,  // 5-9
        R::Button, R::Button, R::Dark, R::Highlight, R::HighlightedText, // 10-14
        R::Button, R::Dark, R::PlaceholderText, R::ButtonText, R::WindowText, // 15-19
        R::Light, R::Shadow, R::Midlight, R::ToolTipText, R::ToolTipBase,     // 20-24
        R::Window, R::Link, R::Highlight, R::Mid, R::Highlight, R::Window};   // 25-30
    return iNumber >= 0 && iNumber < static_cast<int>(roles.size()) ? roles[static_cast<size_t>(iNumber)]
                                                                    : QPalette::Window;
}

QColor SettingColor(qint32 lValue, const QPalette &palette)
{
    const auto v = static_cast<quint32>(lValue);
    if (v & 0x80000000u)
        return palette.color(QPalette::Active, SystemColorRole(static_cast<int>(v & 0x00FFFFFFu)));
    return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>((v >> 16) & 0xFF));
}

QColor SettingColor(qint32 lValue) { return SettingColor(lValue, QApplication::palette()); }

qint32 SettingColorValue(const QColor &color)
{
    const QColor c = color.toRgb();
    return static_cast<qint32>(static_cast<quint32>(c.red()) | (static_cast<quint32>(c.green()) << 8)
                               | (static_cast<quint32>(c.blue()) << 16));
}

GridLook::GridLook(QTableView *view)
    : QObject(view)
    , m_view(view)
    , m_viewport(view->viewport())
    , m_gridColor(SettingColor(SharedSettings().GridColor)) // until the settings are applied
{
    setObjectName(QStringLiteral("GridLook"));
    // The delegate draws the lines, inside each cell, in every style.
    view->setShowGrid(false);
    view->setItemDelegate(new GridLookDelegate(this, view));
    view->viewport()->installEventFilter(this);
}

GridLook *GridLook::of(QTableView *view)
{
    if (auto *look = view->findChild<GridLook *>(QStringLiteral("GridLook"), Qt::FindDirectChildrenOnly))
        return look;
    return new GridLook(view);
}

void GridLook::setBackPicture(const QString &sPath)
{
    m_picture = sPath.isEmpty() ? QPixmap() : QPixmap(sPath);
    m_view->viewport()->update();
}

void GridLook::setColors(qint32 lFore, qint32 lForeSel, qint32 lBack, qint32 lBackSel, qint32 lGrid)
{
    QPalette pal = m_view->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        pal.setColor(group, QPalette::Text, SettingColor(lFore));
        pal.setColor(group, QPalette::HighlightedText, SettingColor(lForeSel));
        pal.setColor(group, QPalette::Base, SettingColor(lBack));
        pal.setColor(group, QPalette::Highlight, SettingColor(lBackSel));
    }
    m_view->setPalette(pal);
    m_gridColor = SettingColor(lGrid);
    m_view->viewport()->update();
}

void GridLook::setLineStyle(int iStyle)
{
    m_style = iStyle;
    m_view->viewport()->update();
}

bool GridLook::eventFilter(QObject *watched, QEvent *event)
{
    // The viewport has filled its background colour already; the picture goes on top of
    // it and the cells are drawn over both.
    if (watched == m_viewport && event->type() == QEvent::Paint && !m_picture.isNull())
        paintPicture(event);
    return QObject::eventFilter(watched, event);
}

void GridLook::paintPicture(QEvent *event)
{
    QPainter p(m_view->viewport());
    p.setClipRegion(static_cast<QPaintEvent *>(event)->region());
    // Anchored to the cells, so that scrolled pixels and newly drawn ones agree.
    const int dx = m_view->horizontalHeader()->offset() % m_picture.width();
    const int dy = m_view->verticalHeader()->offset() % m_picture.height();
    p.drawTiledPixmap(m_view->viewport()->rect(), m_picture, QPoint(dx, dy));
}

GridLookDelegate::GridLookDelegate(GridLook *look, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_look(look)
{
}

void GridLookDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (index.data(FileGridModel::OutcomeIsErrorRole).toBool()) {
        // Red that reads on the grid's background, light or dark, and on the highlight.
        option->palette.setColor(QPalette::Text, ReadableOn(Qt::red, option->palette.color(QPalette::Base)));
        option->palette.setColor(QPalette::HighlightedText, ReadableOn(Qt::red, option->palette.color(QPalette::Highlight)));
    }
}

void GridLookDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const int style = m_look->lineStyle();
    QStyleOptionViewItem opt(option);
    if (style == GridExcel)
        opt.state &= ~QStyle::State_HasFocus;   // Excel marks the current cell with its own frame
    QStyledItemDelegate::paint(painter, opt, index);
    if (style == GridNone)
        return;
    painter->save();
    drawLines(painter, option.rect, style);
    if (style == GridExcel)
        drawExcelCursor(painter, option, index);
    painter->restore();
}

void GridLookDelegate::drawLines(QPainter *painter, const QRect &r, int iStyle) const
{
    const QColor grid = m_look->gridColor();
    if (iStyle == GridExplorer) {
        // Every cell a raised button, two pixels deep.
        const QColor outerLight = LightOf(grid), outerDark = Mix(grid, Qt::black, 0.6);
        const QColor innerLight = Mix(grid, Qt::white, 0.3), innerDark = DarkOf(grid);
        const QRect inner = r.adjusted(1, 1, -1, -1);
        for (const auto &[rect, light, dark] : {std::tuple{r, outerLight, outerDark},
                                                std::tuple{inner, innerLight, innerDark}}) {
            painter->setPen(light);
            painter->drawLine(rect.topLeft(), rect.topRight());
            painter->drawLine(rect.topLeft(), rect.bottomLeft());
            painter->setPen(dark);
            painter->drawLine(rect.bottomLeft(), rect.bottomRight());
            painter->drawLine(rect.topRight(), rect.bottomRight());
        }
        return;
    }
    const Relief relief = ReliefOf(iStyle);
    // Inset: dark above and left, light below and right; raised: the other way round.
    const QColor first = relief == Relief::Inset ? DarkOf(grid) : LightOf(grid);
    const QColor last = relief == Relief::Inset ? LightOf(grid) : DarkOf(grid);
    if (HasHorizontal(iStyle)) {
        if (relief != Relief::Flat) {
            painter->setPen(first);
            painter->drawLine(r.topLeft(), r.topRight());
        }
        painter->setPen(relief == Relief::Flat ? grid : last);
        painter->drawLine(r.bottomLeft(), r.bottomRight());
    }
    if (HasVertical(iStyle)) {
        if (relief != Relief::Flat) {
            painter->setPen(first);
            painter->drawLine(r.topLeft(), r.bottomLeft());
        }
        painter->setPen(relief == Relief::Flat ? grid : last);
        painter->drawLine(r.topRight(), r.bottomRight());
    }
}

void GridLookDelegate::drawExcelCursor(QPainter *painter, const QStyleOptionViewItem &option,
                                       const QModelIndex &index) const
{
    const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
    if (!view || view->currentIndex() != index)
        return;
    QPen pen(option.palette.color(QPalette::Text), 2);
    pen.setJoinStyle(Qt::MiterJoin);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(QRectF(option.rect).adjusted(1, 1, -1, -1));
}

void ApplyColumnVisibility(QTableView *view, const QStringList &sColumnVisible)
{
    if (!view->model())
        return;
    // The file grid's list holds "Date Taken" after its first seven columns.
    const bool fileGrid = qobject_cast<const FileGridModel *>(view->model()) != nullptr;
    const int columns = qMin(static_cast<int>(sColumnVisible.size()), view->model()->columnCount());
    for (int i = 0; i < columns; ++i)
        view->setColumnHidden(fileGrid ? VisibilityListColumn(i) : i, sColumnVisible[i] != u"1");
    if (auto *grid = qobject_cast<FileGridView *>(view))
        grid->followDateTakenColumn();
}

namespace {

void ApplyColorsAndLines(GridLook *look, const SharedSettings &s)
{
    look->setColors(s.ForeColor, s.ForeColorSel, s.BackColor, s.BackColorSel, s.GridColor);
    look->setLineStyle(s.ShowHide == 0 ? static_cast<int>(GridNone) : static_cast<int>(s.Style));
}

void ApplyNameOrder(QTableView *vsFiles, const SharedSettings &s)
{
    if (auto *model = qobject_cast<FileGridModel *>(vsFiles->model()))
    {
        model->setNumbersByValue(s.SortNumbersByValue != 0);
        model->setSystemDates(s.SystemDates != 0);
    }
}

} // namespace

void ApplyGridSettings(QTableView *vsFiles, const SharedSettings &settings)
{
    GridLook *look = GridLook::of(vsFiles);
    if (!settings.BackPicture.isEmpty())
        look->setBackPicture(settings.BackPicture);
    ApplyColorsAndLines(look, settings);
    ApplyNameOrder(vsFiles, settings);
}

void RefreshGrid(QTableView *vsFiles, const SharedSettings &settings)
{
    GridLook *look = GridLook::of(vsFiles);
    look->setBackPicture(settings.BackPicture);
    ApplyColorsAndLines(look, settings);
    ApplyNameOrder(vsFiles, settings);
    ApplyColumnVisibility(vsFiles, settings.ColumnVisible);
}
