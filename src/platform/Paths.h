// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

// How the program splits a name into base and extension and joins a folder and a name
// into a path. Every area uses these; none writes the rules again.

// The extension of a name: the text after its last ".", without the dot; empty when the
// name holds no "." ("archive.tar.gz" gives "gz", ".bashrc" "bashrc", "name." nothing).
QStringView ExtensionView(QStringView name);
// The same extension as a text of its own (column 7 of the grid).
QString GetExtension(const QString &sName);

// The name without its extension: the name itself when the extension is empty, else the
// part before the name's last ".".
QString BaseOfName(const QString &sName, const QString &sExt);
// The new name: base, "." and extension, or the base alone when the extension is empty.
QString JoinName(const QString &sBase, const QString &sExt);

// How much of a name an in-place rename selects at first, as file managers do: the name
// before its last "." for a file; all of it for a folder, a name without a "." and a
// name whose only "." leads it (".bashrc").
qsizetype NameStemLength(const QString &sName, bool bFolder);

// The full path of a listed item: its location, "/" and its name, with every doubled
// "/" reduced to one (the join at the root folder).
QString ShellItemPath(const QString &sLocation, const QString &sName);

// The folder part of a path: everything up to and including its last "/".
QString ContainingFolderOf(const QString &sPath);

// The location of a folder path (the system's bytes) for column 6: no trailing "/"
// except for the root.
QString LocationOf(const QByteArray &folderPath);
