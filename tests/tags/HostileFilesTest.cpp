// SPDX-License-Identifier: GPL-3.0-or-later
// Files that are well formed up to one lie, each built byte by byte: a write must never
// cost a frame it could not read, and a read never more memory than the tag can justify.
#include "tags/BothTags.h"
#include "tags/FileTagWrite.h"
#include "tags/ID3v2Format.h"
#include "tags/Id3v1Tag.h"
#include "tags/Id3v2Tag.h"
#include "TagTestData.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <functional>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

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

namespace {

// A compressed version-2.4 frame with its data length, as the frame header's flags 0x0009
// announce them: the length (syncsafe), then the zlib data.
QByteArray compressedFrame24(const char *pId, const QByteArray &baData)
{
    return TestFrame(pId, syncsafe(quint32(baData.size())) + qCompress(baData, 9).mid(4), 4, 0x0009);
}

// A general object of iSize bytes of 'A' after its header fields.
QByteArray object(qsizetype iSize)
{
    return bytes("\0application/octet-stream\0b.bin\0d\0", 34) + QByteArray(iSize, 'A');
}

} // namespace

// Sixteen objects of 4 MiB each compressed into a small file: nothing is inflated to read
// the tag, an object's data only when its value is asked for and while the tag's bound
// (64 times the file's size) lasts, and a write copies them compressed as they are.
TEST_F(HostileFilesTest, CompressedObjectsInflateOnlyWhenAskedForAndWithinTheTagsBound)
{
    const QByteArray geob = compressedFrame24("GEOB", object(4 << 20));
    QByteArray frames = TestFrame("TIT2", bytes("\3Bomb", 5), 4);
    for (int i = 0; i < 16; ++i)
        frames += geob;
    const QByteArray audio = TestAudio(3000);
    const QString path = file(TestTag(4, frames) + audio);
    ASSERT_LT(ReadTestFile(path).size(), 100 * 1024);

    Id3v2Tag tag;
    tag.setMP3File(path);
    EXPECT_EQ(tag.Title(), QStringLiteral("Bomb"));
    EXPECT_EQ(tag.TagsInFrame(QStringLiteral("GEOB")), 16);
    EXPECT_EQ(tag.FrameValues(QStringLiteral("GEOB:1")), QString(4 << 20, QLatin1Char('A')));
    EXPECT_EQ(tag.FrameValues(QStringLiteral("GEOB:2")), QString());

    tag.setTitle(QStringLiteral("New"));
    ASSERT_TRUE(tag.UpdateTag()) << tag.ErrorDescription().toStdString();
    const QByteArray after = ReadTestFile(path);
    EXPECT_EQ(after.count(qCompress(object(4 << 20), 9).mid(4)), 16);
    EXPECT_TRUE(after.endsWith(audio));
    Id3v2Tag again;
    again.setMP3File(path);
    EXPECT_EQ(again.Title(), QStringLiteral("New"));
    EXPECT_EQ(again.TagsInFrame(QStringLiteral("GEOB")), 16);
}

// A compressed version-2.4 picture is looked at when the tag is written, as its text may
// need another encoding in version 2.3: inside the bound it is converted, beyond it the
// write is refused with the reason, and the file stays as it was.
TEST_F(HostileFilesTest, ACompressedPictureIsConvertedWhenWrittenOrRefusedBeyondTheBound)
{
    const QByteArray utf8Picture = bytes("\3image/png\0\3\xC3\xA4\0", 15) + QByteArray(1000, '\x89');
    const QByteArray small = TestTag(4, TestFrame("TIT2", bytes("\0T", 2), 4) + compressedFrame24("APIC", utf8Picture))
        + TestAudio(3000);
    const QString path = file(small);
    Id3v2Tag tag;
    tag.setMP3File(path);
    tag.setTitle(QStringLiteral("New"));
    ASSERT_TRUE(tag.UpdateTag()) << tag.ErrorDescription().toStdString();
    EXPECT_TRUE(ReadTestFile(path).contains(
        TestFrame("APIC", bytes("\0image/png\0\3\xE4\0", 14) + QByteArray(1000, '\x89'))));

    const QByteArray large = TestTag(4, TestFrame("TIT2", bytes("\0T", 2), 4)
                                            + compressedFrame24("APIC", utf8Picture + QByteArray(8 << 20, '\x89')))
        + TestAudio(3000);
    const QString largePath = file(large, QStringLiteral("large.mp3"));
    Id3v2Tag refused;
    refused.setMP3File(largePath);
    EXPECT_EQ(refused.Title(), QStringLiteral("T"));
    refused.setTitle(QStringLiteral("New"));
    EXPECT_FALSE(refused.UpdateTag());
    EXPECT_TRUE(refused.ErrorDescription().contains(QStringLiteral("inflate to more than")))
        << refused.ErrorDescription().toStdString();
    EXPECT_EQ(ReadTestFile(largePath), large);
}

