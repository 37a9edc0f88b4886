// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to both tag readers, in memory and through a file, and writes a
// tag into the file: a read must never crash, and a write must never lose a byte of
// what followed the old tag. Both tags written through one open keep the bytes between
// their regions, and the journal's record of that write undoes it to the byte.
#include "journal/TagSnapshot.h"
#include "tags/FileTagWrite.h"
#include "tags/ID3v2Format.h"
#include "tags/Id3v1Tag.h"
#include "tags/Id3v2Tag.h"
#include "tags/MpegFrameHeader.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdint>
#include <cstdlib>
#include <unistd.h>

namespace {

// The file of this process, removed when the run ends.
struct FuzzFile
{
    QString path = QStringLiteral("/dev/shm/tessaly-fuzz-%1.mp3").arg(::getpid());
    ~FuzzFile() { QFile::remove(path); }
};

const QString &fuzzPath()
{
    static const FuzzFile file;
    return file.path;
}

void writeFile(const QByteArray &baBytes)
{
    QFile f(fuzzPath());
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(baBytes) != baBytes.size())
        std::abort();
}

QByteArray readFile()
{
    QFile f(fuzzPath());
    if (!f.open(QIODevice::ReadOnly))
        std::abort();
    return f.readAll();
}

void parseInMemory(const QByteArray &input)
{
    ID3v2::Header h;
    if (ID3v2::ParseHeader(input, h)) {
        const QByteArray body = input.mid(ID3v2::kHeaderSize);
        h.size = ID3v2::TagSize(h, body);
        const ID3v2::Tag tag = ID3v2::ParseTag(h, body.left(h.size));
        for (const ID3v2::Frame &frame : tag.frames)
            (void)ID3v2::RenderFrame(frame.id, frame.content, frame.flags);
        const ID3v2::Extent extent = ID3v2::MeasureExtent(h, body, tag.framesEnd);
        if (extent.end < ID3v2::kHeaderSize || extent.end > ID3v2::kHeaderSize + body.size())
            std::abort();
    }
    for (qsizetype i = 0; i + 4 <= input.size() && i < 64; ++i)
        (void)Mpeg::FrameLength(input.constData() + i);
    Id3v1Tag v1;
    v1.ParseRecord(input.left(128));
}

// The tag area in front of the file as the reader found it: where its header stands and
// where its declared area ends (size, the plain reading of size bytes that are not
// syncsafe, a footer). -1 when there is no tag of a known version.
void declaredArea(const QByteArray &input, qint32 iTagStart, qint64 &lAt, qint64 &lEnd)
{
    lAt = -1;
    lEnd = -1;
    if (iTagStart <= 0)
        return;
    ID3v2::Header h;
    QByteArray header = input.mid(iTagStart - 4, ID3v2::kHeaderSize);
    header.resize(ID3v2::kHeaderSize, '\0'); // a header cut short by the end of the file
    if (!ID3v2::ParseHeader(header, h) || h.version < 2 || h.version > 4)
        return;
    const qint64 size = h.sizeBytesValid ? qint64(h.size) : qMax<qint64>(h.size, h.plainSize);
    lAt = iTagStart - 4;
    lEnd = lAt + ID3v2::kHeaderSize + size + (h.hasFooter ? ID3v2::kHeaderSize : 0);
}

// After a write, the file holds the new tag, then what stood before the old tag, and ends
// with everything that followed the old tag's declared area.
void checkWrite(const QByteArray &input)
{
    Id3v2Tag v2;
    v2.setMP3File(fuzzPath());
    const qint32 start = v2.TagStart();
    v2.setTitle(QStringLiteral("fuzz \u00e4"));
    if (!v2.UpdateTag()) {
        if (readFile() != input)
            std::abort(); // a refused write changed the file
        return;
    }
    const QByteArray after = readFile();
    ID3v2::Header newHeader;
    if (!ID3v2::ParseHeader(after, newHeader) || newHeader.version != 3 || !newHeader.sizeBytesValid)
        std::abort();
    const qint64 newArea = ID3v2::kHeaderSize + newHeader.size;
    qint64 at = 0;
    qint64 end = 0;
    declaredArea(input, start, at, end);
    const qint64 front = at < 0 ? 0 : at;
    const qint64 kept = at < 0 ? input.size() : qMax<qint64>(0, input.size() - end);
    if (after.size() < newArea + front + kept || after.mid(newArea, front) != input.left(front)
        || after.right(kept) != input.right(kept))
        std::abort();
    Id3v2Tag reread;
    reread.setMP3File(fuzzPath());
    if (reread.Title() != v2.Title())
        std::abort();
}

void checkUndoneWrite(const QByteArray &input)
{
    writeFile(input);
    TagFieldChanges changes;
    changes.artist = QStringLiteral("fuzz");
    changes.title = QStringLiteral("fuzz \u00e4 title");
    FileTagWrite write;
    if (!write.Prepare(fuzzPath(), true, true, changes)) {
        if (readFile() != input)
            std::abort(); // a refused write changed the file
        return;
    }
    const TagRecord record = TagRecordOf(write, fuzzPath());
    const qint64 rest = write.OldSize() - write.OldHead().size() - write.OldTail().size();
    if (write.OldHead() != input.left(write.OldHead().size()) || write.OldTail() != input.right(write.OldTail().size())
        || rest < 0)
        std::abort();
    if (!write.Commit()) {
        if (readFile() != input)
            std::abort();
        return;
    }
    const QByteArray after = readFile();
    if (after.size() != write.NewSize() || after.left(write.NewHead().size()) != write.NewHead()
        || after.right(write.NewTail().size()) != write.NewTail()
        || after.mid(write.NewHead().size(), rest) != input.mid(write.OldHead().size(), rest))
        std::abort();
    QString error;
    if (CompareWithSnapshot(record, &error) == TagFileState::Changed || !RestoreTagSnapshot(record, error)
        || readFile() != input)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    parseInMemory(input);
    writeFile(input);
    Id3v2Tag v2;
    v2.setMP3File(fuzzPath());
    for (qint32 i = 1; i <= v2.FrameCount(); ++i)
        (void)v2.TagsInFrame(v2.Frame(i));
    Id3v1Tag v1;
    v1.setMP3File(fuzzPath());
    checkWrite(input);
    checkUndoneWrite(input);
    return 0;
}
