// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

// Colours that stay readable on the background they are drawn on, as the accessibility
// guidelines of the web and the desktops measure it.

// The relative luminance of a colour: 0 for black to 1 for white.
double RelativeLuminance(const QColor &color);
// The contrast ratio of two colours, 1 (the same) to 21 (black on white).
double ContrastRatio(const QColor &a, const QColor &b);

// The text colour for normal text on a background.
inline constexpr double ReadableContrast = 4.5;

// `wanted` itself when it reads on `base` at `ratio` or more; otherwise the same hue made
// darker on a light base or lighter on a dark one, just as far as the ratio needs.
QColor ReadableOn(const QColor &wanted, const QColor &base, double ratio = ReadableContrast);
