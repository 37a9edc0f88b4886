// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/Id3v2Tag.h"

#include "tags/GenreTable.h"
#include "tags/ID3v2Compressed.h"
#include "tags/ID3v2Format.h"
#include "tags/ID3v2Text.h"
#include "tags/MpegFrameHeader.h"
#include "tags/TagFile.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstring>
#include <new>
#include <utility>

namespace {

constexpr qint64 kBlockSize = 4096;
constexpr qint32 kInvalidCall = 5;
constexpr qint32 kSubscriptOutOfRange = 9;
constexpr qint32 kOutOfMemory = 7;

QString valueKey(const QString &sFrame, qint32 iNumber)
{
    // Made for every value read, so in one piece for the usual single-digit number.
    if (iNumber >= 0 && iNumber <= 9) {
        QString key(sFrame.size() + 2, Qt::Uninitialized);
        QChar *out = std::copy(sFrame.cbegin(), sFrame.cend(), key.data());
        out[0] = QLatin1Char(':');
        out[1] = QLatin1Char(char('0' + iNumber));
        return key;
    }
    return sFrame + QLatin1Char(':') + QString::number(iNumber);
}

// Made once: tags are read on several threads at once, and the application's path is
// not to be asked for from all of them.
QString errorSource()
{
    static const QString source = (QCoreApplication::instance()
        ? QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName()
        : QStringLiteral("tessaly")) + QStringLiteral(".cMP3ID3v2");
    return source;
}

// Four bytes at the file offset lAt, from the block that starts at lBlockAt where it
// holds them, else from the file; false past the end of the file.
bool fourBytesAt(TagFile &oFile, const QByteArray &baBlock, qint64 lBlockAt, qint64 lAt, char *pOut)
{
    if (lAt >= lBlockAt && lAt + 4 <= lBlockAt + baBlock.size()) {
        std::memcpy(pOut, baBlock.constData() + (lAt - lBlockAt), 4);
        return true;
    }
    QByteArray bytes;
    if (lAt + 4 > oFile.Length() || !oFile.ReadAt(lAt, 4, bytes))
        return false;
    std::memcpy(pOut, bytes.constData(), 4);
    return true;
}

// An MPEG audio frame starts at lAt: a valid frame header, followed where that frame ends
// by the header of the next frame of the same stream. A lone header is as likely a
// chance pattern of other bytes as audio.
bool audioFrameAt(TagFile &oFile, const QByteArray &baBlock, qint64 lBlockAt, qint64 lAt)
{
    char first[4];
    char next[4];
    if (!fourBytesAt(oFile, baBlock, lBlockAt, lAt, first))
        return false;
    const int length = Mpeg::FrameLength(first);
    return length > 0 && fourBytesAt(oFile, baBlock, lBlockAt, lAt + length, next)
        && Mpeg::FrameLength(next) > 0 && Mpeg::SameStream(first, next);
}

// Whether audio starts before iLimit in the block that starts at lBlockAt.
bool audioBefore(TagFile &oFile, const QByteArray &baBlock, qint64 lBlockAt, qsizetype iLimit)
{
    const char *p = baBlock.constData();
    for (qsizetype i = 0; i < iLimit; ++i) {
        const void *ff = std::memchr(p + i, 0xFF, size_t(iLimit - i));
        if (!ff)
            return false;
        i = static_cast<const char *>(ff) - p;
        if (i + 1 < baBlock.size() && (uchar(p[i + 1]) & 0xE0) == 0xE0 && audioFrameAt(oFile, baBlock, lBlockAt, lBlockAt + i))
            return true;
    }
    return false;
}

// The tag bodies read are capped at what a 28-bit size can count, whatever a plain
// 32-bit size claims.
constexpr qint64 kLargestBody = 0x0FFFFFFF;

// U+0000, "n", "t", U+0000: the language bytes 0x00 0x6E 0x74 and an empty description.
QString commentPrefix()
{
    return QChar(0) + QStringLiteral("nt") + QChar(0);
}

} // namespace

Id3v2Tag::Id3v2Tag() = default;

void Id3v2Tag::setMP3File(const QString &sData)
{
    m_MP3File = sData;
    ReadTag();
}

void Id3v2Tag::setMP3File(const QString &sData, TagFile &oFile)
{
    m_MP3File = sData;
    ReadTag(oFile);
}

QString Id3v2Tag::GenreName(quint8 Genre)
{
    return ::GenreName(Genre);
}

