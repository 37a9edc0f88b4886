// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/Id3v2Tag.h"
#include "TagTestData.h"

#include "support/TestSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class ID3v2StoreTest : public ::testing::Test
{
protected:
    Id3v2Tag &read(const QByteArray &baBytes)
    {
        const QString path = m_dir.filePath(QStringLiteral("f.mp3"));
        WriteTestFile(path, baBytes);
        m_tag.setMP3File(path);
        return m_tag;
    }
    QTemporaryDir m_dir;
    Id3v2Tag m_tag;
};

QByteArray text(const QByteArray &baValue)
{
    return '\0' + baValue;
}

} // namespace

TEST_F(ID3v2StoreTest, ReadsKnownFramesIntoProperties)
{
    const QByteArray frames = TestFrame("TIT2", text("Title")) + TestFrame("TPE1", text("Artist"))
        + TestFrame("TALB", text("Album")) + TestFrame("TYER", text("2001")) + TestFrame("TRCK", text("3/9"))
        + TestFrame("TENC", text("Enc")) + TestFrame("TCOP", text("(c)")) + TestFrame("TCOM", text("Comp"))
        + TestFrame("TOPE", text("Orig")) + TestFrame("PCNT", QByteArray("\0\0\0\x05", 4))
        + TestFrame("WXXX", QByteArray("\0\0http://l", 10)) + TestFrame("WOAF", "http://a")
        + TestFrame("WOAR", "http://r") + TestFrame("WCOM", "http://b")
        + TestFrame("USLT", QByteArray("\0eng\0La la", 11)) + TestFrame("COMM", QByteArray("\0eng\0a", 6))
        + TestFrame("COMM", QByteArray("\0eng\0b", 6)) + TestFrame("TCON", text("(17)Rock and Roll"));
    Id3v2Tag &t = read(TestTag(3, frames, 100) + TestAudio());
    ASSERT_TRUE(t.HasID3v2Tag());
    EXPECT_EQ(t.TagStart(), 4);
    EXPECT_EQ(t.TagVersion(), 3);
    EXPECT_EQ(t.Title(), QStringLiteral("Title"));
    EXPECT_EQ(t.Artist(), QStringLiteral("Artist"));
    EXPECT_EQ(t.Album(), QStringLiteral("Album"));
    EXPECT_EQ(t.Year(), QStringLiteral("2001"));
    EXPECT_EQ(t.Track(), QStringLiteral("3/9"));
    EXPECT_EQ(t.EncodedBy(), QStringLiteral("Enc"));
    EXPECT_EQ(t.Copyright(), QStringLiteral("(c)"));
    EXPECT_EQ(t.Composer(), QStringLiteral("Comp"));
    EXPECT_EQ(t.OriginalArtist(), QStringLiteral("Orig"));
    EXPECT_EQ(t.PlayCounter(), QStringLiteral("5"));
    EXPECT_EQ(t.LinkTo(), QStringLiteral("http://l"));
    EXPECT_EQ(t.AudioURL(), QStringLiteral("http://a"));
    EXPECT_EQ(t.ArtistURL(), QStringLiteral("http://r"));
    EXPECT_EQ(t.BuyURL(), QStringLiteral("http://b"));
    EXPECT_EQ(t.Lyrics(), QStringLiteral("La la"));
    EXPECT_EQ(t.Comment(), QStringLiteral("a") + QChar(0) + QStringLiteral("\r\nb"));
    EXPECT_EQ(t.FrameValues(QStringLiteral("COMM:2")), QStringLiteral("b"));
    EXPECT_EQ(t.TagsInFrame(QStringLiteral("COMM")), 2);
    EXPECT_EQ(t.Genre(), 17);
    EXPECT_EQ(t.OtherGenreName(), QStringLiteral("Rock and Roll"));
    EXPECT_EQ(t.FrameCount(), 17);
    EXPECT_EQ(t.Frame(1), QStringLiteral("TIT2"));
}

TEST_F(ID3v2StoreTest, GenreRule)
{
    struct Case { const char *tcon; int genre; const char *other; };
    const Case cases[] = {
        {"(17)", 17, "Rock"}, {"(17)Rock and Roll", 17, "Rock and Roll"}, {"(17)X", 17, "Rock"},
        {"Rock", 255, "Rock"}, {"(RX)", 255, "(RX)"}, {")17(", 255, ")17("}, {"()", 255, "()"},
        {"(256)", 255, "(256)"}, {"(0)Blues!", 0, "Blues!"},
    };
    for (const Case &c : cases) {
        Id3v2Tag &t = read(TestTag(3, TestFrame("TCON", text(c.tcon))));
        EXPECT_EQ(t.Genre(), c.genre) << c.tcon;
        EXPECT_EQ(t.OtherGenreName(), QLatin1String(c.other)) << c.tcon;
    }
}

