// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/Id3v2Tag.h"
#include "TagTestData.h"

#include "support/Permissions.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace {

class ID3v2WriteTest : public ::testing::Test
{
protected:
    QString file(const QByteArray &baBytes, const QString &sName = QStringLiteral("song.mp3"))
    {
        const QString path = m_dir.filePath(sName);
        WriteTestFile(path, baBytes);
        return path;
    }
    // Only the file itself is in the folder: no temporary file was left behind.
    void expectNoLeftovers()
    {
        EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }
    QTemporaryDir m_dir;
};

// Lowers the file size limit of the process for one scope; writes past it fail (EFBIG).
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t lBytes)
    {
        // The signal's default ends the process; the tag classes must ignore it themselves.
        std::signal(SIGXFSZ, SIG_DFL);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit lower = m_old;
        lower.rlim_cur = lBytes;
        setrlimit(RLIMIT_FSIZE, &lower);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_old); }

private:
    rlimit m_old {};
};

quint32 sizeField(const QByteArray &baFile)
{
    const auto b = [&](int i) { return quint32(uchar(baFile.at(i))); };
    return b(6) << 21 | b(7) << 14 | b(8) << 7 | b(9);
}

} // namespace

TEST_F(ID3v2WriteTest, NewTagAreaInFrontOfAFileWithoutTag)
{
    const QByteArray audio = TestAudio(5000);
    const QString path = file(audio);
    Id3v2Tag tag;
    tag.setMP3File(path);
    tag.setTitle(QStringLiteral("New"));
    ASSERT_TRUE(tag.UpdateTag()) << tag.ErrorDescription().toStdString();
    const QByteArray bytes = ReadTestFile(path);
    ASSERT_EQ(bytes.size(), audio.size() + 2048);
    EXPECT_EQ(bytes.mid(2048), audio);
    EXPECT_EQ(bytes.left(6), QByteArray("ID3\x03\x00\x00", 6));
    EXPECT_EQ(sizeField(bytes), 2038u);
    EXPECT_EQ(bytes.mid(10, 14), QByteArray("TIT2\x00\x00\x00\x04\x00\x00\x00New", 14));
    EXPECT_EQ(bytes.mid(24, 2048 - 24), QByteArray(2048 - 24, '\0'));
    expectNoLeftovers();

    Id3v2Tag again;
    again.setMP3File(path);
    EXPECT_EQ(again.Title(), QStringLiteral("New"));
    again.setTitle(QStringLiteral("Newer title"));
    ASSERT_TRUE(again.UpdateTag());
    const QByteArray second = ReadTestFile(path);
    EXPECT_EQ(second.size(), bytes.size());
    EXPECT_EQ(second.mid(2048), audio);
    ASSERT_TRUE(again.UpdateTag()); // the store is unchanged by writing
    EXPECT_EQ(ReadTestFile(path), second);
}

TEST_F(ID3v2WriteTest, AreaIsRoundedUpWithAtLeastOneSpareByte)
{
    // L = 10 + (10 + 1 + n) + 4 for one title of n characters.
    for (const auto &[n, area] : {std::pair{2022, 2048}, std::pair{2023, 4096}}) {
        const QByteArray audio = TestAudio(100);
        const QString path = file(audio, QStringLiteral("a%1.mp3").arg(n));
        Id3v2Tag tag;
        tag.setMP3File(path);
        tag.setTitle(QString(n, QLatin1Char('t')));
        ASSERT_TRUE(tag.UpdateTag());
        EXPECT_EQ(ReadTestFile(path).size(), audio.size() + area) << n;
    }
}

