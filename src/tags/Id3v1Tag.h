// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

class TagFile;

// The ID3v1 tag of one MP3 file: the fixed 128-byte record at the end of the file.
//
// Setting MP3File reads the tag at once. The fields may then be changed and written back
// with UpdateTag, which overwrites an existing tag in place or appends a new one. Text
// fields hold exactly their fixed number of characters as read (padding included); each
// byte is one ISO-8859-1 character. No file stays open between calls.
class Id3v1Tag
{
public:
    Id3v1Tag() = default;

    QString MP3File() const { return m_MP3File; }
    // Stores the path and reads its tag (ReadTag): every field is reset first.
    void setMP3File(const QString &sData);
    // The same from a file that is already open (ReadBothTags reads both tags through one).
    // A record that starts before lNotBefore lies inside another tag (the ID3v2 tag of a
    // file that is nearly all tag) and is not read as one.
    void setMP3File(const QString &sData, TagFile &oFile, qint64 lNotBefore = 0);

    bool HasID3v1Tag() const { return m_HasID3v1Tag; }

    QString Title() const { return m_Title; }
    void setTitle(const QString &sData) { m_Title = sData; }
    QString Artist() const { return m_Artist; }
    void setArtist(const QString &sData) { m_Artist = sData; }
    QString Album() const { return m_Album; }
    void setAlbum(const QString &sData) { m_Album = sData; }
    // Four characters when a tag was read.
    QString Year() const { return m_Year; }
    void setYear(const QString &sData) { m_Year = sData; }
    // 28 characters when a tag was read; the 29th byte is zero and the 30th the track.
    QString Comment() const { return m_Comment; }
    void setComment(const QString &sData) { m_Comment = sData; }
    // 255 stands for no genre.
    quint8 Genre() const { return m_Genre; }
    void setGenre(quint8 iData) { m_Genre = iData; }
    quint8 Track() const { return m_Track; }
    void setTrack(quint8 iData) { m_Track = iData; }

    // Text of the last failure; a later success does not clear it.
    QString ErrorDescription() const { return m_ErrorDescription; }

    // The genre table's name for a number; "" for 123, 148 to 255.
    static QString GenreName(quint8 Genre);

    // Writes every field into MP3File: texts padded with spaces or cut to their widths,
    // over an existing "TAG" record in place, or appended (the file grows by 128 bytes)
    // when there is none, or when the last 128 bytes belong to the file's ID3v2 tag.
    // False with ErrorDescription when the file cannot be opened, holds 128 bytes or
    // fewer (" is not a valid MP3 file."), or a read or write fails or falls short.
    bool UpdateTag();
    // The same through a file already open for writing (as read by setMP3File(path, file)).
    bool UpdateTag(TagFile &oFile);

    // The 128-byte record that UpdateTag writes for the current fields.
    QByteArray RenderRecord() const;
    // Fills the fields from a 128-byte record; false (fields untouched) when it does not
    // start with "TAG" (case-sensitive) or is not 128 bytes long.
    bool ParseRecord(const QByteArray &baRecord);

private:
    void ReadTag();
    void ReadTag(TagFile &oFile, qint64 lNotBefore = 0);
    void resetFields();

    QString m_MP3File;
    bool m_HasID3v1Tag = false;
    QString m_Title;
    QString m_Artist;
    QString m_Album;
    QString m_Year;
    QString m_Comment;
    quint8 m_Genre = 255;
    quint8 m_Track = 0;
    QString m_ErrorDescription;
};
