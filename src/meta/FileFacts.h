// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// What the file system knows of one item (statx), without reading its contents.
struct FileFacts
{
    bool read = false;
    QDateTime modified;
    QDateTime changed;
    QDateTime accessed;
    QDateTime birth; // empty where the file system keeps no birth time
    std::optional<qint64> size;
    QString folder;    // the name of the folder that holds the item ("/" for the root)
    QString extension; // the text after the name's last ".", as the grid shows it
};

// The facts of the item at the path; a link is described itself, not its target. An item
// that cannot be described gives a record with `read` false, the folder and the extension
// still filled from the path.
FileFacts ReadFileFacts(const QString &sPath);