void Id3v2Tag::setError(qint32 iNumber, const QString &sDescription)
{
    m_ErrorNumber = iNumber;
    m_ErrorDescription = sDescription;
    m_ErrorSource = errorSource();
}

void Id3v2Tag::resetAll()
{
    m_FrameIds.clear();
    m_FrameValueCounts.clear();
    m_FrameValues.clear();
    m_unstored.clear();
    m_TagStart = 0;
    m_version = 0;
    for (QString *field : {&m_Title, &m_Artist, &m_Album, &m_Year, &m_Comment, &m_Track,
                           &m_PlayCounter, &m_EncodedBy, &m_OtherGenreName, &m_LinkTo,
                           &m_OriginalArtist, &m_Composer, &m_Copyright, &m_AudioURL,
                           &m_BuyURL, &m_ArtistURL, &m_Lyrics})
        field->clear();
    m_Genre = 255;
    m_unwritable.clear();
    m_inflateLeft = 0;
    m_readFailure.clear();
    m_oldTag = {};
    m_searchBytesRead = 0;
}

void Id3v2Tag::ReadTag()
{
    TagFile file;
    file.Open(m_MP3File, false);
    ReadTag(file);
}

void Id3v2Tag::ReadTag(TagFile &file)
{
    resetAll();
    if (!file.IsOpen()) {
        setError(0, file.ErrorText());
        return;
    }
    const qint64 before = file.BytesRead();
    const qint32 p = FindTagStart(file);
    m_searchBytesRead = file.BytesRead() - before;
    if (p > 0) {
        m_TagStart = p;
        // A tag too large for the memory left is this file's failure, not the program's.
        try {
            ReadFrames(file);
        } catch (const std::bad_alloc &) {
            resetAll();
            m_TagStart = p;
            m_readFailure = QStringLiteral("Out of memory while reading the ID3v2 tag");
            m_unwritable = m_readFailure + QStringLiteral("; the tag was not written.");
            setError(kOutOfMemory, m_readFailure);
            return;
        }
    }
    // A version-2.4 tag keeps the year in TDRC.
    const auto firstRead = [&](QLatin1String id) -> const StoredValue * {
        for (const auto &[frameId, value] : std::as_const(m_unstored))
            if (frameId == id)
                return &value;
        return nullptr;
    };
    if (!firstRead(QLatin1String("TYER")))
        if (const StoredValue *date = firstRead(QLatin1String("TDRC")))
            m_Year = date->text.left(4);
}

qint32 Id3v2Tag::FindTagStart(TagFile &oFile)
{
    const qint64 length = oFile.Length();
    QByteArray block;
    for (qint64 pos = 1;; pos += kBlockSize - 3) {
        const bool last = pos + kBlockSize >= length;
        // The last block is every remaining byte but the file's last one.
        const qint64 size = last ? length - pos : kBlockSize;
        if (size <= 0)
            return 0;
        if (!oFile.ReadAt(pos - 1, size, block)) {
            setError(0, oFile.ErrorText());
            return 0;
        }
        // An "ID3" after the first audio frame is inside the audio (or appended to it)
        // and no tag of the file's. The last three bytes of a block are looked at again
        // as the start of the next one.
        const qsizetype i = block.indexOf("ID3");
        const qsizetype checked = last ? block.size() : block.size() - 3;
        if (audioBefore(oFile, block, pos - 1, i >= 0 ? i : checked))
            return 0;
        if (i >= 0)
            return qint32(pos + i + 3);
        if (last || pos > INT32_MAX - 2 * kBlockSize)
            return 0;
    }
}

