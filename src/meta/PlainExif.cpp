// SPDX-License-Identifier: GPL-3.0-or-later
#include "meta/PlainExif.h"

#include <cstring>

namespace {

constexpr uint16_t kAscii = 2, kShort = 3, kLong = 4, kRational = 5, kUndefined = 7, kSRational = 10, kIfd = 13;

// The tags the photo readers use, with the types the standard gives them; a value of any
// other type is left to Exiv2, whose conversions between types are its own.
struct Wanted
{
    PlainExif::Group group;
    uint16_t tag;
    uint16_t types[2];
};
constexpr Wanted kWanted[] = {
    {PlainExif::Image, 0x010f, {kAscii, kAscii}},        // Make
    {PlainExif::Image, 0x0110, {kAscii, kAscii}},        // Model
    {PlainExif::Image, 0x0112, {kShort, kLong}},         // Orientation
    {PlainExif::Image, 0x0132, {kAscii, kAscii}},        // DateTime
    {PlainExif::Photo, 0x829a, {kRational, kSRational}}, // ExposureTime
    {PlainExif::Photo, 0x8827, {kShort, kLong}},         // ISOSpeedRatings
    {PlainExif::Photo, 0x9003, {kAscii, kAscii}},        // DateTimeOriginal
    {PlainExif::Photo, 0x9004, {kAscii, kAscii}},        // DateTimeDigitized
    {PlainExif::Photo, 0x9010, {kAscii, kAscii}},        // OffsetTime
    {PlainExif::Photo, 0x9011, {kAscii, kAscii}},        // OffsetTimeOriginal
    {PlainExif::Photo, 0x9012, {kAscii, kAscii}},        // OffsetTimeDigitized
    {PlainExif::Photo, 0x920a, {kRational, kSRational}}, // FocalLength
    {PlainExif::Photo, 0x9290, {kAscii, kAscii}},        // SubSecTime
    {PlainExif::Photo, 0x9291, {kAscii, kAscii}},        // SubSecTimeOriginal
    {PlainExif::Photo, 0x9292, {kAscii, kAscii}},        // SubSecTimeDigitized
    {PlainExif::Photo, 0xa002, {kShort, kLong}},         // PixelXDimension
    {PlainExif::Photo, 0xa003, {kShort, kLong}},         // PixelYDimension
    {PlainExif::Photo, 0xa434, {kAscii, kAscii}},        // LensModel
    {PlainExif::Gps, 0x0001, {kAscii, kAscii}},          // GPSLatitudeRef
    {PlainExif::Gps, 0x0002, {kRational, kSRational}},   // GPSLatitude
    {PlainExif::Gps, 0x0003, {kAscii, kAscii}},          // GPSLongitudeRef
    {PlainExif::Gps, 0x0004, {kRational, kSRational}},   // GPSLongitude
};
static_assert(std::size(kWanted) <= 32);

const Wanted *WantedTag(PlainExif::Group group, uint16_t tag)
{
    for (const Wanted &w : kWanted)
        if (w.group == group && w.tag == tag)
            return &w;
    return nullptr;
}

uint32_t TypeSize(uint16_t type)
{
    switch (type) {
    case kAscii:
    case kUndefined: return 1;
    case kShort: return 2;
    case kLong:
    case kIfd: return 4;
    case kRational:
    case kSRational: return 8;
    default: return 0;
    }
}

// A marker of a frame header, whose height and width Exiv2 reports as the picture's size.
bool IsFrameMarker(unsigned char m)
{
    return (m >= 0xC0 && m <= 0xC3) || (m >= 0xC5 && m <= 0xC7) || (m >= 0xC9 && m <= 0xCB) || (m >= 0xCD && m <= 0xCF);
}

} // namespace

uint16_t PlainExif::u16(size_t at) const
{
    const unsigned char *p = m_tiff + at;
    return m_little ? uint16_t(p[0] | p[1] << 8) : uint16_t(p[1] | p[0] << 8);
}

uint32_t PlainExif::u32(size_t at) const
{
    const unsigned char *p = m_tiff + at;
    return m_little ? uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24
                    : uint32_t(p[3]) | uint32_t(p[2]) << 8 | uint32_t(p[1]) << 16 | uint32_t(p[0]) << 24;
}

bool PlainExif::readDirectory(uint32_t offset, Group group, bool hasNext, Links &links)
{
    // Exiv2 reads no directory of more than 256 entries, and one that the block cuts
    // only in part.
    if (offset < 8 || size_t(offset) + 2 > m_size)
        return false;
    const uint32_t entries = u16(offset);
    if (entries > 256 || size_t(offset) + 2 + 12 * size_t(entries) + (hasNext ? 4 : 0) > m_size)
        return false;
    const size_t first = m_count;
    bool interopSeen = false, makerNoteSeen = false;
    for (uint32_t i = 0; i < entries; ++i) {
        const size_t at = size_t(offset) + 2 + 12 * size_t(i);
        const uint16_t tag = u16(at), type = u16(at + 2);
        const uint32_t count = u32(at + 4);
        if (group == Image && (tag == 0x8769 || tag == 0x8825)) {
            bool &seen = tag == 0x8769 ? links.hasExif : links.hasGps;
            if (seen || count != 1 || (type != kLong && type != kIfd))
                return false;
            seen = true;
            (tag == 0x8769 ? links.exif : links.gps) = u32(at + 8);
            continue;
        }
        // Sub-directories and private blocks that Exiv2 walks as directories of their own.
        if (group == Image && (tag == 0x014a || tag == 0xc634))
            return false;
        if (group == Photo && tag == 0xa005) {
            if (interopSeen || count != 1 || (type != kLong && type != kIfd))
                return false;
            interopSeen = true;
            links.interop = u32(at + 8);
            continue;
        }
        if (group == Photo && tag == 0x927c) {
            if (makerNoteSeen || type != kUndefined)
                return false;
            makerNoteSeen = true;
            links.makerNote = count > 4 ? u32(at + 8) : 0;
            links.makerNoteSize = count > 4 ? count : 0;
            continue;
        }
        const Wanted *wanted = WantedTag(group, tag);
        if (!wanted)
            continue;
        if (type != wanted->types[0] && type != wanted->types[1])
            return false;
        for (size_t k = first; k < m_count; ++k)
            if (m_entries[k].tag == tag)
                return false; // a tag twice: which one counts is Exiv2's choice
        if (count >= 0x10000000 || m_count == kMostEntries)
            return false;
        const uint64_t bytes = uint64_t(count) * TypeSize(type);
        uint32_t valueAt = uint32_t(at + 8);
        if (bytes > 4) {
            valueAt = u32(at + 8);
            if (valueAt >= m_size || bytes > m_size - valueAt)
                return false;
        }
        m_entries[m_count++] = {group, tag, type, count, valueAt};
    }
    if (hasNext)
        links.next = u32(size_t(offset) + 2 + 12 * size_t(entries));
    return true;
}

