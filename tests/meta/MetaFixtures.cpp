// SPDX-License-Identifier: GPL-3.0-or-later
#include "MetaFixtures.h"

namespace {

void PutLe16(QByteArray &out, quint16 v)
{
    out.append(char(v & 0xFF)).append(char(v >> 8));
}

void PutLe32(QByteArray &out, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        out.append(char((v >> (8 * i)) & 0xFF));
}

void PutBig16(QByteArray &out, quint16 v)
{
    out.append(char(v >> 8)).append(char(v & 0xFF));
}

void PutBig64(QByteArray &out, quint64 v)
{
    PutBig32(out, quint32(v >> 32));
    PutBig32(out, quint32(v));
}

qsizetype DataSize(const std::vector<TiffEntry> &entries)
{
    qsizetype n = 0;
    for (const TiffEntry &e : entries)
        if (e.value.size() > 4)
            n += e.value.size() + (e.value.size() & 1);
    return n;
}

qsizetype IfdSize(const std::vector<TiffEntry> &entries)
{
    return 2 + 12 * qsizetype(entries.size()) + 4 + DataSize(entries);
}

// Appends a directory at out.size() (its offset in the block) with its data after it.
void AppendIfd(QByteArray &out, std::vector<TiffEntry> entries)
{
    std::sort(entries.begin(), entries.end(), [](const TiffEntry &a, const TiffEntry &b) { return a.tag < b.tag; });
    qsizetype data = out.size() + 2 + 12 * qsizetype(entries.size()) + 4;
    QByteArray tail;
    PutLe16(out, quint16(entries.size()));
    for (const TiffEntry &e : entries) {
        PutLe16(out, e.tag);
        PutLe16(out, e.type);
        PutLe32(out, e.count);
        if (e.value.size() <= 4) {
            out.append(e.value.leftJustified(4, '\0'));
        } else {
            PutLe32(out, quint32(data + tail.size()));
            tail.append(e.value);
            if (e.value.size() & 1)
                tail.append('\0');
        }
    }
    PutLe32(out, 0);
    out.append(tail);
    (void)data;
}

quint32 Crc32(const QByteArray &bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (char c : bytes) {
        crc ^= uchar(c);
        for (int k = 0; k < 8; ++k)
            crc = crc & 1 ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
    }
    return ~crc;
}

void AppendPngChunk(QByteArray &out, const char *type, const QByteArray &body)
{
    PutBig32(out, quint32(body.size()));
    const QByteArray typed = QByteArray(type, 4) + body;
    out.append(typed);
    PutBig32(out, Crc32(typed));
}

QByteArray Box(const char *type, const QByteArray &body)
{
    QByteArray out;
    PutBig32(out, quint32(8 + body.size()));
    out.append(type, 4).append(body);
    return out;
}

} // namespace

void PutBig32(QByteArray &out, quint32 v)
{
    for (int i = 3; i >= 0; --i)
        out.append(char((v >> (8 * i)) & 0xFF));
}

TiffEntry Ascii(quint16 tag, const char *text)
{
    const QByteArray value = QByteArray(text) + '\0';
    return {tag, 2, quint32(value.size()), value};
}

TiffEntry Short(quint16 tag, quint16 value)
{
    QByteArray v;
    PutLe16(v, value);
    return {tag, 3, 1, v};
}

TiffEntry Rational(quint16 tag, quint32 numerator, quint32 denominator)
{
    return Rationals(tag, {{numerator, denominator}});
}

TiffEntry Rationals(quint16 tag, const std::vector<std::pair<quint32, quint32>> &values)
{
    QByteArray v;
    for (const auto &[n, d] : values) {
        PutLe32(v, n);
        PutLe32(v, d);
    }
    return {tag, 5, quint32(values.size()), v};
}

QByteArray TiffBlock(const std::vector<TiffEntry> &image, const std::vector<TiffEntry> &photo,
                     const std::vector<TiffEntry> &gps)
{
    std::vector<TiffEntry> ifd0 = image;
    // The pointers to the sub-directories are entries of IFD0 too: their offsets follow
    // from IFD0's size with them.
    const qsizetype pointers = (photo.empty() ? 0 : 1) + (gps.empty() ? 0 : 1);
    const qsizetype ifd0Size = IfdSize(image) + 12 * pointers;
    qsizetype next = 8 + ifd0Size;
    QByteArray v;
    if (!photo.empty()) {
        v.clear();
        PutLe32(v, quint32(next));
        ifd0.push_back({0x8769, 4, 1, v});
        next += IfdSize(photo);
    }
    if (!gps.empty()) {
        v.clear();
        PutLe32(v, quint32(next));
        ifd0.push_back({0x8825, 4, 1, v});
    }
    QByteArray out("II*\0", 4);
    PutLe32(out, 8);
    AppendIfd(out, ifd0);
    if (!photo.empty())
        AppendIfd(out, photo);
    if (!gps.empty())
        AppendIfd(out, gps);
    return out;
}

