// SPDX-License-Identifier: GPL-3.0-or-later
// Reading both tags of a file through one open file, its two ends read once.
#include "TagTestData.h"

#include "platform/FileNames.h"
#include "tags/BothTags.h"
#include "tags/ID3v2Format.h"
#include "tags/TagFile.h"
#include "tags/Id3v1Tag.h"
#include "tags/Id3v2Tag.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

QByteArray v1Record(const QByteArray &title, const QByteArray &artist)
{
    QByteArray r("TAG");
    r += title.leftJustified(30, '\0', true);
    r += artist.leftJustified(30, '\0', true);
    r += QByteArray(30 + 4 + 30, '\0');
    r += char(17);
    return r;
}

class TagFileReadTest : public ::testing::Test
{
protected:
    QTemporaryDir m_dir;
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        WriteTestFile(path, bytes);
        return path;
    }
};

} // namespace

TEST_F(TagFileReadTest, ReadsInsideTheEndsComeFromOneSystemReadEach)
{
    QByteArray bytes;
    for (int i = 0; i < 100000; ++i)
        bytes += char(i * 7 % 251);
    const QString path = write(QStringLiteral("a.bin"), bytes);
    TagFile file;
    ASSERT_TRUE(file.Open(path, true));
    const qint64 head = TagFile::HeadSize;
    const struct { qint64 at, count; } reads[] = {
        {0, head}, {10, 100}, {head - 384, 384}, {100000 - 128, 128}, {100000 - 125, 30}, {50000, 10}, {head - 4, 10},
    };
    QByteArray got;
    for (const auto &r : reads) {
        ASSERT_TRUE(file.ReadAt(r.at, r.count, got));
        EXPECT_EQ(got, bytes.mid(r.at, r.count)) << r.at;
    }
    // The head, the tail, and the two reads that neither holds.
    EXPECT_EQ(file.SystemReads(), 4);
    qint64 handedOut = 0;
    for (const auto &r : reads)
        handedOut += r.count;
    EXPECT_EQ(file.BytesRead(), handedOut);

    // What is written is read again from the file.
    ASSERT_TRUE(file.WriteAt(5, "xyz"));
    ASSERT_TRUE(file.ReadAt(0, 10, got));
    EXPECT_EQ(got, bytes.left(5) + "xyz" + bytes.mid(8, 2));
    EXPECT_FALSE(file.ReadAt(99990, 20, got)); // past the end
}

TEST_F(TagFileReadTest, BothTagsReadThroughOneFileAsEachReaderReadsThemAlone)
{
    const QByteArray v2 = TestTag(3, TestFrame("TIT2", QByteArray("\0Title two", 10)) + TestFrame("TPE1", QByteArray("\0Artist two", 11)), 64);
    const QList<std::pair<QString, QByteArray>> files = {
        {QStringLiteral("both.mp3"), v2 + TestAudio(30000) + v1Record("Title one", "Artist one")},
        {QStringLiteral("small.mp3"), v2 + TestAudio(300) + v1Record("T1", "A1")},
        {QStringLiteral("v2only.mp3"), v2 + TestAudio(3000)},
        {QStringLiteral("v1only.mp3"), TestAudio(3000) + v1Record("Only", "One")},
        {QStringLiteral("none.mp3"), TestAudio(20000)},
        {QStringLiteral("empty.mp3"), QByteArray()},
    };
    for (const auto &[name, bytes] : files) {
        const QString path = write(name, bytes);
        Id3v1Tag aloneV1;
        aloneV1.setMP3File(path);
        Id3v2Tag aloneV2;
        aloneV2.setMP3File(path);
        Id3v1Tag v1;
        Id3v2Tag v2tag;
        ReadBothTags(path, v1, v2tag);
        EXPECT_EQ(v1.HasID3v1Tag(), aloneV1.HasID3v1Tag()) << name.toStdString();
        EXPECT_EQ(v1.Title(), aloneV1.Title()) << name.toStdString();
        EXPECT_EQ(v1.Artist(), aloneV1.Artist()) << name.toStdString();
        EXPECT_EQ(v2tag.HasID3v2Tag(), aloneV2.HasID3v2Tag()) << name.toStdString();
        EXPECT_EQ(v2tag.Title(), aloneV2.Title()) << name.toStdString();
        EXPECT_EQ(v2tag.Artist(), aloneV2.Artist()) << name.toStdString();
        EXPECT_EQ(v2tag.SearchBytesRead(), aloneV2.SearchBytesRead()) << name.toStdString();
    }
    Id3v1Tag v1;
    Id3v2Tag v2tag;
    ReadBothTags(write(QStringLiteral("check.mp3"), files[0].second), v1, v2tag);
    EXPECT_TRUE(v1.Title().startsWith(QStringLiteral("Title one"))); // a record keeps its zero bytes
    EXPECT_EQ(v2tag.Artist(), QStringLiteral("Artist two"));

    ReadBothTags(m_dir.filePath(QStringLiteral("missing.mp3")), v1, v2tag);
    EXPECT_FALSE(v1.HasID3v1Tag());
    EXPECT_FALSE(v2tag.HasID3v2Tag());
    EXPECT_FALSE(v1.ErrorDescription().isEmpty());
}

