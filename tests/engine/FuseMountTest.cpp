// SPDX-License-Identifier: GPL-3.0-or-later
// Renames on FAT and exFAT through FUSE, where neither the no-replace rename nor links
// exist: an image mounted by fusefat (or exfat-fuse, which needs a block device). That
// needs the program, /dev/fuse and the right to mount; the tests skip with a message
// where any of them is missing.
#include "FatImage.h"
#include "engine/FileSystemRules.h"
#include "engine/RenameFile.h"
#include "platform/Threads.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/statfs.h>

namespace {

class FuseFatMountTest : public ::testing::Test
{
protected:
    QTemporaryDir work;
    QString mountPoint;
    bool mounted = false;

    void SetUp() override
    {
        const QString fusefat = QStandardPaths::findExecutable(QStringLiteral("fusefat"));
        const QString mkfs = FindMkfsVfat();
        if (fusefat.isEmpty())
            GTEST_SKIP() << "fusefat is not installed (Debian package fusefat)";
        if (mkfs.isEmpty())
            GTEST_SKIP() << "mkfs.vfat is not installed (Debian package dosfstools)";
        if (!QFileInfo(QStringLiteral("/dev/fuse")).isWritable())
            GTEST_SKIP() << "/dev/fuse cannot be opened here";
        const QString image = work.filePath(QStringLiteral("fat.img"));
        QString error;
        ASSERT_TRUE(MakeFatImage(mkfs, image, error)) << error.toStdString();
        mountPoint = work.filePath(QStringLiteral("mnt"));
        ASSERT_TRUE(QDir().mkpath(mountPoint));
        QProcess mount;
        mount.start(fusefat, {QStringLiteral("-o"), QStringLiteral("rw+"), image, mountPoint});
        mount.waitForFinished();
        bool fuse = false;
        struct statfs fs = {};
        if (::statfs(QFile::encodeName(mountPoint).constData(), &fs) == 0)
            KindFromMagic(static_cast<qint64>(fs.f_type), &fuse);
        if (mount.exitCode() != 0 || !fuse) {
            QProcess::execute(QStringLiteral("fusermount"), {QStringLiteral("-u"), mountPoint});
            GTEST_SKIP() << "fusefat could not mount a FAT image here: "
                         << QString::fromLocal8Bit(mount.readAllStandardError()).trimmed().toStdString();
        }
        mounted = true;
    }

    void TearDown() override
    {
        if (mounted)
            QProcess::execute(QStringLiteral("fusermount"), {QStringLiteral("-u"), mountPoint});
    }

    QString path(const char *name) const { return mountPoint + QLatin1Char('/') + QLatin1String(name); }
};

} // namespace

// A file system that a program serves through FUSE answers every call through that
// program, as a share does: the work on it runs one thread per file or folder however few
// the processors, up to the bound, while the folder holding the image is a local one.
TEST_F(FuseFatMountTest, WorkOnAFileSystemServedByAProgramRunsWithACallInFlightPerItem)
{
    const QByteArray mount = QFile::encodeName(mountPoint);
    WriteTestFile(path("a.txt"), "a");
    EXPECT_TRUE(Threads::CallsWait(mount));
    EXPECT_TRUE(Threads::CallsWait(QFile::encodeName(path("a.txt"))));
    EXPECT_FALSE(Threads::CallsWait(QFile::encodeName(work.path())));
    EXPECT_EQ(Threads::ThreadsForFiles(mount, 1, 8, 128), 1);
    EXPECT_EQ(Threads::ThreadsForFiles(mount, 20, 8, 128), 20);
    EXPECT_EQ(Threads::ThreadsForFiles(mount, 100000, 8, 128), Threads::kMostWaitingThreads);
}

TEST_F(FuseFatMountTest, TheFolderHasTheFatRulesAndFilesAndFoldersAreRenamedWithoutReplacingAny)
{
    const FileSystemRules &rules = RulesOfFolder(mountPoint);
    EXPECT_EQ(rules.kind, FileSystemKind::Vfat);
    EXPECT_TRUE(rules.foldsCase);
    EXPECT_FALSE(RefusedNameReason(QStringLiteral("2024: a.txt"), rules).isEmpty());

    WriteTestFile(path("a.txt"), "a");
    WriteTestFile(path("taken.txt"), "keep");
    ASSERT_TRUE(QDir().mkdir(path("folder")));
    const RenameOutcome moved = RenameFile(mountPoint, QStringLiteral("a.txt"), QStringLiteral("b.txt"));
    EXPECT_TRUE(moved.ok) << moved.errorText.toStdString();
    EXPECT_EQ(ReadTestFile(path("b.txt")), "a");
    const RenameOutcome refused = RenameFile(mountPoint, QStringLiteral("b.txt"), QStringLiteral("taken.txt"));
    EXPECT_EQ(refused.errorText, "File already exists");
    EXPECT_EQ(ReadTestFile(path("taken.txt")), "keep");
    EXPECT_TRUE(RenameFile(mountPoint, QStringLiteral("folder"), QStringLiteral("other")).ok);
    EXPECT_TRUE(QFileInfo(path("other")).isDir());
}
