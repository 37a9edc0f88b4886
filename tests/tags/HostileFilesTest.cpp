// Files that are well formed up to one lie, each built byte by byte: a write must never
// cost a frame it could not read, and a read never more memory than the tag can justify.
#include "tags/BothTags.h"
#include "tags/FileTagWrite.h"
#include "tags/Id3v1Tag.h"
#include "tags/Id3v2Tag.h"
#include "TagTestData.h"

#include "support/TestSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray bytes(const char *p, int n) { return QByteArray(p, n); }

QByteArray be32(quint32 n)
{
    QByteArray b;
    for (int shift : {24, 16, 8, 0})
        b += char((n >> shift) & 0xFF);
    return b;
}

QByteArray syncsafe(quint32 n)
{
    QByteArray b;
    for (int shift : {21, 14, 7, 0})
        b += char((n >> shift) & 0x7F);
    return b;
}

class HostileFilesTest : public ::testing::Test
{
protected:
    QString file(const QByteArray &baBytes, const QString &sName = QStringLiteral("song.mp3"))
    {
        const QString path = m_dir.filePath(sName);
        WriteTestFile(path, baBytes);
        return path;
    }
    QTemporaryDir m_dir;
};

// Title, artist and album, as version 3 or 4 writes them.
QByteArray threeFrames(int iVersion)
{
    return TestFrame("TIT2", bytes("\0Title", 6), iVersion) + TestFrame("TPE1", bytes("\0Artist", 7), iVersion)
        + TestFrame("TALB", bytes("\0Album", 6), iVersion);
}

} // namespace

// An extended header that claims 1 MiB inside a tag of a hundred bytes: the frames that
// follow its own fields are read, and a write keeps them.
TEST_F(HostileFilesTest, ExtendedHeaderSizeBeyondTheTagKeepsTheFramesAfterIt)
{
    struct Case
    {
        const char *name;
        int version;
        QByteArray extended;
    };
    const Case cases[] = {
        {"v2.3", 3, be32(0x100000) + bytes("\0\0", 2) + be32(0)},
        {"v2.3 with CRC", 3, be32(0x100000) + bytes("\x80\0", 2) + be32(0) + be32(0x12345678)},
        {"v2.4", 4, syncsafe(0x100000) + bytes("\x01\x00", 2)},
        {"v2.4 with CRC and restrictions", 4,
         syncsafe(0x100000) + bytes("\x01\x30\x05\x01\x02\x03\x04\x05\x01\x00", 10)},
    };
    for (const Case &c : cases) {
        const QByteArray audio = TestAudio(3300);
        const QString path = file(TestTag(c.version, c.extended + threeFrames(c.version), 64, 0x40) + audio,
                                  QString::fromLatin1(c.name) + QStringLiteral(".mp3"));
        Id3v2Tag tag;
        tag.setMP3File(path);
        EXPECT_EQ(tag.Title(), QStringLiteral("Title")) << c.name;
        EXPECT_EQ(tag.Album(), QStringLiteral("Album")) << c.name;
        tag.setTitle(QStringLiteral("New"));
        ASSERT_TRUE(tag.UpdateTag()) << c.name << ": " << tag.ErrorDescription().toStdString();
        Id3v2Tag again;
        again.setMP3File(path);
        EXPECT_EQ(again.Title(), QStringLiteral("New")) << c.name;
        EXPECT_EQ(again.Artist(), QStringLiteral("Artist")) << c.name;
        EXPECT_EQ(again.Album(), QStringLiteral("Album")) << c.name;
        EXPECT_TRUE(ReadTestFile(path).endsWith(audio)) << c.name;
    }
}

// Where no frame follows the extended header's own fields either, the frames cannot be
// found: the write is refused with a reason that names the extended header.
TEST_F(HostileFilesTest, ExtendedHeaderThatLiesWithNoFrameAfterItRefusesTheWrite)
{
    const QByteArray junk = bytes("\x01\x02\x03\x04\x05\x06", 6);
    const QByteArray before =
        TestTag(3, be32(0x100000) + bytes("\0\0", 2) + be32(0) + junk + threeFrames(3), 64, 0x40) + TestAudio(3300);
    const QString path = file(before);
    Id3v2Tag tag;
    tag.setMP3File(path);
    tag.setTitle(QStringLiteral("New"));
    EXPECT_FALSE(tag.UpdateTag());
    EXPECT_TRUE(tag.ErrorDescription().contains(QStringLiteral("extended header"))) << tag.ErrorDescription().toStdString();
    EXPECT_EQ(ReadTestFile(path), before);

    FileTagWrite write;
    TagFieldChanges changes;
    changes.title = QStringLiteral("New");
    EXPECT_FALSE(write.Prepare(path, false, true, changes));
    EXPECT_TRUE(write.Error().contains(QStringLiteral("extended header")));
    EXPECT_EQ(ReadTestFile(path), before);
}

namespace {

// A file that is nothing but an ID3v2 tag whose last 128 bytes spell an ID3v1 record
// inside a TXXX value.
QByteArray tagEndingInARecord()
{
    const QByteArray record = "TAG" + QByteArray("Inside").leftJustified(30, '\0') + QByteArray(94, '\0') + '\3';
    const QByteArray frames = TestFrame("TIT2", bytes("\0Title", 6))
        + TestFrame("TXXX", bytes("\0note\0", 6) + QByteArray(40, 'x') + record);
    return TestTag(3, frames);
}

} // namespace