TEST_F(TagFileReadTest, ATagLargerThanTheFirstReadAndFilesNoLongerThanARecord)
{
    const QByteArray title = TestFrame("TIT2", QByteArray("\0First frame", 12));
    const QByteArray picture = TestFrame("PRIV", "owner\0" + QByteArray(3 * TagFile::HeadSize, 'p'));
    const QByteArray artist = TestFrame("TPE1", QByteArray("\0After the picture", 18));
    const QByteArray shortTag = TestTag(3, TestFrame("TIT2", QByteArray("\0Short", 6)));
    // A header whose size reaches past the end of a short file: the frame inside still counts.
    const QByteArray cutTag = TestTagHeader(3, 500) + TestFrame("TIT2", QByteArray("\0Cut", 4)) + QByteArray(20, '\0');
    struct Case
    {
        const char *name;
        QByteArray bytes;
        bool v1;
        QString v1Title;
        bool v2;
        QString v2Title;
        QString v2Artist;
    };
    const QList<Case> cases = {
        {"big.mp3", TestTag(3, title + picture + artist, 100) + TestAudio(5000) + v1Record("One", "A"), true, "One", true,
         "First frame", "After the picture"},
        {"record-only.mp3", v1Record("Alone", "A"), false, "", false, "", ""},
        {"record-and-a-byte.mp3", "x" + v1Record("Kept", "A"), true, "Kept", false, "", ""},
        {"short-v2.mp3", shortTag + TestAudio(20), false, "", true, "Short", ""},
        {"cut-v2.mp3", cutTag, false, "", true, "Cut", ""},
    };
    // A file of 128 bytes or fewer holds no ID3v1 tag, even when it is one whole record.
    ASSERT_EQ(cases[1].bytes.size(), 128);
    ASSERT_EQ(cases[2].bytes.size(), 129);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = write(QLatin1String(c.name), c.bytes);
        Id3v1Tag v1;
        Id3v2Tag v2;
        EXPECT_TRUE(ReadBothTags(path, v1, v2));
        EXPECT_EQ(v1.HasID3v1Tag(), c.v1);
        EXPECT_EQ(v1.Title().left(c.v1Title.size()), c.v1Title);
        EXPECT_EQ(v2.HasID3v2Tag(), c.v2);
        EXPECT_EQ(v2.Title(), c.v2Title);
        EXPECT_EQ(v2.Artist(), c.v2Artist);
        Id3v2Tag alone;
        alone.setMP3File(path);
        EXPECT_EQ(alone.FrameIds(), v2.FrameIds());
        EXPECT_EQ(alone.OldTagEnd(), v2.OldTagEnd());
    }
    // The large tag's frames come whole, the one beyond the first read included.
    Id3v1Tag v1;
    Id3v2Tag v2;
    ReadBothTags(m_dir.filePath(QStringLiteral("big.mp3")), v1, v2);
    EXPECT_EQ(v2.FrameIds(), (QStringList{"TIT2", "PRIV", "TPE1"}));
    EXPECT_EQ(v2.OldTagEnd(), ID3v2::kHeaderSize + title.size() + picture.size() + artist.size() + 100);
}

// A named pipe is no file to read tags from: the open must neither wait for a writer
// nor read it.
TEST_F(TagFileReadTest, ANamedPipeIsRefusedWithoutWaitingForAWriter)
{
    const QString path = m_dir.filePath(QStringLiteral("pipe.mp3"));
    ASSERT_EQ(::mkfifo(EncodeFileName(path).constData(), 0600), 0);
    Id3v1Tag v1;
    Id3v2Tag v2;
    EXPECT_FALSE(ReadBothTags(path, v1, v2));
    EXPECT_FALSE(v1.HasID3v1Tag());
    EXPECT_FALSE(v2.HasID3v2Tag());
    TagFile file;
    EXPECT_FALSE(file.Open(path, false));
}
