// Feeds arbitrary bytes to both tag readers, in memory and through a file, and writes a
// tag into the file: a read must never crash, and a write must never lose a byte of
// what followed the old tag.
#include "tags/ID3v2Format.h"
#include "tags/cMP3ID3v1.h"
#include "tags/cMP3ID3v2.h"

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
        const ID3v2::Tag tag = ID3v2::ParseTag(h, input.mid(ID3v2::kHeaderSize));
        for (const ID3v2::Frame &frame : tag.frames)
            (void)ID3v2::RenderFrame(frame.id, frame.content);
    }
    cMP3ID3v1 v1;
    v1.ParseRecord(input.left(128));
}

// After a write, the file ends with everything the old tag area was followed by.
void checkWrite(const QByteArray &input)
{
    cMP3ID3v2 v2;
    v2.setMP3File(fuzzPath());
    v2.setTitle(QStringLiteral("fuzz \u00e4"));
    if (!v2.UpdateTag()) {
        if (readFile() != input)
            std::abort(); // a refused write changed the file
        return;
    }
    const QByteArray after = readFile();
    ID3v2::Header h;
    qint64 kept = input.size();
    if (ID3v2::ParseHeader(input, h) && h.version >= 2 && h.version <= 4 && h.sizeBytesValid && h.Area() <= input.size())
        kept = input.size() - h.Area();
    if (after.size() < kept || after.right(kept) != input.right(kept))
        std::abort();
    cMP3ID3v2 reread;
    reread.setMP3File(fuzzPath());
    if (reread.Title() != v2.Title())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    parseInMemory(input);
    writeFile(input);
    cMP3ID3v2 v2;
    v2.setMP3File(fuzzPath());
    for (qint32 i = 1; i <= v2.FrameCount(); ++i)
        (void)v2.TagsInFrame(v2.Frame(i));
    cMP3ID3v1 v1;
    v1.setMP3File(fuzzPath());
    checkWrite(input);
    return 0;
}
