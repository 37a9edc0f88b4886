// SPDX-License-Identifier: GPL-3.0-or-later
#include "meta/PhotoMeta.h"

#include "meta/MetaModule.h"
#include "meta/PhotoValues.h"
#include "meta/PlainExif.h"
#include "meta/ReadRegion.h"

#include <chrono>
#include <cstring>
#include <limits>

namespace {

using Clock = std::chrono::steady_clock;

PhotoFacts ReadWithExiv2(const unsigned char *pData, size_t nSize, Clock::time_point deadline)
{
    PhotoFacts f;
    if (const MetaModule *module = LoadMetaModule())
        module->readPhoto(pData, nSize,
                          std::chrono::duration_cast<std::chrono::nanoseconds>(deadline.time_since_epoch()).count(),
                          &f);
    return f;
}

bool Readable(const unsigned char *pData, size_t nSize)
{
    return pData && nSize >= 8 && nSize <= size_t(std::numeric_limits<long>::max());
}

} // namespace

PhotoFacts ReadPhotoBytes(const unsigned char *pData, size_t nSize, int iMilliseconds)
{
    if (!Readable(pData, nSize))
        return {};
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(iMilliseconds);
    // The plain JPEG of a camera is read here, in a time bounded by its few directories;
    // any other file goes to Exiv2. Both keep to the time given.
    PlainExif plain;
    if (plain.readJpeg(pData, nSize)) {
        PhotoFacts f;
        if (Clock::now() > deadline)
            return f;
        PhotoValues::Fill(plain, plain.pixelWidth(), plain.pixelHeight(), f);
        f.read = true;
        return f;
    }
    return ReadWithExiv2(pData, nSize, deadline);
}

PhotoFacts ReadPhotoBytesWithExiv2(const unsigned char *pData, size_t nSize, int iMilliseconds)
{
    if (!Readable(pData, nSize))
        return {};
    return ReadWithExiv2(pData, nSize, Clock::now() + std::chrono::milliseconds(iMilliseconds));
}

qint64 JpegHeaderLength(const unsigned char *p, size_t n)
{
    if (n < 4 || p[0] != 0xFF || p[1] != 0xD8)
        return 0;
    size_t at = 2;
    while (at + 4 <= n) {
        if (p[at] != 0xFF)
            return qint64(at); // no marker where one belongs: Exiv2 decides what that is
        const unsigned char marker = p[at + 1];
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        if (marker == 0xD9) // end of image
            return qint64(at + 2);
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) { // no length
            at += 2;
            continue;
        }
        const size_t length = (size_t(p[at + 2]) << 8) | p[at + 3];
        if (marker == 0xDA) // start of scan: its length is the last thing Exiv2 reads
            return qint64(std::min(n, at + 2 + length));
        if (length < 2)
            return qint64(at + 4);
        at += 2 + length;
    }
    return -1;
}

namespace {

enum class PhotoKind { None, Jpeg, Tiff, Whole };

PhotoKind KindOf(const QByteArray &head)
{
    const auto *p = reinterpret_cast<const unsigned char *>(head.constData());
    const qsizetype n = head.size();
    if (n < 12)
        return PhotoKind::None;
    if (p[0] == 0xFF && p[1] == 0xD8)
        return PhotoKind::Jpeg;
    // TIFF and the raw formats built on it: "II*\0", "MM\0*", Olympus' "IIRO"/"IIRS"/"MMOR",
    // Panasonic's "IIU\0".
    if ((head.startsWith("II") || head.startsWith("MM")) &&
        (std::memcmp(p + 2, "*\0", 2) == 0 || std::memcmp(p + 2, "\0*", 2) == 0 || std::memcmp(p + 2, "RO", 2) == 0 ||
         std::memcmp(p + 2, "RS", 2) == 0 || std::memcmp(p + 2, "OR", 2) == 0 || std::memcmp(p + 2, "U\0", 2) == 0))
        return PhotoKind::Tiff;
    if (head.startsWith("\x89PNG\r\n\x1a\n") || (head.startsWith("RIFF") && head.mid(8, 4) == "WEBP")
        || head.mid(4, 4) == "ftyp")
        return PhotoKind::Whole;
    return PhotoKind::None;
}

// A camera's JPEG keeps its EXIF block (thumbnail included) in the first few kilobytes;
// the head read covers most of them in one go, and a longer header is read on as needed.
constexpr qint64 kHead = 24 * 1024;
constexpr qint64 kLargestJpegHeader = 4 * 1024 * 1024;
constexpr qint64 kTiffHead = 4 * 1024 * 1024;
constexpr qint64 kLargestWhole = 64 * 1024 * 1024;
constexpr qint64 kLargestTiff = 256 * 1024 * 1024;

QByteArray PhotoRegion(ReadOnlyFile &file)
{
    QByteArray bytes = file.read(0, kHead);
    switch (KindOf(bytes)) {
    case PhotoKind::None: return {};
    case PhotoKind::Jpeg:
        for (;;) {
            const qint64 length =
                JpegHeaderLength(reinterpret_cast<const unsigned char *>(bytes.constData()), size_t(bytes.size()));
            if (length >= 0)
                return bytes.left(length);
            // The segments go on: read as much again, as far as the file and the limit go.
            if (bytes.size() >= kLargestJpegHeader || bytes.size() >= file.size())
                return bytes;
            bytes.append(file.read(bytes.size(), std::min<qint64>(bytes.size(), kLargestJpegHeader - bytes.size())));
        }
    case PhotoKind::Tiff: {
        const bool little = bytes.startsWith("II");
        const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData());
        const quint32 first = little ? quint32(p[4]) | quint32(p[5]) << 8 | quint32(p[6]) << 16 | quint32(p[7]) << 24
                                     : quint32(p[7]) | quint32(p[6]) << 8 | quint32(p[5]) << 16 | quint32(p[4]) << 24;
        // The directories usually sit at the front; a writer that puts them after the
        // image data makes the whole file needed.
        const qint64 want = qint64(first) + 64 * 1024 > kTiffHead ? std::min(file.size(), kLargestTiff) : kTiffHead;
        return want > bytes.size() ? file.read(0, want) : bytes;
    }
    case PhotoKind::Whole: return file.size() > bytes.size() ? file.read(0, std::min(file.size(), kLargestWhole)) : bytes;
    }
    return {};
}

} // namespace

PhotoFacts ReadPhotoFile(const QString &sPath)
{
    ReadOnlyFile file(sPath);
    if (!file.isOpen())
        return {};
    const QByteArray region = PhotoRegion(file);
    if (region.isEmpty())
        return {};
    return ReadPhotoBytes(reinterpret_cast<const unsigned char *>(region.constData()), size_t(region.size()));
}
