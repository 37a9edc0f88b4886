// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileNames.h"
#include "platform/FolderHandle.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QTemporaryDir>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

// Whether the descriptor names the same folder as the path does.
bool sameFolder(int fd, const QByteArray &path)
{
    struct stat a = {}, b = {};
    return fd >= 0 && ::fstat(fd, &a) == 0 && ::stat(path.isEmpty() ? "." : path.constData(), &b) == 0
        && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

// One handle asked for folders in the order a batch meets them (below, beside, above the
// open one, through the root, relative to the working folder, spelled with "." and
// doubled "/") gives each its own folder.
TEST(FolderHandle, EveryFolderIsReachedWhereverTheOpenOneIs)
{
    QTemporaryDir dir;
    const QByteArray root = EncodeFileName(dir.path());
    for (const char *sub : {"a/b/c", "a/b/d", "a/e", "f"})
        ASSERT_TRUE(MakeTestFolder(dir.path() + QLatin1Char('/') + QLatin1String(sub)));
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path() + QStringLiteral("/a")));

    FolderHandle handle;
    const QByteArray cases[] = {
        root + "/a/b/c", root + "/a/b/d", root + "/a/b/d", root + "/a", root + "/a/e", root + "/f",
        root + "//a/./b/", "/", root, "", "b", "b/c", "e", root + "/a/b/c",
    };
    for (const QByteArray &folder : cases) {
        SCOPED_TRACE(folder.toStdString());
        EXPECT_TRUE(sameFolder(handle.descriptorFor(folder), folder));
    }
    EXPECT_EQ(handle.descriptorFor(root + "/a/missing"), -1);
    EXPECT_EQ(errno, ENOENT);
    EXPECT_FALSE(handle.errorText().isEmpty());
    EXPECT_TRUE(sameFolder(handle.descriptorFor(root + "/a/b"), root + "/a/b"));
    ASSERT_TRUE(QDir::setCurrent(before));
}

TEST(FolderHandle, SplitItemPathGivesTheFolderAndTheName)
{
    struct Case {
        const char *path, *folder, *name;
    };
    const Case cases[] = {
        {"/a/b/c.txt", "/a/b", "c.txt"}, {"/c.txt", "/", "c.txt"}, {"c.txt", "", "c.txt"},
        {"a/c.txt", "a", "c.txt"},       {"/a/b/", "/a", "b"},     {"/", "/", ""},
    };
    for (const Case &c : cases) {
        QByteArray folder, name;
        SplitItemPath(c.path, folder, name);
        EXPECT_EQ(folder, QByteArray(c.folder)) << c.path;
        EXPECT_EQ(name, QByteArray(c.name)) << c.path;
    }
}