// An ID3v1 write alone measures the ID3v2 tag too: a record inside it stays the tag's, and
// the new record is appended after it.
TEST_F(HostileFilesTest, AnId3v1WriteNeverGoesIntoTheId3v2Tag)
{
    const QByteArray before = tagEndingInARecord();
    ASSERT_EQ(before.right(128).left(3), QByteArray("TAG"));
    const QString path = file(before);

    Id3v1Tag v1;
    Id3v2Tag v2;
    ASSERT_TRUE(ReadBothTags(path, v1, v2));
    EXPECT_FALSE(v1.HasID3v1Tag());

    TagFieldChanges changes;
    changes.title = QStringLiteral("New");
    FileTagWrite write;
    ASSERT_TRUE(write.Prepare(path, true, false, changes)) << write.Error().toStdString();
    EXPECT_TRUE(write.OldTail().isEmpty());
    ASSERT_TRUE(write.Commit()) << write.Error().toStdString();
    const QByteArray after = ReadTestFile(path);
    ASSERT_EQ(after.size(), before.size() + 128);
    EXPECT_EQ(after.left(before.size()), before);
    ASSERT_TRUE(ReadBothTags(path, v1, v2));
    EXPECT_EQ(v1.Title().trimmed(), QStringLiteral("New"));
    EXPECT_EQ(v2.FrameIds(), QStringList({"TIT2", "TXXX"}));

    // Written again, the appended record is the file's own and goes over in place.
    ASSERT_TRUE(write.Prepare(path, true, false, changes));
    ASSERT_TRUE(write.Commit());
    EXPECT_EQ(ReadTestFile(path).size(), after.size());

    // The tag class's own write does the same.
    const QString other = file(before, QStringLiteral("other.mp3"));
    Id3v1Tag direct;
    direct.setMP3File(other);
    direct.setTitle(QStringLiteral("New"));
    ASSERT_TRUE(direct.UpdateTag()) << direct.ErrorDescription().toStdString();
    EXPECT_EQ(ReadTestFile(other), after);
}

// Both kinds asked for a file of 128 bytes or fewer: the ID3v2 tag is written, and the
// write says that the ID3v1 tag was skipped. ID3v1 alone is refused as before.
TEST_F(HostileFilesTest, BothKindsIntoATinyFileWriteTheId3v2TagAndSkipId3v1)
{
    for (int size : {0, 1, 128}) {
        const QByteArray before = TestAudio(size);
        const QString path = file(before, QStringLiteral("tiny%1.mp3").arg(size));
        TagFieldChanges changes;
        changes.title = QStringLiteral("Tiny");
        FileTagWrite write;
        EXPECT_FALSE(write.Prepare(path, true, false, changes)) << size;
        EXPECT_TRUE(write.Error().endsWith(QStringLiteral(" is not a valid MP3 file."))) << size;
        ASSERT_TRUE(write.Prepare(path, true, true, changes)) << size << ": " << write.Error().toStdString();
        EXPECT_TRUE(write.Skipped().contains(QStringLiteral("ID3v1"))) << size;
        ASSERT_TRUE(write.Commit()) << size;
        const QByteArray after = ReadTestFile(path);
        EXPECT_TRUE(after.endsWith(before)) << size;
        EXPECT_EQ(after.size(), before.size() + 2048) << size;
        Id3v2Tag v2;
        v2.setMP3File(path);
        EXPECT_EQ(v2.Title(), QStringLiteral("Tiny")) << size;

        ASSERT_TRUE(write.Prepare(path, true, true, changes));
        EXPECT_TRUE(write.Skipped().isEmpty()) << size;
        write.Close();
    }
}

// Two version-2.4 comments with three texts each: each comes into version 2.3 as one
// comment with its own language and description and its texts joined, never as comments
// that lose their description and share one with others.
TEST_F(HostileFilesTest, Version24CommentsWithSeveralTextsKeepTheirDescriptionsInVersion23)
{
    const QByteArray frames = TestFrame("TIT2", bytes("\0Title", 6), 4)
        + TestFrame("COMM", bytes("\0eng\0one\0two\0three", 18), 4)
        + TestFrame("COMM", bytes("\0engiTunNORM\0x1\0y2\0z3", 21), 4);
    const QByteArray audio = TestAudio(3000);
    const QString path = file(TestTag(4, frames, 32) + audio);
    Id3v2Tag tag;
    tag.setMP3File(path);
    tag.setTitle(QStringLiteral("New"));
    ASSERT_TRUE(tag.UpdateTag()) << tag.ErrorDescription().toStdString();
    const QByteArray after = ReadTestFile(path);
    EXPECT_TRUE(after.contains(TestFrame("COMM", bytes("\0eng\0one/two/three", 18))));
    EXPECT_TRUE(after.contains(TestFrame("COMM", bytes("\0engiTunNORM\0x1/y2/z3", 21))));
    Id3v2Tag again;
    again.setMP3File(path);
    EXPECT_EQ(again.TagsInFrame(QStringLiteral("COMM")), 2);
    EXPECT_EQ(again.ReadableComment(), QStringLiteral("one/two/three"));
    if (MutagenAvailable()) {
        bool ok = false;
        QStringList comments;
        for (const QString &line : MutagenDump(path, ok))
            if (line.startsWith(QStringLiteral("COMM")))
                comments << line.section(QLatin1Char(' '), 0, 0);
        ASSERT_TRUE(ok);
        EXPECT_EQ(comments, QStringList({"COMM::eng", "COMM:iTunNORM:eng"}));
    }
}
