// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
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

// What paths from outside (the program's arguments, a drop of several items) open: one
// folder is listed as a whole, as a selection in the tree lists it; anything else (a file,
// several items) is listed as exactly those items.
struct OpenedItems
{
    QString folder;      // the folder listed as a whole, or the folder that the items share
    QStringList items;   // the items listed, in the order named, each once; empty when
                         // `folder` is listed as a whole
    QStringList missing; // the paths, as named, at which nothing exists
};

// Resolves paths from outside: relative ones count from sWorkingFolder, "." and ".." and
// doubled "/" are taken out, and a link is an item of its own (a link to a folder named
// alone is listed as that folder). The root folder is only listed as a whole: named among
// other items, it is left out. `folder` is empty when nothing exists at any of the paths.
OpenedItems ResolveOpenedItems(const QStringList &paths, const QString &sWorkingFolder);

// The deepest folder that holds every one of these items (clean absolute paths); "/" at
// the least, empty for no items.
QString CommonFolderOf(const QStringList &items);

// The local path of a file address, byte for byte (a name that is not UTF-8 keeps its
// bytes); empty for an address that is not a local file.
QString LocalPathOfUrl(const QUrl &url);

// The working folder of the process, through the program's name mapping.
QString WorkingFolder();

// The help page: `help.html` beside the program (a build or portable folder), else in
// the installed data folder. Empty when neither exists.
QString HelpFilePath(const QString &sProgramFolder, const QString &sDataFolder);

// The support web page that this build names (TESSALY_SUPPORT_URL); empty when it names
// none, which is the default: the program has no page of its own.
inline QString SupportAddress() { return QStringLiteral(TESSALY_SUPPORT_URL); }