TEST_F(ID3v2WriteTest, GrowingTagRewritesAndKeepsEveryOtherFrameByteForByte)
{
    const QByteArray picture = QByteArray("\0image/png\0\x03\0", 13) + QByteArray(3000, '\x89');
    const QByteArray priv = QByteArray("owner\0\x01\x02\x00\x03", 10);
    const QByteArray txxx = QByteArray("\x01\xFF\xFE" "d\0\0\0\xFF\xFE" "v\0", 11);
    const QByteArray frames = TestFrame("APIC", picture, 4) + TestFrame("TIT2", QByteArray("\x03h\xC3\xA4st"), 4)
        + TestFrame("PRIV", priv, 4) + TestFrame("TXXX", txxx, 4);
    const QByteArray audio = TestAudio(6000);
    const QString path = file(TestTag(4, frames, 10) + audio);
    Id3v2Tag tag;
    tag.setMP3File(path);
    EXPECT_EQ(tag.Title(), QStringLiteral("h\u00e4st"));
    tag.setArtist(QString(200, QLatin1Char('a')));
    ASSERT_TRUE(tag.UpdateTag()) << tag.ErrorDescription().toStdString();
    const QByteArray bytes = ReadTestFile(path);
    EXPECT_EQ(bytes.size() % 2048, audio.size() % 2048);
    EXPECT_TRUE(bytes.endsWith(audio));
    EXPECT_TRUE(bytes.contains(TestFrame("APIC", picture)));
    EXPECT_TRUE(bytes.contains(TestFrame("PRIV", priv)));
    EXPECT_TRUE(bytes.contains(TestFrame("TXXX", txxx)));
    EXPECT_TRUE(bytes.contains(TestFrame("TIT2", QByteArray("\0h\xE4st", 5))));
    Id3v2Tag again;
    again.setMP3File(path);
    EXPECT_EQ(again.FrameIds(), QStringList({"APIC", "TIT2", "PRIV", "TXXX", "TPE1"}));
    EXPECT_EQ(again.Artist(), QString(200, QLatin1Char('a')));
}

TEST_F(ID3v2WriteTest, ShorterTagIsWrittenInPlaceOverTheOldArea)
{
    const QByteArray audio = TestAudio(3000);
    const QByteArray old = TestTag(3, TestFrame("TIT2", '\0' + QByteArray(500, 'o')) + TestFrame("TPE1", QByteArray("\0A", 2)), 100);
    const QString path = file(old + audio);
    Id3v2Tag tag;
    tag.setMP3File(path);
    tag.setTitle(QStringLiteral("Short"));
    tag.AddTag(QStringLiteral("XID3"), QStringLiteral("never written"));
    ASSERT_TRUE(tag.UpdateTag());
    const QByteArray bytes = ReadTestFile(path);
    ASSERT_EQ(bytes.size(), old.size() + audio.size());
    EXPECT_EQ(sizeField(bytes), quint32(old.size() - 10));
    const QByteArray expected = TestFrame("TPE1", QByteArray("\0A", 2)) + TestFrame("TIT2", QByteArray("\0Short", 6));
    EXPECT_EQ(bytes.mid(10, expected.size()), expected);
    EXPECT_EQ(bytes.mid(10 + expected.size(), old.size() - 10 - expected.size()), QByteArray(old.size() - 10 - expected.size(), '\0'));
    EXPECT_FALSE(bytes.contains("never written"));
    EXPECT_TRUE(bytes.endsWith(audio));
    EXPECT_EQ(tag.TagsInFrame(QStringLiteral("XID3")), 1);
}

TEST_F(ID3v2WriteTest, UnicodeTextsAreWrittenAsUtf16)
{
    const QString path = file(TestAudio(500));
    Id3v2Tag tag;
    tag.setMP3File(path);
    tag.setTitle(QStringLiteral("\u65e5\u672c\u8a9e"));
    tag.setComment(QStringLiteral("\u00e9t\u00e9 \u2013 summer"));
    tag.setAlbum(QStringLiteral("Caf\u00e9"));
    ASSERT_TRUE(tag.UpdateTag());
    EXPECT_TRUE(ReadTestFile(path).contains(TestFrame("TALB", QByteArray("\0Caf\xE9", 5))));
    Id3v2Tag again;
    again.setMP3File(path);
    EXPECT_EQ(again.Title(), tag.Title());
    EXPECT_EQ(again.Comment(), tag.Comment());
    EXPECT_EQ(again.Album(), tag.Album());
}

