// SPDX-License-Identifier: GPL-3.0-or-later
// Sample files written by other software: the values they hold, and an independent
// reader (mutagen) confirming that our writes keep every other frame and the audio.
#include "tags/Id3v1Tag.h"
#include "tags/Id3v2Tag.h"

#include "support/TestSupport.h"
#include "TagTestData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString clean(QString s)
{
    return s.remove(QChar(0));
}

// Every value the tests compare, under a short name.
QMap<QString, QString> readValues(const QString &sPath)
{
    Id3v2Tag v2;
    v2.setMP3File(sPath);
    Id3v1Tag v1;
    v1.setMP3File(sPath);
    QMap<QString, QString> m;
    m[QStringLiteral("v2")] = v2.HasID3v2Tag() ? QStringLiteral("yes") : QStringLiteral("no");
    m[QStringLiteral("Title")] = v2.Title();
    m[QStringLiteral("Artist")] = v2.Artist();
    m[QStringLiteral("Album")] = v2.Album();
    m[QStringLiteral("Year")] = v2.Year();
    m[QStringLiteral("Track")] = v2.Track();
    m[QStringLiteral("Genre")] = QString::number(v2.Genre());
    m[QStringLiteral("OtherGenreName")] = v2.OtherGenreName();
    m[QStringLiteral("Comment")] = v2.Comment();
    m[QStringLiteral("EncodedBy")] = v2.EncodedBy();
    m[QStringLiteral("Composer")] = v2.Composer();
    m[QStringLiteral("Lyrics")] = v2.Lyrics();
    for (const QString &id : v2.FrameIds())
        m[QStringLiteral("#") + id] = QString::number(v2.TagsInFrame(id));
    m[QStringLiteral("v1")] = v1.HasID3v1Tag() ? QStringLiteral("yes") : QStringLiteral("no");
    m[QStringLiteral("v1.Title")] = clean(v1.Title()).trimmed();
    m[QStringLiteral("v1.Artist")] = clean(v1.Artist()).trimmed();
    m[QStringLiteral("v1.Album")] = clean(v1.Album()).trimmed();
    m[QStringLiteral("v1.Year")] = clean(v1.Year()).trimmed();
    m[QStringLiteral("v1.Comment")] = clean(v1.Comment()).trimmed();
    m[QStringLiteral("v1.Track")] = QString::number(v1.Track());
    m[QStringLiteral("v1.Genre")] = QString::number(v1.Genre());
    return m;
}

struct Sample
{
    const char *file;
    QList<std::pair<const char *, QString>> expected;
};

QString crlfJoin(const QStringList &asParts)
{
    return asParts.join(QChar(0) + QStringLiteral("\r\n"));
}

