// SPDX-License-Identifier: GPL-3.0-or-later
#include "TagTestData.h"

#include <QProcess>

QByteArray TestFrame(const char *pId, const QByteArray &baContent, int iVersion, quint16 iFlags)
{
    QByteArray frame(pId, 4);
    const quint32 n = quint32(baContent.size());
    if (iVersion == 4) {
        for (int shift : {21, 14, 7, 0})
            frame += char((n >> shift) & 0x7F);
    } else {
        for (int shift : {24, 16, 8, 0})
            frame += char((n >> shift) & 0xFF);
    }
    frame += char(iFlags >> 8);
    frame += char(iFlags & 0xFF);
    return frame + baContent;
}

QByteArray TestTagHeader(int iVersion, quint32 lSize, quint8 iFlags)
{
    QByteArray header("ID3");
    header += char(iVersion);
    header += '\0';
    header += char(iFlags);
    for (int shift : {21, 14, 7, 0})
        header += char((lSize >> shift) & 0x7F);
    return header;
}

QByteArray TestTag(int iVersion, const QByteArray &baFrames, int iPadding, quint8 iFlags)
{
    return TestTagHeader(iVersion, quint32(baFrames.size() + iPadding), iFlags) + baFrames
        + QByteArray(iPadding, '\0');
}

QByteArray TestAudio(int iSize)
{
    QByteArray audio;
    audio.reserve(iSize);
    // Frames of MPEG-1 layer III at 128 kbit/s and 44.1 kHz: 417 bytes each, header included.
    for (int i = 0; audio.size() < iSize; ++i) {
        if (audio.size() % 417 == 0)
            audio += "\xFF\xFB\x90\x64";
        else
            audio += char('a' + i % 13);
    }
    audio.resize(iSize);
    return audio;
}

namespace {

// Prints, for the ID3 tag of a file as mutagen reads it: its size, then one line per frame
// (key, readable value, and a digest of binary data).
const char *kMutagenDump = R"(
import hashlib, sys
from mutagen.id3 import ID3
t = ID3(sys.argv[1], load_v1=False)
print("size", t.size)
for f in sorted(t.values(), key=lambda f: f.HashKey):
    data = getattr(f, "data", None)
    digest = hashlib.sha1(data).hexdigest() if isinstance(data, bytes) else ""
    print(f.HashKey, "|", f.pprint().replace("\n", "\\n"), "|", digest)
)";

} // namespace

QStringList MutagenDump(const QString &sPath, bool &bOk)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QLatin1String(kMutagenDump), sPath});
    bOk = python.waitForFinished(30000) && python.exitCode() == 0;
    return QString::fromUtf8(python.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

bool MutagenAvailable()
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QStringLiteral("import mutagen")});
    return python.waitForFinished(30000) && python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0;
}
