#pragma once

#include <QString>
#include <QUrl>

// The paths that the shell actions hand over.

// The file address of a local path for the shell. The path's bytes as the system holds
// them are percent-encoded, so that a name that is not UTF-8 still names its own item.
QUrl LocalFileUrl(const QString &sPath);

// The folder that a path from outside names (a program argument, a dropped item, the
// address box): the path itself when it is a folder, the folder that holds it when it is
// anything else; a relative path counts from sWorkingFolder. The result ends without
// "/" (the root excepted). Empty when nothing exists at the path.
QString FolderOfPath(const QString &sPath, const QString &sWorkingFolder);

// The local path of a file address, byte for byte (a name that is not UTF-8 keeps its
// bytes); empty for an address that is not a local file.
QString LocalPathOfUrl(const QUrl &url);

// The working folder of the process, through the program's name mapping.
QString WorkingFolder();

// The help page: `help.html` beside the program (a build or portable folder), else in
// the installed data folder. Empty when neither exists.
QString HelpFilePath(const QString &sProgramFolder, const QString &sDataFolder);

// The program's support web page.
inline QString SupportAddress() { return QStringLiteral("https://tessaly.org/support"); }