void Id3v2Tag::ReadFrames(TagFile &oFile)
{
    const qint64 at = m_TagStart - 4;
    QByteArray header;
    if (!oFile.ReadAt(at, qMin<qint64>(ID3v2::kHeaderSize, oFile.Length() - at), header))
        return;
    header.resize(ID3v2::kHeaderSize, '\0');
    ID3v2::Header h;
    ID3v2::ParseHeader(header, h);
    m_version = h.version;
    if (h.version < 2 || h.version > 4)
        return;
    // Never more than the file holds, whatever the size field claims; size bytes that
    // are not syncsafe may be a plain number, and a footer follows the frames.
    const qint64 available = qMax<qint64>(0, oFile.Length() - at - ID3v2::kHeaderSize);
    const qint64 declared = h.sizeBytesValid ? qint64(h.size) : qMax<qint64>(h.size, h.plainSize);
    const qint64 wanted = qMin(declared, kLargestBody) + (h.hasFooter ? ID3v2::kHeaderSize : 0);
    QByteArray body;
    if (!oFile.ReadAt(at + ID3v2::kHeaderSize, qMin(wanted, available), body)) {
        setError(0, oFile.ErrorText());
        m_unwritable = QStringLiteral("The ID3v2 tag could not be read: ") + oFile.ErrorText();
        return;
    }
    h.size = ID3v2::TagSize(h, body);
    ID3v2::Tag tag = ID3v2::ParseTag(h, body.size() > qint64(h.size) ? body.left(h.size) : body,
                                     ID3v2::InflateLimit(oFile.Length()));
    m_unwritable = tag.unwritable;
    m_inflateLeft = tag.inflateLeft;
    m_unstored.reserve(tag.frames.size());
    for (ID3v2::Frame &frame : tag.frames) {
        StoreFrame(frame.id, frame.text);
        m_unstored.append({frame.id, {std::move(frame.text), std::move(frame.content), true, frame.flags, frame.pending}});
    }
    const ID3v2::Extent extent = ID3v2::MeasureExtent(h, body, tag.framesEnd);
    // A header cut short by the end of the file is all the tag there is, and no area to reuse.
    const bool headerWhole = oFile.Length() - at >= ID3v2::kHeaderSize;
    m_oldTag = {at, header, qMin(at + extent.end, oFile.Length()), extent.wholeArea && headerWhole};
}

void Id3v2Tag::fillStore() const
{
    QList<std::pair<QString, StoredValue>> frames = std::exchange(m_unstored, {});
    m_FrameIds.reserve(m_FrameIds.size() + frames.size());
    m_FrameValueCounts.reserve(m_FrameValueCounts.size() + frames.size());
    m_FrameValues.reserve(m_FrameValues.size() + frames.size());
    for (auto &[id, value] : frames)
        appendValue(id, std::move(value));
}

void Id3v2Tag::storeValue(const QString &sId, StoredValue oValue)
{
    storeReady();
    appendValue(sId, std::move(oValue));
}

void Id3v2Tag::appendValue(const QString &sId, StoredValue oValue) const
{
    auto count = m_FrameValueCounts.find(sId);
    if (count == m_FrameValueCounts.end()) {
        m_FrameIds.append(sId);
        count = m_FrameValueCounts.insert(sId, 0);
    }
    m_FrameValues.insert(valueKey(sId, ++*count), std::move(oValue));
}

void Id3v2Tag::StoreFrame(const QString &sId, const QString &sValue)
{
    static const QHash<QString, QString Id3v2Tag::*> properties = {
        {QStringLiteral("TIT2"), &Id3v2Tag::m_Title},
        {QStringLiteral("TPE1"), &Id3v2Tag::m_Artist},
        {QStringLiteral("TALB"), &Id3v2Tag::m_Album},
        {QStringLiteral("TYER"), &Id3v2Tag::m_Year},
        {QStringLiteral("TRCK"), &Id3v2Tag::m_Track},
        {QStringLiteral("TENC"), &Id3v2Tag::m_EncodedBy},
        {QStringLiteral("TCOP"), &Id3v2Tag::m_Copyright},
        {QStringLiteral("TCOM"), &Id3v2Tag::m_Composer},
        {QStringLiteral("TOPE"), &Id3v2Tag::m_OriginalArtist},
        {QStringLiteral("PCNT"), &Id3v2Tag::m_PlayCounter},
        {QStringLiteral("WXXX"), &Id3v2Tag::m_LinkTo},
        {QStringLiteral("WOAF"), &Id3v2Tag::m_AudioURL},
        {QStringLiteral("WOAR"), &Id3v2Tag::m_ArtistURL},
        {QStringLiteral("WCOM"), &Id3v2Tag::m_BuyURL},
        {QStringLiteral("USLT"), &Id3v2Tag::m_Lyrics},
    };
    if (sId == QLatin1String("COMM")) {
        m_Comment = m_Comment.isEmpty() ? sValue : m_Comment + QChar(0) + QStringLiteral("\r\n") + sValue;
    } else if (sId == QLatin1String("TCON")) {
        applyGenreRule(sValue);
    } else if (const auto it = properties.constFind(sId); it != properties.cend()) {
        this->*(it.value()) = sValue;
    }
}