const QList<Sample> &samples()
{
    static const QList<Sample> list = {
        {"mutagen/silence-44-s.mp3", {{"Title", "Silence"}, {"Artist", "jzig"}, {"#TPE1", "2"},
            {"Album", "Quod Libet Test Data"}, {"Year", "2004"}, {"Track", "02/10"}, {"OtherGenreName", "Silence"},
            {"Genre", "255"}, {"#TIT1", "1"}, {"#TLEN", "1"}, {"v1.Title", "Silence"}, {"v1.Artist", "piman"},
            {"v1.Album", "Quod Libet Test Data"}, {"v1.Year", "2004"}, {"v1.Track", "2"}, {"v1.Genre", "255"}}},
        {"mutagen/silence-44-s-v1.mp3", {{"v2", "no"}, {"v1.Title", "Silence"}, {"v1.Comment", ""},
            {"v1.Track", "2"}, {"v1.Genre", "50"}}},
        {"mutagen/id3v1v2-combined.mp3", {{"Title", "cosmic american"}, {"Artist", "Anais Mitchell"},
            {"Track", "3/11"}, {"Year", "2004"}, {"EncodedBy", "iTunes v4.6"}, {"Album", ""}, {"#COMM", "4"},
            {"v1.Album", "Hymns for the Exiled"}, {"v1.Year", "1337"}, {"v1.Comment", "v1 comment"},
            {"v1.Track", "3"}, {"v1.Genre", "255"}}},
        {"mutagen/id3v22-test.mp3", {{"Title", "cosmic american"}, {"Artist", "Anais Mitchell"},
            {"Album", "Hymns for the Exiled"}, {"Track", "3/11"}, {"Year", "2004"}, {"#COMM", "4"}, {"#TENC", "1"}, {"v1", "no"}}},
        {"mutagen/id3v23_unsynch.id3", {{"Title", "My babe just cares for me"}, {"Artist", "Nina Simone"},
            {"Album", "100% Jazz"}, {"Track", "03"}, {"#TLEN", "1"}}},
        {"mutagen/id3v24_extended_header.id3", {{"Title", "One Second of Silence"}, {"Artist", "Snild Dolkow"},
            {"Album", "Mutagen Bug Reports"}, {"Year", "2023"}, {"Track", "1"}, {"OtherGenreName", "Relaxation..? :)"},
            {"Comment", "This is a comment!"}}},
        {"mutagen/issue_21.id3", {{"Title", "Punk To Funk"}, {"Album", "Better Living Through Chemistr"},
            {"Track", "9"}, {"Year", "1996"}, {"Artist", "FatBoy Slim"}, {"OtherGenreName", "Bigbeat"}, {"#PRIV", "2"}}},
        {"mutagen/bad-TYER-frame.mp3", {{"Year", "\u00fe\u00ff"},
            {"Title", "This track has an invalid TYER frame, that used to be able to break Mutagen"},
            {"v1.Title", "bad-TYER-frame.mp3"}, {"v1.Artist", "From 1.01 To 1.02"},
            {"v1.Album", "Splitted by Mp3Splt v. 2.1"}, {"v1.Comment", "http://mp3splt.sf.net"}, {"v1.Track", "0"}}},
        {"mutagen/bad-POPM-frame.mp3", {{"Title", "Emit and exude"}, {"Artist", "she"}, {"Album", "emit and exude"},
            {"Year", "2004"}, {"Track", "4"}, {"OtherGenreName", "12"}, {"Composer", "pjat lain"},
            {"Comment", "h\u00e4st"}, {"#POPM", "1"}, {"#TENC", "1"}}},
        {"mutagen/apev2-lyricsv2.mp3", {{"Title", "A song   "}, {"Artist", "Auth"}, {"OtherGenreName", "35"},
            {"Year", ""}, {"#PRIV", "4"}, {"v1.Title", "A song"}, {"v1.Artist", "Auth"}, {"v1.Year", "0"},
            {"v1.Genre", "35"}}},
        {"mutagen/emptyfile.mp3", {{"v2", "no"}, {"v1", "no"}}},
        {"mutagen/no-tags.mp3", {{"v2", "no"}, {"v1", "no"}}},
        {"mutagen/xing.mp3", {{"v2", "no"}, {"v1", "no"}}},
        {"mutagen/audacious-trailing-id32-id31.mp3", {{"v2", "no"}, {"v1", "no"}}},
        {"taglib/unsynch24.id3", {{"Title", "Hi"}}},
        {"taglib/005411.id3", {{"Title", "Sunshine Superman"}, {"Artist", "Donovan"}, {"Album", "Sunshine Superman"},
            {"Track", "1"}, {"Year", "1966"}, {"Genre", "80"}, {"OtherGenreName", "Folk"}, {"#APIC", "1"}, {"#WCOM", "1"}}},
        {"taglib/broken-tenc.id3", {{"Title", "Take On Me"}, {"Artist", "A Ha"}, {"Album", "1985"}, {"Track", "1"},
            {"Year", "1985"}, {"OtherGenreName", "80s"}, {"#TCMP", "1"}}},
        {"taglib/compressed_id3_frame.mp3", {{"Title", "Braveheart Theme (Techno remix"}, {"Artist", "Moby"},
            {"Album", "<Undefined>"}, {"OtherGenreName", "Techno-Dance"}, {"#APIC", "1"}}},
        {"taglib/compressed_id3_frame_invalid.mp3", {{"Title", "Braveheart Theme (Techno remix"}, {"Artist", "Moby"},
            {"Album", "<Undefined>"}, {"OtherGenreName", "Techno-Dance"}, {"#POPM", "1"}}},
        {"taglib/duplicate_id3v2.mp3", {{"Album", "AlbumXXXX"}, {"Artist", "ArtistXXXX"}, {"Title", "TitleXXXX"}, {"#PRIV", "7"}}},
        {"taglib/excessive_alloc.mp3", {{"Title", "Bush"}, {"Artist", "Rihanna"}, {"Track", "10/13"},
            {"OtherGenreName", "Reggae"}, {"Comment", "www.torrentazos.com"}, {"Year", "2005"}, {"#TSOP", "1"}}},
        {"taglib/extended-header.mp3", {{"Title", "Druids"}, {"Artist", "Excelsis"}, {"Album", "Vo Chrieger U Drache"},
            {"Year", "2013"}, {"OtherGenreName", "Folk/Power Metal"}, {"Track", "03"}, {"#TDOR", "1"}}},
        {"taglib/garbage.mp3", {{"Title", "Title A"}, {"Artist", "Artist A"}, {"#TXXX", "2"}}},
        {"taglib/id3v22-tda.mp3", {{"Year", "2010"}, {"Track", "1"}, {"#TDAT", "1"}}},
        {"taglib/itunes10.mp3", {{"Title", "iTunes10MP3"}, {"Artist", "Artist"}, {"Composer", "Composer"},
            {"Album", "Album"}, {"Track", "1/10"}, {"Year", "2011"}, {"OtherGenreName", "Heavy Metal"},
            {"Lyrics", "Lyrics"}, {"Comment", crlfJoin({"Comments", "1"})}, {"#TPE2", "1"}, {"#APIC", "1"}, {"#TSOC", "1"}}},
        {"taglib/rare_frames.mp3", {{"OtherGenreName", "13"}, {"Comment", "A COMMENT"}, {"#UFID", "1"},
            {"#TXXX", "2"}, {"#WXXX", "2"}, {"v1.Comment", "00000000 00000000 00000000"}, {"v1.Genre", "13"}}},
        {"taglib/w000.mp3", {{"Title", "Knowing You"}, {"Artist", "Sergio Galoyan f. Tamra Keenan"},
            {"Album", "Knowing You"}, {"Genre", "3"}, {"OtherGenreName", "Dance"}, {"EncodedBy", "Promo Only OnLine"},
            {"Track", "1"}, {"#W000", "1"},
            {"Comment", "Promo Only - www.promoonly.com - Distribution of this file is strictly prohibited."}}},
        {"taglib/lame_cbr.mp3", {{"Title", ""}, {"#TXXX", "2"}}},
        {"taglib/ape-id3v1.mp3", {{"v2", "no"}, {"v1.Title", "Title"}, {"v1.Genre", "255"}}},
        {"taglib/ape-id3v2.mp3", {{"Title", "Title"}, {"v1", "no"}}},
        {"taglib/toc_many_children.mp3", {{"#CTOC", "1"}, {"#CHAP", "129"}}},
    };
    return list;
}

