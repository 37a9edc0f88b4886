// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The ID3v2 format on bytes: header and size fields, reading the frames of a tag of
// version 2.2, 2.3 or 2.4, the text of a frame, and the bytes of the version-2.3 frames
// that the program writes. Nothing here touches a file, so every rule can be checked
// from byte literals and fed arbitrary input.
namespace ID3v2 {

constexpr int kHeaderSize = 10;

// The 28-bit number stored 7 bits per byte, most significant byte first.
quint32 ReadSyncsafe(const char *pBytes);
void WriteSyncsafe(QByteArray &baBuffer, qsizetype iOffset, quint32 lValue);
// A plain unsigned 32-bit big-endian number.
quint32 ReadBE32(const char *pBytes);
// Stores lValue as four bytes, most significant first, at iOffset..iOffset + 3.
void WriteSize32(QByteArray &baBuffer, qsizetype iOffset, quint32 lValue);
// Undoes unsynchronisation: every 0xFF 0x00 pair becomes 0xFF.
QByteArray RemoveUnsynchronisation(const QByteArray &baData);

// A frame identifier of the version-2.3/2.4 form: four of A-Z and 0-9.
bool IsFrameId(const QString &sId);

// The 10-byte tag header.
struct Header
{
    quint8 version = 0;
    quint8 revision = 0;
    quint8 flags = 0;
    quint32 size = 0;           // bytes after the header (footer not counted)
    quint32 plainSize = 0;      // the size bytes read as a plain 32-bit number
    bool sizeBytesValid = false; // every size byte below 0x80
    bool hasFooter = false;      // version 4 with the footer flag
    // The bytes the tag occupies at the front of a file: header, size, footer.
    qint64 Area() const { return kHeaderSize + qint64(size) + (hasFooter ? kHeaderSize : 0); }
};

// Reads a header from at least 10 bytes that start with "ID3"; false otherwise.
bool ParseHeader(const QByteArray &baBytes, Header &oHeader);

// When the size bytes are not syncsafe (a bit 0x80 set), the size under which the frames
// walk to the end of the area (their end followed by zero padding only): the plain
// 32-bit reading when only it does so, else the syncsafe reading. baBody holds the bytes
// after the header, at least as many as either reading names or the file holds.
quint32 TagSize(const Header &oHeader, const QByteArray &baBody);

// One frame as read, ready to be written back into a version-2.3 tag.
struct Frame
{
    QString id;         // four-letter identifier (2.2 identifiers are converted)
    QByteArray content; // the frame's data as a version-2.3 frame carries it
    QString text;       // the frame's text as the store holds it
    // The two flag bytes of the version-2.3 frame header for content: zero for plain
    // content; for a compressed frame the compression flag (and its grouping and status
    // flags), content then holding the decompressed size and the zlib data as they were.
    quint16 flags = 0;
    // What is left to do to a frame of a picture, an object or other binary data (whose
    // text no property shows) that was read without looking at its data: its text, empty
    // until made (for a compressed frame by PendingFrameText, for one larger than 64 KiB
    // by FrameText of its content), and for a compressed version-2.4 frame the check that
    // version 2.3 holds its content as it is (FinishConversion), before it is written.
    quint8 pending = 0;
};

enum PendingWork : quint8 {
    kTextPending = 1,
    kConversionPending = 2,
};

struct Tag
{
    QList<Frame> frames;
    // Non-empty when the tag holds something that a version-2.3 tag written from the
    // frames would not carry faithfully (an encrypted frame, a 2.2 frame without a 2.3
    // form, bytes that are no frame in the middle of the tag); the text says why, for
    // ErrorDescription.
    QString unwritable;
    // Where the frames end in baBody (the bytes as they stand in the file, before
    // unsynchronisation is undone): the end of the last frame read, or of an unreadable
    // frame skipped over padding.
    qsizetype framesEnd = 0;
    // What is left of the inflate limit after the read (see ID3v2Compressed.h).
    qint64 inflateLeft = 0;
};

// Reads the frames of a tag from the bytes that follow its header (as many of the
// header's size as the file holds). Works in time linear in the input; never reads
// outside baBody. The frames of a version-2.4 tag come converted to version 2.3.
// Compressed frames inflate within lInflateLimit bytes in all (-1: InflateLimit of the
// tag's own size); a version-2.4 frame that must be converted and would go beyond it
// makes the tag unwritable.
Tag ParseTag(const Header &oHeader, const QByteArray &baBody, qint64 lInflateLimit = -1);

// How far a tag at the start of the file really reaches.
struct Extent
{
    // The bytes that are the tag's, counted from its header: header, frames, the zero
    // bytes right after them, and a footer in its place.
    qint64 end = 0;
    // True when that is the whole declared area: it lies inside the file and holds only
    // frames and zero padding, so a new tag may be written over it in place.
    bool wholeArea = false;
};

// The extent of a tag whose frames end at iFramesEnd of baBody (the bytes after the
// header as the file holds them, up to the declared size and a footer).
Extent MeasureExtent(const Header &oHeader, const QByteArray &baBody, qsizetype iFramesEnd);

// The frame's text: the part of the content after its last terminator, decoded by the
// frame's text encoding (0 ISO-8859-1, 1 UTF-16 with BOM, 2 UTF-16BE, 3 UTF-8) for frames
// that carry one; the content after its last zero byte, as ISO-8859-1, for the others.
// A play counter gives its number in decimal.
QString FrameText(const QString &sId, const QByteArray &baContent);

// The content that the program writes for a value set through the store: one zero byte
// (ISO-8859-1) followed by the value when every character fits, otherwise encoding 1
// (UTF-16 with a BOM, each string with its own). URL frames carry the URL alone, a play
// counter its number as a big-endian count of at least four bytes.
QByteArray RenderContent(const QString &sId, const QString &sValue);

// A frame of version 2.3: identifier, size, the two flag bytes (zero by default), content.
QByteArray RenderFrame(const QString &sId, const QByteArray &baContent, quint16 iFlags = 0);
// The same frame appended to oOut, which a whole tag's frames are written into one after
// the other.
void AppendFrame(QByteArray &oOut, const QString &sId, const QByteArray &baContent, quint16 iFlags = 0);

// The 10-byte header of a version-2.3 tag with the given size field.
QByteArray RenderHeader(quint32 lSize);

} // namespace ID3v2
