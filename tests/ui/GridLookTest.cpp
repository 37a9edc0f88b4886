// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/FileGridModel.h"
#include "support/TestSupport.h"
#include "ui/GridLook.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace {

class GridLookTest : public ::testing::Test
{
protected:
    FileGridModel m_model;
    QTableView m_view;
    SharedSettings m_settings;

    void SetUp() override
    {
        std::vector<GridRow> rows(4);
        for (int i = 0; i < 4; ++i) {
            rows[static_cast<size_t>(i)].name = QStringLiteral("song %1.mp3").arg(i);
            rows[static_cast<size_t>(i)].location = QStringLiteral("/music");
        }
        m_model.appendRows(std::move(rows));
        m_model.setOutcome(2, RowOutcome::RenameError);
        m_view.setModel(&m_model);
        m_view.setColumnHidden(ColExtension, true);
        m_view.setColumnHidden(ColSizeKB, true);
        m_view.resize(500, 160);
        m_settings.StartupFolder = QStringLiteral("/");
    }
    QImage render()
    {
        m_view.show();
        QApplication::processEvents();
        return m_view.viewport()->grab().toImage();
    }
};

TEST_F(GridLookTest, RefreshGridShowsAndHidesColumnsByTheList)
{
    m_settings.ColumnVisible = {QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("x"),
                                QString()};
    RefreshGrid(&m_view, m_settings);
    const std::map<int, bool> hidden = {{0, false}, {1, true}, {2, false}, {3, true}, {4, true},
                                        {5, false}, {6, false}, {7, true}, {8, true}};
    for (const auto &[column, isHidden] : hidden)
        EXPECT_EQ(m_view.isColumnHidden(column), isHidden) << column;

    m_settings.ColumnVisible = QStringList(7, QStringLiteral("1"));
    RefreshGrid(&m_view, m_settings);
    for (int c = 0; c < 7; ++c)
        EXPECT_FALSE(m_view.isColumnHidden(c)) << c;
    EXPECT_TRUE(m_view.isColumnHidden(ColExtension));
    EXPECT_TRUE(m_view.isColumnHidden(ColSizeKB));

    // The start-up look leaves column visibility to the grid's set-up.
    m_settings.ColumnVisible = QStringList(7, QStringLiteral("0"));
    ApplyGridSettings(&m_view, m_settings);
    EXPECT_FALSE(m_view.isColumnHidden(0));
}

TEST_F(GridLookTest, ColoursComeFromTheSettings)
{
    m_settings.ForeColor = 0x000000FF;                         // red, in the low byte
    m_settings.BackColor = static_cast<qint32>(0x80000005u);   // system colour 5: the base colour
    m_settings.BackColorSel = 0x00FF0000;                      // blue
    m_settings.ForeColorSel = static_cast<qint32>(0x8000000Eu);
    RefreshGrid(&m_view, m_settings);
    const QPalette pal = m_view.palette();
    EXPECT_EQ(pal.color(QPalette::Active, QPalette::Text), QColor(255, 0, 0));
    EXPECT_EQ(pal.color(QPalette::Inactive, QPalette::Highlight), QColor(0, 0, 255));
    EXPECT_EQ(pal.color(QPalette::Base), QApplication::palette().color(QPalette::Base));
    EXPECT_EQ(pal.color(QPalette::HighlightedText), QApplication::palette().color(QPalette::HighlightedText));
    EXPECT_EQ(SettingColorValue(QColor(0x40, 0x80, 0xFF)), 0x00FF8040);
    EXPECT_EQ(SystemColorRole(15), QPalette::Button);
    EXPECT_EQ(SystemColorRole(8), QPalette::Text);
}

TEST_F(GridLookTest, EveryLineStyleLooksDifferent)
{
    m_settings.GridColor = 0x00404040;
    m_view.setCurrentIndex(m_model.index(1, 2));
    std::map<int, QImage> images;
    for (int style : {1, 2, 3, 4, 5, 6, 8, 9, 10, 12, 13}) {
        m_settings.Style = static_cast<quint8>(style);
        RefreshGrid(&m_view, m_settings);
        images[style] = render();
    }
    m_settings.ShowHide = 0;
    RefreshGrid(&m_view, m_settings);
    images[0] = render();
    for (auto a = images.begin(); a != images.end(); ++a)
        for (auto b = std::next(a); b != images.end(); ++b)
            EXPECT_NE(a->second, b->second) << "styles " << a->first << " and " << b->first;
    // Show/Hide 0 draws no lines whatever the style.
    m_settings.Style = 2;
    RefreshGrid(&m_view, m_settings);
    EXPECT_EQ(render(), images[0]);
}

