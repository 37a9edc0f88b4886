#include "tags/ID3v2Convert.h"

#include "tags/ID3v2Text.h"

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
        if (strings.size() > 2) {
            QList<Part> parts;
            QString description = strings.takeFirst();
            for (const QString &text : std::as_const(strings)) {
                parts.append({sId, textContent(language, {description, text})});
                description.clear();
            }
            return parts;
        }
    }
    return {{sId, ToVersion3(sId, baContent)}};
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

} // namespace ID3v2Convert
