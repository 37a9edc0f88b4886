// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/GenreTable.h"
#include "tags/Id3v1Tag.h"
#include "TagTestData.h"

#include "support/Permissions.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace {

QByteArray record(const QByteArray &baMarker, char cByte125, char cTrack, char cGenre)
{
    QByteArray r = baMarker;
    r += QByteArray("Title").leftJustified(30, '\0');
    r += QByteArray("Artist").leftJustified(30, ' ');
    r += QByteArray("Album").leftJustified(30, '\0');
    r += "1999";
    r += QByteArray(28, 'c');
    r += cByte125;
    r += cTrack;
    r += cGenre;
    return r;
}

class ID3v1Test : public ::testing::Test
{
protected:
    QString file(const QByteArray &baBytes)
    {
        const QString path = m_dir.filePath(QStringLiteral("f%1.mp3").arg(m_count++));
        WriteTestFile(path, baBytes);
        return path;
    }
    QTemporaryDir m_dir;
    int m_count = 0;
};

} // namespace

TEST(GenreTableTest, NamesAndGaps)
{
    EXPECT_EQ(GenreName(0), QStringLiteral("Blues"));
    EXPECT_EQ(GenreName(25), QStringLiteral("Euro - Techno"));
    EXPECT_EQ(GenreName(78), QStringLiteral("Rock 'n'Roll"));
    EXPECT_EQ(GenreName(109), QStringLiteral("Pr0n Groove"));
    EXPECT_EQ(GenreName(122), QStringLiteral("Drum Solo"));
    EXPECT_EQ(GenreName(124), QStringLiteral("Euro - House"));
    EXPECT_EQ(GenreName(147), QStringLiteral("Synth Pop"));
    for (int g : {123, 148, 200, 255})
        EXPECT_EQ(GenreName(quint8(g)), QString()) << g;
    EXPECT_EQ(Id3v1Tag::GenreName(17), QStringLiteral("Rock"));
}

TEST_F(ID3v1Test, ReadsTheLast128BytesRawWithTheTrackOfTheVersion11Form)
{
    Id3v1Tag tag;
    tag.setMP3File(file(TestAudio(500) + record("TAG", '\0', 7, 17)));
    ASSERT_TRUE(tag.HasID3v1Tag());
    EXPECT_EQ(tag.Title(), QStringLiteral("Title") + QString(25, QChar(0)));
    EXPECT_EQ(tag.Artist(), QStringLiteral("Artist").leftJustified(30));
    EXPECT_EQ(tag.Year(), QStringLiteral("1999"));
    EXPECT_EQ(tag.Comment(), QString(28, QLatin1Char('c')));
    EXPECT_EQ(tag.Track(), 7);
    EXPECT_EQ(tag.Genre(), 17);
}

TEST_F(ID3v1Test, Bytes125And126AreATrackOnlyInTheVersion11Form)
{
    // Byte 125, byte 126, the comment read, the track read.
    const struct {
        char b125, b126;
        QString comment;
        quint8 track;
    } cases[] = {
        {'\0', 9, QString(28, u'c'), 9},
        {'x', 7, QString(28, u'c') + QStringLiteral("x\x07"), 0},      // 1.0: byte 126 is text
        {'s', ' ', QString(28, u'c') + QStringLiteral("s "), 0},        // a space is no track 32
        {'\0', '\0', QString(28, u'c'), 0},                              // 1.1 without a track
    };
    for (const auto &c : cases) {
        const QString path = file(TestAudio(300) + record("TAG", c.b125, c.b126, 3));
        Id3v1Tag tag;
        tag.setMP3File(path);
        EXPECT_EQ(tag.Comment(), c.comment) << int(c.b125) << ' ' << int(c.b126);
        EXPECT_EQ(tag.Track(), c.track) << int(c.b125) << ' ' << int(c.b126);
        // Written back unchanged, the record is the same bytes.
        const QByteArray before = ReadTestFile(path);
        ASSERT_TRUE(tag.UpdateTag());
        EXPECT_EQ(ReadTestFile(path), before) << int(c.b125) << ' ' << int(c.b126);
    }
}

