// SPDX-License-Identifier: GPL-3.0-or-later
// Reading both tags of 2,000 small tagged MP3 files and writing a title into each, with
// our classes and with TagLib on the same files in the same run; and the bytes that the
// tag search reads on a file without a tag.
#include "tags/Id3v1Tag.h"
#include "tags/Id3v2Tag.h"
#include "tags_taglib.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {

constexpr int kFiles = 2000;
constexpr int kRounds = 5;

QByteArray frame(const char *pId, const QByteArray &baText)
{
    QByteArray f(pId, 4);
    const quint32 n = quint32(baText.size() + 1);
    for (int shift : {24, 16, 8, 0})
        f += char((n >> shift) & 0xFF);
    return f + QByteArray(2, '\0') + '\0' + baText;
}

QByteArray sampleFile(int i)
{
    QByteArray frames = frame("TIT2", "Title number " + QByteArray::number(i)) + frame("TPE1", "Some Artist")
        + frame("TALB", "An Album of Songs") + frame("TYER", "2004") + frame("TRCK", QByteArray::number(i % 20))
        + frame("TCON", "(17)") + frame("COMM", QByteArray("eng\0A comment", 13));
    const int size = frames.size() + 1024;
    QByteArray tag("ID3\x03\x00\x00", 6);
    for (int shift : {21, 14, 7, 0})
        tag += char((size >> shift) & 0x7F);
    tag += frames + QByteArray(1024, '\0');
    QByteArray audio;
    while (audio.size() < 8192)
        audio += QByteArray("\xFF\xFB\x90\x64", 4) + QByteArray(413, char(0x55));
    QByteArray v1("TAG");
    v1 += QByteArray("Title").leftJustified(30, ' ') + QByteArray(60, ' ') + "2004" + QByteArray(28, ' ');
    v1 += QByteArray("\0\x01\x11", 3);
    return tag + audio + v1;
}

// The best of kRounds runs, in milliseconds.
double best(const std::function<void()> &fnWork)
{
    double bestMs = 1e18;
    for (int r = 0; r < kRounds; ++r) {
        QElapsedTimer timer;
        timer.start();
        fnWork();
        bestMs = qMin(bestMs, timer.nsecsElapsed() / 1e6);
    }
    return bestMs;
}

void report(const char *pWhat, double dOurs, double dTagLib)
{
    std::printf("%-28s ours %8.1f ms (%6.1f us/file)   TagLib %8.1f ms (%6.1f us/file)   ratio %.2fx\n", pWhat,
                dOurs, dOurs * 1000 / kFiles, dTagLib, dTagLib * 1000 / kFiles, dTagLib / dOurs);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    QStringList files;
    for (int i = 0; i < kFiles; ++i) {
        files << dir.filePath(QStringLiteral("song%1.mp3").arg(i));
        QFile f(files.last());
        if (!f.open(QIODevice::WriteOnly) || f.write(sampleFile(i)) < 0)
            return 1;
    }
    int found = 0;
    const double ourRead = best([&] {
        found = 0;
        for (const QString &path : std::as_const(files)) {
            Id3v2Tag v2;
            v2.setMP3File(path);
            Id3v1Tag v1;
            v1.setMP3File(path);
            found += !v2.Title().isEmpty() && v1.HasID3v1Tag();
        }
    });
    int tagLibFound = 0;
    const double tagLibRead = best([&] { tagLibFound = TagLibReadAll(files); });
    int round = 0;
    int written = 0;
    const double ourWrite = best([&] {
        written = 0;
        for (const QString &path : std::as_const(files)) {
            Id3v2Tag v2;
            v2.setMP3File(path);
            v2.setTitle(QStringLiteral("Our title %1").arg(round % 10));
            written += v2.UpdateTag();
        }
        ++round;
    });
    int tagLibWritten = 0;
    const double tagLibWrite = best([&] { tagLibWritten = TagLibWriteAll(files, QStringLiteral("TagLib title ")); });

    std::printf("%d files of %lld bytes: %d read by us, %d by TagLib; %d written by us, %d by TagLib\n", kFiles,
                qint64(sampleFile(0).size()), found, tagLibFound, written, tagLibWritten);
    report("read ID3v1 + ID3v2", ourRead, tagLibRead);
    report("write ID3v2 title", ourWrite, tagLibWrite);

    const QString plain = dir.filePath(QStringLiteral("plain.mp3"));
    QFile f(plain);
    if (!f.open(QIODevice::WriteOnly) || f.write(sampleFile(0).mid(sampleFile(0).indexOf("\xFF\xFB"))) < 0)
        return 1;
    f.close();
    Id3v2Tag none;
    none.setMP3File(plain);
    std::printf("FindTagStart on a file of %lld bytes without a tag read %lld bytes (tag found: %s)\n",
                qint64(QFile(plain).size()), none.SearchBytesRead(), none.HasID3v2Tag() ? "yes" : "no");
    return found == kFiles && written == kFiles ? 0 : 1;
}
