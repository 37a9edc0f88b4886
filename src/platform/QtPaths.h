// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Paths that come from Qt's own file classes (the folder tree's QFileSystemModel, a file
// dialog) were decoded by Qt, which turns every byte that is not UTF-8 into U+FFFD and
// cannot map back. This finds the item such a path meant: each part that does not exist
// as written is looked up among its folder's entries by the text Qt would have made of
// their names. The result is the program's text for the path (FileNames.h); a path that
// exists as written, or whose parts cannot be told apart, comes back unchanged.
QString FileNameFromQtPath(const QString &qtPath);
