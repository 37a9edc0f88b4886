// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

// The EXIF values of a camera's JPEG read without Exiv2, for the plain case that nearly
// every camera and phone writes: segments one after the other up to the scan, one APP1
// "Exif" segment, and in its TIFF block the directories IFD0, EXIF and GPS whole and
// apart from each other, each value of the tags the photo readers use of the type the
// standard gives it and inside the block. The reader answers only for such a file: on
// anything else (a marker out of place, a second Exif segment, a value of another type,
// a directory that is cut, too long or shared, an offset outside the block) it declines,
// and Exiv2, which has rules of its own for damaged files, reads the file instead. Every
// read is checked against the bytes it was given; the work is bounded by their number.
class PlainExif
{
public:
    enum Group : quint8 { Image, Photo, Gps };

    // Reads a JPEG held in memory; false when the file is not one of the plain kind.
    bool readJpeg(const unsigned char *pData, size_t nSize);
    // Reads a TIFF block (what follows "Exif\0\0"); false when it is not plain.
    bool readTiff(const unsigned char *pData, size_t nSize);

    // The size the JPEG's frame header gives (0 without one), as Exiv2 reports it.
    int pixelWidth() const { return m_pixelWidth; }
    int pixelHeight() const { return m_pixelHeight; }

    // An ASCII value up to its first NUL (empty when the tag is missing), a rational or a
    // whole number as Exiv2's Exifdatum gives them (toRational(n), toLong(0)).
    QString text(uint16_t tag, Group group) const;
    std::optional<std::pair<qint32, qint32>> rational(uint16_t tag, Group group, uint32_t n) const;
    std::optional<qint64> whole(uint16_t tag, Group group) const;

private:
    struct Entry
    {
        Group group;
        uint16_t tag;
        uint16_t type;
        uint32_t count;
        uint32_t at; // where the value's bytes start in the block
    };
    static constexpr size_t kMostEntries = 32;

    const unsigned char *m_tiff = nullptr;
    size_t m_size = 0;
    bool m_little = true;
    std::array<Entry, kMostEntries> m_entries{};
    size_t m_count = 0;
    int m_pixelWidth = 0;
    int m_pixelHeight = 0;

    uint16_t u16(size_t at) const;
    uint32_t u32(size_t at) const;
    const Entry *find(uint16_t tag, Group group) const;
    // Reads one directory; the offsets of the directories it points at come back.
    struct Links
    {
        uint32_t next = 0, exif = 0, gps = 0, interop = 0;
        bool hasExif = false, hasGps = false;
        uint32_t makerNote = 0, makerNoteSize = 0;
    };
    bool readDirectory(uint32_t offset, Group group, bool hasNext, Links &links);
};