TEST_F(ID3v2WriteTest, TheOldTagGoesWholeAndEverythingAfterItStays)
{
    const QByteArray title = TestFrame("TIT2", QByteArray("\0Old", 4));
    const QByteArray audio = TestAudio(900);
    // A size that claims more than the file holds: the old tag ends with the file's zeros.
    QByteArray past = TestTag(3, title + TestFrame("TALB", QByteArray("\0Kept", 5)), 490);
    past.replace(6, 4, TestTagHeader(3, 805).mid(6));
    // A size that reaches into the audio: the frames end, the audio follows at once.
    QByteArray into = TestTag(3, title) + audio;
    into.replace(6, 4, TestTagHeader(3, 1500).mid(6));
    // Size bytes that are not syncsafe and name no frame: only the header is the tag's.
    const QByteArray unsafe = QByteArray("ID3\x03\x00\x00\x00\x00\x00\xFF", 10) + audio;
    // Size bytes that are not syncsafe but count the frames as a plain number.
    const QByteArray frames = title + TestFrame("TALB", QByteArray("\0Kept album", 11));
    QByteArray plain = TestTag(3, frames, 160 - frames.size()) + audio;
    plain.replace(6, 4, QByteArray("\x00\x00\x00\xA0", 4));
    // Junk, then the tag: the junk stays, behind the new tag.
    const QByteArray junk(300, 'j');
    const struct {
        const char *label;
        QByteArray input;
        QByteArray rest; // what must follow the new tag
    } cases[] = {
        {"past the end", past.left(512), QByteArray()},
        {"into the audio", into, audio},
        {"not syncsafe", unsafe, audio},
        {"plain size", plain, audio},
        {"after junk", junk + TestTag(3, title, 40) + audio, junk + audio},
        {"cut", TestTag(3, title, 90000).left(200), QByteArray()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        const QString path = file(c.input);
        Id3v2Tag tag;
        tag.setMP3File(path);
        tag.setTitle(QStringLiteral("Safe"));
        ASSERT_TRUE(tag.UpdateTag()) << tag.ErrorDescription().toStdString();
        const QByteArray bytes = ReadTestFile(path);
        const qint64 area = 10 + sizeField(bytes);
        EXPECT_EQ(bytes.mid(area), c.rest);
        EXPECT_EQ(bytes.indexOf("ID3", 1), -1);
        Id3v2Tag again;
        again.setMP3File(path);
        EXPECT_EQ(again.Title(), QStringLiteral("Safe"));
        if (QByteArray(c.label) == "past the end") {
            EXPECT_EQ(again.Album(), QStringLiteral("Kept"));
        }
        if (QByteArray(c.label) == "plain size") {
            EXPECT_EQ(again.Album(), QStringLiteral("Kept album"));
        }
        if (MutagenAvailable()) {
            bool ok = false;
            const QStringList dump = MutagenDump(path, ok);
            ASSERT_TRUE(ok);
            EXPECT_EQ(dump.value(0), QStringLiteral("size %1").arg(area));
            EXPECT_TRUE(dump.contains(QStringLiteral("TIT2 | TIT2=Safe | ")));
        }
    }
}

TEST_F(ID3v2WriteTest, InPlaceOnlyOverAnAreaThatIsAllTag)
{
    // Declared padding that holds the audio is never zero-filled.
    const QByteArray title = TestFrame("TIT2", QByteArray("\0A long old title", 17));
    const QByteArray audio = TestAudio(3000);
    QByteArray into = TestTag(3, title) + audio;
    into.replace(6, 4, TestTagHeader(3, 1500).mid(6));
    const QString path = file(into);
    Id3v2Tag tag;
    tag.setMP3File(path);
    tag.setTitle(QStringLiteral("B"));
    ASSERT_TRUE(tag.UpdateTag());
    EXPECT_TRUE(ReadTestFile(path).endsWith(audio));
    EXPECT_EQ(ReadTestFile(path).size(), 2048 + audio.size());

    // An area of frames and zero padding is reused in place.
    const QByteArray whole = TestTag(3, title, 500) + audio;
    const QString path2 = file(whole, QStringLiteral("whole.mp3"));
    Id3v2Tag tag2;
    tag2.setMP3File(path2);
    tag2.setTitle(QStringLiteral("B"));
    ASSERT_TRUE(tag2.UpdateTag());
    const QByteArray after = ReadTestFile(path2);
    EXPECT_EQ(after.size(), whole.size());
    EXPECT_TRUE(after.endsWith(audio));
    EXPECT_EQ(sizeField(after), quint32(title.size() + 500));
}

TEST_F(ID3v2WriteTest, FramesAfterAnInvalidIdentifierAreKept)
{
    const QByteArray title = TestFrame("TIT2", QByteArray("\0T", 2));
    const QByteArray junk = TestFrame("TIT2", QByteArray("\0junk", 5)).replace(0, 4, "xyz1");
    const QByteArray album = TestFrame("TALB", QByteArray("\0The album", 10));
    const QByteArray audio = TestAudio(800);
    const QString path = file(TestTag(3, title + junk + album, 100) + audio);
    Id3v2Tag tag;
    tag.setMP3File(path);
    EXPECT_EQ(tag.Album(), QStringLiteral("The album"));
    tag.setTitle(QStringLiteral("New"));
    ASSERT_TRUE(tag.UpdateTag()) << tag.ErrorDescription().toStdString();
    const QByteArray bytes = ReadTestFile(path);
    EXPECT_TRUE(bytes.contains(album));
    EXPECT_FALSE(bytes.contains("xyz1"));
    EXPECT_TRUE(bytes.endsWith(audio));
    if (MutagenAvailable()) {
        bool ok = false;
        EXPECT_TRUE(MutagenDump(path, ok).contains(QStringLiteral("TALB | TALB=The album | ")));
        EXPECT_TRUE(ok);
    }

    // Nothing valid after it, and bytes that are no padding: the write is refused.
    const QByteArray stuck = TestTag(3, title + junk + QByteArray("no frame here, no padding"), 20) + audio;
    const QString path2 = file(stuck, QStringLiteral("stuck.mp3"));
    Id3v2Tag tag2;
    tag2.setMP3File(path2);
    tag2.setTitle(QStringLiteral("New"));
    EXPECT_FALSE(tag2.UpdateTag());
    EXPECT_TRUE(tag2.ErrorDescription().contains(QStringLiteral("xyz1")));
    EXPECT_EQ(ReadTestFile(path2), stuck);
}

TEST_F(ID3v2WriteTest, CompressedFramesAreWrittenBackAsTheyWere)
{
    const QByteArray packed = qCompress(QByteArray("\0Compressed album", 17));
    const QByteArray frame23 = TestFrame("TALB", packed, 3, 0x0080);
    // The same frame in version 2.4: syncsafe data length, then the zlib data.
    QByteArray data24("\x00\x00\x00\x11", 4);
    data24 += packed.mid(4);
    const QByteArray audio = TestAudio(700);
    int i = 0;
    for (const QByteArray &input : {TestTag(3, frame23, 50) + audio, TestTag(4, TestFrame("TALB", data24, 4, 0x0009), 50) + audio}) {
        SCOPED_TRACE(i);
        const QString path = file(input, QStringLiteral("c%1.mp3").arg(i++));
        Id3v2Tag tag;
        tag.setMP3File(path);
        EXPECT_EQ(tag.Album(), QStringLiteral("Compressed album"));
        tag.setTitle(QStringLiteral("x"));
        ASSERT_TRUE(tag.UpdateTag()) << tag.ErrorDescription().toStdString();
        const QByteArray bytes = ReadTestFile(path);
        EXPECT_TRUE(bytes.contains(frame23));
        EXPECT_TRUE(bytes.endsWith(audio));
        if (MutagenAvailable()) {
            bool ok = false;
            EXPECT_TRUE(MutagenDump(path, ok).contains(QStringLiteral("TALB | TALB=Compressed album | ")));
            EXPECT_TRUE(ok);
        }
    }
}

TEST_F(ID3v2WriteTest, Version24ContentIsConvertedWithoutLoss)
{
    const QByteArray frames = TestFrame("TPE1", QByteArray("\x03piman\0jzig", 11), 4)
        + TestFrame("TDRC", QByteArray("\x03" "2004-05-06T10:20", 17), 4)
        + TestFrame("COMM", QByteArray("\x03" "eng\0first\0second", 17), 4);
    const QByteArray audio = TestAudio(600);
    const QString path = file(TestTag(4, frames, 30) + audio);
    Id3v2Tag tag;
    tag.setMP3File(path);
    EXPECT_EQ(tag.Artist(), QStringLiteral("piman/jzig"));
    EXPECT_EQ(tag.Year(), QStringLiteral("2004"));
    tag.setTitle(QStringLiteral("x"));
    ASSERT_TRUE(tag.UpdateTag());
    const QByteArray bytes = ReadTestFile(path);
    EXPECT_TRUE(bytes.contains(TestFrame("TPE1", QByteArray("\0piman/jzig", 11))));
    EXPECT_TRUE(bytes.contains(TestFrame("TYER", QByteArray("\0" "2004", 5))));
    EXPECT_TRUE(bytes.contains(TestFrame("TDAT", QByteArray("\0" "0605", 5))));
    EXPECT_TRUE(bytes.contains(TestFrame("TIME", QByteArray("\0" "1020", 5))));
    EXPECT_TRUE(bytes.contains(TestFrame("COMM", QByteArray("\0eng\0first/second", 17))));
    EXPECT_FALSE(bytes.contains("TDRC"));
    EXPECT_TRUE(bytes.endsWith(audio));
    if (MutagenAvailable()) {
        // mutagen shows version 2.3 dates as one TDRC.
        bool ok = false;
        const QStringList dump = MutagenDump(path, ok);
        ASSERT_TRUE(ok);
        EXPECT_TRUE(dump.contains(QStringLiteral("TPE1 | TPE1=piman/jzig | ")));
        EXPECT_TRUE(dump.contains(QStringLiteral("TDRC | TDRC=2004-05-06 10:20:00 | "))) << dump.join('\n').toStdString();
        EXPECT_TRUE(dump.contains(QStringLiteral("COMM::eng | COMM==eng=first/second | ")));
    }
}

TEST_F(ID3v2WriteTest, AnId3AfterTheFirstAudioFrameIsNoTag)
{
    const QByteArray tag = TestTag(3, TestFrame("TIT2", QByteArray("\0Fake", 5)));
    for (const QByteArray &input : {TestAudio(2000) + tag, TestAudio(9000) + tag + TestAudio(400)}) {
        const QString path = file(input);
        Id3v2Tag t;
        t.setMP3File(path);
        EXPECT_FALSE(t.HasID3v2Tag());
        t.setTitle(QStringLiteral("Real"));
        ASSERT_TRUE(t.UpdateTag());
        EXPECT_EQ(ReadTestFile(path).mid(2048), input);
    }
    // A chance 0xFF 0xFB in junk before the tag, with no second frame after it, is no audio.
    const QByteArray junk = QByteArray(100, 'j') + "\xFF\xFB\x90\x64" + QByteArray(100, 'j');
    Id3v2Tag t;
    t.setMP3File(file(junk + tag + TestAudio(900)));
    EXPECT_EQ(t.Title(), QStringLiteral("Fake"));
}

TEST_F(ID3v2WriteTest, UnwritableTagsAndBadIdentifiersLeaveTheFileUnchanged)
{
    const QByteArray encrypted = TestTag(3, TestFrame("APIC", QByteArray(40, 'z'), 3, 0x0040)) + TestAudio(400);
    const QByteArray v22 = TestTag(2, QByteArray("CRM\x00\x00\x02\x00x", 9)) + TestAudio(400);
    int i = 0;
    for (const QByteArray &input : {encrypted, v22}) {
        const QString path = file(input, QStringLiteral("u%1.mp3").arg(i++));
        Id3v2Tag tag;
        tag.setMP3File(path);
        tag.setTitle(QStringLiteral("x"));
        EXPECT_FALSE(tag.UpdateTag());
        EXPECT_FALSE(tag.ErrorDescription().isEmpty());
        EXPECT_EQ(ReadTestFile(path), input);
    }
    const QString path = file(TestAudio(400), QStringLiteral("bad-id.mp3"));
    Id3v2Tag tag;
    tag.setMP3File(path);
    tag.AddTag(QStringLiteral("ab"), QStringLiteral("x"));
    EXPECT_FALSE(tag.UpdateTag());
    EXPECT_EQ(ReadTestFile(path), TestAudio(400));
}

TEST_F(ID3v2WriteTest, TagAddedByAnotherProgramSinceTheReadIsNotOverwritten)
{
    const QString path = file(TestAudio(400));
    Id3v2Tag tag;
    tag.setMP3File(path);
    const QByteArray changed = TestTag(3, TestFrame("APIC", QByteArray(100, 'p')), 500) + TestAudio(400);
    WriteTestFile(path, changed);
    tag.setTitle(QStringLiteral("x"));
    EXPECT_FALSE(tag.UpdateTag());
    EXPECT_EQ(ReadTestFile(path), changed);
}

TEST_F(ID3v2WriteTest, RewriteKeepsPermissionsAndSymbolicLinks)
{
    const QString path = file(TestAudio(700));
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    const QString link = m_dir.filePath(QStringLiteral("link.mp3"));
    ASSERT_TRUE(QFile::link(path, link));
    Id3v2Tag tag;
    tag.setMP3File(link);
    tag.setTitle(QStringLiteral("Linked"));
    ASSERT_TRUE(tag.UpdateTag()) << tag.ErrorDescription().toStdString();
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(QFile::permissions(path) & 0x7077, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    EXPECT_TRUE(ReadTestFile(path).endsWith(TestAudio(700)));
    EXPECT_EQ(ReadTestFile(path).size(), 700 + 2048);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 2);
}

TEST_F(ID3v2WriteTest, FailedCopyLeavesTheOriginalAndNoTemporaryFile)
{
    const QString path = file(TestAudio(700));
    Id3v2Tag tag;
    tag.setMP3File(path);
    tag.setTitle(QStringLiteral("x"));
    {
        const RefusedChanges locked(m_dir.path());
        if (!locked.active())
            GTEST_SKIP() << locked.why().toStdString();
        EXPECT_FALSE(tag.UpdateTag());
        EXPECT_EQ(tag.ErrorDescription(), QStringLiteral("Permission denied"));
    }
    EXPECT_EQ(ReadTestFile(path), TestAudio(700));
    expectNoLeftovers();
}

TEST_F(ID3v2WriteTest, FullDiskDuringTheCopyLeavesTheOriginal)
{
    // A file size limit makes every write past it fail, as a full disk does.
    const QString path = file(TestAudio(3000));
    Id3v2Tag tag;
    tag.setMP3File(path);
    tag.setTitle(QStringLiteral("x"));
    {
        FileSizeLimit limit(4000);
        EXPECT_FALSE(tag.UpdateTag());
    }
    EXPECT_FALSE(tag.ErrorDescription().isEmpty());
    EXPECT_EQ(ReadTestFile(path), TestAudio(3000));
    expectNoLeftovers();
}
