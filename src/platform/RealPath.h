#pragma once

#include <QByteArray>
#include <QString>

// The item a path names, as the system's bytes with every link resolved (realpath), so
// that a file reached through a link is replaced in its own folder and the link stays.
// The path's own bytes (EncodeFileName) when it does not resolve. Unlike
// QFileInfo::canonicalFilePath, this keeps the bytes of names that are not UTF-8.
QByteArray RealPathBytes(const QString &sPath);
