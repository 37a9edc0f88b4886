// SPDX-License-Identifier: GPL-3.0-or-later
// The name rules against a real FAT file system: an image made by mkfs.vfat, mounted
// through a loop device. That needs root, the tools and a kernel with vfat; the tests
// skip with a message where any of them is missing.
#include "FatImage.h"
#include "engine/ApplyUndo.h"
#include "engine/EntryStatus.h"
#include "engine/RenameFile.h"
#include "engine/RenameList.h"
#include "search/GridRows.h"
#include "search/FolderSearch.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <unistd.h>

namespace {

class VfatMountTest : public ::testing::Test
{
protected:
    QTemporaryDir work;
    QString mountPoint;
    bool mounted = false;

    void SetUp() override
    {
        if (::geteuid() != 0)
            GTEST_SKIP() << "mounting a FAT image needs root";
        const QString mkfs = FindMkfsVfat();
        if (mkfs.isEmpty())
            GTEST_SKIP() << "mkfs.vfat is not installed (Debian package dosfstools)";
        const QString image = work.filePath(QStringLiteral("fat.img"));
        QString error;
        ASSERT_TRUE(MakeFatImage(mkfs, image, error)) << error.toStdString();
        mountPoint = work.filePath(QStringLiteral("mnt"));
        ASSERT_TRUE(QDir().mkpath(mountPoint));
        QProcess mount;
        mount.start(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("loop"), image, mountPoint});
        mount.waitForFinished();
        if (mount.exitCode() != 0)
            GTEST_SKIP() << "the kernel refused to mount a FAT image: "
                         << QString::fromLocal8Bit(mount.readAllStandardError()).trimmed().toStdString();
        mounted = true;
    }

    void TearDown() override
    {
        if (mounted)
            QProcess::execute(QStringLiteral("umount"), {mountPoint});
    }

    QString path(const char *name) const { return mountPoint + QLatin1Char('/') + QLatin1String(name); }
};

} // namespace

TEST_F(VfatMountTest, TheFolderHasTheFatRulesAndTheKernelAgrees)
{
    const FileSystemRules &rules = RulesOfFolder(mountPoint);
    EXPECT_EQ(rules.kind, FileSystemKind::Vfat);
    EXPECT_TRUE(rules.foldsCase);
    WriteTestFile(path("a.txt"), "a");
    for (const char *refused : {"x:y", "x*y", "x?y", "x<y", "x>y", "x|y", "x\"y", "x\\y"}) {
        EXPECT_FALSE(RefusedNameReason(QLatin1String(refused), rules).isEmpty()) << refused;
        EXPECT_FALSE(RenameFile(mountPoint, QStringLiteral("a.txt"), QLatin1String(refused)).ok) << refused;
    }
    // One name in two cases: the file system holds it once.
    WriteTestFile(path("b.txt"), "b");
    EXPECT_FALSE(RenameFile(mountPoint, QStringLiteral("a.txt"), QStringLiteral("B.TXT")).ok);
    const auto statuses = WorkOutStatuses({{mountPoint, QStringLiteral("a.txt"), QStringLiteral("B.TXT"), false}}, true);
    EXPECT_EQ(statuses[0].status, EntryStatus::Exists);
}

TEST_F(VfatMountTest, ACaseOnlyRenameAndASwapInAnotherCaseApplyAndUndo)
{
    WriteTestFile(path("a.txt"), "a");
    WriteTestFile(path("x"), "x");
    WriteTestFile(path("y"), "y");
    GridRows grid;
    SearchOptions options;
    options.filterPattern = QStringLiteral("*.*");
    FolderSearch(grid, options).SearchFiles(mountPoint + QLatin1Char('/'), true);
    CFiles list;
    const std::map<QString, QString> renames = {{QStringLiteral("a.txt"), QStringLiteral("A.TXT")},
                                                {QStringLiteral("x"), QStringLiteral("Y")},
                                                {QStringLiteral("y"), QStringLiteral("X")}};
    for (int i = 0; i < grid.count(); ++i) {
        CFile entry(grid.row(i).name, renames.at(grid.row(i).name), i + 1);
        entry.setFolder(mountPoint);
        entry.setRowId(grid.row(i).id);
        list.Add(std::move(entry));
    }
    const auto statuses = WorkOutStatuses(StatusQueriesOf(list, grid), true);
    ApplyOptions apply;
    apply.statuses = &statuses;
    const BatchRun applied = ApplyRenameList(list, grid, apply);
    EXPECT_EQ(applied.successCount(), 3);
    EXPECT_EQ(QDir(mountPoint).entryList(QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("A.TXT"), QStringLiteral("X"), QStringLiteral("Y")}));
    EXPECT_EQ(ReadTestFile(path("Y")), QByteArray("x"));
    EXPECT_EQ(UndoRenameList(list, grid).failCount(), 0);
    EXPECT_EQ(QDir(mountPoint).entryList(QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("a.txt"), QStringLiteral("x"), QStringLiteral("y")}));
    EXPECT_EQ(ReadTestFile(path("x")), QByteArray("x"));
}
