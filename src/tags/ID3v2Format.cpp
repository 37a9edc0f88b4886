#include "tags/ID3v2Format.h"

#include "tags/ID3v2Text.h"

#include <QHash>
#include <QUrl>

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
    return QStringLiteral("The ID3v2 tag holds a %1 frame (%2) that cannot be written back "
                          "unchanged; the tag was not written.")
        .arg(QLatin1String(pWhy), sId);
}

// The frames' places in the body: header offset and content size.
struct Span
{
    qsizetype at;
    quint32 size;
};

// Walks 10-byte frame headers from iStart. True when the walk ends cleanly (at the end,
// at padding, or with fewer bytes left than a header); false at a bad identifier or a
// size that runs past the body.
bool walkFrames(const QByteArray &baBody, qsizetype iStart, bool bSyncsafe, QList<Span> &oSpans)
{
    oSpans.clear();
    qsizetype pos = iStart;
    while (pos + kHeaderSize <= baBody.size()) {
        const char *p = baBody.constData() + pos;
        if (p[0] == 0)
            return true;
        if (!isIdBytes(p, 4))
            return false;
        if (bSyncsafe && ((p[4] | p[5] | p[6] | p[7]) & 0x80))
            return false;
        const quint32 size = bSyncsafe ? ReadSyncsafe(p + 4) : ReadBE32(p + 4);
        if (size > quint64(baBody.size() - pos - kHeaderSize))
            return false;
        oSpans.append({pos, size});
        pos += kHeaderSize + qsizetype(size);
    }
    return true;
}

// Version 4 sizes are syncsafe, but some writers (iTunes among them) store plain numbers;
// the reading that walks the frames cleanly wins, as other readers do.
QList<Span> frameSpans(quint8 iVersion, const QByteArray &baBody, qsizetype iStart)
{
    QList<Span> spans;
    const bool clean = walkFrames(baBody, iStart, iVersion == 4, spans);
    if (clean || iVersion != 4)
        return spans;
    QList<Span> plain;
    if (walkFrames(baBody, iStart, false, plain) || plain.size() > spans.size())
        return plain;
    return spans;
}

// Where the frames start: after an extended header when there is one. A header that
// sets the flag but is followed directly by a frame has none.
qsizetype framesStart(const Header &oHeader, const QByteArray &baBody)
{
    if (!(oHeader.flags & 0x40) || baBody.size() < 4 || isIdBytes(baBody.constData(), 4))
        return 0;
    const char *p = baBody.constData();
    const qint64 end = oHeader.version == 3 ? 4 + qint64(ReadBE32(p)) : qint64(ReadSyncsafe(p));
    return end >= 4 && end <= baBody.size() ? qsizetype(end) : baBody.size();
}

// The bytes before the content that the format flags announce, and whether the frame
// is compressed or encrypted.
struct FormatInfo
{
    int skip = 0;
    bool packed = false;
    bool unsync = false;
};

FormatInfo formatInfo(quint8 iVersion, quint8 iFormat)
{
    FormatInfo info;
    if (iVersion == 3) {
        info.skip = (iFormat & 0x80 ? 4 : 0) + (iFormat & 0x40 ? 1 : 0) + (iFormat & 0x20 ? 1 : 0);
        info.packed = iFormat & 0xC0;
    } else {
        info.skip = (iFormat & 0x40 ? 1 : 0) + (iFormat & 0x04 ? 1 : 0) + (iFormat & 0x01 ? 4 : 0);
        info.packed = iFormat & 0x0C;
        info.unsync = iFormat & 0x02;
    }
    return info;
}

void readFrame(quint8 iVersion, const QByteArray &baBody, const Span &oSpan, Tag &oTag)
{
    const char *p = baBody.constData() + oSpan.at;
    Frame frame;
    frame.id = QString::fromLatin1(p, 4);
    QByteArray data = baBody.mid(oSpan.at + kHeaderSize, oSpan.size);
    const FormatInfo info = formatInfo(iVersion, quint8(p[9]));
    if (info.packed) {
        oTag.unwritable = unwritableFrame(frame.id, "compressed or encrypted");
        frame.content = data;
        oTag.frames.append(frame);
        return;
    }
    // A frame too short for the bytes its flags announce has flags set by mistake
    // (seen in the wild on one- and two-byte frames): its content is taken as it is.
    if (data.size() >= info.skip) {
        data.remove(0, info.skip);
        if (info.unsync)
            data = RemoveUnsynchronisation(data);
    }
    frame.content = ToVersion3(frame.id, data);
    frame.text = FrameText(frame.id, data);
    oTag.frames.append(frame);
}

