#include "LayoutChecks.h"
#include "MainWindowFixture.h"

#include <QApplication>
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
    // The tabs scroll in height only: every tab stays in view across the strip.
    auto *tabs = window().findChild<QScrollArea *>(QStringLiteral("scrMethods"));
    ASSERT_NE(tabs, nullptr);
    EXPECT_FALSE(tabs->horizontalScrollBar()->isVisible());
}
