// SPDX-License-Identifier: GPL-3.0-or-later
// The ID3 mask preview over 2,000 tagged MP3 files, with a mask of four tokens of each
// tag version, beside our plain reading of both tags of the same files in the same run.
// The mask's cost per file must stay within 1.5 times the plain reading.
#include "engine/RenameList.h"
#include "search/GridRows.h"
#include "settings/SharedSettings.h"
#include "tagnames/Id3Mask.h"
#include "tags/Id3v1Tag.h"
#include "tags/Id3v2Tag.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {

constexpr int kFiles = 2000;
constexpr int kRounds = 7;
constexpr double kLimit = 1.5;

QByteArray frame(const char *pId, const QByteArray &baContent)
{
    QByteArray f(pId, 4);
    const quint32 n = quint32(baContent.size());
    for (int shift : {24, 16, 8, 0})
        f += char((n >> shift) & 0xFF);
    return f + QByteArray(2, '\0') + baContent;
}

QByteArray text(const QByteArray &baText)
{
    return '\0' + baText;
}

QByteArray sampleFile(int i)
{
    const QByteArray n = QByteArray::number(i);
    const QByteArray frames = frame("TIT2", text("Title number " + n)) + frame("TPE1", text("Some Artist"))
        + frame("TALB", text("An Album of Songs")) + frame("TYER", text("2004")) + frame("TCON", text("(17)"))
        + frame("COMM", QByteArray("\0eng\0A comment", 14));
    const int size = frames.size() + 1024;
    QByteArray tag("ID3\x03\x00\x00", 6);
    for (int shift : {21, 14, 7, 0})
        tag += char((size >> shift) & 0x7F);
    tag += frames + QByteArray(1024, '\0');
    QByteArray audio;
    while (audio.size() < 8192)
        audio += QByteArray("\xFF\xFB\x90\x64", 4) + QByteArray(413, char(0x55));
    QByteArray v1("TAG");
    v1 += ("Title " + n).leftJustified(30, ' ') + QByteArray("Artist").leftJustified(30, ' ')
        + QByteArray("Album").leftJustified(30, ' ') + "2004" + QByteArray(28, ' ') + QByteArray("\0\x01\x11", 3);
    return tag + audio + v1;
}

double bestMs(const std::function<void()> &fnWork)
{
    double best = 1e18;
    for (int r = 0; r < kRounds; ++r) {
        QElapsedTimer timer;
        timer.start();
        fnWork();
        best = qMin(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    std::vector<GridRow> rows;
    QStringList paths;
    for (int i = 0; i < kFiles; ++i) {
        GridRow row;
        row.name = QStringLiteral("song%1.mp3").arg(i, 4, 10, QLatin1Char('0'));
        row.extension = QStringLiteral("mp3");
        row.location = dir.path();
        row.checked = true;
        QFile f(dir.filePath(row.name));
        if (!f.open(QIODevice::WriteOnly) || f.write(sampleFile(i)) < 0)
            return 2;
        paths << dir.filePath(row.name);
        rows.push_back(row);
    }
    GridRows grid;
    grid.appendRows(std::move(rows));
    RenameListState state;
    SharedSettings settings;
    RenameContext ctx{grid, state, settings, QLocale::c()};
    const QString mask = QStringLiteral("<ID3V1!Artist> - <ID3V1!Title> - <ID3V1!Album> <ID3V1!Year> "
                                        "<ID3V2!Artist> - <ID3V2!Title> - <ID3V2!Album> <ID3V2!Genre>.mp3");

    qsizetype sink = 0;
    const double plain = bestMs([&] {
        Id3v1Tag v1;
        Id3v2Tag v2;
        for (const QString &path : paths) {
            v1.setMP3File(path);
            v2.setMP3File(path);
            sink += v1.Title().size() + v2.Title().size();
        }
    });
    bool ok = true;
    const double masked = bestMs([&] { ok = ok && RenameByID3Mask(mask, ctx); });
    if (!ok || state.RenameList().Count() != kFiles)
        return 3;
    const double ratio = masked / plain;
    std::printf("first name: %s\n", qPrintable(state.RenameList().Item(1).NewFile()));
    std::printf("plain tag reading  %8.1f ms (%6.1f us/file)\n", plain, plain * 1000 / kFiles);
    std::printf("ID3 mask preview   %8.1f ms (%6.1f us/file)   ratio %.2fx (limit %.1fx)  %s\n", masked,
                masked * 1000 / kFiles, ratio, kLimit, ratio <= kLimit ? "PASS" : "FAIL");
    return (ratio <= kLimit && sink > 0) ? 0 : 1;
}