// Sixteen objects of 62 MiB each after inflation, in a file of 1 MB: the tag is read and
// written in 512 MiB of address space (it took 2.1 GB, and ended the program with
// std::bad_alloc under a limit).
TEST_F(HostileFilesTest, TheCompressionBombIsReadAndWrittenIn512MiB)
{
    if (kSanitizedBuild)
        GTEST_SKIP() << "the sanitizers' own address space does not fit a limit";
    QString path;
    {
        const QByteArray geob = compressedFrame24("GEOB", object(62 << 20));
        QByteArray frames = TestFrame("TIT2", bytes("\3Bomb", 5), 4);
        for (int i = 0; i < 16; ++i)
            frames += geob;
        path = file(TestTag(4, frames) + TestAudio(3336));
    }
    const int exit = RunWithAddressSpaceLeft(rlim_t(512) << 20, [&] {
        Id3v1Tag v1;
        Id3v2Tag v2;
        if (!ReadBothTags(path, v1, v2) || v2.Title() != QStringLiteral("Bomb") || !v2.ReadFailure().isEmpty())
            return false;
        TagFieldChanges changes;
        changes.title = QStringLiteral("New");
        FileTagWrite write;
        if (!write.Prepare(path, false, true, changes) || !write.Commit())
            return false;
        Id3v2Tag again;
        again.setMP3File(path);
        return again.Title() == QStringLiteral("New") && again.TagsInFrame(QStringLiteral("GEOB")) == 16;
    });
    EXPECT_EQ(exit, 0);
}

// A tag that needs more memory than is left is that file's refusal, with the reason: a
// picture of 200 MB read in a process that has 64 MiB to spare.
TEST_F(HostileFilesTest, RunningOutOfMemoryIsTheFilesRefusal)
{
    if (kSanitizedBuild)
        GTEST_SKIP() << "the sanitizers' own address space does not fit a limit";
    const QByteArray before = TestTag(3, TestFrame("TIT2", bytes("\0Big", 4))
                                             + TestFrame("APIC", bytes("\0image/png\0\3\0", 13) + QByteArray(96 << 20, '\x89')))
        + TestAudio(3000);
    const QString path = file(before);
    const int exit = RunWithAddressSpaceLeft(rlim_t(32) << 20, [&] {
        Id3v2Tag v2;
        v2.setMP3File(path);
        if (!v2.ReadFailure().contains(QStringLiteral("Out of memory")) || !v2.Title().isEmpty())
            return false;
        v2.setTitle(QStringLiteral("New"));
        if (v2.UpdateTag())
            return false;
        TagFieldChanges changes;
        changes.title = QStringLiteral("New");
        FileTagWrite write;
        return !write.Prepare(path, true, true, changes) && write.Error().contains(QStringLiteral("Out of memory"));
    });
    EXPECT_EQ(exit, 0);
    EXPECT_EQ(ReadTestFile(path).size(), before.size());
}

// A process ended while it rewrites a file through a copy leaves no temporary file beside
// it: the copy has no name until it is complete (where the file system allows it).
TEST_F(HostileFilesTest, AWriteThroughACopyThatIsKilledLeavesNoTemporaryFile)
{
    QByteArray audio = TestAudio(4096);
    audio.resize(128 << 20, 'a');
    const QString path = file(TestTag(3, TestFrame("TIT2", bytes("\0Old", 4))) + audio);
    audio.clear();
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        Id3v2Tag tag;
        tag.setMP3File(path);
        tag.setTitle(QString(3000, QLatin1Char('t')));
        const char go = 1;
        if (::write(ready[1], &go, 1) != 1)
            ::_exit(2);
        ::_exit(tag.UpdateTag() ? 0 : 1);
    }
    char go = 0;
    ASSERT_EQ(::read(ready[0], &go, 1), 1);
    ::usleep(30 * 1000);
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"song.mp3"}));
}

// A picture of 160 MiB costs the tag read its bytes, not four times as much: the text of
// a large binary frame (its bytes as ISO-8859-1) is made only when its value is asked for.
TEST_F(HostileFilesTest, ALargePictureIsReadWithoutMakingItsTextUntilAskedFor)
{
    const QByteArray picture = bytes("\0image/png\0\3\0", 13) + QByteArray(1 << 20, '\x89');
    const QByteArray alone = TestTag(3, TestFrame("APIC", picture));
    ID3v2::Header header;
    ASSERT_TRUE(ID3v2::ParseHeader(alone, header));
    const ID3v2::Tag parsed = ID3v2::ParseTag(header, alone.mid(ID3v2::kHeaderSize));
    ASSERT_EQ(parsed.frames.size(), 1);
    EXPECT_TRUE(parsed.frames[0].text.isEmpty());
    EXPECT_EQ(parsed.frames[0].pending, ID3v2::kTextPending);
    const QString path = file(TestTag(3, TestFrame("TIT2", bytes("\0Big", 4)) + TestFrame("APIC", picture))
                              + TestAudio(3000));
    Id3v2Tag small;
    small.setMP3File(path);
    EXPECT_EQ(small.FrameValues(QStringLiteral("APIC:1")), ID3v2::FrameText(QStringLiteral("APIC"), picture));

    if (kSanitizedBuild)
        GTEST_SKIP() << "the sanitizers' own address space does not fit a limit";
    const QString large = file(TestTag(3, TestFrame("TIT2", bytes("\0Big", 4))
                                              + TestFrame("APIC", bytes("\0image/png\0\3\0", 13) + QByteArray(160 << 20, '\x89')))
                                   + TestAudio(3000),
                               QStringLiteral("large.mp3"));
    const int exit = RunWithAddressSpaceLeft(rlim_t(512) << 20, [&] {
        Id3v2Tag v2;
        v2.setMP3File(large);
        return v2.ReadFailure().isEmpty() && v2.Title() == QStringLiteral("Big") && v2.TagsInFrame(QStringLiteral("APIC")) == 1;
    });
    EXPECT_EQ(exit, 0);
}
