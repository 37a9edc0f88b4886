// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileNames.h"
#include "platform/QtPaths.h"
#include "platform/RealPath.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

// A path as Qt's file classes report it finds the item whose bytes Qt could not show.
TEST(QtPaths, FindTheItemThatAQtPathMeant)
{
    QTemporaryDir dir;
    EmptyOnExit cleanup{dir.path()};
    const QString root = dir.path() + QLatin1Char('/');
    WriteTestFile(root + DecodeFileName("d\xFF/caf\xE9/in.txt"));
    WriteTestFile(root + QStringLiteral("plain/a.txt"));
    // Two names that Qt shows alike cannot be told apart.
    WriteTestFile(root + DecodeFileName("twin\xFE/x"));
    WriteTestFile(root + DecodeFileName("twin\xFD/x"));

    struct Case {
        QString qtPath;
        QString expected;
    };
    const QString qtFolder = root + QString::fromUtf8("d\xFF/caf\xE9");
    for (const Case &c : {Case{qtFolder, root + DecodeFileName("d\xFF/caf\xE9")},
                          Case{qtFolder + QStringLiteral("/"), root + DecodeFileName("d\xFF/caf\xE9/")},
                          Case{qtFolder + QStringLiteral("/in.txt"), root + DecodeFileName("d\xFF/caf\xE9/in.txt")},
                          Case{root + QStringLiteral("plain"), root + QStringLiteral("plain")},
                          Case{root + QString::fromUtf8("twin\xFE"), root + QString::fromUtf8("twin\xFE")},
                          Case{root + QString::fromUtf8("gone\xFF"), root + QString::fromUtf8("gone\xFF")}}) {
        EXPECT_EQ(FileNameFromQtPath(c.qtPath), c.expected) << c.qtPath.toStdString();
    }
    EXPECT_EQ(FolderEntryBytes(FileNameFromQtPath(qtFolder)), QList<QByteArray>{"in.txt"});
}

// Resolving many files folder by folder gives what resolving each one alone gives: links
// of files and of folders followed, plain names beside their folder's resolution.
TEST(RealPaths, GiveWhatRealPathGivesForEachFile)
{
    QTemporaryDir dir;
    const QString root = dir.path() + QLatin1Char('/');
    WriteTestFile(root + QStringLiteral("real/a.mp3"));
    WriteTestFile(root + QStringLiteral("real/b.mp3"));
    WriteTestFile(root + QStringLiteral("other/c.mp3"));
    WriteTestFile(root + DecodeFileName("real/caf\xE9.mp3"));
    ASSERT_EQ(::symlink("real", EncodeFileName(root + QStringLiteral("linked")).constData()), 0);
    ASSERT_EQ(::symlink("../other/c.mp3", EncodeFileName(root + QStringLiteral("real/c-link.mp3")).constData()), 0);
    RealPaths paths;
    for (const QString &name : {QStringLiteral("real/a.mp3"), QStringLiteral("linked/b.mp3"), QStringLiteral("real/b.mp3"),
                                QStringLiteral("real/c-link.mp3"), QStringLiteral("linked/c-link.mp3"),
                                DecodeFileName("linked/caf\xE9.mp3"), QStringLiteral("real/missing.mp3"),
                                QStringLiteral("real/../other/c.mp3"), QStringLiteral("real/.")}) {
        const QString path = root + name;
        EXPECT_EQ(paths.of(path), RealPathBytes(path)) << name.toStdString();
    }
    EXPECT_EQ(paths.of(root + QStringLiteral("linked/a.mp3")), RealPathBytes(root + QStringLiteral("real/a.mp3")));
}