// Each style draws its lines where its name says, read off the pixels of an empty cell:
// the line colour for a flat line, a darker and a lighter side for an inset or raised
// one, the background where a style draws no line.
TEST_F(GridLookTest, EachLineStyleDrawsItsOwnLines)
{
    enum Line { None, Grid, Light, Dark };
    struct Case {
        int style;
        Line top, bottom, left, right;
    };
    const Case cases[] = {
        {1, None, Grid, None, Grid},    {2, Dark, Light, Dark, Light},    {3, Light, Dark, Light, Dark},
        {4, None, Grid, None, None},    {5, Dark, Light, None, None},     {6, Light, Dark, None, None},
        {8, None, None, None, Grid},    {9, None, None, Dark, Light},     {10, None, None, Light, Dark},
        {12, Light, Dark, Light, Dark}, {13, None, Grid, None, Grid},     {0, None, None, None, None},
    };
    m_settings.GridColor = 0x00404040;
    m_settings.BackColor = 0x00FFFFFF;
    const QColor grid(0x40, 0x40, 0x40), background(Qt::white);
    const QModelIndex current = m_model.index(1, ColNewName);
    m_view.setCurrentIndex(current);
    const auto lineAt = [&](const QImage &image, int x, int y) {
        const QColor c = image.pixelColor(x, y);
        if (c == background)
            return None;
        if (c == grid)
            return Grid;
        return c.lightness() > grid.lightness() ? Light : Dark;
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.style);
        m_settings.Style = static_cast<quint8>(c.style == 0 ? 1 : c.style);
        m_settings.ShowHide = c.style == 0 ? 0 : 1;
        RefreshGrid(&m_view, m_settings);
        const QImage image = render();
        const QRect r = m_view.visualRect(m_model.index(3, ColSize)); // an empty cell
        const QPoint mid = r.center();
        EXPECT_EQ(lineAt(image, mid.x(), r.top()), c.top);
        EXPECT_EQ(lineAt(image, mid.x(), r.bottom()), c.bottom);
        EXPECT_EQ(lineAt(image, r.left(), mid.y()), c.left);
        EXPECT_EQ(lineAt(image, r.right(), mid.y()), c.right);
        EXPECT_EQ(lineAt(image, mid.x(), mid.y()), None);
        // Explorer: every cell a raised button two pixels deep.
        const bool explorer = c.style == 12;
        EXPECT_EQ(lineAt(image, mid.x(), r.top() + 1), explorer ? Light : None);
        EXPECT_EQ(lineAt(image, mid.x(), r.bottom() - 1), explorer ? Dark : None);
        // Excel: the current cell has a frame of its own in the text colour.
        const QRect cursor = m_view.visualRect(current);
        const QColor frame = image.pixelColor(cursor.center().x(), cursor.top() + 1);
        if (c.style == 13)
            EXPECT_EQ(frame, m_view.palette().color(QPalette::Text));
        else
            EXPECT_NE(frame, m_view.palette().color(QPalette::Text));
    }
}

TEST_F(GridLookTest, BackgroundPictureIsDrawnBehindTheCellsOrNotAtAll)
{
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("back.png"));
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(QColor(0, 200, 0));
    ASSERT_TRUE(img.save(picture));
    m_settings.ShowHide = 0;
    RefreshGrid(&m_view, m_settings);
    const QImage plain = render();
    m_settings.BackPicture = picture;
    RefreshGrid(&m_view, m_settings);
    const QImage withPicture = render();
    EXPECT_TRUE(GridLook::of(&m_view)->hasBackPicture());
    // Below the last row only the picture shows.
    EXPECT_EQ(withPicture.pixelColor(withPicture.width() - 3, withPicture.height() - 3), QColor(0, 200, 0));

    // The start-up look keeps the picture when the setting is empty; the refresh removes it.
    m_settings.BackPicture.clear();
    ApplyGridSettings(&m_view, m_settings);
    EXPECT_TRUE(GridLook::of(&m_view)->hasBackPicture());
    RefreshGrid(&m_view, m_settings);
    EXPECT_FALSE(GridLook::of(&m_view)->hasBackPicture());
    EXPECT_EQ(render(), plain);

    WriteTestFile(dir.filePath(QStringLiteral("broken.jpg")), "not a picture");
    m_settings.BackPicture = dir.filePath(QStringLiteral("broken.jpg"));
    RefreshGrid(&m_view, m_settings);
    EXPECT_FALSE(GridLook::of(&m_view)->hasBackPicture());
}

TEST_F(GridLookTest, ErrorOutcomesAreDrawnInRed)
{
    m_settings.ShowHide = 0;
    RefreshGrid(&m_view, m_settings);
    const QImage img = render();
    const QRect cell = m_view.visualRect(m_model.index(2, ColNewName));
    bool red = false;
    for (int x = cell.left(); x <= cell.right() && !red; ++x)
        for (int y = cell.top(); y <= cell.bottom() && !red; ++y) {
            const QColor c = img.pixelColor(x, y);
            red = c.red() > 150 && c.green() < 100 && c.blue() < 100;
        }
    EXPECT_TRUE(red);
}

} // namespace
