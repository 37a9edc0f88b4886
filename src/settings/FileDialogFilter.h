// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The program writes file-type filters for its file dialogs as description and pattern
// pairs, every part separated by "|" (a ":" separates as well, so it never belongs to a
// description or a pattern): "Text Files (*.txt)|*.txt|All Files (*.*)|*.*".

struct FileFilterPair
{
    QString Description;
    QString Pattern;   // one or more patterns separated by ";"
};

// The pairs of a filter text. The list ends at the first empty description, and a
// description without a pattern is dropped, as the classic dialogs treat them.
std::vector<FileFilterPair> ParseFileDialogFilter(const QString &sFilter);

// One name filter of the file dialog per pair: "description (patterns)", the patterns
// separated by blanks. The dialog shows only the description (its details hidden).
QString NameFilterOf(const FileFilterPair &pair);
QStringList ConvertFileDialogFilter(const QString &sFilter);

// Flag bits of the dialog wrappers (the values of the classic dialogs).
namespace FileDialogFlags {
constexpr qint32 ReadOnly = 0x1;
constexpr qint32 OverwritePrompt = 0x2;
constexpr qint32 HideReadOnly = 0x4;
constexpr qint32 EnableHook = 0x20;
constexpr qint32 EnableTemplate = 0x40;
constexpr qint32 AllowMultiSelect = 0x200;
constexpr qint32 FileMustExist = 0x1000;
} // namespace FileDialogFlags

// The flags an open dialog starts with: the bits of the four switches or-ed with the
// given flags, less the hook and template bits.
qint32 OpenDialogFlags(bool bMustExist, bool bMultiple, bool bReadOnly, bool bHideReadOnly,
                       qint32 lFlags);
// The same for a save dialog, which always hides the read-only box.
qint32 SaveDialogFlags(bool bOverwritePrompt, qint32 lFlags);

// The outcome of the last file dialog: 1 when a file was chosen, else 0.
qint32 &LastDialogResult();
// The extended error code after a failed dialog, else 0.
qint32 &LastDialogError();
