// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Text encodings of ID3v2 frames: decoding and encoding strings, finding terminators,
// and bringing a frame's content into a form that a version-2.3 tag may hold.
namespace ID3v2Text {

// Where the encoded strings of a frame start (after the encoding byte, and the language
// of comments and lyrics); -1 for frames that carry no text encoding.
int PayloadOffset(const QString &sId);

// Decodes bytes of one string in the encoding (0 to 3; other values as ISO-8859-1).
QString Decode(quint8 iEncoding, const char *pBytes, qsizetype iCount);

// The offset right after the first terminator at or after iFrom (a zero byte, or a
// zero pair at an even distance from iFrom for UTF-16); -1 when there is none.
qsizetype TerminatorEnd(quint8 iEncoding, const QByteArray &baData, qsizetype iFrom);

// The offset where the text after the last terminator before iEnd starts (iFrom when none).
qsizetype AfterLastTerminator(quint8 iEncoding, const QByteArray &baData, qsizetype iFrom, qsizetype iEnd);

// iEnd moved back over the terminators that end the text from iFrom (and over an odd
// last byte of UTF-16 text).
qsizetype WithoutTrailingTerminators(quint8 iEncoding, const QByteArray &baData, qsizetype iFrom, qsizetype iEnd);

// The strings separated by terminators from iFrom to the end; content that ends with a
// terminator (or holds nothing) gives an empty last string, so that EncodeStrings of the
// result writes the same terminators again.
QStringList SplitStrings(quint8 iEncoding, const QByteArray &baData, qsizetype iFrom);

// Encodes strings, each followed by a terminator except the last: ISO-8859-1 for encoding
// 0, UTF-16 little-endian with a BOM for encoding 1 (an empty string is no bytes at all).
QByteArray EncodeStrings(quint8 iEncoding, const QStringList &asStrings);

// True when every character is in ISO-8859-1.
bool FitsLatin1(const QString &sValue);

// The content of a frame with text encoding 2 or 3 (which a version-2.3 tag cannot hold)
// re-encoded as encoding 0 or 1, every string and every other byte kept; other content
// is returned as it is.
QByteArray ToVersion3(const QString &sId, const QByteArray &baContent);

} // namespace ID3v2Text
