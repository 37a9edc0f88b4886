// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the metadata readers: the picture reader over Exiv2 (as JPEG,
// TIFF, PNG or whatever Exiv2 takes the bytes for), the walk of a JPEG's segments, the
// movie header and the box walk of MP4 and QuickTime files, and the MPEG frame reader
// with its Xing and VBRI headers. A read may give nothing, never crash or hang. Where the
// program's own JPEG reader takes the bytes, its values must be those of Exiv2.
#include "meta/AudioFacts.h"
#include "meta/PhotoMeta.h"
#include "meta/VideoFacts.h"

#include "meta/PlainExif.h"

#include <QByteArray>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void CheckAgreement(const unsigned char *data, size_t size)
{
    PlainExif plain;
    if (!plain.readJpeg(data, size))
        return;
    const PhotoFacts ours = ReadPhotoBytes(data, size);
    const PhotoFacts exiv2 = ReadPhotoBytesWithExiv2(data, size);
    // A file whose other segments make Exiv2 give up keeps the values of its EXIF block.
    if (exiv2.read && (!(ours == exiv2) || ours.taken.offsetFromUtc() != exiv2.taken.offsetFromUtc())) {
        std::fprintf(stderr, "the own JPEG reader and Exiv2 disagree\n");
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    (void)JpegHeaderLength(data, size);
    const PhotoFacts photo = ReadPhotoBytes(data, size);
    (void)photo.taken.isValid();
    // The same bytes behind a TIFF header and behind a JPEG's Exif segment, so that the
    // directories Exiv2 walks are the fuzzer's from the first byte on.
    const QByteArray tiff = QByteArray("II*\0\x08\0\0\0", 8) + bytes;
    (void)ReadPhotoBytes(reinterpret_cast<const unsigned char *>(tiff.constData()), size_t(tiff.size()));
    QByteArray jpeg("\xFF\xD8\xFF\xE1", 4);
    const int length = int(std::min<size_t>(size + 8, 0xFFFF));
    jpeg.append(char(length >> 8)).append(char(length & 0xFF)).append("Exif\0\0", 6).append(tiff.left(length - 8));
    jpeg.append("\xFF\xDA\0\x08\x01\x01\0\0\x3F\0\xFF\xD9", 12);
    (void)ReadPhotoBytes(reinterpret_cast<const unsigned char *>(jpeg.constData()), size_t(jpeg.size()));
    CheckAgreement(data, size);
    CheckAgreement(reinterpret_cast<const unsigned char *>(jpeg.constData()), size_t(jpeg.size()));

    (void)ParseMovieHeader(bytes);
    (void)FindMovieHeader(bytes.size(), [&](qint64 offset, qint64 len) {
        return offset < 0 || offset >= bytes.size() ? QByteArray() : bytes.mid(qsizetype(offset), qsizetype(len));
    });
    (void)Mp3AudioFacts(bytes, bytes.size());
    return 0;
}
