// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// File access of the tag classes: one open file with positioned reads and writes that
// report short transfers as failures, and the replacement of a file through a complete,
// flushed copy in its own folder. The tag parsing itself never touches a file.
class TagFile
{
public:
    TagFile() = default;
    TagFile(const TagFile &) = delete;
    TagFile &operator=(const TagFile &) = delete;
    ~TagFile();

    // Opens the file for reading, or for reading and writing. On failure ErrorText()
    // holds the system's description.
    bool Open(const QString &sPath, bool bWritable);
    void Close();
    bool IsOpen() const { return m_fd >= 0; }

    // The file length measured when it was opened (and updated by writes past its end).
    qint64 Length() const { return m_length; }

    // Reads exactly lCount bytes at the 0-based offset lPos into oData; a short read
    // (the file was cut short meanwhile) is a failure. Both tags sit at the ends of a
    // file: the first read near its start brings its first HeadSize bytes and one near
    // its end its last TailSize bytes, and later reads inside those come from memory, so
    // that reading both tags costs two system reads.
    bool ReadAt(qint64 lPos, qint64 lCount, QByteArray &oData);
    static constexpr qint64 HeadSize = 4096;
    // Drops the bytes kept in memory, so that the next reads see the file as it is now
    // (a writer checks that the tag it read is still there).
    void ForgetReads()
    {
        m_head = {};
        m_tail = {};
    }
    static constexpr qint64 TailSize = 128;
    // Writes all of baData at the 0-based offset lPos; a short write (a full disk) is a failure.
    bool WriteAt(qint64 lPos, const QByteArray &baData);

    QString ErrorText() const { return m_error; }
    // Bytes handed out by ReadAt since the file was opened (from memory or not); the
    // benchmark reports it for the tag search.
    qint64 BytesRead() const { return m_bytesRead; }
    int Handle() const { return m_fd; }
    // The reads of the file itself since it was opened.
    int SystemReads() const { return m_systemReads; }

private:
    bool fail(const QString &sText);

    // A block of the file kept in memory: its offset and bytes.
    struct Block
    {
        qint64 at = -1;
        QByteArray bytes;
        bool holds(qint64 pos, qint64 count) const { return at >= 0 && pos >= at && pos + count <= at + bytes.size(); }
    };
    bool readFromFile(qint64 lPos, qint64 lCount, QByteArray &oData);
    bool cached(Block &block, qint64 at, qint64 size, qint64 lPos, qint64 lCount, QByteArray &oData);

    int m_fd = -1;
    qint64 m_length = 0;
    int m_systemReads = 0;
    Block m_head;
    Block m_tail;
    qint64 m_bytesRead = 0;
    QString m_error;
};

// Replaces the file at sPath by baHead, the first lKeepFront bytes of oSource (what
// stood before an old tag), and the bytes of oSource from the 0-based offset lCopyFrom
// to its end. The new file is written next to the original (same
// folder, so the last step is one atomic rename on the same file system), flushed to
// disk and given the original's permissions before it takes the original's place. On
// any failure the original is left byte for byte as it was, the temporary file is
// removed, and sError holds the reason. A symbolic link is followed: its target is
// replaced and the link stays.
bool ReplaceFileThroughCopy(const QString &sPath, const QByteArray &baHead, TagFile &oSource,
                            qint64 lCopyFrom, QString &sError, qint64 lKeepFront = 0);
// The same with the copy ending at lCopyTo and baTail written after it (putting an old
// ID3v1 record back in place of the present one).
bool ReplaceFileThroughCopy(const QString &sPath, const QByteArray &baHead, TagFile &oSource, qint64 lCopyFrom,
                            qint64 lCopyTo, const QByteArray &baTail, QString &sError, qint64 lKeepFront = 0);
