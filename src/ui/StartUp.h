// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class MainWindow;
class QWidget;

// Step 1 of start-up: reads the settings file into the shared settings. When a value
// cannot be read, a message box (information icon, the program's title) shows
// "Error occured while reading setting parameters.", CR LF CR LF and the description of
// the conversion error, and the result is false: the program must end before any window.
bool ReadSettingsAtStart(QWidget *parent = nullptr);

// The start-up procedure: read the settings, load the main window hidden, show the splash
// modally; its timer shows the main window. Returns the main window, or nothing when the
// settings could not be read and the program must end. The start items, when given, are
// opened instead of the start folder of the settings (the program's arguments: one folder
// is listed, files or several items become the grid's rows).
std::unique_ptr<MainWindow> Main(const std::function<bool()> &readSettings = [] { return ReadSettingsAtStart(); },
                              const QStringList &startItems = {});