TEST_F(ID3v2StoreTest, TagSearchAndVersions)
{
    // Found after junk, across a block boundary; not found behind the audio sync.
    Id3v2Tag &t = read(QByteArray(4094, 'j') + TestTag(3, TestFrame("TIT2", text("Late"))));
    EXPECT_EQ(t.TagStart(), 4098);
    EXPECT_EQ(t.Title(), QStringLiteral("Late"));
    read(TestAudio(5000) + TestTag(3, TestFrame("TIT2", text("x"))));
    EXPECT_FALSE(m_tag.HasID3v2Tag());
    EXPECT_EQ(m_tag.SearchBytesRead(), 4096);
    read(QByteArray());
    EXPECT_FALSE(m_tag.HasID3v2Tag());
    read(TestTag(5, TestFrame("TIT2", text("x"))));
    EXPECT_TRUE(m_tag.HasID3v2Tag());
    EXPECT_EQ(m_tag.TagVersion(), 5);
    EXPECT_EQ(m_tag.FrameCount(), 0);
    // A tag that claims more than the file holds gives the frames that are there.
    read(TestTag(3, TestFrame("TIT2", text("Cut")), 100000).left(40));
    EXPECT_EQ(m_tag.Title(), QStringLiteral("Cut"));
    // Version 2.4 keeps its year in TDRC.
    read(TestTag(4, TestFrame("TDRC", text("1999-05-01"), 4)));
    EXPECT_EQ(m_tag.Year(), QStringLiteral("1999"));
}

TEST_F(ID3v2StoreTest, MissingFileGivesTheSystemsText)
{
    m_tag.setMP3File(m_dir.filePath(QStringLiteral("none.mp3")));
    EXPECT_FALSE(m_tag.HasID3v2Tag());
    EXPECT_EQ(m_tag.ErrorDescription(), QStringLiteral("File not found"));
}

TEST_F(ID3v2StoreTest, SettersReplaceTheirFrameAndMoveItToTheEnd)
{
    Id3v2Tag &t = read(TestTag(3, TestFrame("TIT2", text("Old")) + TestFrame("TIT2", text("Old2"))
                                        + TestFrame("TPE1", text("A"))));
    t.setTitle(QStringLiteral("X"));
    EXPECT_EQ(t.TagsInFrame(QStringLiteral("TIT2")), 1);
    EXPECT_EQ(t.FrameValues(QStringLiteral("TIT2:1")), QStringLiteral("X"));
    EXPECT_EQ(t.FrameIds(), QStringList({QStringLiteral("TPE1"), QStringLiteral("TIT2")}));
    t.setComment(QStringLiteral("c"));
    EXPECT_EQ(t.FrameValues(QStringLiteral("COMM:1")), QString(QChar(0)) + QStringLiteral("nt") + QChar(0) + QStringLiteral("c"));
    t.setLinkTo(QStringLiteral("http://x"));
    EXPECT_EQ(t.FrameValues(QStringLiteral("WXXX:1")), QChar(0) + QStringLiteral("http://x"));
    t.setOtherGenreName(QStringLiteral("Rock"));
    EXPECT_EQ(t.FrameValues(QStringLiteral("TCON:1")), QStringLiteral("(255)Rock"));
    t.setGenre(13);
    EXPECT_EQ(t.FrameValues(QStringLiteral("TCON:1")), QStringLiteral("(13)Rock"));
    EXPECT_EQ(t.Genre(), 13);
    EXPECT_EQ(t.Title(), QStringLiteral("X"));
}

