// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// Layout sizes of the program are given in twips: 15 twips make a pixel at 96 dpi, and
// the screen's logical dpi scales them.
inline int TwipsToPixels(int iTwips, const QWidget *widget)
{
    const int dpi = widget ? widget->logicalDpiX() : 96;
    return (iTwips * dpi + 720) / 1440;
}

inline int PixelsToTwips(int iPixels, const QWidget *widget)
{
    const int dpi = widget ? widget->logicalDpiX() : 96;
    return dpi > 0 ? (iPixels * 1440 + dpi / 2) / dpi : iPixels * 15;
}
