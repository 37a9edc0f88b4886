// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/FileTagWrite.h"

#include "tags/Id3v1Tag.h"
#include "tags/Id3v2Tag.h"

#include <cstring>
#include <new>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 kRecordSize = 128;

} // namespace

QByteArray FileTagWrite::Head::whole() const
{
    QByteArray bytes = kept;
    bytes.resize(length, '\0');
    return bytes;
}

void FileTagWrite::Head::set(const QByteArray &bytes)
{
    // Most of a tag's area is its padding: the scan goes back eight zero bytes at a time.
    const char *data = bytes.constData();
    qsizetype n = bytes.size();
    for (quint64 word = 0; n >= 8 && (std::memcpy(&word, data + n - 8, 8), word == 0);)
        n -= 8;
    while (n > 0 && data[n - 1] == '\0')
        --n;
    kept = bytes.left(n);
    length = bytes.size();
}

bool FileTagWrite::fail(const QString &sError)
{
    // Set Tag tells success by an empty text, so a failure must never come back blank.
    m_error = sError.trimmed().isEmpty() ? QStringLiteral("The tag could not be written.") : sError;
    m_file.Close();
    return false;
}

bool FileTagWrite::Prepare(const QString &sPath, bool bV1, bool bV2, const TagFieldChanges &changes)
{
    m_path = sPath;
    m_oldHead = {};
    m_oldTail.clear();
    m_newHead = {};
    m_newTail.clear();
    m_area = 0;
    m_keepFront = 0;
    m_copy = false;
    m_error.clear();
    m_skipped.clear();
    if (!m_file.Open(sPath, true))
        return fail(m_file.ErrorText());
    m_oldSize = m_file.Length();
    // The ID3v1 write's failures come first, as when the two kinds are written one after
    // the other, ID3v1 first. A file too short for an ID3v1 tag beside its audio still
    // takes the ID3v2 tag when both are written.
    if (bV1 && m_oldSize <= kRecordSize) {
        if (!bV2)
            return fail(sPath + QStringLiteral(" is not a valid MP3 file."));
        bV1 = false;
        m_skipped = QStringLiteral("ID3v1 skipped: the file holds 128 bytes or fewer");
    }
    // The new bytes are made in memory: a tag too large for what is left of it is this
    // file's failure, not the program's.
    try {
        if ((bV2 && !prepareV2(sPath, changes)) || (bV1 && !prepareV1(sPath, changes, bV2)))
            return false;
    } catch (const std::bad_alloc &) {
        return fail(QStringLiteral("Out of memory while making the new tags; nothing was written."));
    }
    // What was read is no longer needed: many writes may wait for their turn at once.
    m_file.ForgetReads();
    return true;
}

bool FileTagWrite::prepareV2(const QString &sPath, const TagFieldChanges &changes)
{
    Id3v2Tag tag;
    tag.setMP3File(sPath, m_file);
    ApplyTagChanges(tag, changes);
    Id3v2Tag::Placement placement;
    if (!tag.PlaceTag(m_file, placement))
        return fail(tag.ErrorDescription());
    m_copy = !placement.inPlace;
    // In place the new tag covers exactly the old area; a copy drops everything up to the
    // old tag's end and puts the new tag and the bytes that stood before the old tag there.
    QByteArray oldHead;
    if (!m_file.ReadAt(0, placement.copyFrom, oldHead))
        return fail(m_file.ErrorText());
    m_oldHead.set(oldHead);
    m_area = placement.area.size();
    m_keepFront = m_copy ? placement.keepFront : 0;
    m_newHead.set(m_copy ? placement.area + oldHead.left(m_keepFront) : placement.area);
    return true;
}

bool FileTagWrite::prepareV1(const QString &sPath, const TagFieldChanges &changes, bool bV2Read)
{
    QByteArray record;
    if (!m_file.ReadAt(m_oldSize - kRecordSize, kRecordSize, record))
        return fail(m_file.ErrorText());
    // A record is written over only where it lies after the ID3v2 tag's bytes; the last
    // 128 bytes of a file that is nearly all ID3v2 tag are that tag's, and stay its own.
    // So the ID3v2 tag is measured for an ID3v1 write alone as well.
    qint64 v2End = m_oldHead.length;
    if (!bV2Read) {
        Id3v2Tag v2;
        v2.setMP3File(sPath, m_file);
        v2End = v2.OldTagEnd();
    }
    Id3v1Tag tag;
    if (tag.ParseRecord(record) && m_oldSize - kRecordSize >= v2End)
        m_oldTail = record;
    ApplyTagChanges(tag, changes);
    m_newTail = tag.RenderRecord();
    return true;
}

bool FileTagWrite::Commit()
{
    if (!m_file.IsOpen())
        return fail(m_error);
    // Another program that made the file longer or shorter since Prepare moved the
    // places that the write would use.
    struct stat st = {};
    if (::fstat(m_file.Handle(), &st) != 0 || st.st_size != m_oldSize)
        return fail(QStringLiteral("The file changed while its tags were being written; nothing was written."));
    if (!m_copy)
        return writeInPlace();
    QString error;
    if (!ReplaceFileThroughCopy(m_path, m_newHead.whole().left(m_area), m_file, m_oldHead.length,
                                m_oldSize - m_oldTail.size(), m_newTail, error, m_keepFront))
        return fail(error);
    m_file.Close();
    return true;
}

bool FileTagWrite::writeInPlace()
{
    // The record first: an append is what a full disk refuses, and then nothing else has
    // been written.
    const qint64 tailAt = m_oldSize - m_oldTail.size();
    const auto putTailBack = [&] {
        if (m_oldTail.isEmpty()) {
            if (::ftruncate(m_file.Handle(), m_oldSize) != 0) {
                // The write's own error is the one reported.
            }
        } else {
            m_file.WriteAt(tailAt, m_oldTail);
        }
    };
    if (!m_newTail.isEmpty() && !m_file.WriteAt(tailAt, m_newTail)) {
        const QString error = m_file.ErrorText();
        putTailBack();
        return fail(error);
    }
    if (m_newHead.length > 0 && !m_file.WriteAt(0, m_newHead.whole())) {
        const QString error = m_file.ErrorText();
        m_file.WriteAt(0, m_oldHead.whole());
        if (!m_newTail.isEmpty())
            putTailBack();
        return fail(error);
    }
    m_file.Close();
    return true;
}