TEST_F(ID3v2StoreTest, AddRemoveTagAndFrame)
{
    Id3v2Tag &t = read(TestTag(3, TestFrame("TALB", text("keep"))));
    t.AddTag(QStringLiteral("TXXX"), QStringLiteral("p"));
    t.AddTag(QStringLiteral("TXXX"), QStringLiteral("q"));
    t.AddTag(QStringLiteral("TXXX"), QStringLiteral("r"));
    EXPECT_EQ(t.FrameValues(QStringLiteral("TXXX:2")), QStringLiteral("q"));
    EXPECT_TRUE(t.Title().isEmpty());
    ASSERT_TRUE(t.RemoveTag(QStringLiteral("TXXX"), 1));
    EXPECT_EQ(t.TagsInFrame(QStringLiteral("TXXX")), 2);
    EXPECT_EQ(t.FrameValues(QStringLiteral("TXXX:1")), QStringLiteral("q"));
    EXPECT_EQ(t.FrameValues(QStringLiteral("TXXX:2")), QStringLiteral("r"));
    EXPECT_EQ(t.FrameValues(QStringLiteral("TALB:1")), QStringLiteral("keep"));
    EXPECT_FALSE(t.RemoveTag(QStringLiteral("TXXX"), 3));
    EXPECT_EQ(t.ErrorDescription(), QStringLiteral("Invalid procedure call or argument"));
    EXPECT_TRUE(t.ErrorSource().endsWith(QStringLiteral(".cMP3ID3v2")));
    ASSERT_TRUE(t.RemoveTag(QStringLiteral("TXXX"), 2));
    ASSERT_TRUE(t.RemoveTag(QStringLiteral("TXXX"), 1));
    EXPECT_EQ(t.TagsInFrame(QStringLiteral("TXXX")), 0);
    EXPECT_EQ(t.FrameCount(), 1);
    EXPECT_FALSE(t.RemoveFrame(QStringLiteral("TXXX")));
    EXPECT_TRUE(t.RemoveFrame(QStringLiteral("TALB")));
    EXPECT_EQ(t.FrameValues(QStringLiteral("TALB:1")), QString());
    EXPECT_EQ(t.Frame(1), QString());
    EXPECT_EQ(t.ErrorDescription(), QStringLiteral("Subscript out of range"));
}

// The store is made from the frames read when it is first asked for: whatever is asked
// first, a property, the readable comment, the store itself or a setter, the answers are
// those of a store made at once.
TEST_F(ID3v2StoreTest, TheStoreMadeOnFirstUseHoldsEveryFrameRead)
{
    const QByteArray frames = TestFrame("COMM", QByteArray("\0engiTunNORM\0 0000", 18))
        + TestFrame("TIT2", text("Title")) + TestFrame("COMM", QByteArray("\0eng\0Hello", 10))
        + TestFrame("TPE1", text("One")) + TestFrame("TPE1", text("Two"));
    const QByteArray bytes = TestTag(3, frames, 16) + TestAudio();
    const QStringList ids{"COMM", "TIT2", "TPE1"};

    read(bytes);
    EXPECT_EQ(m_tag.ReadableComment(), "Hello"); // before the store is made
    EXPECT_EQ(m_tag.FrameIds(), ids);
    EXPECT_EQ(m_tag.ReadableComment(), "Hello"); // from the store
    EXPECT_EQ(m_tag.TagsInFrame(QStringLiteral("COMM")), 2);
    EXPECT_EQ(m_tag.FrameValues(QStringLiteral("TPE1:2")), "Two");

    read(bytes);
    EXPECT_EQ(m_tag.FrameCount(), 3);
    read(bytes);
    EXPECT_EQ(m_tag.Frame(3), "TPE1");
    read(bytes);
    ASSERT_TRUE(m_tag.RemoveTag(QStringLiteral("TPE1"), 1));
    EXPECT_EQ(m_tag.FrameValues(QStringLiteral("TPE1:1")), "Two");
    read(bytes);
    m_tag.setTitle(QStringLiteral("New"));
    EXPECT_EQ(m_tag.FrameIds(), (QStringList{"COMM", "TPE1", "TIT2"}));
    EXPECT_EQ(m_tag.TagsInFrame(QStringLiteral("COMM")), 2);
    read(bytes);
    m_tag.setComment(QStringLiteral("Mine"));
    EXPECT_EQ(m_tag.TagsInFrame(QStringLiteral("COMM")), 2); // the described one stays
    EXPECT_EQ(m_tag.ReadableComment(), "Mine");

    // A write made before anything asked for the store writes every frame read.
    read(bytes);
    ASSERT_TRUE(m_tag.UpdateTag()) << m_tag.ErrorDescription().toStdString();
    Id3v2Tag again;
    again.setMP3File(m_tag.MP3File());
    EXPECT_EQ(again.FrameIds(), ids);
    EXPECT_EQ(again.TagsInFrame(QStringLiteral("TPE1")), 2);
    EXPECT_EQ(again.ReadableComment(), "Hello");
}
