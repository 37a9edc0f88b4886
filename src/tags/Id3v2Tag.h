// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

class TagFile;

// The ID3v2 tag at the front of one MP3 file, held as a frame store.
//
// Setting MP3File searches the file for the tag (FindTagStart), reads every frame into
// the store and copies the frames it knows into the properties below. The store is a
// list of frame identifiers (FrameIds, in order of first appearance), each with one or
// more values numbered from 1 (FrameValues, keyed "TIT2:1"). A property setter replaces
// its frame's values in the store and moves the frame to the end; nothing reaches the
// file before UpdateTag, which writes the whole store as a version-2.3 tag.
//
// Tags of versions 2.2, 2.3 and 2.4 are read, with their text encodings, unsynchronisation,
// extended headers and footers. Every frame read keeps its content, so frames that the
// store holds only as text (pictures, private data, comments with descriptions, ...) are
// written back unchanged. A tag that a version-2.3 tag cannot carry faithfully (compressed
// or encrypted frames, 2.2 frames without a 2.3 form) is read but never written over.
//
// Failures never escape as exceptions: operations return false (or an empty value) and
// set ErrorDescription, ErrorNumber and ErrorSource (the executable's name followed by
// ".cMP3ID3v2"). No file stays open between calls.
//
// The store is made from the frames read the first time anything asks for it (reading
// only the properties, as the command line's tags read and the ID3 mask do, makes none),
// so even the const members may change the object: it is for one thread at a time.
class Id3v2Tag
{
public:
    Id3v2Tag();

    QString MP3File() const { return m_MP3File; }
    // Stores the path and reads its tag (ReadTag): the store and every property are reset first.
    void setMP3File(const QString &sData);
    // The same from a file that is already open (ReadBothTags reads both tags through one).
    void setMP3File(const QString &sData, TagFile &oFile);

    // True when a tag was found (TagStart is 1 or more), also when its version is unknown.
    bool HasID3v2Tag() const { return m_TagStart >= 1; }
    // The major version byte of the tag read (2, 3, 4, or another value); 0 when none.
    quint8 ID3v2TagVersion() const { return m_version; }
    quint8 TagVersion() const { return m_version; }
    // 1-based file position of the version byte after "ID3"; 0 when no tag was found.
    qint32 TagStart() const { return m_TagStart; }
    // The bytes that a write replaces, [OldTagAt, OldTagEnd): the tag read, from its header
    // to where its frames and zero padding really end, whatever its size field claims.
    // Both are 0 when no tag was read.
    qint64 OldTagAt() const { return m_oldTag.at; }
    qint64 OldTagEnd() const { return m_oldTag.end; }

