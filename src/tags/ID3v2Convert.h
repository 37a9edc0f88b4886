// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tags/ID3v2Format.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Bringing the frames of a version-2.4 or 2.2 tag into the forms a version-2.3 tag holds,
// without losing what they say. Works on frame contents and flags only (after
// unsynchronisation and decompression have been undone).
namespace ID3v2Convert {

// One frame of the converted tag: its identifier and content.
struct Part
{
    QString id;
    QByteArray content;
};

// The version-2.3 frames for one version-2.4 frame:
// - a text frame with several values ("piman", "jzig") gives one value with "/" between
//   them ("piman/jzig"), the convention of version 2.3; TXXX keeps its description;
// - a comment with several texts gives one comment with its language and description
//   and the texts joined by "/" ("one/two/three");
// - every other frame keeps its content, its strings re-encoded where version 2.3 lacks
//   the encoding (UTF-8 and UTF-16BE).
QList<Part> FrameToVersion3(const QString &sId, const QByteArray &baContent);
// Whether FrameToVersion3 may change a frame of the identifier: text frames, comments,
// lyrics, user links and pictures (by their text encodings); every other frame's content
// is the same in both versions.
bool ChangesInVersion3(const QString &sId);

// The date frames of version 2.3 for the text of a TDRC frame: '2004-05-06T10:20' gives
// TYER '2004', TDAT '0605' and TIME '1020'; '2004' gives TYER alone, '2004-05-06' TYER
// and TDAT. Empty for any other text ('2004-05', a time with seconds), which the three
// frames cannot hold whole: the TDRC frame then stays as it is.
QList<Part> DateToVersion3(const QString &sRecordingTime);

// The status flags of a version-2.4 frame header in their version-2.3 places.
quint8 StatusToVersion3(quint8 iStatus);

// A version-2.4 date in TDRC becomes the year, date and time frames of version 2.3
// (DateToVersion3), where the frames hold no year frame of their own.
void DatesToVersion3(QList<ID3v2::Frame> &frames);

// The version-2.3 identifier of a version-2.2 one ("TT2" gives "TIT2"); empty when
// version 2.3 has no such frame.
QString Version22Id(const QString &sId);
// A version-2.2 picture names its image format in three letters ("JPG") where version
// 2.3 has a mime type ("image/jpeg"): the content rewritten so; false when too short.
bool PictureFromVersion2(QByteArray &baData);

} // namespace ID3v2Convert
