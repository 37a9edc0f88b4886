// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileNames.h"

namespace {

constexpr char16_t kEscapeBase = 0xDC00;
constexpr char16_t kEscapeFirst = 0xDC80;
constexpr char16_t kEscapeLast = 0xDCFF;

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The length of the valid UTF-8 sequence that starts at p (at most `left` bytes), or 0
// when the bytes there do not form one. Overlong forms, surrogates and code points
// above U+10FFFF are invalid, as in the UTF-8 standard.
int validSequenceLength(const unsigned char *p, qsizetype left, char32_t &code)
{
    const unsigned char c = p[0];
    if (c < 0x80) {
        code = c;
        return 1;
    }
    int length = 0;
    char32_t min = 0;
    if (c >= 0xC2 && c <= 0xDF) {
        length = 2;
        code = c & 0x1F;
        min = 0x80;
    } else if (c >= 0xE0 && c <= 0xEF) {
        length = 3;
        code = c & 0x0F;
        min = 0x800;
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4;
        code = c & 0x07;
        min = 0x10000;
    } else {
        return 0;
    }
    if (left < length)
        return 0;
    for (int i = 1; i < length; ++i) {
        if (!isContinuation(p[i]))
            return 0;
        code = (code << 6) | (p[i] & 0x3F);
    }
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

// Writes the UTF-8 form of code at p and returns the end.
char *putUtf8(char *p, char32_t code)
{
    if (code < 0x80) {
        *p++ = char(code);
    } else if (code < 0x800) {
        *p++ = char(0xC0 | (code >> 6));
        *p++ = char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        *p++ = char(0xE0 | (code >> 12));
        *p++ = char(0x80 | ((code >> 6) & 0x3F));
        *p++ = char(0x80 | (code & 0x3F));
    } else {
        *p++ = char(0xF0 | (code >> 18));
        *p++ = char(0x80 | ((code >> 12) & 0x3F));
        *p++ = char(0x80 | ((code >> 6) & 0x3F));
        *p++ = char(0x80 | (code & 0x3F));
    }
    return p;
}

// One step of the encoding: the bytes of the unit at text[i] (with its low surrogate,
// when it starts a pair) written at p; i moves past what was read.
char *putEncodedUnit(char *p, QStringView text, qsizetype &i)
{
    const char16_t unit = text[i].unicode();
    if (unit < 0x80)
        *p++ = char(unit);
    else if (unit >= kEscapeFirst && unit <= kEscapeLast)
        *p++ = char(unit - kEscapeBase);
    else if (QChar::isHighSurrogate(unit) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode()))
        p = putUtf8(p, QChar::surrogateToUcs4(unit, text[++i].unicode()));
    else if (QChar::isSurrogate(unit))
        p = putUtf8(p, 0xFFFD);
    else
        p = putUtf8(p, unit);
    ++i;
    return p;
}

bool isAscii(QByteArrayView bytes)
{
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

} // namespace

QString DecodeFileName(QByteArrayView bytes)
{
    if (isAscii(bytes))
        return QString::fromLatin1(bytes.data(), bytes.size());

    // Every byte gives at most one unit (a four-byte sequence gives two), so the text is
    // written in place and cut to its length.
    const qsizetype size = bytes.size();
    QString text(size, Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    char16_t *const start = out;
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    for (qsizetype i = 0; i < size;) {
        if (p[i] < 0x80) {
            *out++ = p[i++];
            continue;
        }
        char32_t code = 0;
        const int length = validSequenceLength(p + i, size - i, code);
        if (length == 0) {
            *out++ = char16_t(kEscapeBase + p[i]);
            ++i;
            continue;
        }
        if (code >= 0x10000) {
            *out++ = QChar::highSurrogate(code);
            *out++ = QChar::lowSurrogate(code);
        } else {
            *out++ = char16_t(code);
        }
        i += length;
    }
    text.truncate(out - start);
    return text;
}

namespace {

// Whether text holds any surrogate, paired, lone or standing for a byte. Without one its
// encoding is plain UTF-8.
bool hasSurrogate(QStringView text)
{
    bool found = false;
    for (const QChar c : text)
        found |= (c.unicode() & 0xF800) == 0xD800; // no early exit, so the loop vectorizes
    return found;
}

} // namespace

QByteArray EncodeFileName(QStringView text)
{
    // Names are encoded by the hundred thousand in a listing's output and a journal. Most
    // hold no surrogate: their bytes are Qt's UTF-8, which is made quickly (but in a buffer
    // of three bytes a unit, which a million names kept at once would hold on to: it is
    // copied to its size). The others are written into a buffer of the exact size,
    // measured by a first pass.
    if (QtPrivate::isAscii(text))
        return text.toLatin1();
    if (!hasSurrogate(text)) {
        const QByteArray bytes = text.toUtf8();
        return QByteArray(bytes.constData(), bytes.size());
    }
    const qsizetype size = text.size();
    char scratch[4];
    qsizetype length = 0;
    for (qsizetype i = 0; i < size;)
        length += putEncodedUnit(scratch, text, i) - scratch;
    QByteArray out(length, Qt::Uninitialized);
    char *p = out.data();
    for (qsizetype i = 0; i < size;)
        p = putEncodedUnit(p, text, i);
    return out;
}

void AppendEncodedFileName(QByteArray &out, QStringView text)
{
    // Every unit takes at most three bytes (a pair four for its two).
    const qsizetype start = out.size();
    out.resize(start + 3 * text.size());
    char *p = out.data() + start;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size;) {
        const char16_t unit = text[i].unicode();
        if (unit < 0x80) {
            *p++ = char(unit);
            ++i;
        } else {
            p = putEncodedUnit(p, text, i);
        }
    }
    out.truncate(p - out.constData());
}

bool HasEscapedBytes(QStringView name)
{
    for (const QChar c : name)
        if (c.unicode() >= kEscapeFirst && c.unicode() <= kEscapeLast)
            return true;
    return false;
}

QString ShownFileName(const QString &name)
{
    if (!HasEscapedBytes(name))
        return name;
    QString shown = name;
    for (QChar &c : shown)
        if (c.unicode() >= kEscapeFirst && c.unicode() <= kEscapeLast)
            c = QChar(QChar::ReplacementCharacter);
    return shown;
}
