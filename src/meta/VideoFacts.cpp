// SPDX-License-Identifier: GPL-3.0-or-later
#include "meta/VideoFacts.h"

#include "meta/ReadRegion.h"

#include <QTimeZone>

#include <cstring>
#include <limits>

namespace {

quint64 BigEndian(const char *p, int n)
{
    quint64 v = 0;
    for (int i = 0; i < n; ++i)
        v = v << 8 | uchar(p[i]);
    return v;
}

// Seconds from 1904-01-01 (the QuickTime epoch) to 1970-01-01.
constexpr qint64 kEpochDifference = 2082844800;

// No box is looked at past this many siblings: a file of empty or tiny boxes cannot make
// the walk long.
constexpr int kMostBoxes = 64;

struct Box
{
    qint64 bodyAt = 0;
    qint64 bodySize = 0;
};

// Finds the box of that type among the boxes in [from, end).
std::optional<Box> FindBox(qint64 from, qint64 end, const char *type,
                           const std::function<QByteArray(qint64, qint64)> &read)
{
    qint64 at = from;
    for (int k = 0; k < kMostBoxes && at + 8 <= end; ++k) {
        const QByteArray head = read(at, 16);
        if (head.size() < 8)
            return std::nullopt;
        qint64 size = qint64(BigEndian(head.constData(), 4));
        qint64 headerSize = 8;
        if (size == 1) { // a 64-bit size follows the type
            if (head.size() < 16)
                return std::nullopt;
            const quint64 large = BigEndian(head.constData() + 8, 8);
            if (large > quint64(end - at))
                return std::nullopt;
            size = qint64(large);
            headerSize = 16;
        } else if (size == 0) { // the box runs to the end
            size = end - at;
        }
        if (size < headerSize || size > end - at)
            return std::nullopt;
        if (std::memcmp(head.constData() + 4, type, 4) == 0)
            return Box{at + headerSize, size - headerSize};
        at += size;
    }
    return std::nullopt;
}

QDateTime FromQuickTime(quint64 seconds)
{
    if (seconds == 0 || seconds > quint64(kEpochDifference) + 253402300799ULL) // past year 9999
        return {};
    return QDateTime::fromSecsSinceEpoch(qint64(seconds) - kEpochDifference, QTimeZone::utc());
}

} // namespace

VideoFacts ParseMovieHeader(const QByteArray &body)
{
    VideoFacts f;
    if (body.size() < 4)
        return f;
    const char *p = body.constData();
    const int version = uchar(p[0]);
    quint64 created = 0, scale = 0, duration = 0;
    bool unknownDuration = false;
    if (version == 0 && body.size() >= 20) {
        created = BigEndian(p + 4, 4);
        scale = BigEndian(p + 12, 4);
        duration = BigEndian(p + 16, 4);
        unknownDuration = duration == 0xFFFFFFFFULL;
    } else if (version == 1 && body.size() >= 32) {
        created = BigEndian(p + 4, 8);
        scale = BigEndian(p + 20, 4);
        duration = BigEndian(p + 24, 8);
        unknownDuration = duration == ~0ULL;
    } else {
        return f;
    }
    if (scale == 0)
        return f;
    f.read = true;
    f.created = FromQuickTime(created);
    if (!unknownDuration) {
        // duration * 1000 / scale without overflowing 64 bits.
        const quint64 ms = duration / scale * 1000 + duration % scale * 1000 / scale;
        if (duration / scale < quint64(std::numeric_limits<qint64>::max()) / 1000)
            f.durationMs = qint64(ms);
    }
    return f;
}

VideoFacts FindMovieHeader(qint64 fileSize, const std::function<QByteArray(qint64, qint64)> &read)
{
    const std::optional<Box> moov = FindBox(0, fileSize, "moov", read);
    if (!moov)
        return {};
    const std::optional<Box> mvhd = FindBox(moov->bodyAt, moov->bodyAt + moov->bodySize, "mvhd", read);
    if (!mvhd)
        return {};
    return ParseMovieHeader(read(mvhd->bodyAt, std::min<qint64>(mvhd->bodySize, 32)));
}

VideoFacts ReadVideoFile(const QString &sPath)
{
    const ReadOnlyFile file(sPath);
    if (!file.isOpen())
        return {};
    // Only files that start with a box of the ISO family: "ftyp", or QuickTime's older
    // "moov", "mdat", "wide", "free" and "skip".
    const QByteArray head = file.read(0, 8);
    if (head.size() < 8)
        return {};
    static const char *const kFirst[] = {"ftyp", "moov", "mdat", "wide", "free", "skip"};
    bool known = false;
    for (const char *type : kFirst)
        known = known || std::memcmp(head.constData() + 4, type, 4) == 0;
    if (!known)
        return {};
    return FindMovieHeader(file.size(), [&](qint64 offset, qint64 length) { return file.read(offset, length); });
}