const QHash<QString, QString> &version22Ids()
{
    static const QHash<QString, QString> ids = [] {
        static const char *const pairs[][2] = {
            {"TT1", "TIT1"}, {"TT2", "TIT2"}, {"TT3", "TIT3"}, {"TP1", "TPE1"}, {"TP2", "TPE2"},
            {"TP3", "TPE3"}, {"TP4", "TPE4"}, {"TCM", "TCOM"}, {"TXT", "TEXT"}, {"TLA", "TLAN"},
            {"TCO", "TCON"}, {"TAL", "TALB"}, {"TPA", "TPOS"}, {"TRK", "TRCK"}, {"TRC", "TSRC"},
            {"TYE", "TYER"}, {"TDA", "TDAT"}, {"TIM", "TIME"}, {"TRD", "TRDA"}, {"TMT", "TMED"},
            {"TFT", "TFLT"}, {"TBP", "TBPM"}, {"TCR", "TCOP"}, {"TPB", "TPUB"}, {"TEN", "TENC"},
            {"TSS", "TSSE"}, {"TOF", "TOFN"}, {"TLE", "TLEN"}, {"TSI", "TSIZ"}, {"TDY", "TDLY"},
            {"TKE", "TKEY"}, {"TOT", "TOAL"}, {"TOA", "TOPE"}, {"TOL", "TOLY"}, {"TOR", "TORY"},
            {"TXX", "TXXX"}, {"WAF", "WOAF"}, {"WAR", "WOAR"}, {"WAS", "WOAS"}, {"WCM", "WCOM"},
            {"WCP", "WCOP"}, {"WPB", "WPUB"}, {"WXX", "WXXX"}, {"COM", "COMM"}, {"ULT", "USLT"},
            {"UFI", "UFID"}, {"CNT", "PCNT"}, {"POP", "POPM"}, {"GEO", "GEOB"}, {"PIC", "APIC"},
            {"TCP", "TCMP"}, {"TS2", "TSO2"}, {"TSA", "TSOA"}, {"TST", "TSOT"}, {"TSP", "TSOP"},
            {"TSC", "TSOC"}, {"IPL", "IPLS"}, {"MCI", "MCDI"}, {"ETC", "ETCO"}, {"STC", "SYTC"},
            {"SLT", "SYLT"}, {"RVA", "RVAD"}, {"EQU", "EQUA"}, {"REV", "RVRB"}, {"BUF", "RBUF"},
            {"CRA", "AENC"},
        };
        QHash<QString, QString> map;
        for (const auto &pair : pairs)
            map.insert(QLatin1String(pair[0]), QLatin1String(pair[1]));
        return map;
    }();
    return ids;
}

// A 2.2 picture names its image format in three letters where 2.3 has a mime type.
bool pictureFromVersion2(QByteArray &baData)
{
    if (baData.size() < 5)
        return false;
    const QByteArray format = baData.mid(1, 3).toLower();
    const QByteArray mime = format == "jpg" ? QByteArray("image/jpeg") : "image/" + format;
    baData = baData.left(1) + mime + '\0' + baData.mid(4);
    return true;
}

void readVersion22(const QByteArray &baBody, Tag &oTag)
{
    qsizetype pos = 0;
    while (pos + 6 <= baBody.size()) {
        const uchar *p = reinterpret_cast<const uchar *>(baBody.constData() + pos);
        if (p[0] == 0 || !isIdBytes(baBody.constData() + pos, 3))
            return;
        const qsizetype size = qsizetype(p[3]) << 16 | qsizetype(p[4]) << 8 | p[5];
        if (size > baBody.size() - pos - 6)
            return;
        const QString id = QString::fromLatin1(baBody.constData() + pos, 3);
        QByteArray data = baBody.mid(pos + 6, size);
        Frame frame;
        frame.id = version22Ids().value(id);
        if (frame.id.isEmpty() || (frame.id == QLatin1String("APIC") && !pictureFromVersion2(data))) {
            frame.id = id;
            oTag.unwritable = unwritableFrame(id, "version-2.2");
        }
        frame.content = ToVersion3(frame.id, data);
        frame.text = FrameText(frame.id, data);
        oTag.frames.append(frame);
        pos += 6 + size;
    }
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
    oHeader.sizeBytesValid = !((p[6] | p[7] | p[8] | p[9]) & 0x80);
    oHeader.hasFooter = oHeader.version == 4 && (oHeader.flags & 0x10);
    return true;
}

Tag ParseTag(const Header &oHeader, const QByteArray &baBody)
{
    Tag tag;
    if (oHeader.version < 2 || oHeader.version > 4)
        return tag;
    // Versions 2 and 3 unsynchronise the whole tag; version 4 marks each frame.
    const QByteArray body = oHeader.version < 4 && (oHeader.flags & 0x80)
        ? RemoveUnsynchronisation(baBody) : baBody;
    if (oHeader.version == 2) {
        if (oHeader.flags & 0x40)
            tag.unwritable = QStringLiteral("The ID3v2.2 tag is compressed and cannot be written back; the tag was not written.");
        else
            readVersion22(body, tag);
        return tag;
    }
    const QList<Span> spans = frameSpans(oHeader.version, body, framesStart(oHeader, body));
    tag.frames.reserve(spans.size());
    for (const Span &span : spans)
        readFrame(oHeader.version, body, span, tag);
    return tag;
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

QByteArray RenderFrame(const QString &sId, const QByteArray &baContent)
{
    QByteArray frame(kHeaderSize, '\0');
    const QByteArray id = sId.toLatin1().left(4);
    for (qsizetype i = 0; i < id.size(); ++i)
        frame[i] = id.at(i);
    WriteSize32(frame, 4, quint32(baContent.size()));
    return frame + baContent;
}

QByteArray RenderHeader(quint32 lSize)
{
    QByteArray header("ID3\x03\x00\x00", 6);
    header.resize(kHeaderSize);
    WriteSyncsafe(header, 6, lSize);
    return header;
}

} // namespace ID3v2
