// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/ID3v2Convert.h"

#include "tags/ID3v2Format.h"
#include "tags/ID3v2Text.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

namespace ID3v2Convert {

namespace {

using namespace ID3v2Text;

quint8 encodingFor(const QStringList &asStrings)
{
    for (const QString &s : asStrings) {
        if (!FitsLatin1(s))
            return 1;
    }
    return 0;
}

// The strings from iFrom on, without the empty string that a final terminator leaves.
QStringList valuesFrom(quint8 iEncoding, const QByteArray &baContent, qsizetype iFrom)
{
    QStringList values = SplitStrings(iEncoding, baContent, iFrom);
    if (values.size() > 1 && values.constLast().isEmpty())
        values.removeLast();
    return values;
}

// Encoding byte, then the strings, each ended by a terminator but the last.
QByteArray textContent(const QByteArray &baBetween, const QStringList &asStrings)
{
    const quint8 enc = encodingFor(asStrings);
    return char(enc) + baBetween + EncodeStrings(enc, asStrings);
}

QByteArray latin1Text(const QString &sText)
{
    return '\0' + sText.toLatin1();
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

} // namespace

QList<Part> FrameToVersion3(const QString &sId, const QByteArray &baContent)
{
    const quint8 encoding = baContent.isEmpty() ? 0 : quint8(baContent.at(0));
    if (encoding <= 3 && sId.startsWith(QLatin1Char('T'))) {
        QStringList values = valuesFrom(encoding, baContent, 1);
        if (sId == QLatin1String("TXXX") && values.size() > 2)
            return {{sId, textContent({}, {values.takeFirst(), values.join(QLatin1Char('/'))})}};
        if (sId != QLatin1String("TXXX") && values.size() > 1)
            return {{sId, textContent({}, {values.join(QLatin1Char('/'))})}};
    }
    if (encoding <= 3 && sId == QLatin1String("COMM") && baContent.size() >= 4) {
        const QByteArray language = baContent.mid(1, 3);
        QStringList strings = valuesFrom(encoding, baContent, 4);
        // Version 2.3 holds one text under a language and description, and allows each
        // pair once: the texts are joined, as the values of a text frame are.
        if (strings.size() > 2) {
            const QString description = strings.takeFirst();
            return {{sId, textContent(language, {description, strings.join(QLatin1Char('/'))})}};
        }
    }
    return {{sId, ToVersion3(sId, baContent)}};
}

bool ChangesInVersion3(const QString &sId)
{
    return sId.startsWith(QLatin1Char('T')) || sId == QLatin1String("COMM") || sId == QLatin1String("USLT")
        || sId == QLatin1String("WXXX") || sId == QLatin1String("APIC");
}

QList<Part> DateToVersion3(const QString &sRecordingTime)
{
    static const QRegularExpression date(
        QStringLiteral("^(\\d{4})(?:-(\\d{2})-(\\d{2})(?:T(\\d{2}):(\\d{2}))?)?$"));
    const QRegularExpressionMatch m = date.match(sRecordingTime.trimmed());
    if (!m.hasMatch())
        return {};
    QList<Part> parts{{QStringLiteral("TYER"), latin1Text(m.captured(1))}};
    if (m.hasCaptured(3))
        parts.append({QStringLiteral("TDAT"), latin1Text(m.captured(3) + m.captured(2))});
    if (m.hasCaptured(5))
        parts.append({QStringLiteral("TIME"), latin1Text(m.captured(4) + m.captured(5))});
    return parts;
}

// The status flags of a version-2.4 frame header in their version-2.3 places.
quint8 StatusToVersion3(quint8 iStatus)
{
    return quint8((iStatus << 1) & 0xE0);
}

void DatesToVersion3(QList<ID3v2::Frame> &frames)
{
    qsizetype tdrc = -1;
    for (qsizetype i = 0; i < frames.size(); ++i) {
        if (frames.at(i).id == QLatin1String("TYER"))
            return;
        if (tdrc < 0 && frames.at(i).id == QLatin1String("TDRC"))
            tdrc = i;
    }
    if (tdrc < 0)
        return;
    const QList<Part> parts = DateToVersion3(frames.at(tdrc).text);
    if (parts.isEmpty())
        return;
    frames.removeAt(tdrc);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const Part &part = parts.at(i);
        frames.insert(tdrc + i, {part.id, part.content, ID3v2::FrameText(part.id, part.content), 0});
    }
}

QString Version22Id(const QString &sId)
{
    return version22Ids().value(sId);
}

bool PictureFromVersion2(QByteArray &baData)
{
    if (baData.size() < 5)
        return false;
    const QByteArray format = baData.mid(1, 3).toLower();
    const QByteArray mime = format == "jpg" ? QByteArray("image/jpeg") : "image/" + format;
    baData = baData.left(1) + mime + '\0' + baData.mid(4);
    return true;
}

} // namespace ID3v2Convert
