// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PackedText.h"

#include "platform/FileNames.h"

namespace {

// zlib's fastest level: a log compresses about twelve times at it, at a few ms per part.
constexpr int kLevel = 1;

// The size qCompress puts in front of the compressed bytes (big-endian).
qsizetype claimedSize(const QByteArray &part)
{
    if (part.size() < 4)
        return -1;
    const auto *p = reinterpret_cast<const uchar *>(part.constData());
    return qsizetype(quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | quint32(p[3]));
}

} // namespace

void PackedText::append(QStringView text)
{
    AppendEncodedFileName(m_tail, text);
    packFullParts();
}

void PackedText::append(QLatin1StringView text)
{
    m_tail.append(text.data(), text.size());
    packFullParts();
}

void PackedText::append(char c)
{
    m_tail.append(c);
    packFullParts();
}

void PackedText::packFullParts()
{
    if (m_tail.size() < kPartSize)
        return;
    qsizetype at = 0;
    for (; m_tail.size() - at >= kPartSize; at += kPartSize)
        m_parts.push_back(qCompress(reinterpret_cast<const uchar *>(m_tail.constData() + at), kPartSize, kLevel));
    m_packedBytes += at;
    m_tail.remove(0, at);
}

QByteArray PackedText::bytes() const
{
    QByteArray all;
    all.reserve(byteCount());
    for (const QByteArray &part : m_parts)
        all += qUncompress(part);
    all += m_tail;
    return all;
}

QString PackedText::text() const
{
    return DecodeFileName(bytes());
}

std::vector<QByteArray> PackedText::compressedParts() const
{
    std::vector<QByteArray> parts = m_parts;
    if (!m_tail.isEmpty())
        parts.push_back(qCompress(m_tail, kLevel));
    return parts;
}

bool PackedText::TextOfCompressedParts(const std::vector<QByteArray> &parts, QString &text)
{
    QByteArray all;
    for (const QByteArray &part : parts) {
        const qsizetype claimed = claimedSize(part);
        if (claimed < 0 || claimed > kPartSize)
            return false;
        const QByteArray bytes = qUncompress(part);
        if (bytes.size() != claimed)
            return false;
        all += bytes;
    }
    text = DecodeFileName(all);
    return true;
}
