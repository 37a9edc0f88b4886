// Writing the frame store of cMP3ID3v2 into its file as a version-2.3 tag.
#include "tags/cMP3ID3v2.h"

#include "tags/ID3v2Format.h"
#include "tags/TagFile.h"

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

// The area of the tag that the search found, when it is one that may be written over:
// at the very start of the file, of a known version, with a well-formed size that lies
// inside the file. 0 otherwise, so that the audio is never taken for a tag.
qint64 trustedArea(TagFile &oFile, qint32 iTagStart)
{
    if (iTagStart != 4 || oFile.Length() < ID3v2::kHeaderSize)
        return 0;
    QByteArray bytes;
    ID3v2::Header h;
    if (!oFile.ReadAt(0, ID3v2::kHeaderSize, bytes) || !ID3v2::ParseHeader(bytes, h))
        return -1;
    if (h.version < 2 || h.version > 4 || !h.sizeBytesValid || h.Area() > oFile.Length())
        return 0;
    return h.Area();
}

} // namespace

bool cMP3ID3v2::buildFrames(QByteArray &oFrames)
{
    oFrames.clear();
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
            const StoredValue value = m_FrameValues.value(id + QLatin1Char(':') + QString::number(n));
            oFrames += ID3v2::RenderFrame(id, value.fromFile ? value.content : ID3v2::RenderContent(id, value.text));
            if (oFrames.size() > kLargestTag) {
                setError(6, QStringLiteral("Overflow"));
                return false;
            }
        }
    }
    oFrames += QByteArray(4, '\0');
    return true;
}

bool cMP3ID3v2::UpdateTag()
{
    if (!m_unwritable.isEmpty()) {
        setError(0, m_unwritable);
        return false;
    }
    QByteArray frames;
    if (!buildFrames(frames))
        return false;
    TagFile file;
    if (!file.Open(m_MP3File, true)) {
        setError(0, file.ErrorText());
        return false;
    }
    if (!writeTag(file, frames))
        return false;
    m_TagStart = 4;
    m_version = 3;
    return true;
}

bool cMP3ID3v2::writeTag(TagFile &oFile, const QByteArray &baFrames)
{
    const QString before = m_ErrorDescription;
    m_ErrorDescription.clear();
    const qint32 p = FindTagStart(oFile);
    if (!m_ErrorDescription.isEmpty())
        return false;
    m_ErrorDescription = before;
    // Frames that the store never read must not be written over.
    if (p != m_TagStart && (m_TagStart != 0 || p == 4)) {
        setError(0, QStringLiteral("The file's ID3v2 tag changed since it was read; the tag was not written."));
        return false;
    }
    const qint64 oldArea = p > 0 ? trustedArea(oFile, p) : 0;
    if (oldArea < 0) {
        setError(0, oFile.ErrorText());
        return false;
    }
    const qint64 length = ID3v2::kHeaderSize + baFrames.size();
    if (oldArea > 0 && length < oldArea) {
        if (!oFile.WriteAt(0, tagArea(baFrames, oldArea))) {
            setError(0, oFile.ErrorText());
            return false;
        }
        return true;
    }
    const qint64 area = (length / kAreaStep + 1) * kAreaStep;
    if (area - ID3v2::kHeaderSize > kLargestTag) {
        setError(6, QStringLiteral("Overflow"));
        return false;
    }
    QString error;
    if (!ReplaceFileThroughCopy(m_MP3File, tagArea(baFrames, area), oFile, oldArea, error)) {
        setError(0, error);
        return false;
    }
    return true;
}
