#pragma once

#include <QString>

// The paths that the shell actions hand over.

// The full path of a listed item: its location, "/" and its name, with every doubled
// "/" reduced to one (the join at the root folder).
QString ShellItemPath(const QString &sLocation, const QString &sName);

// The folder part of a path: everything up to and including its last "/".
QString ContainingFolderOf(const QString &sPath);

// The help page: `help.html` beside the program (a build or portable folder), else in
// the installed data folder. Empty when neither exists.
QString HelpFilePath(const QString &sProgramFolder, const QString &sDataFolder);

// The program's support web page.
inline QString SupportAddress() { return QStringLiteral("https://tessaly.org/support"); }
