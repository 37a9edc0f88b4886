// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tags/TagFile.h"
#include "tags/WriteTag.h"

#include <QByteArray>
#include <QString>

// One file's write of its ID3v1 tag, its ID3v2 tag or both, through one open of the file
// and worked out in full before anything is written. Prepare reads the tags once, sets
// the fields into each kind asked for and makes the new bytes; Commit writes them and
// closes the file.
//
// A write changes at most two regions of the file: the head, from its start to where the
// ID3v2 tag that goes really ends (with any bytes that stood before that tag), and the
// tail, the ID3v1 record at its end. Everything between them stays as it is; the head
// and the tail may change their lengths, so the file's length may change. Between
// Prepare and Commit the old and the new bytes of both regions can be read, so that a
// journal keeps what Commit will overwrite.
//
// The new ID3v2 tag goes in place over the old tag's area when it fits and that area
// holds nothing but the tag (the head keeps its length); otherwise the file is rewritten
// through a complete copy that replaces it, with both new tags in it. The ID3v1 record
// goes over the last 128 bytes when they hold one after the ID3v2 tag's bytes (measured
// for an ID3v1 write alone too), else it is appended.
class FileTagWrite
{
public:
    // Opens sPath for reading and writing and works out the write of the changes into
    // the ID3v1 tag (bV1), the ID3v2 tag (bV2) or both. False with Error() when a write
    // of either kind would fail (ChangesProblem is the caller's): then nothing is written.
    bool Prepare(const QString &sPath, bool bV1, bool bV2, const TagFieldChanges &changes);
    // Writes what Prepare worked out and closes the file. False with Error() when the
    // write fails, or the file's length is no longer the one Prepare read; the file is
    // then left as it was.
    bool Commit();
    // Closes the file without writing.
    void Close() { m_file.Close(); }

    // The failure's text; never empty after a failure.
    QString Error() const { return m_error; }
    // After a Prepare of both kinds: why one of them is not written (a file of 128 bytes
    // or fewer holds no ID3v1 tag, and gets only its ID3v2 tag); empty when both are.
    QString Skipped() const { return m_skipped; }

    qint64 OldSize() const { return m_oldSize; }
    // The bytes that the file's first OldHead().size() bytes and last OldTail().size()
    // bytes hold now, and those the write puts there. A head is mostly zero padding,
    // which is not kept while the write waits: OldHeadKept gives the head without the zero
    // bytes that end it, and OldHead and NewHead make the whole of it.
    QByteArray OldHead() const { return m_oldHead.whole(); }
    QByteArray NewHead() const { return m_newHead.whole(); }
    const QByteArray &OldHeadKept() const { return m_oldHead.kept; }
    const QByteArray &NewHeadKept() const { return m_newHead.kept; }
    qint64 OldHeadLength() const { return m_oldHead.length; }
    qint64 NewHeadLength() const { return m_newHead.length; }
    const QByteArray &OldTail() const { return m_oldTail; }
    const QByteArray &NewTail() const { return m_newTail; }
    qint64 NewSize() const
    {
        return m_oldSize - m_oldHead.length - m_oldTail.size() + m_newHead.length + m_newTail.size();
    }
    // True when the write replaces the file by a copy (a temporary file beside it).
    bool ThroughCopy() const { return m_copy; }

private:
    bool fail(const QString &sError);
    bool prepareV2(const QString &sPath, const TagFieldChanges &changes);
    bool prepareV1(const QString &sPath, const TagFieldChanges &changes, bool bV2Read);
    bool writeInPlace();

    // A head: its bytes without the zero bytes that end it, and its whole length.
    struct Head
    {
        QByteArray kept;
        qint64 length = 0;
        QByteArray whole() const;
        void set(const QByteArray &bytes);
    };

    QString m_path;
    TagFile m_file;
    qint64 m_oldSize = 0;
    Head m_oldHead;
    QByteArray m_oldTail;
    // The new head: the new ID3v2 tag's area, and for a copy the bytes before the old
    // tag, which follow it.
    Head m_newHead;
    QByteArray m_newTail;
    qint64 m_area = 0;      // the new tag's length, at the start of the new head
    qint64 m_keepFront = 0; // a copy: the bytes before the old tag, after the new tag
    bool m_copy = false;
    QString m_error;
    QString m_skipped;
};
