#pragma once

#include <QByteArray>
#include <QString>

// The program's one rename operation. Every rename of a file or folder (Apply, Undo,
// the in-place edit of a name in the grid) goes through it.
//
// It never replaces an existing item: the system is asked to rename without replacing
// (renameat2 with RENAME_NOREPLACE), and where a file system refuses that flag a file is
// moved by link and unlink instead. A new name that is empty, ".", "..", or holds "/" or
// a NUL never reaches the system. A name that does not change counts as renamed.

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

// Renames folder/oldName to folder/newName. Folder and names are the program's text for
// names (FileNames.h), so bytes that are not UTF-8 reach the system unchanged.
RenameOutcome RenameFile(const QString &sFolder, const QString &sOldName, const QString &sNewName);

// The text for a system error number in the program's wording.
QString SystemErrorText(int errorNumber);
