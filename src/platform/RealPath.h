// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// The item a path names, as the system's bytes with every link resolved (realpath), so
// that a file reached through a link is replaced in its own folder and the link stays.
// The path's own bytes (EncodeFileName) when it does not resolve. Unlike
// QFileInfo::canonicalFilePath, this keeps the bytes of names that are not UTF-8.
QByteArray RealPathBytes(const QString &sPath);

// RealPathBytes for many files that share folders (a tag batch): each folder is resolved
// once, and a file that is no link then needs one lstat instead of a lookup per part of
// its path. Gives what RealPathBytes gives for the same path.
class RealPaths
{
public:
    QByteArray of(const QString &sPath);

private:
    QByteArray m_folder;     // the last folder asked for, as given
    QByteArray m_realFolder; // its resolution, empty when it did not resolve
};

// Whether the folders (encoded paths) are different folders on disk: two paths of one
// folder (through a link) would share its names. A folder that cannot be found counts
// as a folder of its own, since nothing can be renamed in it.
bool AreDistinctFolders(const std::vector<QByteArray> &folders);