bool PlainExif::readTiff(const unsigned char *pData, size_t nSize)
{
    m_tiff = pData;
    m_size = nSize;
    m_count = 0;
    if (!pData || nSize < 8 || nSize > 0xFFFFFFFFu)
        return false;
    if (std::memcmp(pData, "II*\0", 4) == 0)
        m_little = true;
    else if (std::memcmp(pData, "MM\0*", 4) == 0)
        m_little = false;
    else
        return false;
    const uint32_t ifd0 = u32(4);
    Links image;
    if (!readDirectory(ifd0, Image, true, image))
        return false;
    Links photo, gps;
    if (image.hasExif && !readDirectory(image.exif, Photo, false, photo))
        return false;
    if (image.hasGps && !readDirectory(image.gps, Gps, false, gps))
        return false;
    // Exiv2 reads a directory once: one that two pointers share, or that lies inside a
    // maker note (a directory of its own to Exiv2), would be read by it for only one of
    // them.
    const uint32_t starts[] = {ifd0, image.exif, image.gps, image.next, photo.interop};
    for (size_t a = 0; a < std::size(starts); ++a)
        for (size_t b = a + 1; b < std::size(starts); ++b)
            if (starts[a] != 0 && starts[a] == starts[b])
                return false;
    if (photo.makerNoteSize > 0)
        for (const uint32_t s : {ifd0, image.exif, image.gps})
            if (s != 0 && s >= photo.makerNote && s - photo.makerNote < photo.makerNoteSize)
                return false;
    return true;
}

bool PlainExif::readJpeg(const unsigned char *p, size_t n)
{
    m_pixelWidth = m_pixelHeight = 0;
    if (!p || n < 4 || p[0] != 0xFF || p[1] != 0xD8)
        return false;
    const unsigned char *exif = nullptr;
    size_t exifSize = 0;
    size_t at = 2;
    for (;;) {
        // Markers back to back, each with its length, up to the start of the scan: any
        // other layout is Exiv2's to read.
        if (at + 4 > n || p[at] != 0xFF)
            return false;
        const unsigned char marker = p[at + 1];
        if (marker == 0xDA)
            break;
        if (marker == 0xFF || marker == 0xD8 || marker == 0xD9 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)
            || marker == 0xC8 || marker == 0xCC)
            return false;
        const size_t length = size_t(p[at + 2]) << 8 | p[at + 3];
        if (length < 2 || at + 2 + length > n)
            return false;
        const unsigned char *segment = p + at + 4;
        const size_t segmentSize = length - 2;
        if (marker == 0xE1 && segmentSize >= 6 && std::memcmp(segment, "Exif\0\0", 6) == 0) {
            if (exif)
                return false;
            exif = segment + 6;
            exifSize = segmentSize - 6;
        } else if (IsFrameMarker(marker) && m_pixelHeight == 0) {
            if (length < 8)
                return false;
            m_pixelHeight = segment[1] << 8 | segment[2];
            m_pixelWidth = segment[3] << 8 | segment[4];
        }
        at += 2 + length;
    }
    return exif && readTiff(exif, exifSize);
}

const PlainExif::Entry *PlainExif::find(uint16_t tag, Group group) const
{
    for (size_t i = 0; i < m_count; ++i)
        if (m_entries[i].tag == tag && m_entries[i].group == group)
            return m_entries[i].count > 0 ? &m_entries[i] : nullptr;
    return nullptr;
}

QString PlainExif::text(uint16_t tag, Group group) const
{
    const Entry *e = find(tag, group);
    if (!e)
        return {};
    const char *s = reinterpret_cast<const char *>(m_tiff + e->at);
    const void *nul = std::memchr(s, 0, e->count);
    const qsizetype length = nul ? static_cast<const char *>(nul) - s : qsizetype(e->count);
    return QString::fromUtf8(s, length).trimmed();
}

std::optional<std::pair<qint32, qint32>> PlainExif::rational(uint16_t tag, Group group, uint32_t n) const
{
    const Entry *e = find(tag, group);
    if (!e || e->count <= n)
        return std::nullopt;
    const size_t at = size_t(e->at) + 8 * size_t(n);
    // An unsigned rational goes into Exiv2's signed pair as it is.
    return std::pair(qint32(u32(at)), qint32(u32(at + 4)));
}

std::optional<qint64> PlainExif::whole(uint16_t tag, Group group) const
{
    const Entry *e = find(tag, group);
    if (!e)
        return std::nullopt;
    return e->type == kShort ? qint64(u16(e->at)) : qint64(u32(e->at));
}
