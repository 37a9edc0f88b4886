#include "tags/cMP3ID3v2.h"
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
        std::signal(SIGXFSZ, SIG_IGN);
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
    cMP3ID3v2 tag;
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

    cMP3ID3v2 again;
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
        cMP3ID3v2 tag;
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
    cMP3ID3v2 tag;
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
    cMP3ID3v2 again;
    again.setMP3File(path);
    EXPECT_EQ(again.FrameIds(), QStringList({"APIC", "TIT2", "PRIV", "TXXX", "TPE1"}));
    EXPECT_EQ(again.Artist(), QString(200, QLatin1Char('a')));
}

TEST_F(ID3v2WriteTest, ShorterTagIsWrittenInPlaceOverTheOldArea)
{
    const QByteArray audio = TestAudio(3000);
    const QByteArray old = TestTag(3, TestFrame("TIT2", '\0' + QByteArray(500, 'o')) + TestFrame("TPE1", QByteArray("\0A", 2)), 100);
    const QString path = file(old + audio);
    cMP3ID3v2 tag;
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
    cMP3ID3v2 tag;
    tag.setMP3File(path);
    tag.setTitle(QStringLiteral("\u65e5\u672c\u8a9e"));
    tag.setComment(QStringLiteral("\u00e9t\u00e9 \u2013 summer"));
    tag.setAlbum(QStringLiteral("Caf\u00e9"));
    ASSERT_TRUE(tag.UpdateTag());
    EXPECT_TRUE(ReadTestFile(path).contains(TestFrame("TALB", QByteArray("\0Caf\xE9", 5))));
    cMP3ID3v2 again;
    again.setMP3File(path);
    EXPECT_EQ(again.Title(), tag.Title());
    EXPECT_EQ(again.Comment(), tag.Comment());
    EXPECT_EQ(again.Album(), tag.Album());
}

TEST_F(ID3v2WriteTest, DoubtfulTagIsNeverWrittenOver)
{
    // "ID3" after junk, and a tag that claims more than the file holds: the audio stays
    // whole behind a new tag.
    const QByteArray inputs[] = {
        QByteArray(300, 'j') + TestTag(3, TestFrame("TIT2", QByteArray("\0Junk", 5))) + TestAudio(800),
        TestTag(3, TestFrame("TIT2", QByteArray("\0Cut", 4)), 90000) .left(200),
        QByteArray("ID3\x03\x00\x00\x00\x00\x00\xFF", 10) + TestAudio(900),
    };
    int i = 0;
    for (const QByteArray &input : inputs) {
        const QString path = file(input, QStringLiteral("d%1.mp3").arg(i++));
        cMP3ID3v2 tag;
        tag.setMP3File(path);
        tag.setTitle(QStringLiteral("Safe"));
        ASSERT_TRUE(tag.UpdateTag()) << tag.ErrorDescription().toStdString();
        const QByteArray bytes = ReadTestFile(path);
        EXPECT_EQ(bytes.size(), input.size() + 2048);
        EXPECT_EQ(bytes.mid(2048), input);
    }
}

TEST_F(ID3v2WriteTest, UnwritableTagsAndBadIdentifiersLeaveTheFileUnchanged)
{
    const QByteArray compressed = TestTag(3, TestFrame("APIC", QByteArray(40, 'z'), 3, 0x0080)) + TestAudio(400);
    const QByteArray v22 = TestTag(2, QByteArray("CRM\x00\x00\x02\x00x", 9)) + TestAudio(400);
    int i = 0;
    for (const QByteArray &input : {compressed, v22}) {
        const QString path = file(input, QStringLiteral("u%1.mp3").arg(i++));
        cMP3ID3v2 tag;
        tag.setMP3File(path);
        tag.setTitle(QStringLiteral("x"));
        EXPECT_FALSE(tag.UpdateTag());
        EXPECT_FALSE(tag.ErrorDescription().isEmpty());
        EXPECT_EQ(ReadTestFile(path), input);
    }
    const QString path = file(TestAudio(400), QStringLiteral("bad-id.mp3"));
    cMP3ID3v2 tag;
    tag.setMP3File(path);
    tag.AddTag(QStringLiteral("ab"), QStringLiteral("x"));
    EXPECT_FALSE(tag.UpdateTag());
    EXPECT_EQ(ReadTestFile(path), TestAudio(400));
}

TEST_F(ID3v2WriteTest, TagAddedByAnotherProgramSinceTheReadIsNotOverwritten)
{
    const QString path = file(TestAudio(400));
    cMP3ID3v2 tag;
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
    cMP3ID3v2 tag;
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
    cMP3ID3v2 tag;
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
    cMP3ID3v2 tag;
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