TEST_F(ID3v1Test, ACommentOf30CharactersIsKeptWithoutATrackAndCutToMakeRoomForOne)
{
    const QString path = file(TestAudio(300));
    const QString comment = QStringLiteral("a comment of thirty characters");
    ASSERT_EQ(comment.size(), 30);
    Id3v1Tag tag;
    tag.setMP3File(path);
    tag.setComment(comment);
    ASSERT_TRUE(tag.UpdateTag());
    Id3v1Tag again;
    again.setMP3File(path);
    EXPECT_EQ(again.Comment(), comment);
    EXPECT_EQ(again.Track(), 0);
    again.setTrack(4);
    ASSERT_TRUE(again.UpdateTag());
    Id3v1Tag third;
    third.setMP3File(path);
    EXPECT_EQ(third.Comment(), comment.left(28));
    EXPECT_EQ(third.Track(), 4);
}

// Each field is Latin-1, one byte a character ('?' for one beyond it, never UTF-8), cut
// to its width or filled up with spaces; the record is 128 bytes whatever it holds.
TEST_F(ID3v1Test, FieldsAreLatin1CutOrFilledToTheirWidths)
{
    Id3v1Tag tag;
    tag.setTitle(QStringLiteral("Caf\u00e9 \u65e5"));
    tag.setArtist(QString(40, QLatin1Char('a')));
    tag.setYear(QStringLiteral("19999"));
    tag.setComment(QStringLiteral("c"));
    tag.setTrack(7);
    tag.setGenre(17);
    const QByteArray record = tag.RenderRecord();
    ASSERT_EQ(record.size(), 128);
    EXPECT_EQ(record.left(3), "TAG");
    EXPECT_EQ(record.mid(3, 30), QByteArray("Caf\xe9 ?") + QByteArray(24, ' '));
    EXPECT_EQ(record.mid(33, 30), QByteArray(30, 'a'));
    EXPECT_EQ(record.mid(63, 30), QByteArray(30, ' '));
    EXPECT_EQ(record.mid(93, 4), "1999");
    EXPECT_EQ(record.mid(97, 28), "c" + QByteArray(27, ' '));
    EXPECT_EQ(record.mid(125), QByteArray("\0\x07\x11", 3));
}

TEST_F(ID3v1Test, SizeAndMarkerRules)
{
    struct Case { QByteArray bytes; bool hasTag; };
    const Case cases[] = {
        {"x" + record("TAG", 0, 1, 2), true},  // 129 bytes: the last 128 are a tag
        {record("TAG", 0, 1, 2), false},       // 128 bytes are never a tag
        {"x" + record("tag", 0, 1, 2), false}, // compared case-sensitively
        {"x" + record("Tag", 0, 1, 2), false},
        {QByteArray(), false},
    };
    for (const Case &c : cases) {
        Id3v1Tag tag;
        tag.setMP3File(file(c.bytes));
        EXPECT_EQ(tag.HasID3v1Tag(), c.hasTag) << c.bytes.size();
        if (!c.hasTag) {
            EXPECT_EQ(tag.Genre(), 255);
            EXPECT_EQ(tag.Track(), 0);
            EXPECT_TRUE(tag.Title().isEmpty());
        }
    }
}

TEST_F(ID3v1Test, MissingFileGivesTheSystemsText)
{
    Id3v1Tag tag;
    tag.setMP3File(m_dir.filePath(QStringLiteral("missing.mp3")));
    EXPECT_FALSE(tag.HasID3v1Tag());
    EXPECT_EQ(tag.ErrorDescription(), QStringLiteral("File not found"));
    EXPECT_FALSE(tag.UpdateTag());
}

