// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FolderHandle.h"

#include <QByteArray>
#include <QString>

// The program's one rename operation. Every rename of a file or folder (Apply, Undo,
// the in-place edit of a name in the grid) goes through it.
//
// It never replaces an existing item: the system is asked to rename without replacing
// (renameat2 with RENAME_NOREPLACE), and where a file system refuses that flag a file is
// moved by link and unlink instead. Where links are refused as well (FAT and exFAT
// through FUSE), and for a folder, the item is renamed after a check that the target is
// free. A new name that is empty, ".", "..", or holds "/" or a NUL never reaches the
// system. A name that does not change counts as renamed.

struct RenameOutcome
{
    bool ok = false;
    QString errorText; // the classic run-time wording, or the system's description
};

// No file system takes a name this long; a longer name is refused before it is encoded.
constexpr qsizetype kMaxNewNameLength = 4096;

// Checks a new name before any system call; returns the error text, or an empty
// string when the name may be used.
QString CheckNewName(const QString &sNewName);

// One open folder for a run of renames in the same folder, so that the system finds the
// folder once instead of walking its whole path for every rename; the folder is reached
// one name at a time from the folder above (FolderHandle), so that paths of any length
// can be renamed in and a link put in place of a folder is not followed. The caller
// forgets it whenever a folder may have been renamed, since a path can then name another
// folder.
using OpenRenameFolder = FolderHandle;

// Renames folder/oldName to folder/newName. Folder and names are the program's text for
// names (FileNames.h), so bytes that are not UTF-8 reach the system unchanged. With an
// open folder, renames in the same folder reuse its descriptor; without one, the folder
// is reached for this rename alone.
RenameOutcome RenameFile(const QString &sFolder, const QString &sOldName, const QString &sNewName,
                         OpenRenameFolder *openFolder = nullptr);

