// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/WriteTag.h"
#include "tags/Id3v1Tag.h"
#include "tags/Id3v2Tag.h"
#include "TagTestData.h"

#include "platform/FileNames.h"
#include "support/TestSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class WriteTagTest : public ::testing::Test
{
protected:
    QTemporaryDir m_dir;
    EmptyOnExit m_cleanup{m_dir.path()};
    QString file(const QByteArray &bytes = TestAudio())
    {
        const QString path = m_dir.filePath(QStringLiteral("song%1.mp3").arg(m_count++));
        WriteTestFile(path, bytes);
        return path;
    }
    static TagWriteFields fields()
    {
        return TagWriteFields{QStringLiteral("Abba"), QStringLiteral("1974"), 0, QStringLiteral("Waterloo"),
                              QStringLiteral("Waterloo LP"), QStringLiteral("x"), true, QString()};
    }
    int m_count = 0;
};

TEST_F(WriteTagTest, Id3v1KeepsTheTrackAndWritesGenreZero)
{
    const QString path = file();
    Id3v1Tag before;
    before.setMP3File(path);
    before.setTrack(7);
    before.setGenre(17);
    ASSERT_TRUE(before.UpdateTag());

    EXPECT_EQ(WriteTagToFile(path, TagKindV1(), fields()), QString());
    Id3v1Tag after;
    after.setMP3File(path);
    EXPECT_EQ(after.Artist().trimmed(), "Abba");
    EXPECT_EQ(after.Title().trimmed(), "Waterloo");
    EXPECT_EQ(after.Album().trimmed(), "Waterloo LP");
    EXPECT_EQ(after.Year(), "1974");
    EXPECT_EQ(after.Comment().trimmed(), "x");
    EXPECT_EQ(after.Genre(), 0);
    EXPECT_EQ(after.Track(), 7);
}

TEST_F(WriteTagTest, Id3v2WritesTheFramesInSetterOrderAndKeepsTheOtherGenreName)
{
    const QString path = file();
    Id3v2Tag before;
    before.setMP3File(path);
    before.setOtherGenreName(QStringLiteral("Swedish Pop"));
    ASSERT_TRUE(before.UpdateTag());

    TagWriteFields f = fields();
    f.genre = 13;
    EXPECT_EQ(WriteTagToFile(path, TagKindV2(), f), QString());
    Id3v2Tag after;
    after.setMP3File(path);
    EXPECT_EQ(after.FrameIds(), QStringList({"TPE1", "TYER", "TCON", "TIT2", "TALB", "COMM"}));
    EXPECT_EQ(after.FrameValues(QStringLiteral("TCON:1")), "(13)Swedish Pop");
    EXPECT_EQ(after.Artist(), "Abba");
    EXPECT_EQ(after.Genre(), 13);
    const QByteArray bytes = ReadTestFile(path);
    const qsizetype comm = bytes.indexOf("COMM");
    ASSERT_GE(comm, 0);
    EXPECT_EQ(bytes.mid(comm + 4, 4), QByteArray("\0\0\0\x06", 4));
    EXPECT_EQ(bytes.mid(comm + 10, 6), QByteArray("\x00\x00\x6E\x74\x00x", 6));
}

TEST_F(WriteTagTest, Id3v2NewGenreDoesNotCarryTheNameReadFromTheOldNumber)
{
    // TCON before, genre chosen in the panel, TCON written.
    const struct {
        const char *before;
        qint16 genre;
        const char *after;
    } cases[] = {
        {"(17)", 13, "(13)"},                        // "Rock" came from the number only
        {"(17)", 17, "(17)Rock"},                    // the same number keeps the text as it reads
        {"(17)Rock and Roll", 13, "(13)Rock and Roll"}, // the file's own refinement stays
        {"(13)Pop", 17, "(17)Pop"},                  // as does any text after the number
        {"(13)X", 17, "(17)"},                       // one character reads as the number's name
        {"Heavy Metal", 13, "(13)"},                 // so does a table genre named in words
        {"ambient", 26, "(26)ambient"},              // the chosen genre in words stays
        {"(26)Ambient", 26, "(26)Ambient"},
    };
    for (const auto &c : cases) {
        const QString path = file();
        Id3v2Tag before;
        before.setMP3File(path);
        before.AddTag(QStringLiteral("TCON"), QString::fromLatin1(c.before));
        ASSERT_TRUE(before.UpdateTag());

        TagWriteFields f = fields();
        f.genre = c.genre;
        EXPECT_EQ(WriteTagToFile(path, TagKindV2(), f), QString());
        Id3v2Tag after;
        after.setMP3File(path);
        EXPECT_EQ(after.FrameValues(QStringLiteral("TCON:1")), QString::fromLatin1(c.after)) << c.before;
        EXPECT_EQ(after.Genre(), c.genre) << c.before;
        EXPECT_EQ(after.FrameIds(), QStringList({"TPE1", "TYER", "TCON", "TIT2", "TALB", "COMM"}));
    }
}