    // Frame properties. A set stores the value and rewrites the frame (TIT2, TPE1, ...)
    // with the single value given beside each setter.
    QString Title() const { return m_Title; }
    void setTitle(const QString &sData);                // TIT2: the value
    QString Artist() const { return m_Artist; }
    void setArtist(const QString &sData);               // TPE1: the value
    QString Album() const { return m_Album; }
    void setAlbum(const QString &sData);                // TALB: the value
    // TYER; a version-2.4 tag without TYER gives the year of its TDRC.
    QString Year() const { return m_Year; }
    void setYear(const QString &sData);                 // TYER: the value (a TDRC goes)
    QString Track() const { return m_Track; }
    void setTrack(const QString &sData);                // TRCK: the value
    // The texts of all COMM frames, joined by U+0000 and CR LF.
    QString Comment() const { return m_Comment; }
    void setComment(const QString &sData);              // COMM: U+0000 "nt" U+0000 and the value
    // The comment a person reads: the first comment read without a description, or
    // Comment when none was read. Described comments (iTunNORM, CDDB ids) are other
    // programs' data, which Set Tag would otherwise copy into the comment.
    QString ReadableComment() const;
    QString PlayCounter() const { return m_PlayCounter; }
    void setPlayCounter(const QString &sData);          // PCNT: the count in decimal
    QString EncodedBy() const { return m_EncodedBy; }
    void setEncodedBy(const QString &sData);            // TENC
    QString LinkTo() const { return m_LinkTo; }
    void setLinkTo(const QString &sData);               // WXXX: U+0000 and the value
    QString OriginalArtist() const { return m_OriginalArtist; }
    void setOriginalArtist(const QString &sData);       // TOPE
    QString Composer() const { return m_Composer; }
    void setComposer(const QString &sData);             // TCOM
    QString Copyright() const { return m_Copyright; }
    void setCopyright(const QString &sData);            // TCOP
    QString AudioURL() const { return m_AudioURL; }
    void setAudioURL(const QString &sData);             // WOAF
    QString BuyURL() const { return m_BuyURL; }
    void setBuyURL(const QString &sData);               // WCOM
    QString ArtistURL() const { return m_ArtistURL; }
    void setArtistURL(const QString &sData);            // WOAR
    QString Lyrics() const { return m_Lyrics; }
    void setLyrics(const QString &sData);               // USLT: U+0000 "nt" U+0000 and the value
    // Genre number from TCON, 255 for none; OtherGenreName the text beside it.
    quint8 Genre() const { return m_Genre; }
    void setGenre(quint8 iData);                        // TCON: "(" number ")" OtherGenreName
    QString OtherGenreName() const { return m_OtherGenreName; }
    void setOtherGenreName(const QString &sData);       // TCON: "(" Genre ")" the value

    // The genre table's name for a number; "" for 123, 148 to 255.
    static QString GenreName(quint8 Genre);

    // The store.
    qint32 FrameCount() const
    {
        storeReady();
        return qint32(m_FrameIds.size());
    }
    // The identifier at a 1-based position; "" with "Subscript out of range" when out of range.
    QString Frame(qint32 Index);
    // The number of values of a frame; 0 when the frame is not in the store.
    qint32 TagsInFrame(const QString &Frame) const
    {
        storeReady();
        return m_FrameValueCounts.value(Frame, 0);
    }
    const QStringList &FrameIds() const
    {
        storeReady();
        return m_FrameIds;
    }
    // Value n of a frame by its key, identifier & ":" & n ("TIT2:1"); "" when missing. A
    // compressed picture or object is inflated here, the first time its value is asked for.
    QString FrameValues(const QString &sKey) const;
    // Adds sTag as the next value of sFrame (appending sFrame when new); no property changes.
    void AddTag(const QString &sFrame, const QString &sTag);
    // Removes value tagIndex of sFrame and renumbers the rest; the frame goes with its
    // last value. False ("Invalid procedure call or argument") when there is no such value.
    bool RemoveTag(const QString &sFrame, qint32 tagIndex);
    // Removes a frame with all its values; false when it is not in the store.
    bool RemoveFrame(const QString &Frame);

    // Writes the store into the file as a version-2.3 tag: in place when it fits the old
    // tag's area and that area holds nothing but the tag, otherwise through a complete
    // copy of the file with a new area of (L div 2048 + 1) * 2048 bytes where the old
    // tag stood. The old tag goes up to where its frames and zero padding really end:
    // whatever follows (audio, a second tag, bytes that are no frame) is kept, and no
    // byte of the old tag stays. True when written; the file is unchanged whenever the
    // result is false.
    bool UpdateTag();
    // The same through a file already open for writing (as read by setMP3File(path, file)).
    bool UpdateTag(TagFile &oFile);

    // Where UpdateTag(oFile) puts the store, worked out without writing: the new tag's
    // bytes and whether they go over the old area in place or at the front of a copy.
    struct Placement
    {
        QByteArray area;      // the new tag, its zero padding included
        bool inPlace = false; // written at offset 0 over the old area, which is as long
        qint64 keepFront = 0; // a copy: the bytes before the old tag, which follow the new one
        qint64 copyFrom = 0;  // where the bytes after the old tag start (its real end; 0 without one)
    };
    // False, with ErrorDescription, whenever UpdateTag(oFile) would fail before writing.
    bool PlaceTag(TagFile &oFile, Placement &oPlacement);
    // Tells the store that a placement was written, as UpdateTag does after its write.
    void TagPlaced(const Placement &oPlacement);

