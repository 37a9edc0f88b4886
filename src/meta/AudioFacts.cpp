// SPDX-License-Identifier: GPL-3.0-or-later
#include "meta/AudioFacts.h"

#include "meta/ReadRegion.h"
#include "tags/MpegFrameHeader.h"

#include <cstring>

namespace {

quint32 BigEndian32(const char *p)
{
    const auto *u = reinterpret_cast<const uchar *>(p);
    return quint32(u[0]) << 24 | quint32(u[1]) << 16 | quint32(u[2]) << 8 | quint32(u[3]);
}

// Where the first frame of an MPEG stream starts in `audio`: a frame header followed by the
// header of the next frame of the same stream (or the end of the bytes). -1 when none
// starts in the first kilobytes.
qsizetype FirstFrame(const QByteArray &audio)
{
    const char *p = audio.constData();
    const qsizetype n = audio.size();
    for (qsizetype i = 0; i + 4 <= n && i < 64 * 1024; ++i) {
        if (uchar(p[i]) != 0xFF)
            continue;
        const int length = Mpeg::FrameLength(p + i);
        if (length <= 0)
            continue;
        if (i + length + 4 > n || (Mpeg::FrameLength(p + i + length) > 0 && Mpeg::SameStream(p + i, p + i + length)))
            return i;
    }
    return -1;
}

// The frame and byte counts of a Xing/Info or VBRI header in the frame at `frame`.
struct VbrCounts
{
    qint64 frames = 0;
    qint64 bytes = 0;
    bool variable = false; // Xing or VBRI (Info marks a constant rate)
};

VbrCounts VbrHeader(const QByteArray &audio, qsizetype frame, const Mpeg::FrameInfo &info)
{
    VbrCounts counts;
    const char *p = audio.constData() + frame;
    const qsizetype room = std::min<qsizetype>(audio.size() - frame, info.length);
    // The Xing header follows the side information, whose size depends on the version
    // and the channels.
    const qsizetype xing = 4 + (info.mpeg1 ? (info.channels == 1 ? 17 : 32) : (info.channels == 1 ? 9 : 17));
    if (xing + 8 <= room && (std::memcmp(p + xing, "Xing", 4) == 0 || std::memcmp(p + xing, "Info", 4) == 0)) {
        counts.variable = std::memcmp(p + xing, "Xing", 4) == 0;
        const quint32 flags = BigEndian32(p + xing + 4);
        qsizetype at = xing + 8;
        if ((flags & 1) && at + 4 <= room) {
            counts.frames = BigEndian32(p + at);
            at += 4;
        }
        if ((flags & 2) && at + 4 <= room)
            counts.bytes = BigEndian32(p + at);
        return counts;
    }
    // VBRI sits 32 bytes after the header: version, delay, quality, bytes, frames.
    const qsizetype vbri = 4 + 32;
    if (vbri + 18 <= room && std::memcmp(p + vbri, "VBRI", 4) == 0) {
        counts.variable = true;
        counts.bytes = BigEndian32(p + vbri + 10);
        counts.frames = BigEndian32(p + vbri + 14);
    }
    return counts;
}

} // namespace

AudioFacts Mp3AudioFacts(const QByteArray &audio, qint64 audioBytes)
{
    AudioFacts f;
    const qsizetype frame = FirstFrame(audio);
    if (frame < 0)
        return f;
    const Mpeg::FrameInfo info = Mpeg::Describe(audio.constData() + frame);
    f.read = true;
    f.sampleRate = info.sampleRate;
    f.channels = info.channels;
    const VbrCounts vbr = VbrHeader(audio, frame, info);
    if (vbr.frames > 0) {
        const qint64 ms = vbr.frames * info.samplesPerFrame * 1000 / info.sampleRate;
        f.durationMs = ms;
        const qint64 bytes = vbr.bytes > 0 ? vbr.bytes : audioBytes - frame;
        f.bitrate = vbr.variable && ms > 0 ? qRound64(double(bytes) * 8.0 / double(ms)) : info.bitRate / 1000;
        return f;
    }
    f.bitrate = info.bitRate / 1000;
    const qint64 streamBytes = audioBytes - frame;
    if (streamBytes > 0)
        f.durationMs = streamBytes * 8 * 1000 / info.bitRate;
    return f;
}

AudioFacts ReadMp3Audio(const QString &sPath)
{
    const ReadOnlyFile file(sPath);
    if (!file.isOpen())
        return {};
    qint64 start = 0;
    // An ID3v2 tag: "ID3", version, flags, a 28-bit size, and a footer of 10 bytes when
    // its flag says so.
    const QByteArray header = file.read(0, 10);
    if (header.size() == 10 && header.startsWith("ID3")) {
        const auto *u = reinterpret_cast<const uchar *>(header.constData());
        start = 10 + (qint64(u[6] & 0x7F) << 21 | qint64(u[7] & 0x7F) << 14 | qint64(u[8] & 0x7F) << 7 | (u[9] & 0x7F));
        if (u[5] & 0x10)
            start += 10;
    }
    qint64 end = file.size();
    if (end >= 128 && file.read(end - 128, 3) == "TAG")
        end -= 128;
    if (start >= end)
        return {};
    return Mp3AudioFacts(file.read(start, std::min<qint64>(16 * 1024, end - start)), end - start);
}
