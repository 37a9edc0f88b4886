// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/ID3v2Compressed.h"

#include "tags/ID3v2Convert.h"

namespace ID3v2 {

namespace {

constexpr qint64 kMaxTagInflated = 128 * 1024 * 1024;
constexpr qint64 kInflateFactor = 64;
// zlib reaches at most about 1032 times its input: compressed data larger than this could
// inflate beyond the frame's bound.
constexpr qsizetype kMaxDeflated = kMaxFrameInflated / 1032;

// The data of a frame held in the layout of version 2.3: the decompressed size, the group
// byte when the grouping flag is set, the zlib data.
std::optional<QByteArray> inflateHeld(const QByteArray &baContent, quint16 iFlags, qint64 &rLeft, bool *pOverLimit)
{
    const qsizetype skip = 4 + ((iFlags & 0x20) ? 1 : 0);
    if (baContent.size() < skip)
        return std::nullopt;
    return Inflate(ReadBE32(baContent.constData()), baContent.mid(skip), false, rLeft, pOverLimit);
}

} // namespace

qint64 InflateLimit(qint64 lFileSize)
{
    return qBound<qint64>(0, lFileSize, kMaxTagInflated / kInflateFactor) * kInflateFactor;
}

std::optional<QByteArray> Inflate(quint32 lDeclared, const QByteArray &baZlib, bool bSizeUnknown, qint64 &rLeft,
                                  bool *pOverLimit)
{
    if (lDeclared > kMaxFrameInflated || baZlib.size() > kMaxDeflated)
        return std::nullopt;
    // A declared size is taken before anything is allocated; an unknown one (bounded by
    // the size of the data) once it is known.
    if (qint64(lDeclared) > rLeft) {
        if (pOverLimit)
            *pOverLimit = true;
        return std::nullopt;
    }
    QByteArray input(4, '\0');
    WriteSize32(input, 0, lDeclared);
    input += baZlib;
    QByteArray out = qUncompress(input);
    if (qMax<qint64>(lDeclared, out.size()) > rLeft) {
        if (pOverLimit)
            *pOverLimit = true;
        rLeft = 0;
        return std::nullopt;
    }
    rLeft -= qMax<qint64>(lDeclared, out.size());
    if (out.isEmpty() && (lDeclared != 0 || bSizeUnknown))
        return std::nullopt;
    return out;
}

QString PendingFrameText(const QString &sId, const QByteArray &baContent, quint16 iFlags, qint64 &rLeft)
{
    const std::optional<QByteArray> data = inflateHeld(baContent, iFlags, rLeft, nullptr);
    return data ? FrameText(sId, *data) : QString();
}

bool FinishConversion(const QString &sId, QByteArray &rContent, quint16 &rFlags, qint64 &rLeft)
{
    bool overLimit = false;
    const std::optional<QByteArray> data = inflateHeld(rContent, rFlags, rLeft, &overLimit);
    if (!data)
        return !overLimit; // damaged data is written back as it was read
    ID3v2Convert::Part part = ID3v2Convert::FrameToVersion3(sId, *data).value(0);
    if (part.content != *data) {
        rContent = std::move(part.content);
        rFlags = 0;
    }
    return true;
}

} // namespace ID3v2
