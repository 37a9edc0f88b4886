// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QSize>

class QScreen;
class QWidget;

// Windows and dialogs open at the size their content asks for, never larger than the
// screen they open on leaves room for, and at the size the user last gave them.

// Room for the window manager's frame and title around a window.
QSize WindowFrameRoom();

// The size a window opens with: `wanted` (its content's size, or the comfortable size it
// asks for) or, in its place, the size remembered from an earlier run; at least its
// minimum, and within `room` wherever its minimum allows.
QSize FittedWindowSize(QSize wanted, QSize minimum, QSize remembered, QSize room);

// The screen a window opens on: its parent's, else its own, else the primary screen.
QScreen *ScreenOf(const QWidget *window);

// Gives a window its size from its content (its size hint, expanded to `preferred`),
// the screen it opens on and the state file, and keeps it so: each time it is shown it
// is fitted into the screen it is on, and each time it is hidden its size is remembered
// under its objectName. Called once its controls are laid out.
void FitToScreen(QWidget *window, QSize preferred = {});
