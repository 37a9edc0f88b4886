// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>

#include <cstddef>
#include <optional>

// What a photo's EXIF block says, read through Exiv2. A file that Exiv2 cannot read (not a
// picture, a damaged or crafted one, one that takes too long) gives a record with nothing
// in it: `read` false and every value empty.
struct PhotoFacts
{
    bool read = false;
    // DateTimeOriginal with its sub-seconds and offset where the camera wrote them, else
    // DateTimeDigitized, else DateTime. Without an offset the time is the camera's local
    // time, taken as this machine's local time.
    QDateTime taken;
    QString make;
    QString model;
    QString lens;
    std::optional<qint64> iso;
    // The exposure time as photographers write it, its "/" made a "-" so that the value
    // can stand in a name: "1-250" for 1/250 s, "2.5" for longer ones.
    QString exposure;
    std::optional<double> focalLength; // millimetres
    // The picture's size as it is shown: width and height swapped for orientations 5 to 8.
    std::optional<qint64> width;
    std::optional<qint64> height;
    std::optional<qint64> orientation;
    std::optional<double> latitude;  // degrees, south below zero
    std::optional<double> longitude; // degrees, west below zero

    bool operator==(const PhotoFacts &) const = default;
};

// The longest a single photo may keep Exiv2 busy; a read that passes it gives nothing.
constexpr int kPhotoReadMilliseconds = 2000;

// Reads the metadata of a picture held in memory. The plain JPEG of a camera is read by
// the program's own bounded reader (PlainExif), every other picture by Exiv2, whose every
// exception is caught here.
PhotoFacts ReadPhotoBytes(const unsigned char *pData, size_t nSize, int iMilliseconds = kPhotoReadMilliseconds);
// The same through Exiv2 alone, for the checks that the two readers agree.
PhotoFacts ReadPhotoBytesWithExiv2(const unsigned char *pData, size_t nSize,
                                   int iMilliseconds = kPhotoReadMilliseconds);

// Reads the metadata of a picture file, opened read-only. Only the region of the file that
// its format keeps its metadata in is read: a JPEG's segments up to the start of the
// scan, the first megabytes of a TIFF or raw file (all of it when its first directory
// lies further on), the whole of a PNG, WebP or HEIF file up to 64 MiB. Files of other
// kinds are not handed to Exiv2 at all.
PhotoFacts ReadPhotoFile(const QString &sPath);

// The region of a JPEG that holds its metadata: the bytes up to and with the start-of-scan
// marker's length, found by walking the segments of `head` (the start of the file). 0 when
// `head` does not start a JPEG; -1 when the segments go on past its end (the caller reads
// more and asks again).
qint64 JpegHeaderLength(const unsigned char *pData, size_t nSize);