QByteArray JpegWithExif(const QByteArray &tiff, int width, int height)
{
    QByteArray out("\xFF\xD8", 2);
    const QByteArray app1 = QByteArray("Exif\0\0", 6) + tiff;
    out.append("\xFF\xE1", 2);
    PutBig16(out, quint16(app1.size() + 2));
    out.append(app1);
    // A baseline frame header: precision 8, the size, one component.
    out.append("\xFF\xC0", 2);
    PutBig16(out, 11);
    out.append(char(8));
    PutBig16(out, quint16(height));
    PutBig16(out, quint16(width));
    out.append("\x01\x01\x11\x00", 4);
    // A scan header of one component, a few bytes of scan and the end.
    out.append("\xFF\xDA", 2);
    PutBig16(out, 8);
    out.append("\x01\x01\x00\x00\x3F\x00", 6);
    out.append(QByteArray(64, '\x55'));
    out.append("\xFF\xD9", 2);
    return out;
}

QByteArray PngWithExif(const QByteArray &tiff, int width, int height)
{
    QByteArray out("\x89PNG\r\n\x1a\n", 8);
    QByteArray ihdr;
    PutBig32(ihdr, quint32(width));
    PutBig32(ihdr, quint32(height));
    ihdr.append("\x08\x02\x00\x00\x00", 5); // 8-bit RGB
    AppendPngChunk(out, "IHDR", ihdr);
    AppendPngChunk(out, "eXIf", tiff);
    AppendPngChunk(out, "IDAT", QByteArray("\x78\x9c\x03\x00\x00\x00\x00\x01", 8));
    AppendPngChunk(out, "IEND", {});
    return out;
}

QByteArray MovieHeader(int version, quint64 created, quint32 timeScale, quint64 duration)
{
    QByteArray body;
    body.append(char(version)).append(QByteArray(3, '\0'));
    if (version == 1) {
        PutBig64(body, created);
        PutBig64(body, created + 60); // modified
        PutBig32(body, timeScale);
        PutBig64(body, duration);
    } else {
        PutBig32(body, quint32(created));
        PutBig32(body, quint32(created + 60));
        PutBig32(body, timeScale);
        PutBig32(body, quint32(duration));
    }
    // Rate, volume, reserved, matrix, pre-defined, next track: what follows in a real box.
    body.append(QByteArray(80, '\0'));
    return body;
}

QByteArray Mp4File(const QByteArray &mvhdBody, bool moovLast)
{
    const QByteArray ftyp = Box("ftyp", QByteArray("isom\0\0\x02\0isomiso2mp41", 20));
    const QByteArray moov = Box("moov", Box("mvhd", mvhdBody) + Box("trak", QByteArray(16, '\0')));
    const QByteArray mdat = Box("mdat", QByteArray(1000, '\x11'));
    return moovLast ? ftyp + mdat + moov : ftyp + moov + mdat;
}

QByteArray Mp3Stream(int frames, quint32 xingFrames, quint32 xingBytes)
{
    // FF FB 90 64: MPEG-1 layer III, no CRC, 128 kbit/s, 44.1 kHz, no padding, joint stereo.
    // A frame is 144 * 128000 / 44100 = 417 bytes.
    const QByteArray header("\xFF\xFB\x90\x64", 4);
    QByteArray out;
    for (int f = 0; f < frames; ++f) {
        QByteArray frame = header;
        if (f == 0 && xingFrames > 0) {
            frame.append(QByteArray(32, '\0')); // side information of a stereo MPEG-1 frame
            frame.append("Xing", 4);
            PutBig32(frame, 3); // frames and bytes present
            PutBig32(frame, xingFrames);
            PutBig32(frame, xingBytes);
        }
        frame.append(QByteArray(417 - frame.size(), '\0'));
        out.append(frame);
    }
    return out;
}

QByteArray FlacFile(int seconds, const QStringList &fields)
{
    QByteArray out("fLaC", 4);
    // STREAMINFO: not last, type 0, 34 bytes.
    out.append("\x00\x00\x00\x22", 4);
    out.append("\x10\x00\x10\x00", 4);         // block sizes 4096
    out.append(QByteArray(6, '\0'));           // frame sizes unknown
    const quint64 samples = quint64(seconds) * 44100;
    // 20 bits of sample rate, 3 of channels - 1, 5 of bits per sample - 1, 36 of samples.
    const quint64 packed = (quint64(44100) << 44) | (quint64(1) << 41) | (quint64(15) << 36) | samples;
    PutBig32(out, quint32(packed >> 32));
    PutBig32(out, quint32(packed));
    out.append(QByteArray(16, '\0'));          // MD5 unknown
    QByteArray comment;
    const auto putLe32 = [&](quint32 v) {
        for (int i = 0; i < 4; ++i)
            comment.append(char((v >> (8 * i)) & 0xFF));
    };
    putLe32(6);
    comment.append("tessal", 6);
    putLe32(quint32(fields.size()));
    for (const QString &f : fields) {
        const QByteArray utf8 = f.toUtf8();
        putLe32(quint32(utf8.size()));
        comment.append(utf8);
    }
    // VORBIS_COMMENT: last, type 4.
    out.append(char(0x84));
    out.append(char((comment.size() >> 16) & 0xFF)).append(char((comment.size() >> 8) & 0xFF)).append(char(comment.size() & 0xFF));
    out.append(comment);
    return out;
}