QString samplePath(const char *pFile)
{
    return TestDataDir() + QStringLiteral("/id3/") + QLatin1String(pFile);
}

} // namespace

TEST(SampleFilesTest, ValuesOfOtherSoftwaresTags)
{
    SKIP_WITHOUT_TEST_DATA();
    for (const Sample &sample : samples()) {
        ASSERT_TRUE(QFileInfo::exists(samplePath(sample.file))) << sample.file;
        const QMap<QString, QString> values = readValues(samplePath(sample.file));
        for (const auto &[key, expected] : sample.expected)
            EXPECT_EQ(values.value(QLatin1String(key)), expected) << sample.file << " " << key;
    }
    // The 97-unknown sample: texts longer than 127 bytes in a version-2.3 tag.
    const QMap<QString, QString> long23 = readValues(samplePath("mutagen/97-unknown-23-update.mp3"));
    EXPECT_TRUE(long23.value(QStringLiteral("Title")).startsWith(QStringLiteral("aaaaaaaaaaaaaaaaaaaaaaa vvvvvvvvvvvvvvvvv")));
    EXPECT_TRUE(long23.value(QStringLiteral("Artist")).endsWith(QStringLiteral(" artist name")));
}

namespace {


// Every sample file of the folder, relative to it.
QStringList allSamples()
{
    QStringList names;
    for (const char *sub : {"mutagen", "taglib"}) {
        const QDir dir(TestDataDir() + QStringLiteral("/id3/") + QLatin1String(sub));
        for (const QString &name : dir.entryList(QDir::Files, QDir::Name))
            names << QLatin1String(sub) + QLatin1Char('/') + name;
    }
    return names;
}

// A frame line of the dump as it reads once a version-2.4 tag is written as version 2.3:
// several values of a text frame are one value with "/" between them.
QString asVersion3(QString sLine)
{
    return sLine.replace(QStringLiteral(" / "), QStringLiteral("/"));
}

} // namespace