void Id3v2Tag::applyGenreRule(const QString &sValue)
{
    const qsizetype p1 = sValue.indexOf(QLatin1Char('('));
    const qsizetype p2 = sValue.indexOf(QLatin1Char(')'));
    if (p1 >= 0 && p2 > p1) {
        bool ok = false;
        const int number = sValue.mid(p1 + 1, p2 - p1 - 1).trimmed().toInt(&ok);
        if (ok && number >= 0 && number <= 255) {
            m_Genre = quint8(number);
            // 1-based: p2 + 1 at least the length means ")" is the last or last-but-one.
            m_OtherGenreName = (p2 + 1) + 1 >= sValue.size() ? GenreName(m_Genre) : sValue.mid(p2 + 1);
            return;
        }
    }
    m_OtherGenreName = sValue;
}

QString Id3v2Tag::FrameValues(const QString &sKey) const
{
    storeReady();
    const auto it = m_FrameValues.find(sKey);
    if (it == m_FrameValues.end())
        return {};
    if (it->pending & ID3v2::kTextPending) {
        it->pending &= ~ID3v2::kTextPending;
        try {
            const QString id = sKey.left(sKey.indexOf(QLatin1Char(':')));
            // A frame that a write has converted holds its data decompressed.
            it->text = (it->flags & 0x80) ? ID3v2::PendingFrameText(id, it->content, it->flags, m_inflateLeft)
                                          : ID3v2::FrameText(id, it->content);
        } catch (const std::bad_alloc &) {
            m_inflateLeft = 0;
        }
    }
    return it->text;
}

QString Id3v2Tag::Frame(qint32 Index)
{
    storeReady();
    if (Index < 1 || Index > m_FrameIds.size()) {
        setError(kSubscriptOutOfRange, QStringLiteral("Subscript out of range"));
        return {};
    }
    return m_FrameIds.at(Index - 1);
}

void Id3v2Tag::AddTag(const QString &sFrame, const QString &sTag)
{
    storeValue(sFrame, {sTag, {}, false, 0});
}

bool Id3v2Tag::removeFrame(const QString &sFrame)
{
    storeReady();
    if (!m_FrameValueCounts.contains(sFrame))
        return false;
    m_FrameIds.removeOne(sFrame);
    m_FrameValueCounts.remove(sFrame);
    for (qint32 n = 1; m_FrameValues.remove(valueKey(sFrame, n)); ++n) {
    }
    return true;
}

bool Id3v2Tag::RemoveFrame(const QString &Frame)
{
    if (removeFrame(Frame))
        return true;
    setError(kInvalidCall, QStringLiteral("Invalid procedure call or argument"));
    return false;
}

bool Id3v2Tag::RemoveTag(const QString &sFrame, qint32 tagIndex)
{
    storeReady();
    const QString key = valueKey(sFrame, tagIndex);
    if (!m_FrameValues.contains(key)) {
        setError(kInvalidCall, QStringLiteral("Invalid procedure call or argument"));
        return false;
    }
    m_FrameValues.remove(key);
    const qint32 count = m_FrameValueCounts.value(sFrame) - 1;
    if (count <= 0) {
        m_FrameIds.removeOne(sFrame);
        m_FrameValueCounts.remove(sFrame);
        return true;
    }
    // The values after the removed one move down by one, keeping their order.
    for (qint32 n = tagIndex; n <= count; ++n)
        m_FrameValues.insert(valueKey(sFrame, n), m_FrameValues.take(valueKey(sFrame, n + 1)));
    m_FrameValueCounts.insert(sFrame, count);
    return true;
}

void Id3v2Tag::setFrame(const QString &sId, const QString &sStored)
{
    removeFrame(sId);
    AddTag(sId, sStored);
}

