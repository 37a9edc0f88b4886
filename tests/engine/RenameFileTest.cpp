// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/RenameFile.h"
#include "RefuseOnRename.h"
#include "platform/FileNames.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <unistd.h>

namespace {

class RenameFileTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    EmptyOnExit cleanup{dir.path()};
    QString path(const QString &name) const { return dir.path() + QLatin1Char('/') + name; }
};

} // namespace

TEST_F(RenameFileTest, RenamesAFileAndKeepsItsContent)
{
    WriteTestFile(path(QStringLiteral("a.txt")), "alpha");
    const RenameOutcome r = RenameFile(dir.path(), QStringLiteral("a.txt"), QStringLiteral("b.txt"));
    EXPECT_TRUE(r.ok) << r.errorText.toStdString();
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("a.txt"))));
    EXPECT_EQ(ReadTestFile(path(QStringLiteral("b.txt"))), QByteArray("alpha"));
}

TEST_F(RenameFileTest, NeverReplacesAnExistingItem)
{
    WriteTestFile(path(QStringLiteral("a.txt")), "alpha");
    WriteTestFile(path(QStringLiteral("b.txt")), "beta");
    QDir(dir.path()).mkdir(QStringLiteral("folder"));
    QDir(dir.path()).mkdir(QStringLiteral("other"));

    RenameOutcome r = RenameFile(dir.path(), QStringLiteral("a.txt"), QStringLiteral("b.txt"));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.errorText, QStringLiteral("File already exists"));
    EXPECT_EQ(ReadTestFile(path(QStringLiteral("a.txt"))), QByteArray("alpha"));
    EXPECT_EQ(ReadTestFile(path(QStringLiteral("b.txt"))), QByteArray("beta"));

    // An empty folder would be replaced by a plain rename of a folder.
    r = RenameFile(dir.path(), QStringLiteral("folder"), QStringLiteral("other"));
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(QDir(path(QStringLiteral("folder"))).exists());
}

TEST_F(RenameFileTest, RefusesNamesThatAreNotPlainNames)
{
    WriteTestFile(path(QStringLiteral("a.txt")), "alpha");
    QDir(dir.path()).mkdir(QStringLiteral("sub"));
    for (const QString &bad : {QString(), QStringLiteral("."), QStringLiteral(".."),
                               QStringLiteral("sub/a.txt"), QStringLiteral("AC/DC.mp3"),
                               QStringLiteral("a") + QChar(0) + QStringLiteral("b")}) {
        const RenameOutcome r = RenameFile(dir.path(), QStringLiteral("a.txt"), bad);
        EXPECT_FALSE(r.ok) << bad.toStdString();
        EXPECT_FALSE(r.errorText.isEmpty());
    }
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("a.txt"))));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("sub/a.txt"))));
}

TEST_F(RenameFileTest, AnUnchangedNameCountsAsRenamedAndAMissingItemFails)
{
    WriteTestFile(path(QStringLiteral("a.txt")), "alpha");
    EXPECT_TRUE(RenameFile(dir.path(), QStringLiteral("a.txt"), QStringLiteral("a.txt")).ok);
    const RenameOutcome r = RenameFile(dir.path(), QStringLiteral("gone.txt"), QStringLiteral("x.txt"));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.errorText, QStringLiteral("File not found"));
}

TEST_F(RenameFileTest, NamesThatAreNotUtf8KeepTheirBytes)
{
    // Folder, old name and new name all hold bytes that are not UTF-8; each reaches the
    // system unchanged, and nothing else appears in the folder.
    const QString folder = path(DecodeFileName("d\xFF"));
    ASSERT_TRUE(MakeTestFolder(folder));
    struct Case {
        QByteArray from, to;
    };
    for (const Case &c : {Case{"caf\xE9.txt", "n_caf\xE9.txt"}, Case{"\xFF\xFE\x80", "\xC3\xA9\xFF"},
                          Case{"plain.txt", "x\xE9"}}) {
        WriteTestFile(folder + QLatin1Char('/') + DecodeFileName(c.from), c.from);
        const RenameOutcome r = RenameFile(folder, DecodeFileName(c.from), DecodeFileName(c.to));
        EXPECT_TRUE(r.ok) << r.errorText.toStdString();
        EXPECT_EQ(FolderEntryBytes(folder), QList<QByteArray>{c.to});
        EXPECT_EQ(ReadTestFile(folder + QLatin1Char('/') + DecodeFileName(c.to)), c.from);
        ASSERT_TRUE(RenameFile(folder, DecodeFileName(c.to), DecodeFileName(c.from)).ok);
        EXPECT_EQ(FolderEntryBytes(folder), QList<QByteArray>{c.from});
        ::unlink((EncodeFileName(folder) + '/' + c.from).constData());
    }
}

TEST_F(RenameFileTest, WithoutNoReplaceRenameOrLinksAFreeNameIsTakenAndATakenOneRefused)
{
    // FAT through FUSE: renameat2 with RENAME_NOREPLACE answers EINVAL, link EPERM.
    struct Case
    {
        const char *label;
        int renameError;
        int linkError;
        int linksTried;
    };
    const Case cases[] = {
        {"no flag, no links", EINVAL, EPERM, 1},
        {"no flag, links not supported", EINVAL, EOPNOTSUPP, 1},
        {"no renameat2 at all, no links", ENOSYS, EPERM, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        WriteTestFile(path("a.txt"), "a");
        WriteTestFile(path("taken.txt"), "keep");
        ASSERT_TRUE(QDir().mkdir(path("folder")));
        RefuseOnRename(c.renameError, c.linkError);
        const RenameOutcome moved = RenameFile(dir.path(), QStringLiteral("a.txt"), QStringLiteral("b.txt"));
        const RenameOutcome refused = RenameFile(dir.path(), QStringLiteral("b.txt"), QStringLiteral("taken.txt"));
        const RenameOutcome folder = RenameFile(dir.path(), QStringLiteral("folder"), QStringLiteral("other"));
        const int links = RefusedLinks();
        RefuseOnRename(0, 0);
        EXPECT_TRUE(moved.ok) << moved.errorText.toStdString();
        EXPECT_EQ(ReadTestFile(path("b.txt")), "a");
        EXPECT_FALSE(QFile::exists(path("a.txt")));
        EXPECT_FALSE(refused.ok);
        EXPECT_EQ(refused.errorText, "File already exists");
        EXPECT_EQ(ReadTestFile(path("taken.txt")), "keep");
        EXPECT_TRUE(folder.ok) << folder.errorText.toStdString();
        EXPECT_TRUE(QFileInfo(path("other")).isDir());
        EXPECT_GE(links, c.linksTried);
        QFile::remove(path("b.txt"));
        QFile::remove(path("taken.txt"));
        QDir().rmdir(path("other"));
    }
}
