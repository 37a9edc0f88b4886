#pragma once

#include <QString>
#include <QUrl>

// The paths that the shell actions hand over.

// The full path of a listed item: its location, "/" and its name, with every doubled
// "/" reduced to one (the join at the root folder).
QString ShellItemPath(const QString &sLocation, const QString &sName);

// The file address of a local path for the shell. The path's bytes as the system holds
// them are percent-encoded, so that a name that is not UTF-8 still names its own item.
QUrl LocalFileUrl(const QString &sPath);

// The folder part of a path: everything up to and including its last "/".
QString ContainingFolderOf(const QString &sPath);

// The help page: `help.html` beside the program (a build or portable folder), else in
// the installed data folder. Empty when neither exists.
QString HelpFilePath(const QString &sProgramFolder, const QString &sDataFolder);

// The program's support web page.
inline QString SupportAddress() { return QStringLiteral("https://tessaly.org/support"); }
