// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Contrast.h"
#include "ui/FileGridView.h"

#include <QPalette>

#include <gtest/gtest.h>

TEST(ContrastRatio, MeasuresAsTheAccessibilityGuidelinesDo)
{
    EXPECT_DOUBLE_EQ(ContrastRatio(Qt::black, Qt::white), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(Qt::white, Qt::black), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(QColor(0x24, 0x24, 0x24), QColor(0x24, 0x24, 0x24)), 1.0);
    // The palest grey that reads on white, and pure red on the dark base of a dark theme.
    EXPECT_NEAR(ContrastRatio(QColor(0x76, 0x76, 0x76), Qt::white), 4.54, 0.01);
    EXPECT_NEAR(ContrastRatio(Qt::red, QColor(0x24, 0x24, 0x24)), 3.9, 0.05);
}

TEST(ReadableOn, KeepsAReadableColourAndMovesOthersOnlyAsFarAsNeeded)
{
    const QColor dark(0x24, 0x24, 0x24);
    EXPECT_EQ(ReadableOn(QColor(0xB0, 0x00, 0x20), Qt::white), QColor(0xB0, 0x00, 0x20));
    const QColor lighter = ReadableOn(QColor(0xB0, 0x00, 0x20), dark);
    EXPECT_GE(ContrastRatio(lighter, dark), ReadableContrast);
    EXPECT_LT(ContrastRatio(lighter, dark), ReadableContrast + 0.3);
    EXPECT_NEAR(lighter.toHsl().hslHueF(), QColor(0xB0, 0x00, 0x20).toHsl().hslHueF(), 0.01);
    // A light colour on a light base goes darker.
    const QColor yellow = ReadableOn(Qt::yellow, Qt::white);
    EXPECT_GE(ContrastRatio(yellow, Qt::white), ReadableContrast);
    EXPECT_LT(RelativeLuminance(yellow), RelativeLuminance(Qt::yellow));
}

namespace {

QPalette ThemePalette(bool dark)
{
    QPalette palette;
    const QColor base = dark ? QColor(0x24, 0x24, 0x24) : QColor(Qt::white);
    const QColor text = dark ? QColor(0xE0, 0xE0, 0xE0) : QColor(Qt::black);
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, base);
        palette.setColor(group, QPalette::Window, dark ? QColor(0x30, 0x30, 0x30) : QColor(0xEF, 0xEF, 0xEF));
    }
    palette.setColor(QPalette::Active, QPalette::Text, text);
    palette.setColor(QPalette::Inactive, QPalette::Text, text);
    palette.setColor(QPalette::Disabled, QPalette::Text, dark ? QColor(0x6E, 0x6E, 0x6E) : QColor(0xA0, 0xA0, 0xA0));
    return palette;
}

} // namespace

TEST(FileGridColours, EveryStatusReadsOnTheBaseOfALightAndADarkTheme)
{
    for (const bool dark : {false, true}) {
        FileGridView grid;
        grid.setPalette(ThemePalette(dark));
        const QColor base = grid.palette().color(QPalette::Base);
        for (const NewNameMark mark : {NewNameMark::Unchanged, NewNameMark::Conflict, NewNameMark::Moves, NewNameMark::Warning}) {
            EXPECT_GE(ContrastRatio(grid.markColor(mark), base), ReadableContrast)
                << (dark ? "dark " : "light ") << int(mark);
        }
        EXPECT_GE(ContrastRatio(grid.errorColor(), base), ReadableContrast) << (dark ? "dark" : "light");
        // Colour is never the only sign: the marks that say something carry a picture.
        for (const NewNameMark mark : {NewNameMark::Conflict, NewNameMark::Moves, NewNameMark::Warning})
            EXPECT_FALSE(grid.markIcon(mark).isNull()) << int(mark);
        EXPECT_FALSE(grid.errorIcon().isNull());
    }
}