TEST(SampleFilesTest, EverySampleIsWrittenAndMutagenReadsItWithEveryOtherFrameAndTheAudioIntact)
{
    SKIP_WITHOUT_TEST_DATA();
    if (!MutagenAvailable())
        GTEST_SKIP() << "/usr/bin/python3 with mutagen is not installed";
    const QString title = QStringLiteral("Rewritten \u00c4 title \u65e5");
    QTemporaryDir dir;
    int written = 0;
    QStringList refused;
    for (const QString &name : allSamples()) {
        SCOPED_TRACE(name.toStdString());
        const QString path = dir.filePath(QFileInfo(name).fileName());
        const QByteArray original = ReadTestFile(TestDataDir() + QStringLiteral("/id3/") + name);
        WriteTestFile(path, original);
        bool readBefore = false;
        QStringList before = MutagenDump(path, readBefore);

        Id3v2Tag tag;
        tag.setMP3File(path);
        tag.setTitle(title);
        if (!tag.UpdateTag()) {
            // Only what cannot be carried into a version-2.3 tag is refused.
            const QString error = tag.ErrorDescription();
            EXPECT_TRUE(error.contains(QStringLiteral("encrypted")) || error.contains(QStringLiteral("version-2.2")))
                << error.toStdString();
            EXPECT_EQ(ReadTestFile(path), original);
            refused << name;
            continue;
        }
        ++written;
        bool readAfter = false;
        QStringList after = MutagenDump(path, readAfter);
        ASSERT_TRUE(readAfter);
        const qint64 newSize = after.takeFirst().section(QLatin1Char(' '), 1).toLongLong();
        EXPECT_TRUE(after.contains(QStringLiteral("TIT2 | TIT2=") + title + QStringLiteral(" | ")));
        const auto isTitle = [](const QString &line) { return line.startsWith(QLatin1String("TIT2 ")); };
        after.removeIf(isTitle);
        if (!readBefore) {
            // mutagen reads no tag from the original (none, one after junk, a size it
            // refuses): what follows the new tag is the original's end, after the junk that
            // stood in front of an old tag, and never the old header again.
            const QByteArray rest = ReadTestFile(path).mid(newSize);
            qsizetype front = 0;
            while (front < rest.size() && front < original.size() && rest.at(front) == original.at(front))
                ++front;
            EXPECT_TRUE(original.endsWith(rest.mid(front)));
            EXPECT_FALSE(original.startsWith("ID3") && rest.contains(original.left(10)));
            continue;
        }
        const qint64 oldSize = before.takeFirst().section(QLatin1Char(' '), 1).toLongLong();
        if (oldSize <= original.size()) {
            EXPECT_EQ(ReadTestFile(path).mid(newSize), original.mid(oldSize));
        }
        before.removeIf(isTitle);
        for (QStringList *lines : {&before, &after}) {
            for (QString &line : *lines)
                line = asVersion3(line);
        }
        EXPECT_EQ(after, before);
    }
    // No sample holds an encrypted frame or a version-2.2 frame without a version-2.3 form.
    EXPECT_EQ(refused, QStringList());
    EXPECT_GE(written, 30);
}
