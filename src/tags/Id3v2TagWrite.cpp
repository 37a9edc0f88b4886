// SPDX-License-Identifier: GPL-3.0-or-later
// Writing the frame store of Id3v2Tag into its file as a version-2.3 tag.
#include "tags/Id3v2Tag.h"

#include "tags/ID3v2Compressed.h"
#include "tags/ID3v2Format.h"
#include "tags/TagFile.h"

#include <new>

namespace {

constexpr qint64 kAreaStep = 2048;
constexpr qint64 kLargestTag = 0x0FFFFFFF; // the most a 28-bit size field can count
constexpr qint32 kInvalidCall = 5;

QByteArray tagArea(const QByteArray &baFrames, qint64 lArea)
{
    QByteArray area = ID3v2::RenderHeader(quint32(lArea - ID3v2::kHeaderSize));
    area.reserve(lArea);
    area += baFrames;
    // Four zero bytes end the frame list; the rest of the area is zero padding.
    area.resize(lArea, '\0');
    return area;
}

} // namespace

bool Id3v2Tag::buildFrames(QByteArray &oFrames)
{
    storeReady();
    oFrames.clear();
    // Room for a tag as large as the one read, so that the frames seldom move as they come.
    oFrames.reserve(qBound<qint64>(1024, m_oldTag.end, kAreaStep * 8));
    for (const QString &id : std::as_const(m_FrameIds)) {
        if (id.contains(QLatin1String("ID3")))
            continue;
        if (!ID3v2::IsFrameId(id)) {
            setError(kInvalidCall, QStringLiteral("The frame identifier \"%1\" is not four capital "
                                                  "letters or digits; the tag was not written.").arg(id));
            return false;
        }
        const qint32 count = m_FrameValueCounts.value(id);
        for (qint32 n = 1; n <= count; ++n) {
            StoredValue none;
            const auto it = m_FrameValues.find(id + QLatin1Char(':') + QString::number(n));
            StoredValue &value = it != m_FrameValues.end() ? *it : none;
            // A compressed frame of version 2.4 read without inflating it is checked now.
            if (value.pending & ID3v2::kConversionPending) {
                if (!ID3v2::FinishConversion(id, value.content, value.flags, m_inflateLeft)) {
                    setError(0, QStringLiteral("The ID3v2 tag's compressed frames (%1 among them) inflate to more "
                                               "than the program holds for one tag; the tag was not written.").arg(id));
                    return false;
                }
                value.pending &= ~ID3v2::kConversionPending;
            }
            if (value.fromFile)
                ID3v2::AppendFrame(oFrames, id, value.content, value.flags);
            else
                ID3v2::AppendFrame(oFrames, id, ID3v2::RenderContent(id, value.text));
            if (oFrames.size() > kLargestTag) {
                setError(6, QStringLiteral("Overflow"));
                return false;
            }
        }
    }
    oFrames += QByteArray(4, '\0');
    return true;
}

bool Id3v2Tag::UpdateTag()
{
    TagFile file;
    file.Open(m_MP3File, true);
    return UpdateTag(file);
}

bool Id3v2Tag::UpdateTag(TagFile &oFile)
{
    Placement placement;
    if (!PlaceTag(oFile, placement))
        return false;
    QString error;
    const bool written = placement.inPlace
        ? oFile.WriteAt(0, placement.area)
        : ReplaceFileThroughCopy(m_MP3File, placement.area, oFile, placement.copyFrom, error, placement.keepFront);
    if (!written) {
        setError(0, placement.inPlace ? oFile.ErrorText() : error);
        return false;
    }
    TagPlaced(placement);
    return true;
}

bool Id3v2Tag::PlaceTag(TagFile &oFile, Placement &oPlacement)
{
    // A tag too large for the memory left is this file's failure, not the program's.
    try {
        return placeTagOf(oFile, oPlacement);
    } catch (const std::bad_alloc &) {
        setError(7, QStringLiteral("Out of memory while writing the ID3v2 tag; the tag was not written."));
        return false;
    }
}

bool Id3v2Tag::placeTagOf(TagFile &oFile, Placement &oPlacement)
{
    // What the store cannot write, and a file that did not open, fail before the file is looked at.
    if (!m_unwritable.isEmpty()) {
        setError(0, m_unwritable);
        return false;
    }
    QByteArray frames;
    if (!buildFrames(frames))
        return false;
    if (!oFile.IsOpen()) {
        setError(0, oFile.ErrorText());
        return false;
    }
    return placeTag(oFile, frames, oPlacement);
}

bool Id3v2Tag::placeTag(TagFile &oFile, const QByteArray &baFrames, Placement &oPlacement)
{
    const QString before = m_ErrorDescription;
    m_ErrorDescription.clear();
    const qint32 p = FindTagStart(oFile);
    if (!m_ErrorDescription.isEmpty())
        return false;
    m_ErrorDescription = before;
    // Frames that the store never read must not be written over.
    const QString changed = QStringLiteral("The file's ID3v2 tag changed since it was read; the tag was not written.");
    if (p != m_TagStart && (m_TagStart != 0 || p == 4)) {
        setError(0, changed);
        return false;
    }
    // The old tag goes, from its header to where its frames and zero padding end. The new
    // tag comes first, where players look for it; bytes that stood before the old tag
    // follow it, then everything that followed the old tag.
    const bool replacing = p > 0 && p == m_TagStart && m_oldTag.end > 0;
    if (replacing) {
        QByteArray header;
        if (!oFile.ReadAt(m_oldTag.at, qMin<qint64>(ID3v2::kHeaderSize, oFile.Length() - m_oldTag.at), header)) {
            setError(0, oFile.ErrorText());
            return false;
        }
        if (header != m_oldTag.header.left(header.size())) {
            setError(0, changed);
            return false;
        }
    }
    const qint64 length = ID3v2::kHeaderSize + baFrames.size();
    // In place only over an area that is all tag, at the very start of the file.
    if (replacing && m_oldTag.at == 0 && m_oldTag.wholeArea && length < m_oldTag.end) {
        oPlacement = {tagArea(baFrames, m_oldTag.end), true, 0, m_oldTag.end};
        return true;
    }
    const qint64 area = (length / kAreaStep + 1) * kAreaStep;
    if (area - ID3v2::kHeaderSize > kLargestTag) {
        setError(6, QStringLiteral("Overflow"));
        return false;
    }
    oPlacement = {tagArea(baFrames, area), false, replacing ? m_oldTag.at : 0,
                  replacing ? qMin(m_oldTag.end, oFile.Length()) : 0};
    return true;
}

void Id3v2Tag::TagPlaced(const Placement &oPlacement)
{
    rememberWrittenTag(oPlacement.area.size());
}

void Id3v2Tag::rememberWrittenTag(qint64 lArea)
{
    m_TagStart = 4;
    m_version = 3;
    m_oldTag = {0, ID3v2::RenderHeader(quint32(lArea - ID3v2::kHeaderSize)), lArea, true};
}
