// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>
#include <QString>

class QHeaderView;
class QMainWindow;
class QSplitter;

// The main window's size, position, splits and grid column widths between runs, as
// desktop programs keep them. They live in a small file of their own beside the
// settings file ("WindowState.ini"), never among the keys of Settings.ini, which only
// the settings dialogs write.
namespace WindowState {

// The state file beside the settings file.
QString FilePath();

// True when a state was found and put back (the window keeps its own size otherwise).
bool Restore(QMainWindow *window, QSplitter *treeAndGrid, QSplitter *gridAndTabs, QHeaderView *columns);
// Writes the state; false when the file cannot be written (the next run then simply
// starts with the design's sizes).
bool Save(const QMainWindow *window, const QSplitter *treeAndGrid, const QSplitter *gridAndTabs,
          const QHeaderView *columns);

// The size a window or dialog had when it was last hidden, in any run; an invalid size
// when none is kept.
QSize WindowSize(const QString &sName);
bool SaveWindowSize(const QString &sName, QSize size);

} // namespace WindowState
