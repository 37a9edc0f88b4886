// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <vector>

// A long text that is mostly written once and seldom read, such as the rename log of a
// batch of a million files: it is kept as its names' bytes (EncodeFileName, so that
// DecodeFileName gives the same text back) and compressed a part at a time, which holds
// a log of 150 MB in about 12 MB. Each part is kPartSize bytes before compression but
// the last, and is in qCompress's form.
class PackedText
{
public:
    static constexpr qsizetype kPartSize = 1 << 20;

    PackedText() = default;
    explicit PackedText(QStringView text) { append(text); }

    void append(QStringView text);
    void append(QLatin1StringView text);
    void append(char c);

    // The whole text (decompressed and decoded: this takes a while on a large text).
    QString text() const;
    // Its bytes before compression.
    QByteArray bytes() const;
    qsizetype byteCount() const { return m_packedBytes + m_tail.size(); }
    bool isEmpty() const { return byteCount() == 0; }

    // The compressed parts, the last one included, as the journal keeps them.
    std::vector<QByteArray> compressedParts() const;
    // The text of such parts; false when one of them cannot be decompressed or claims
    // more than kPartSize bytes.
    static bool TextOfCompressedParts(const std::vector<QByteArray> &parts, QString &text);

private:
    std::vector<QByteArray> m_parts; // compressed, kPartSize bytes each before
    QByteArray m_tail;               // not compressed yet, shorter than kPartSize
    qsizetype m_packedBytes = 0;

    void packFullParts();
};