TEST_F(WriteTagTest, NoGenreChosenKeepsEachFilesId3v2GenreAndWrites255IntoId3v1)
{
    TagWriteFields f = fields();
    f.genreChosen = false;
    f.genre = 999; // not looked at
    for (const char *tcon : {"Ambient", "(17)", "(26)Ambient", ""}) {
        const QString path = file();
        Id3v2Tag before;
        before.setMP3File(path);
        if (*tcon)
            before.AddTag(QStringLiteral("TCON"), QString::fromLatin1(tcon));
        before.setTitle(QStringLiteral("old"));
        ASSERT_TRUE(before.UpdateTag());
        EXPECT_EQ(WriteTagToFile(path, TagKindV2(), f), QString());
        Id3v2Tag after;
        after.setMP3File(path);
        EXPECT_EQ(after.FrameValues(QStringLiteral("TCON:1")), QString::fromLatin1(tcon)) << tcon;
        EXPECT_EQ(after.TagsInFrame(QStringLiteral("TCON")), *tcon ? 1 : 0) << tcon;
        EXPECT_EQ(after.Title(), "Waterloo");
    }
    const QString path = file();
    Id3v1Tag before;
    before.setMP3File(path);
    before.setGenre(17);
    ASSERT_TRUE(before.UpdateTag());
    EXPECT_EQ(WriteTagToFile(path, TagKindV1(), f), QString());
    Id3v1Tag after;
    after.setMP3File(path);
    EXPECT_EQ(after.Genre(), 255);
    EXPECT_EQ(after.Artist().trimmed(), "Abba");
}

TEST_F(WriteTagTest, Id3v2NewCommentKeepsTheCommentsOfOtherPrograms)
{
    // What iTunes leaves beside the comment a person reads: described comments, one of
    // them in UTF-16.
    const QByteArray plain("\0eng\0Waterbug Records", 21);
    const QByteArray norm("\0engiTunNORM\0 0000044E 00000061", 31);
    const QByteArray cddb = QByteArray("\x01eng\xFF\xFE" "C\0D\0\0\0\xFF\xFE" "9\0", 16);
    const QByteArray audio = TestAudio();
    const QString path = file(TestTag(3, TestFrame("COMM", norm) + TestFrame("COMM", plain) + TestFrame("COMM", cddb))
                              + audio);

    EXPECT_EQ(WriteTagToFile(path, TagKindV2(), fields()), QString());
    const QByteArray bytes = ReadTestFile(path);
    EXPECT_FALSE(bytes.contains("Waterbug"));
    EXPECT_TRUE(bytes.contains(TestFrame("COMM", norm)));
    EXPECT_TRUE(bytes.contains(TestFrame("COMM", cddb)));
    EXPECT_TRUE(bytes.endsWith(audio));
    Id3v2Tag after;
    after.setMP3File(path);
    EXPECT_EQ(after.TagsInFrame(QStringLiteral("COMM")), 3);
    // The new comment comes first, so that the panel shows it.
    EXPECT_TRUE(after.Comment().startsWith(QStringLiteral("x") + QChar(0))) << after.Comment().toStdString();
}

TEST_F(WriteTagTest, FailuresComeBackAsTextAndLeaveTheFile)
{
    const QByteArray tiny(100, 'a');
    const QString small = file(tiny);
    EXPECT_FALSE(WriteTagToFile(small, TagKindV1(), fields()).trimmed().isEmpty());
    EXPECT_EQ(ReadTestFile(small), tiny);
    EXPECT_FALSE(WriteTagToFile(m_dir.filePath("missing.mp3"), TagKindV2(), fields()).trimmed().isEmpty());

    const QByteArray audio = TestAudio();
    const QString path = file(audio);
    for (qint16 genre : {qint16(-1), qint16(256)}) {
        TagWriteFields f = fields();
        f.genre = genre;
        EXPECT_EQ(WriteTagToFile(path, TagKindV1(), f), "Overflow");
        EXPECT_EQ(WriteTagToFile(path, TagKindV2(), f), "Overflow");
    }
    // Any other kind writes nothing and reports no failure.
    EXPECT_EQ(WriteTagToFile(path, QStringLiteral("id3v1"), fields()), QString());
    EXPECT_EQ(ReadTestFile(path), audio);
}

} // namespace

// A file and folder whose names are not UTF-8: Set Tag writes both tags into that very
// file, replaces it in its own folder, and leaves no other item there.
TEST_F(WriteTagTest, WritesAFileWhoseNameIsNotUtf8)
{
    const QString folder = m_dir.filePath(DecodeFileName("d\xFF"));
    const QString path = folder + QLatin1Char('/') + DecodeFileName("m\xE9.mp3");
    WriteTestFile(path, TestAudio(700));
    EXPECT_EQ(WriteTagToFile(path, TagKindV2(), fields()), QString());
    EXPECT_EQ(WriteTagToFile(path, TagKindV1(), fields()), QString());
    EXPECT_EQ(FolderEntryBytes(folder), QList<QByteArray>{"m\xE9.mp3"});
    Id3v1Tag v1;
    v1.setMP3File(path);
    EXPECT_EQ(v1.Artist().trimmed(), "Abba");
    Id3v2Tag v2;
    v2.setMP3File(path);
    EXPECT_EQ(v2.Title(), "Waterloo");
    EXPECT_TRUE(ReadTestFile(path).contains(TestAudio(700)));
}

TEST(WriteTagTrack, TheTrackMustFitTheKind)
{
    struct Case
    {
        const char *kind;
        const char *track;
        const char *problem;
    };
    const Case cases[] = {
        {"ID3V1", "7", ""},         {"ID3V1", " 255 ", ""},       {"ID3V1", "256", "Overflow"},
        {"ID3V1", "0007", "Overflow"}, {"ID3V1", "3/12", "Type mismatch"}, {"ID3V1", "x", "Type mismatch"},
        {"ID3V2", "300", ""},       {"ID3V2", "5/12", ""},        {"ID3V2", "5/", "Type mismatch"},
        {"ID3V2", "/5", "Type mismatch"}, {"ID3V2", "", "Type mismatch"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.track);
        EXPECT_EQ(TrackProblem(QString::fromLatin1(c.kind), QString::fromLatin1(c.track)), QString::fromLatin1(c.problem));
    }
}
