// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/Id3v1Tag.h"

#include "tags/GenreTable.h"
#include "tags/Id3v2Tag.h"
#include "tags/TagFile.h"

#include <unistd.h>

namespace {

constexpr qint64 kRecordSize = 128;

// A field is padded on the right with blanks to its width, or cut to it.
// Appends the value as Latin-1 ('?' for a character beyond it, as QString::toLatin1
// gives it), cut to iWidth bytes or filled up to them with spaces.
void appendField(QByteArray &oRecord, const QString &sValue, int iWidth)
{
    const qsizetype n = qMin<qsizetype>(sValue.size(), iWidth);
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = sValue.at(i).unicode();
        oRecord += c < 0x100 ? char(c) : '?';
    }
    oRecord.append(iWidth - n, ' ');
}

QString field(const QByteArray &baRecord, int iOffset, int iWidth)
{
    return QString::fromLatin1(baRecord.constData() + iOffset, iWidth);
}

} // namespace

void Id3v1Tag::setMP3File(const QString &sData)
{
    m_MP3File = sData;
    ReadTag();
}

void Id3v1Tag::setMP3File(const QString &sData, TagFile &oFile, qint64 lNotBefore)
{
    m_MP3File = sData;
    ReadTag(oFile, lNotBefore);
}

QString Id3v1Tag::GenreName(quint8 Genre)
{
    return ::GenreName(Genre);
}

void Id3v1Tag::resetFields()
{
    m_HasID3v1Tag = false;
    m_Title.clear();
    m_Artist.clear();
    m_Album.clear();
    m_Year.clear();
    m_Comment.clear();
    m_Genre = 255;
    m_Track = 0;
}

void Id3v1Tag::ReadTag()
{
    TagFile file;
    file.Open(m_MP3File, false);
    ReadTag(file);
}

void Id3v1Tag::ReadTag(TagFile &file, qint64 lNotBefore)
{
    resetFields();
    if (!file.IsOpen()) {
        m_ErrorDescription = file.ErrorText();
        return;
    }
    // A file of 128 bytes or fewer holds no audio beside a tag: it is never read as one.
    if (file.Length() <= kRecordSize || file.Length() - kRecordSize < lNotBefore)
        return;
    QByteArray record;
    if (!file.ReadAt(file.Length() - kRecordSize, kRecordSize, record)) {
        m_ErrorDescription = file.ErrorText();
        return;
    }
    ParseRecord(record);
}

bool Id3v1Tag::ParseRecord(const QByteArray &baRecord)
{
    if (baRecord.size() != kRecordSize || !baRecord.startsWith("TAG"))
        return false;
    m_HasID3v1Tag = true;
    m_Title = field(baRecord, 3, 30);
    m_Artist = field(baRecord, 33, 30);
    m_Album = field(baRecord, 63, 30);
    m_Year = field(baRecord, 93, 4);
    // The 1.1 form ends the comment with a zero byte 125 and holds the track in byte 126
    // (zero: no track). Otherwise the comment has 30 characters (1.0), and byte 126, a
    // space or a letter of it, is no track.
    const bool v11 = baRecord.at(125) == '\0';
    m_Comment = field(baRecord, 97, v11 ? 28 : 30);
    m_Track = v11 ? static_cast<quint8>(baRecord.at(126)) : quint8(0);
    m_Genre = static_cast<quint8>(baRecord.at(127));
    return true;
}

QByteArray Id3v1Tag::RenderRecord() const
{
    QByteArray record("TAG");
    record.reserve(kRecordSize);
    appendField(record, m_Title, 30);
    appendField(record, m_Artist, 30);
    appendField(record, m_Album, 30);
    appendField(record, m_Year, 4);
    // Without a track a comment longer than 28 characters keeps all 30 (the 1.0 form).
    if (m_Track == 0 && m_Comment.size() > 28) {
        appendField(record, m_Comment, 30);
    } else {
        appendField(record, m_Comment, 28);
        record += '\0';
        record += static_cast<char>(m_Track);
    }
    record += static_cast<char>(m_Genre);
    return record;
}

bool Id3v1Tag::UpdateTag()
{
    TagFile file;
    file.Open(m_MP3File, true);
    return UpdateTag(file);
}

bool Id3v1Tag::UpdateTag(TagFile &file)
{
    if (!file.IsOpen()) {
        m_ErrorDescription = file.ErrorText();
        return false;
    }
    const qint64 length = file.Length();
    if (length <= kRecordSize) {
        m_ErrorDescription = m_MP3File + QStringLiteral(" is not a valid MP3 file.");
        return false;
    }
    QByteArray marker;
    if (!file.ReadAt(length - kRecordSize, 3, marker)) {
        m_ErrorDescription = file.ErrorText();
        return false;
    }
    // Over an existing record in place; otherwise appended right after the last byte. The
    // last 128 bytes of a file that is nearly all ID3v2 tag may spell "TAG" inside that
    // tag, and stay its own.
    Id3v2Tag v2;
    v2.setMP3File(m_MP3File, file);
    const bool record = marker == "TAG" && length - kRecordSize >= v2.OldTagEnd();
    const qint64 writeAt = record ? length - kRecordSize : length;
    if (!file.WriteAt(writeAt, RenderRecord())) {
        m_ErrorDescription = file.ErrorText();
        // An append that fell short (a full disk) must not leave half a record behind.
        if (writeAt == length && ::ftruncate(file.Handle(), length) != 0) {
            // The error of the write is the one reported.
        }
        return false;
    }
    return true;
}
