// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

// Small metadata files built byte for byte: TIFF directories (the EXIF block), JPEGs and
// PNGs around them, MP4 movie headers and an MP3 stream with a Xing header.

// One directory entry: tag, TIFF type (2 ASCII, 3 SHORT, 4 LONG, 5 RATIONAL), count and
// the value's bytes in little-endian order.
struct TiffEntry
{
    quint16 tag;
    quint16 type;
    quint32 count;
    QByteArray value;
};

TiffEntry Ascii(quint16 tag, const char *text);
TiffEntry Short(quint16 tag, quint16 value);
TiffEntry Rational(quint16 tag, quint32 numerator, quint32 denominator);
TiffEntry Rationals(quint16 tag, const std::vector<std::pair<quint32, quint32>> &values);

// A little-endian TIFF block: IFD0 with the image entries, pointing at an EXIF directory
// with the photo entries and a GPS directory with the GPS entries when they are given.
QByteArray TiffBlock(const std::vector<TiffEntry> &image, const std::vector<TiffEntry> &photo = {},
                     const std::vector<TiffEntry> &gps = {});

// A JPEG: SOI, an APP1 "Exif" segment with the block, a baseline frame header of the size,
// a scan and EOI.
QByteArray JpegWithExif(const QByteArray &tiff, int width = 64, int height = 48);
// A PNG of the size with the block in an eXIf chunk before its image data.
QByteArray PngWithExif(const QByteArray &tiff, int width = 64, int height = 48);

// An `mvhd` body of version 0 (32-bit times) or 1 (64-bit), and a file of `ftyp`, `moov`
// (holding the header) and `mdat`, with `moov` first or last.
QByteArray MovieHeader(int version, quint64 created, quint32 timeScale, quint64 duration);
QByteArray Mp4File(const QByteArray &mvhdBody, bool moovLast);

// An MPEG-1 layer III stream of `frames` frames at 128 kbit/s, 44.1 kHz, joint stereo,
// whose first frame carries a Xing header counting `xingFrames` frames and `xingBytes`
// bytes (none when xingFrames is 0).
QByteArray Mp3Stream(int frames, quint32 xingFrames, quint32 xingBytes);

void PutBig32(QByteArray &out, quint32 v);

// A FLAC file of `seconds` at 44.1 kHz stereo (STREAMINFO, no audio frames) with a Vorbis
// comment block of "KEY=value" fields.
QByteArray FlacFile(int seconds, const QStringList &fields);
