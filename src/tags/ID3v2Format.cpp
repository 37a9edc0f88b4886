// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/ID3v2Format.h"

#include "tags/ID3v2Compressed.h"
#include "tags/ID3v2Convert.h"
#include "tags/ID3v2Text.h"

#include <QUrl>

#include <cstring>
#include <optional>

namespace ID3v2 {

namespace {

using namespace ID3v2Text;

bool isIdChar(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool isIdBytes(const char *p, int iCount)
{
    for (int i = 0; i < iCount; ++i) {
        if (!isIdChar(p[i]))
            return false;
    }
    return true;
}

QString unwritableFrame(const QString &sId, const char *pWhy)
{
    const bool vowel = QLatin1String("aeiou").contains(QLatin1Char(pWhy[0]));
    return QStringLiteral("The ID3v2 tag holds %1 %2 frame (%3) that cannot be written back "
                          "unchanged; the tag was not written.")
        .arg(vowel ? QLatin1String("an") : QLatin1String("a"), QLatin1String(pWhy), sId);
}

bool isAlnum(char c)
{
    return isIdChar(c) || (c >= 'a' && c <= 'z');
}

// Where the zero bytes from iFrom end, at iTo at the most: padding is looked at eight
// bytes at a time, as a tag may carry kilobytes of it.
qsizetype zerosEnd(const QByteArray &baData, qsizetype iFrom, qsizetype iTo)
{
    const char *p = baData.constData();
    qsizetype i = iFrom;
    for (quint64 word = 0; i + 8 <= iTo; i += 8) {
        std::memcpy(&word, p + i, 8);
        if (word != 0)
            break;
    }
    while (i < iTo && p[i] == 0)
        ++i;
    return i;
}

bool allZero(const QByteArray &baData, qsizetype iFrom, qsizetype iTo)
{
    return zerosEnd(baData, iFrom, iTo) >= iTo;
}

// The frames' places in the body: header offset and content size.
struct Span
{
    qsizetype at;
    quint32 size;
};

// A frame header with a valid identifier and a size that fits the body at iPos.
bool frameAt(const QByteArray &baBody, qsizetype iPos, bool bSyncsafe, Span &oSpan)
{
    if (iPos + kHeaderSize > baBody.size())
        return false;
    const char *p = baBody.constData() + iPos;
    if (!isIdBytes(p, 4) || (bSyncsafe && ((p[4] | p[5] | p[6] | p[7]) & 0x80)))
        return false;
    const quint32 size = bSyncsafe ? ReadSyncsafe(p + 4) : ReadBE32(p + 4);
    if (size > quint64(baBody.size() - iPos - kHeaderSize))
        return false;
    oSpan = {iPos, size};
    return true;
}

// The walk over the frame headers of a tag body.
struct Walk
{
    QList<Span> spans;
    qsizetype end = 0;  // where the frames end
    bool clean = false; // ended at the end, at padding, or with fewer bytes left than a header
    QString unreadable; // the identifier of a broken frame that nothing valid follows
};

// Walks 10-byte frame headers from iStart. A frame whose identifier is not a valid one
// ('xyz1') but has a frame's shape is skipped by its size when a frame or padding
// follows it; otherwise the walk stops there. Anything else that is not a frame (audio,
// a frame running past the body) ends the walk where it starts.
Walk walkFrames(const QByteArray &baBody, qsizetype iStart, bool bSyncsafe)
{
    Walk w;
    w.spans.reserve(16);
    qsizetype pos = iStart;
    while (pos + kHeaderSize <= baBody.size()) {
        const char *p = baBody.constData() + pos;
        if (p[0] == 0) {
            w.end = pos;
            w.clean = true;
            return w;
        }
        Span span{};
        if (frameAt(baBody, pos, bSyncsafe, span)) {
            w.spans.append(span);
            pos += kHeaderSize + qsizetype(span.size);
            continue;
        }
        w.end = pos;
        if (isIdBytes(p, 4) || !(isAlnum(p[0]) && isAlnum(p[1]) && isAlnum(p[2]) && isAlnum(p[3])))
            return w;
        const quint64 next = quint64(pos) + kHeaderSize + (bSyncsafe ? ReadSyncsafe(p + 4) : ReadBE32(p + 4));
        if (next <= quint64(baBody.size()) && allZero(baBody, qsizetype(next), baBody.size())) {
            w.end = qsizetype(next);
            w.clean = true;
            return w;
        }
        if (next > quint64(baBody.size()) || !frameAt(baBody, qsizetype(next), bSyncsafe, span)) {
            w.unreadable = QString::fromLatin1(p, 4);
            return w;
        }
        pos = qsizetype(next);
    }
    w.end = pos;
    w.clean = true;
    return w;
}

// Version 4 sizes are syncsafe, but some writers (iTunes among them) store plain numbers;
// the reading that walks the frames cleanly wins, as other readers do.
Walk frameWalk(quint8 iVersion, const QByteArray &baBody, qsizetype iStart)
{
    Walk syncsafe = walkFrames(baBody, iStart, iVersion == 4);
    if (syncsafe.clean || iVersion != 4)
        return syncsafe;
    Walk plain = walkFrames(baBody, iStart, false);
    if (plain.clean || plain.spans.size() > syncsafe.spans.size())
        return plain;
    return syncsafe;
}

// Where an extended header ends by its own fields, as its flags announce them, whatever
// its size says: version 3 has 10 bytes, 14 with a CRC; version 4 has the size, the count
// of flag bytes, the flags, and the data of each flag that is set, led by its length.
// -1 when the bytes run out first.
qint64 extendedHeaderShape(quint8 iVersion, const QByteArray &baBody)
{
    const auto at = [&](qint64 i) { return i < baBody.size() ? int(uchar(baBody.at(i))) : -1; };
    if (iVersion == 3)
        return at(4) < 0 ? -1 : (at(4) & 0x80 ? 14 : 10);
    const int flagBytes = at(4);
    if (flagBytes < 1)
        return -1;
    qint64 pos = 5 + flagBytes;
    const int flags = at(5);
    for (int bit : {0x40, 0x20, 0x10}) {
        if (!(flags & bit))
            continue;
        if (at(pos) < 0)
            return -1;
        pos += 1 + at(pos);
    }
    return pos <= baBody.size() ? pos : -1;
}

// Where the frames start: after an extended header when there is one. A header that
// sets the flag but is followed directly by a frame has none. An extended header whose
// size runs past the tag lies about it: when a frame (or nothing but padding) follows
// where its own fields end, the frames start there; otherwise -1, as the frames cannot
// be found, and a tag written over them would lose them.
qsizetype framesStart(const Header &oHeader, const QByteArray &baBody)
{
    if (!(oHeader.flags & 0x40) || baBody.size() < 4 || isIdBytes(baBody.constData(), 4))
        return 0;
    const char *p = baBody.constData();
    const qint64 end = oHeader.version == 3 ? 4 + qint64(ReadBE32(p)) : qint64(ReadSyncsafe(p));
    if (end >= 4 && end <= baBody.size())
        return qsizetype(end);
    const qint64 shape = extendedHeaderShape(oHeader.version, baBody);
    if (shape < 0)
        return -1;
    if ((shape + 4 <= baBody.size() && isIdBytes(p + shape, 4)) || allZero(baBody, qsizetype(shape), baBody.size()))
        return qsizetype(shape);
    return -1;
}

// The offset in the unsynchronised bytes baRaw that iDecoded bytes of their decoding take.
qsizetype rawOffset(const QByteArray &baRaw, qsizetype iDecoded)
{
    qsizetype i = 0;
    for (qsizetype d = 0; d < iDecoded && i < baRaw.size(); ++d)
        i += uchar(baRaw.at(i)) == 0xFF && i + 1 < baRaw.size() && baRaw.at(i + 1) == 0 ? 2 : 1;
    return i;
}

// The format flags of a frame header: the bytes before the content that they announce,
// and what was done to the content.
struct FormatInfo
{
    int skip = 0;
    bool compressed = false;
    bool encrypted = false;
    bool grouped = false;
    bool unsync = false;
    bool dataLength = false;
};

FormatInfo formatInfo(quint8 iVersion, quint8 iFormat)
{
    FormatInfo info;
    if (iVersion == 3) {
        info.skip = (iFormat & 0x80 ? 4 : 0) + (iFormat & 0x40 ? 1 : 0) + (iFormat & 0x20 ? 1 : 0);
        info.compressed = iFormat & 0x80;
        info.encrypted = iFormat & 0x40;
        info.grouped = iFormat & 0x20;
    } else {
        info.skip = (iFormat & 0x40 ? 1 : 0) + (iFormat & 0x04 ? 1 : 0) + (iFormat & 0x01 ? 4 : 0);
        info.compressed = iFormat & 0x08;
        info.encrypted = iFormat & 0x04;
        info.grouped = iFormat & 0x40;
        info.unsync = iFormat & 0x02;
        info.dataLength = iFormat & 0x01;
    }
    return info;
}

// Frames whose text a property of the store shows, or that a version-2.4 tag converts
// by their text, are inflated when read; the others (pictures, objects, private data)
// only when their data is needed.
bool inflatedWhenRead(const QString &sId)
{
    return sId.startsWith(QLatin1Char('T')) || sId.startsWith(QLatin1Char('W')) || sId == QLatin1String("COMM")
        || sId == QLatin1String("USLT") || sId == QLatin1String("PCNT");
}

// The text of a binary frame (a picture, an object) is its bytes as ISO-8859-1, twice
// their size in memory: for a large one it is made only when asked for.
constexpr qsizetype kLargestTextMadeAtOnce = 64 * 1024;

void appendFrame(const QString &sId, const QByteArray &baContent, const QByteArray &baTextOf, Tag &oTag)
{
    if (baTextOf.size() > kLargestTextMadeAtOnce && !inflatedWhenRead(sId)) {
        Frame frame{sId, baContent, QString(), 0};
        frame.pending = kTextPending;
        oTag.frames.append(frame);
        return;
    }
    oTag.frames.append({sId, baContent, FrameText(sId, baTextOf), 0});
}

void appendConverted(const QString &sId, const QByteArray &baData, Tag &oTag)
{
    for (const ID3v2Convert::Part &part : ID3v2Convert::FrameToVersion3(sId, baData))
        appendFrame(part.id, part.content, part.content, oTag);
}

QString beyondInflateLimit(const QString &sId)
{
    return QStringLiteral("The ID3v2 tag's compressed frames (%1 among them) inflate to more than the "
                          "program holds for one tag; the tag was not written.").arg(sId);
}

// A compressed frame is written back as it was read, in the layout of version 2.3: the
// decompressed size, the group byte, the zlib data. A version-2.4 frame whose content
// version 2.3 holds otherwise is written decompressed in that form instead.
void readCompressedFrame(quint8 iVersion, const char *pHeader, const QByteArray &baData, Tag &oTag)
{
    const QString id = QString::fromLatin1(pHeader, 4);
    const FormatInfo info = formatInfo(iVersion, quint8(pHeader[9]));
    quint32 declared = 0;
    quint8 group = 0;
    QByteArray zlib;
    quint8 status = quint8(pHeader[8]);
    if (iVersion == 3) {
        declared = ReadBE32(baData.constData());
        group = info.grouped ? quint8(baData.at(4)) : 0;
        zlib = baData.mid(info.skip);
    } else {
        // Without the data length the decompressed size is what inflating gives.
        declared = info.dataLength ? ReadSyncsafe(baData.constData() + info.skip - 4) : 0;
        group = info.grouped ? quint8(baData.at(0)) : 0;
        zlib = baData.mid(info.skip);
        if (info.unsync)
            zlib = RemoveUnsynchronisation(zlib);
        status = ID3v2Convert::StatusToVersion3(status);
    }
    const bool sizeUnknown = iVersion == 4 && !info.dataLength;
    const bool now = inflatedWhenRead(id) || sizeUnknown;
    bool overLimit = false;
    const std::optional<QByteArray> inflated =
        now ? Inflate(declared, zlib, sizeUnknown, oTag.inflateLeft, &overLimit) : std::nullopt;
    if (now && !inflated && iVersion == 4 && (overLimit || sizeUnknown)) {
        oTag.unwritable = overLimit ? beyondInflateLimit(id) : unwritableFrame(id, "damaged compressed");
        oTag.frames.append({id, baData, QString(), 0});
        return;
    }
    if (inflated && sizeUnknown)
        declared = quint32(inflated->size());
    if (inflated && iVersion == 4) {
        const QList<ID3v2Convert::Part> parts = ID3v2Convert::FrameToVersion3(id, *inflated);
        if (parts.size() != 1 || parts.first().content != *inflated) {
            appendConverted(id, *inflated, oTag);
            return;
        }
    }
    Frame frame;
    frame.id = id;
    frame.content = QByteArray(4, '\0');
    WriteSize32(frame.content, 0, declared);
    if (info.grouped)
        frame.content += char(group);
    frame.content += zlib;
    frame.flags = quint16(status << 8 | 0x80 | (info.grouped ? 0x20 : 0));
    frame.text = inflated ? FrameText(id, *inflated) : QString();
    if (!now)
        frame.pending = kTextPending | (iVersion == 4 && ID3v2Convert::ChangesInVersion3(id) ? kConversionPending : 0);
    oTag.frames.append(frame);
}

// The identifier of a frame header as text. The usual ones are shared texts, so that a
// tag read costs no memory of its own for them.
QString frameIdText(const char *p)
{
    static const QString known[] = {
        QStringLiteral("TIT2"), QStringLiteral("TPE1"), QStringLiteral("TALB"), QStringLiteral("TYER"),
        QStringLiteral("TRCK"), QStringLiteral("TCON"), QStringLiteral("COMM"), QStringLiteral("TDRC"),
        QStringLiteral("TENC"), QStringLiteral("TPE2"), QStringLiteral("TPOS"), QStringLiteral("TCOM"),
        QStringLiteral("TXXX"), QStringLiteral("APIC"), QStringLiteral("PRIV"), QStringLiteral("TSSE"),
        QStringLiteral("TLEN"), QStringLiteral("USLT"), QStringLiteral("WXXX"), QStringLiteral("TCOP"),
    };
    for (const QString &id : known) {
        const QChar *c = id.constData();
        if (c[0] == QLatin1Char(p[0]) && c[1] == QLatin1Char(p[1]) && c[2] == QLatin1Char(p[2])
            && c[3] == QLatin1Char(p[3]))
            return id;
    }
    return QString::fromLatin1(p, 4);
}

void readFrame(quint8 iVersion, bool bAllUnsync, const QByteArray &baBody, const Span &oSpan, Tag &oTag)
{
    const char *p = baBody.constData() + oSpan.at;
    const QString id = frameIdText(p);
    QByteArray data = baBody.mid(oSpan.at + kHeaderSize, oSpan.size);
    FormatInfo info = formatInfo(iVersion, quint8(p[9]));
    info.unsync = info.unsync || (iVersion == 4 && bAllUnsync);
    if (info.encrypted) {
        oTag.unwritable = unwritableFrame(id, "encrypted");
        oTag.frames.append({id, data, QString(), 0});
        return;
    }
    // A frame too short for the bytes its flags announce has flags set by mistake
    // (seen in the wild on one- and two-byte frames): its content is taken as it is.
    if (data.size() < info.skip) {
        oTag.frames.append({id, ToVersion3(id, data), FrameText(id, data), 0});
        return;
    }
    if (info.compressed) {
        readCompressedFrame(iVersion, p, data, oTag);
        return;
    }
    data.remove(0, info.skip);
    if (info.unsync)
        data = RemoveUnsynchronisation(data);
    if (iVersion == 4) {
        appendConverted(id, data, oTag);
        return;
    }
    appendFrame(id, ToVersion3(id, data), data, oTag);
}

// Reads the 6-byte frames of version 2.2; returns where they end.
qsizetype readVersion22(const QByteArray &baBody, Tag &oTag)
{
    qsizetype pos = 0;
    while (pos + 6 <= baBody.size()) {
        const uchar *p = reinterpret_cast<const uchar *>(baBody.constData() + pos);
        if (p[0] == 0 || !isIdBytes(baBody.constData() + pos, 3))
            return pos;
        const qsizetype size = qsizetype(p[3]) << 16 | qsizetype(p[4]) << 8 | p[5];
        if (size > baBody.size() - pos - 6)
            return pos;
        const QString id = QString::fromLatin1(baBody.constData() + pos, 3);
        QByteArray data = baBody.mid(pos + 6, size);
        Frame frame;
        frame.id = ID3v2Convert::Version22Id(id);
        if (frame.id.isEmpty() || (frame.id == QLatin1String("APIC") && !ID3v2Convert::PictureFromVersion2(data))) {
            frame.id = id;
            oTag.unwritable = unwritableFrame(id, "version-2.2");
        }
        frame.content = ToVersion3(frame.id, data);
        frame.text = FrameText(frame.id, data);
        oTag.frames.append(frame);
        pos += 6 + size;
    }
    return pos;
}

QByteArray urlBytes(const QString &sUrl)
{
    if (FitsLatin1(sUrl))
        return sUrl.toLatin1();
    // A URL frame holds ISO-8859-1 only; other characters travel percent-encoded.
    QByteArray keep;
    for (char c = 0x21; c < 0x7F; ++c)
        keep += c;
    return QUrl::toPercentEncoding(sUrl, keep);
}

QByteArray counterBytes(const QString &sValue)
{
    bool ok = false;
    quint64 count = sValue.toULongLong(&ok);
    if (!ok)
        count = 0;
    QByteArray bytes;
    while (count > 0 || bytes.size() < 4) {
        bytes.prepend(char(count & 0xFF));
        count >>= 8;
    }
    return bytes;
}

} // namespace

quint32 ReadSyncsafe(const char *pBytes)
{
    const uchar *p = reinterpret_cast<const uchar *>(pBytes);
    return quint32(p[0] & 0x7F) << 21 | quint32(p[1] & 0x7F) << 14 | quint32(p[2] & 0x7F) << 7
        | quint32(p[3] & 0x7F);
}

void WriteSyncsafe(QByteArray &baBuffer, qsizetype iOffset, quint32 lValue)
{
    for (int i = 0; i < 4; ++i)
        baBuffer[iOffset + i] = char((lValue >> (21 - 7 * i)) & 0x7F);
}

quint32 ReadBE32(const char *pBytes)
{
    const uchar *p = reinterpret_cast<const uchar *>(pBytes);
    return quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | quint32(p[3]);
}

void WriteSize32(QByteArray &baBuffer, qsizetype iOffset, quint32 lValue)
{
    for (int i = 0; i < 4; ++i)
        baBuffer[iOffset + i] = char((lValue >> (24 - 8 * i)) & 0xFF);
}

QByteArray RemoveUnsynchronisation(const QByteArray &baData)
{
    QByteArray out;
    out.reserve(baData.size());
    for (qsizetype i = 0; i < baData.size(); ++i) {
        out += baData.at(i);
        if (uchar(baData.at(i)) == 0xFF && i + 1 < baData.size() && baData.at(i + 1) == 0)
            ++i;
    }
    return out;
}

bool IsFrameId(const QString &sId)
{
    if (sId.size() != 4)
        return false;
    for (const QChar c : sId) {
        if (c.unicode() > 0x7F || !isIdChar(char(c.unicode())))
            return false;
    }
    return true;
}

bool ParseHeader(const QByteArray &baBytes, Header &oHeader)
{
    if (baBytes.size() < kHeaderSize || !baBytes.startsWith("ID3"))
        return false;
    const char *p = baBytes.constData();
    oHeader.version = quint8(p[3]);
    oHeader.revision = quint8(p[4]);
    oHeader.flags = quint8(p[5]);
    oHeader.size = ReadSyncsafe(p + 6);
    oHeader.plainSize = ReadBE32(p + 6);
    oHeader.sizeBytesValid = !((p[6] | p[7] | p[8] | p[9]) & 0x80);
    oHeader.hasFooter = oHeader.version == 4 && (oHeader.flags & 0x10);
    return true;
}

Tag ParseTag(const Header &oHeader, const QByteArray &baBody, qint64 lInflateLimit)
{
    Tag tag;
    tag.inflateLeft = lInflateLimit >= 0 ? lInflateLimit : InflateLimit(kHeaderSize + baBody.size());
    if (oHeader.version < 2 || oHeader.version > 4)
        return tag;
    // Versions 2 and 3 unsynchronise the whole tag; version 4 marks each frame.
    const bool wholeUnsync = oHeader.version < 4 && (oHeader.flags & 0x80);
    const QByteArray body = wholeUnsync ? RemoveUnsynchronisation(baBody) : baBody;
    qsizetype end = 0;
    if (oHeader.version == 2) {
        if (oHeader.flags & 0x40)
            tag.unwritable = QStringLiteral("The ID3v2.2 tag is compressed and cannot be written back; the tag was not written.");
        else
            end = readVersion22(body, tag);
    } else {
        const qsizetype start = framesStart(oHeader, body);
        if (start < 0) {
            tag.unwritable = QStringLiteral("The ID3v2 tag's extended header claims more bytes than the tag "
                                            "holds, and no frame follows where its fields end; the tag was not "
                                            "written, so that the frames in it are not lost.");
            tag.framesEnd = baBody.size();
            return tag;
        }
        const Walk walk = frameWalk(oHeader.version, body, start);
        tag.frames.reserve(walk.spans.size());
        for (const Span &span : walk.spans)
            readFrame(oHeader.version, oHeader.flags & 0x80, body, span, tag);
        if (!walk.unreadable.isEmpty() && tag.unwritable.isEmpty())
            tag.unwritable = QStringLiteral("The ID3v2 tag holds a frame with the invalid identifier \"%1\" that "
                                            "no other frame follows; the tag was not written, so that the data "
                                            "after it is not lost.").arg(walk.unreadable);
        if (oHeader.version == 4)
            ID3v2Convert::DatesToVersion3(tag.frames);
        end = walk.end;
    }
    tag.framesEnd = wholeUnsync ? rawOffset(baBody, end) : end;
    return tag;
}

quint32 TagSize(const Header &oHeader, const QByteArray &baBody)
{
    if (oHeader.sizeBytesValid || oHeader.version < 2 || oHeader.version > 4)
        return oHeader.size;
    const auto walksToEnd = [&](quint32 lSize) {
        if (lSize > quint64(baBody.size()))
            return false;
        Header h = oHeader;
        h.size = lSize;
        const QByteArray body = baBody.left(lSize);
        const Tag tag = ParseTag(h, body);
        return !tag.frames.isEmpty() && allZero(body, tag.framesEnd, body.size());
    };
    if (!walksToEnd(oHeader.size) && walksToEnd(oHeader.plainSize))
        return oHeader.plainSize;
    return oHeader.size;
}

Extent MeasureExtent(const Header &oHeader, const QByteArray &baBody, qsizetype iFramesEnd)
{
    const qsizetype areaEnd = qsizetype(qMin<qint64>(oHeader.size, baBody.size()));
    const qsizetype end = zerosEnd(baBody, qMin(iFramesEnd, areaEnd), areaEnd);
    Extent extent;
    extent.end = kHeaderSize + end;
    if (quint64(end) != oHeader.size)
        return extent;
    if (!oHeader.hasFooter) {
        extent.wholeArea = true;
    } else if (baBody.size() >= end + kHeaderSize && baBody.mid(end, 3) == "3DI") {
        extent.end += kHeaderSize;
        extent.wholeArea = true;
    }
    return extent;
}

QString FrameText(const QString &sId, const QByteArray &baContent)
{
    if (sId == QLatin1String("PCNT") && !baContent.isEmpty() && baContent.size() <= 8) {
        quint64 count = 0;
        for (const char c : baContent)
            count = count << 8 | uchar(c);
        return QString::number(count);
    }
    const int payload = PayloadOffset(sId);
    const quint8 encoding = baContent.isEmpty() ? 0 : quint8(baContent.at(0));
    if (payload < 0 || encoding > 3) {
        const qsizetype from = baContent.lastIndexOf('\0') + 1;
        return QString::fromLatin1(baContent.constData() + from, baContent.size() - from);
    }
    // Terminators that end the text are no separators: "Title" followed by a zero byte
    // is the title "Title", as every other reader has it.
    qsizetype from = qMin<qsizetype>(payload, baContent.size());
    if (sId == QLatin1String("WXXX")) {
        // The URL after the description is ISO-8859-1 whatever the description's encoding.
        const qsizetype urlStart = TerminatorEnd(encoding, baContent, 1);
        from = urlStart < 0 ? from : urlStart;
        const qsizetype end = WithoutTrailingTerminators(0, baContent, from, baContent.size());
        from = AfterLastTerminator(0, baContent, from, end);
        return QString::fromLatin1(baContent.constData() + from, end - from);
    }
    const qsizetype end = WithoutTrailingTerminators(encoding, baContent, from, baContent.size());
    from = AfterLastTerminator(encoding, baContent, from, end);
    return Decode(encoding, baContent.constData() + from, end - from);
}

QByteArray RenderContent(const QString &sId, const QString &sValue)
{
    if (sId == QLatin1String("PCNT"))
        return counterBytes(sValue);
    if (sId.startsWith(QLatin1Char('W')) && sId != QLatin1String("WXXX"))
        return urlBytes(sValue);
    if (FitsLatin1(sValue))
        return '\0' + sValue.toLatin1();
    QByteArray content(1, '\1');
    if (sId == QLatin1String("COMM") || sId == QLatin1String("USLT")) {
        const QString language = sValue.left(3);
        const bool hasLanguage = language.size() == 3 && FitsLatin1(language);
        content += hasLanguage ? language.toLatin1() : QByteArray("XXX");
        return content + EncodeStrings(1, sValue.mid(hasLanguage ? 3 : 0).split(QChar(0)));
    }
    if (sId == QLatin1String("WXXX")) {
        const qsizetype cut = sValue.indexOf(QChar(0));
        const QString description = cut < 0 ? QString() : sValue.left(cut);
        return content + EncodeStrings(1, {description, QString()}) + urlBytes(sValue.mid(cut + 1));
    }
    return content + EncodeStrings(1, sValue.split(QChar(0)));
}

QByteArray RenderFrame(const QString &sId, const QByteArray &baContent, quint16 iFlags)
{
    QByteArray frame;
    AppendFrame(frame, sId, baContent, iFlags);
    return frame;
}

void AppendFrame(QByteArray &oOut, const QString &sId, const QByteArray &baContent, quint16 iFlags)
{
    // The header is made in place: no text of the identifier, no frame of its own.
    char header[kHeaderSize] = {};
    for (qsizetype i = 0; i < qMin<qsizetype>(sId.size(), 4); ++i) {
        const char16_t c = sId.at(i).unicode();
        header[i] = c < 0x100 ? char(c) : '?'; // as QString::toLatin1 gives it
    }
    const quint32 size = quint32(baContent.size());
    for (int i = 0; i < 4; ++i)
        header[4 + i] = char(size >> (24 - 8 * i));
    header[8] = char(iFlags >> 8);
    header[9] = char(iFlags & 0xFF);
    oOut.append(header, kHeaderSize);
    oOut.append(baContent);
}

QByteArray RenderHeader(quint32 lSize)
{
    QByteArray header("ID3\x03\x00\x00", 6);
    header.resize(kHeaderSize);
    WriteSyncsafe(header, 6, lSize);
    return header;
}

} // namespace ID3v2
