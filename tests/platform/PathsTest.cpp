// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Paths.h"
#include "platform/FileNames.h"
#include "platform/SystemErrors.h"

#include <cerrno>
#include <cstring>

#include <gtest/gtest.h>

// One table for the rule of a name's extension: the grid's column 7, the split of the
// rename methods, the stem an in-place rename selects and the preview's warning when an
// extension changes all read it from here.
TEST(Paths, ExtensionBaseAndStemOfAName)
{
    struct Case {
        const char *name;
        const char *extension;
        const char *base;
        qsizetype stem; // of a file
    };
    const Case cases[] = {
        {"notes", "", "notes", 5},
        {"archive.tar.gz", "gz", "archive.tar", 11},
        {".bashrc", "bashrc", "", 7},
        {"name.", "", "name.", 4},
        {"notes..bak", "bak", "notes.", 6},
        {"日本語.txt", "txt", "日本語", 3},
        {"", "", "", 0},
        {".", "", ".", 1},
    };
    for (const Case &c : cases) {
        const QString name = QString::fromUtf8(c.name);
        const QString extension = GetExtension(name);
        EXPECT_EQ(extension, QString::fromUtf8(c.extension)) << c.name;
        EXPECT_EQ(ExtensionView(name), extension) << c.name;
        const QString base = BaseOfName(name, extension);
        EXPECT_EQ(base, QString::fromUtf8(c.base)) << c.name;
        EXPECT_EQ(JoinName(base, extension), name) << c.name;
        EXPECT_EQ(NameStemLength(name, false), c.stem) << c.name;
        EXPECT_EQ(NameStemLength(name, true), name.size()) << c.name; // a folder's whole name
    }
    EXPECT_TRUE(ExtensionView(QStringLiteral("README")).isNull());
}

TEST(Paths, AFolderAndANameMakeOnePath)
{
    EXPECT_EQ(ShellItemPath(QStringLiteral("/"), QStringLiteral("a.txt")), QStringLiteral("/a.txt"));
    EXPECT_EQ(ShellItemPath(QStringLiteral("/music/album"), QStringLiteral("song.mp3")),
              QStringLiteral("/music/album/song.mp3"));
    EXPECT_EQ(ContainingFolderOf(QStringLiteral("/music/album/song.mp3")), QStringLiteral("/music/album/"));
    EXPECT_EQ(ContainingFolderOf(QStringLiteral("/a.txt")), QStringLiteral("/"));
    EXPECT_EQ(ContainingFolderOf(QStringLiteral("a.txt")), QString());
    EXPECT_EQ(ContainingFolderOf(DecodeFileName("/d\xFF/caf\xE9.txt")), DecodeFileName("/d\xFF/"));

    EXPECT_EQ(LocationOf("/music/album/"), QStringLiteral("/music/album"));
    EXPECT_EQ(LocationOf("/music//"), QStringLiteral("/music"));
    EXPECT_EQ(LocationOf("/"), QStringLiteral("/"));
    EXPECT_EQ(EncodeFileName(LocationOf("/d\xFF/")), QByteArray("/d\xFF"));
}

TEST(SystemErrors, TheClassicWordingForTheCommonErrorsAndTheSystemsForTheRest)
{
    EXPECT_EQ(SystemErrorText(EEXIST), QStringLiteral("File already exists"));
    EXPECT_EQ(SystemErrorText(ENOTEMPTY), QStringLiteral("File already exists"));
    EXPECT_EQ(SystemErrorText(ENOENT), QStringLiteral("File not found"));
    EXPECT_EQ(SystemErrorText(EACCES), QStringLiteral("Permission denied"));
    EXPECT_EQ(SystemErrorText(EPERM), QStringLiteral("Permission denied"));
    EXPECT_EQ(SystemErrorText(ENOSPC), QString::fromLocal8Bit(std::strerror(ENOSPC)));
}
