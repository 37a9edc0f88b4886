// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The shell actions of the File and Help menus and of the grid's popup menu. Each hands
// its request to `CurrentPlatform().shell` and shows no message of its own: each answers
// false when nothing took the request, and its caller says so.

// Opens the item as a double click in the file manager would.
bool OpenItem(const QString &sPath);
// Shows the item's properties.
bool ShowItemProperties(const QString &sPath);
// Opens the folder that holds the item (the part of the path up to its last "/").
bool OpenContainingFolder(const QString &sPath);
// Opens the program's help page, `help.html`.
bool OpenHelp();
// Opens the program's support web page.
bool OpenSupportPage();