    // Why the tag read could not be read whole (the memory for it ran out), so that it is
    // neither shown nor written; empty when it was read.
    QString ReadFailure() const { return m_readFailure; }

    QString ErrorDescription() const { return m_ErrorDescription; }
    qint32 ErrorNumber() const { return m_ErrorNumber; }
    QString ErrorSource() const { return m_ErrorSource; }

    // Bytes read by the last tag search; the benchmark reports it.
    qint64 SearchBytesRead() const { return m_searchBytesRead; }

private:
    // One value of the store. Values read from the file keep their frame content, which
    // UpdateTag writes back as it was; values set through the store have none.
    struct StoredValue
    {
        QString text;
        QByteArray content;
        bool fromFile = false;
        quint16 flags = 0; // the frame header's flags for content (a compressed frame)
        quint8 pending = 0; // ID3v2::PendingWork on a compressed frame not inflated yet
    };

    // The tag read from the file, measured: where its header stands, the header's bytes
    // (a write checks that they did not change), where the tag really ends (frames and
    // zero padding), and whether that is all of its declared area inside the file.
    struct OldTag
    {
        qint64 at = 0;
        QByteArray header;
        qint64 end = 0;
        bool wholeArea = false;
    };

    void ReadTag();
    void ReadTag(TagFile &oFile);
    qint32 FindTagStart(TagFile &oFile);
    void ReadFrames(TagFile &oFile);
    void StoreFrame(const QString &sId, const QString &sValue);
    void storeValue(const QString &sId, StoredValue oValue);
    void appendValue(const QString &sId, StoredValue oValue) const;
    // Makes the store from the frames read, when they are not in it yet.
    void storeReady() const
    {
        if (!m_unstored.isEmpty())
            fillStore();
    }
    void fillStore() const;
    void applyGenreRule(const QString &sValue);
    void resetAll();
    void setFrame(const QString &sId, const QString &sStored);
    bool removeFrame(const QString &sFrame);
    void setError(qint32 iNumber, const QString &sDescription);
    bool buildFrames(QByteArray &oFrames);
    bool placeTagOf(TagFile &oFile, Placement &oPlacement);
    bool placeTag(TagFile &oFile, const QByteArray &baFrames, Placement &oPlacement);
    void rememberWrittenTag(qint64 lArea);

    QString m_MP3File;
    qint32 m_TagStart = 0;
    quint8 m_version = 0;
    QString m_Title, m_Artist, m_Album, m_Year, m_Comment, m_Track, m_PlayCounter, m_EncodedBy,
        m_OtherGenreName, m_LinkTo, m_OriginalArtist, m_Composer, m_Copyright, m_AudioURL,
        m_BuyURL, m_ArtistURL, m_Lyrics;
    quint8 m_Genre = 255;
    mutable QStringList m_FrameIds;
    mutable QHash<QString, qint32> m_FrameValueCounts;
    mutable QHash<QString, StoredValue> m_FrameValues;
    // The frames read and not in the store yet, in the order of the tag.
    mutable QList<std::pair<QString, StoredValue>> m_unstored;
    // Why the tag read must not be written over; empty when it may be.
    QString m_unwritable;
    // What the tag's compressed frames may still inflate to (ID3v2::InflateLimit).
    mutable qint64 m_inflateLeft = 0;
    // Why the tag could not be read (no memory for it); empty when it was.
    QString m_readFailure;
    OldTag m_oldTag;
    qint64 m_searchBytesRead = 0;
    QString m_ErrorDescription;
    qint32 m_ErrorNumber = 0;
    QString m_ErrorSource;
};
