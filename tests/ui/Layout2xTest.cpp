// SPDX-License-Identifier: GPL-3.0-or-later
#include "LayoutChecks.h"
#include "MainWindowFixture.h"

#include "ui/FileGridView.h"

#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

// The tests of this file run at a scale factor of 2 (their main sets it).
TEST_F(MainWindowTest, AtTwiceTheScaleTheMinimumSizeFitsA1600By1000Screen)
{
    ASSERT_EQ(qApp->devicePixelRatio(), 2.0);
    const QSize hint = window().minimumSizeHint().expandedTo(window().minimumSize()) * 2;
    // In device pixels, with room for a panel and the window's frame and title.
    EXPECT_LE(hint.width(), 1600 - 32);
    EXPECT_LE(hint.height(), 1000 - 120);
    window().show();
    window().resize(window().minimumSizeHint().expandedTo(window().minimumSize()));
    QCoreApplication::processEvents();
    EXPECT_EQ(Joined(ClippedCaptions(&window())), "");
}

TEST_F(MainWindowTest, OnA1600By1000ScreenAtTwiceTheScaleTheGridKeepsEightRowsAndTheTabsStayInView)
{
    // 800 x 500 to the program, less a title bar.
    window().show();
    window().resize(784, 468);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    auto *grid = get<FileGridView>("vsFiles");
    EXPECT_GE(grid->viewport()->height(), MainWindow::GridRowsKept * grid->verticalHeader()->defaultSectionSize());
    // The strip is never part of a scrolled area; the pages scroll below it, in height only.
    auto *tabs = get<QTabWidget>("tabFN");
    for (QWidget *w = tabs; w; w = w->parentWidget())
        EXPECT_EQ(qobject_cast<QScrollArea *>(w), nullptr);
    EXPECT_TRUE(tabs->tabBar()->isVisible());
    EXPECT_GE(tabs->tabBar()->width(), tabs->tabBar()->sizeHint().width());
    auto *page = qobject_cast<QScrollArea *>(tabs->currentWidget());
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->horizontalScrollBar()->isVisible());
    // The first line of the page shows whole.
    QWidget *first = get<QWidget>("optIncrement");
    EXPECT_TRUE(page->viewport()->rect().contains(QRect(first->mapTo(page->viewport(), QPoint(0, 0)), first->size())));
    // The commands stay whole inside the window.
    for (const char *name : {"cmdPreview", "cmdApply", "cmdUndo", "cmdReset", "cmdExit"}) {
        auto *button = get<QPushButton>(name);
        const QRect inWindow(button->mapTo(&window(), QPoint(0, 0)), button->size());
        EXPECT_TRUE(window().rect().contains(inWindow)) << name;
        EXPECT_GE(button->height(), button->minimumSizeHint().height()) << name;
    }
}

TEST_F(MainWindowTest, APageComesIntoViewFromItsTop)
{
    window().show();
    window().resize(784, 468);
    QCoreApplication::processEvents();
    auto *tabs = get<QTabWidget>("tabFN");
    auto *first = qobject_cast<QScrollArea *>(tabs->widget(0));
    ASSERT_NE(first, nullptr);
    ASSERT_GT(first->verticalScrollBar()->maximum(), 0);
    first->verticalScrollBar()->setValue(first->verticalScrollBar()->maximum());
    tabs->setCurrentIndex(1);
    tabs->setCurrentIndex(0);
    EXPECT_EQ(first->verticalScrollBar()->value(), 0);
}
