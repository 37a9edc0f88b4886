// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/ID3v2Text.h"

namespace ID3v2Text {

namespace {

bool isWide(quint8 iEncoding)
{
    return iEncoding == 1 || iEncoding == 2;
}

QString decodeUtf16(quint8 iEncoding, const uchar *p, qsizetype iCount)
{
    // Encoding 1 carries a BOM; without one little-endian is taken, as most writers use it.
    bool bigEndian = iEncoding == 2;
    if (iCount >= 2 && p[0] == 0xFF && p[1] == 0xFE) {
        bigEndian = false;
        p += 2;
        iCount -= 2;
    } else if (iCount >= 2 && p[0] == 0xFE && p[1] == 0xFF) {
        bigEndian = true;
        p += 2;
        iCount -= 2;
    }
    QString text(iCount / 2, Qt::Uninitialized);
    QChar *out = text.data();
    for (qsizetype i = 0; i + 1 < iCount; i += 2) {
        const char16_t unit = bigEndian ? char16_t(p[i] << 8 | p[i + 1]) : char16_t(p[i + 1] << 8 | p[i]);
        *out++ = QChar(unit);
    }
    return text;
}

QString stringAt(quint8 iEncoding, const QByteArray &baData, qsizetype iFrom, qsizetype iEnd)
{
    return Decode(iEncoding, baData.constData() + iFrom, iEnd - iFrom);
}

} // namespace

int PayloadOffset(const QString &sId)
{
    if (sId == QLatin1String("COMM") || sId == QLatin1String("USLT"))
        return 4;
    if (sId.startsWith(QLatin1Char('T')) || sId == QLatin1String("WXXX"))
        return 1;
    return -1;
}

QString Decode(quint8 iEncoding, const char *pBytes, qsizetype iCount)
{
    if (iCount <= 0)
        return {};
    if (isWide(iEncoding))
        return decodeUtf16(iEncoding, reinterpret_cast<const uchar *>(pBytes), iCount);
    if (iEncoding == 3)
        return QString::fromUtf8(pBytes, iCount);
    return QString::fromLatin1(pBytes, iCount);
}

qsizetype TerminatorEnd(quint8 iEncoding, const QByteArray &baData, qsizetype iFrom)
{
    if (!isWide(iEncoding)) {
        const qsizetype at = baData.indexOf('\0', iFrom);
        return at < 0 ? -1 : at + 1;
    }
    for (qsizetype i = iFrom; i + 1 < baData.size(); i += 2) {
        if (baData.at(i) == 0 && baData.at(i + 1) == 0)
            return i + 2;
    }
    return -1;
}

qsizetype AfterLastTerminator(quint8 iEncoding, const QByteArray &baData, qsizetype iFrom, qsizetype iEnd)
{
    qsizetype start = iFrom;
    if (!isWide(iEncoding)) {
        for (qsizetype i = iEnd - 1; i >= iFrom; --i) {
            if (baData.at(i) == 0)
                return i + 1;
        }
        return start;
    }
    for (qsizetype i = iFrom; i + 1 < iEnd; i += 2) {
        if (baData.at(i) == 0 && baData.at(i + 1) == 0)
            start = i + 2;
    }
    return start;
}

qsizetype WithoutTrailingTerminators(quint8 iEncoding, const QByteArray &baData, qsizetype iFrom, qsizetype iEnd)
{
    if (!isWide(iEncoding)) {
        while (iEnd > iFrom && baData.at(iEnd - 1) == 0)
            --iEnd;
        return iEnd;
    }
    if ((iEnd - iFrom) % 2)
        --iEnd;
    while (iEnd - 2 >= iFrom && baData.at(iEnd - 1) == 0 && baData.at(iEnd - 2) == 0)
        iEnd -= 2;
    return iEnd;
}

QStringList SplitStrings(quint8 iEncoding, const QByteArray &baData, qsizetype iFrom)
{
    QStringList strings;
    qsizetype pos = iFrom;
    while (pos < baData.size()) {
        const qsizetype end = TerminatorEnd(iEncoding, baData, pos);
        if (end < 0) {
            strings << stringAt(iEncoding, baData, pos, baData.size());
            return strings;
        }
        strings << stringAt(iEncoding, baData, pos, end - (isWide(iEncoding) ? 2 : 1));
        pos = end;
    }
    // Ended by a terminator (or empty): an empty last string keeps that terminator.
    strings << QString();
    return strings;
}

QByteArray EncodeStrings(quint8 iEncoding, const QStringList &asStrings)
{
    QByteArray out;
    for (qsizetype i = 0; i < asStrings.size(); ++i) {
        const QString &s = asStrings.at(i);
        if (iEncoding == 1 && !s.isEmpty()) {
            out += "\xFF\xFE";
            for (const QChar c : s) {
                out += char(c.unicode() & 0xFF);
                out += char(c.unicode() >> 8);
            }
        } else if (iEncoding != 1) {
            out += s.toLatin1();
        }
        if (i + 1 < asStrings.size())
            out += iEncoding == 1 ? QByteArray(2, '\0') : QByteArray(1, '\0');
    }
    return out;
}

bool FitsLatin1(const QString &sValue)
{
    for (const QChar c : sValue) {
        if (c.unicode() > 0xFF)
            return false;
    }
    return true;
}

namespace {

quint8 encodingFor(const QStringList &asStrings)
{
    for (const QString &s : asStrings) {
        if (!FitsLatin1(s))
            return 1;
    }
    return 0;
}

// Encoding byte, mime type, picture type, description, picture data.
QByteArray pictureToVersion3(quint8 iEncoding, const QByteArray &baContent)
{
    const qsizetype mimeEnd = baContent.indexOf('\0', 1);
    if (mimeEnd < 0 || mimeEnd + 1 >= baContent.size())
        return baContent;
    const qsizetype descFrom = mimeEnd + 2;
    const qsizetype descEnd = TerminatorEnd(iEncoding, baContent, descFrom);
    if (descEnd < 0)
        return baContent;
    const QString desc = stringAt(iEncoding, baContent, descFrom, descEnd - (isWide(iEncoding) ? 2 : 1));
    const quint8 enc = encodingFor({desc});
    return char(enc) + baContent.mid(1, descFrom - 1) + EncodeStrings(enc, {desc, QString()})
        + baContent.mid(descEnd);
}

// Encoding byte, description, then a URL in ISO-8859-1 that stays as it is.
QByteArray userUrlToVersion3(quint8 iEncoding, const QByteArray &baContent)
{
    const qsizetype descEnd = TerminatorEnd(iEncoding, baContent, 1);
    if (descEnd < 0)
        return baContent;
    const QString desc = stringAt(iEncoding, baContent, 1, descEnd - (isWide(iEncoding) ? 2 : 1));
    const quint8 enc = encodingFor({desc});
    return char(enc) + EncodeStrings(enc, {desc, QString()}) + baContent.mid(descEnd);
}

} // namespace

QByteArray ToVersion3(const QString &sId, const QByteArray &baContent)
{
    if (baContent.isEmpty())
        return baContent;
    const quint8 encoding = quint8(baContent.at(0));
    if (encoding != 2 && encoding != 3)
        return baContent;
    if (sId == QLatin1String("APIC"))
        return pictureToVersion3(encoding, baContent);
    if (sId == QLatin1String("WXXX"))
        return userUrlToVersion3(encoding, baContent);
    const int payload = PayloadOffset(sId);
    if (payload < 0 || payload > baContent.size())
        return baContent;
    const QStringList strings = SplitStrings(encoding, baContent, payload);
    const quint8 enc = encodingFor(strings);
    return char(enc) + baContent.mid(1, payload - 1) + EncodeStrings(enc, strings);
}

} // namespace ID3v2Text
