#include "TagTestData.h"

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
    for (int i = 0; audio.size() < iSize; ++i) {
        if (i % 417 == 0)
            audio += "\xFF\xFB\x90\x64";
        else
            audio += char('a' + i % 13);
    }
    audio.resize(iSize);
    return audio;
}