TEST_F(ID3v1Test, AppendsOnceThenOverwritesInPlace)
{
    const QByteArray audio = TestAudio(1000);
    const QString path = file(audio);
    Id3v1Tag tag;
    tag.setMP3File(path);
    tag.setTitle(QStringLiteral("A title that is 31 chars long!!"));
    tag.setYear(QStringLiteral("99"));
    tag.setComment(QStringLiteral("Grüße"));
    tag.setTrack(12);
    tag.setGenre(80);
    ASSERT_TRUE(tag.UpdateTag()) << tag.ErrorDescription().toStdString();
    QByteArray bytes = ReadTestFile(path);
    ASSERT_EQ(bytes.size(), audio.size() + 128);
    EXPECT_EQ(bytes.left(audio.size()), audio);
    const QByteArray tail = bytes.right(128);
    EXPECT_EQ(tail.mid(3, 30), QByteArray("A title that is 31 chars long!"));
    EXPECT_EQ(tail.mid(33, 30), QByteArray(30, ' '));
    EXPECT_EQ(tail.mid(93, 4), QByteArray("99  "));
    EXPECT_EQ(tail.mid(97, 28), QByteArray("Gr\xFC\xDF" "e").leftJustified(28, ' '));
    EXPECT_EQ(tail.mid(125, 3), QByteArray("\0\x0C\x50", 3));

    Id3v1Tag again;
    again.setMP3File(path);
    EXPECT_EQ(again.Year(), QStringLiteral("99  "));
    EXPECT_EQ(again.Comment().trimmed(), QStringLiteral("Grüße"));
    again.setArtist(QStringLiteral("Someone"));
    ASSERT_TRUE(again.UpdateTag());
    bytes = ReadTestFile(path);
    EXPECT_EQ(bytes.size(), audio.size() + 128);
    EXPECT_EQ(bytes.mid(audio.size() + 33, 7), QByteArray("Someone"));
    EXPECT_EQ(bytes.mid(audio.size() + 3, 30), QByteArray("A title that is 31 chars long!"));
}

TEST_F(ID3v1Test, SmallFilesAreNotValidMP3Files)
{
    for (int size : {0, 1, 128}) {
        const QByteArray bytes(size, 'a');
        const QString path = file(bytes);
        Id3v1Tag tag;
        tag.setMP3File(path);
        EXPECT_FALSE(tag.UpdateTag());
        EXPECT_EQ(tag.ErrorDescription(), path + QStringLiteral(" is not a valid MP3 file."));
        EXPECT_EQ(ReadTestFile(path), bytes);
    }
}

TEST_F(ID3v1Test, ReadOnlyFileFailsToUpdate)
{
    const QString path = file(TestAudio(400));
    Id3v1Tag tag;
    tag.setMP3File(path);
    tag.setTitle(QStringLiteral("x"));
    {
        const RefusedChanges locked(path);
        if (!locked.active())
            GTEST_SKIP() << locked.why().toStdString();
        EXPECT_FALSE(tag.UpdateTag());
        EXPECT_EQ(tag.ErrorDescription(), QStringLiteral("Permission denied"));
    }
    EXPECT_EQ(ReadTestFile(path), TestAudio(400));
}

TEST_F(ID3v1Test, ShortAppendIsReportedAndUndone)
{
    const QByteArray audio = TestAudio(2000);
    const QString path = file(audio);
    Id3v1Tag tag;
    tag.setMP3File(path);
    tag.setTitle(QStringLiteral("x"));
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old {};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit lower = old;
    lower.rlim_cur = 2050; // room for part of the record only, like a full disk
    setrlimit(RLIMIT_FSIZE, &lower);
    const bool written = tag.UpdateTag();
    setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_FALSE(written);
    EXPECT_FALSE(tag.ErrorDescription().isEmpty());
    EXPECT_EQ(ReadTestFile(path), audio);
}