void Id3v2Tag::setTitle(const QString &sData) { m_Title = sData; setFrame(QStringLiteral("TIT2"), sData); }
void Id3v2Tag::setArtist(const QString &sData) { m_Artist = sData; setFrame(QStringLiteral("TPE1"), sData); }
void Id3v2Tag::setAlbum(const QString &sData) { m_Album = sData; setFrame(QStringLiteral("TALB"), sData); }
void Id3v2Tag::setTrack(const QString &sData) { m_Track = sData; setFrame(QStringLiteral("TRCK"), sData); }
void Id3v2Tag::setEncodedBy(const QString &sData) { m_EncodedBy = sData; setFrame(QStringLiteral("TENC"), sData); }
void Id3v2Tag::setCopyright(const QString &sData) { m_Copyright = sData; setFrame(QStringLiteral("TCOP"), sData); }
void Id3v2Tag::setComposer(const QString &sData) { m_Composer = sData; setFrame(QStringLiteral("TCOM"), sData); }
void Id3v2Tag::setOriginalArtist(const QString &sData) { m_OriginalArtist = sData; setFrame(QStringLiteral("TOPE"), sData); }
void Id3v2Tag::setPlayCounter(const QString &sData) { m_PlayCounter = sData; setFrame(QStringLiteral("PCNT"), sData); }
void Id3v2Tag::setAudioURL(const QString &sData) { m_AudioURL = sData; setFrame(QStringLiteral("WOAF"), sData); }
void Id3v2Tag::setArtistURL(const QString &sData) { m_ArtistURL = sData; setFrame(QStringLiteral("WOAR"), sData); }
void Id3v2Tag::setBuyURL(const QString &sData) { m_BuyURL = sData; setFrame(QStringLiteral("WCOM"), sData); }

void Id3v2Tag::setYear(const QString &sData)
{
    m_Year = sData;
    setFrame(QStringLiteral("TYER"), sData);
    // A TDRC left beside the new TYER would show the old year in other players.
    removeFrame(QStringLiteral("TDRC"));
}

namespace {

// A comment frame read from the file whose description is not empty: the data of another
// program (iTunNORM, iTunes_CDDB_1, ...) rather than the comment a person reads.
bool IsDescribedComment(const QByteArray &baContent)
{
    if (baContent.size() < 5)
        return false;
    const auto encoding = static_cast<quint8>(baContent.at(0));
    const qsizetype end = ID3v2Text::TerminatorEnd(encoding, baContent, 4);
    if (end < 0)
        return false;
    const qsizetype terminator = (encoding == 1 || encoding == 2) ? 2 : 1;
    return !ID3v2Text::Decode(encoding, baContent.constData() + 4, end - terminator - 4).isEmpty();
}

} // namespace

QString Id3v2Tag::ReadableComment() const
{
    const QString id = QStringLiteral("COMM");
    // Frames that are not in the store yet are all read from the file, in their order.
    if (!m_unstored.isEmpty()) {
        bool described = false;
        for (const auto &[frameId, value] : std::as_const(m_unstored)) {
            if (frameId != id)
                continue;
            if (!IsDescribedComment(value.content))
                return value.text;
            described = true;
        }
        return described ? QString() : m_Comment;
    }
    bool describedOnly = false;
    for (qint32 n = 1; n <= m_FrameValueCounts.value(id); ++n) {
        const StoredValue value = m_FrameValues.value(valueKey(id, n));
        if (!value.fromFile)
            return m_Comment;
        if (!IsDescribedComment(value.content))
            return value.text;
        describedOnly = true;
    }
    return describedOnly ? QString() : m_Comment;
}

void Id3v2Tag::setComment(const QString &sData)
{
    m_Comment = sData;
    // The new text replaces the comments without a description; comments that carry one
    // stay as they were read, after it, so that a new comment costs no other program its data.
    const QString id = QStringLiteral("COMM");
    storeReady();
    QList<StoredValue> described;
    for (qint32 n = 1; n <= m_FrameValueCounts.value(id); ++n) {
        const StoredValue value = m_FrameValues.value(valueKey(id, n));
        if (value.fromFile && IsDescribedComment(value.content))
            described.append(value);
    }
    setFrame(id, commentPrefix() + sData);
    for (const StoredValue &value : std::as_const(described))
        storeValue(id, value);
}

void Id3v2Tag::setLinkTo(const QString &sData)
{
    m_LinkTo = sData;
    setFrame(QStringLiteral("WXXX"), QChar(0) + sData);
}

void Id3v2Tag::setLyrics(const QString &sData)
{
    // Language and an empty description come first, as in a comment, so that the
    // lyrics frame is well-formed for every reader.
    m_Lyrics = sData;
    setFrame(QStringLiteral("USLT"), commentPrefix() + sData);
}

void Id3v2Tag::setGenre(quint8 iData)
{
    m_Genre = iData;
    setFrame(QStringLiteral("TCON"), QLatin1Char('(') + QString::number(iData) + QLatin1Char(')') + m_OtherGenreName);
}

void Id3v2Tag::setOtherGenreName(const QString &sData)
{
    m_OtherGenreName = sData;
    setFrame(QStringLiteral("TCON"), QLatin1Char('(') + QString::number(m_Genre) + QLatin1Char(')') + sData);
}
