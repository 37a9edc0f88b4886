// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// One file opened read-only for the metadata readers, read by offset: the readers ask for
// the few regions their format keeps its metadata in, never the whole file unless the
// format needs it.
class ReadOnlyFile
{
public:
    explicit ReadOnlyFile(const QString &sPath);
    ~ReadOnlyFile();
    ReadOnlyFile(const ReadOnlyFile &) = delete;
    ReadOnlyFile &operator=(const ReadOnlyFile &) = delete;

    bool isOpen() const { return m_fd >= 0; }
    // The file's size when it was opened; 0 for a file that is not open.
    qint64 size() const { return m_size; }
    // Up to `length` bytes at `offset`: fewer at the end of the file, none past it or when
    // reading fails.
    QByteArray read(qint64 offset, qint64 length) const;

private:
    int m_fd = -1;
    qint64 m_size = 0;
};
