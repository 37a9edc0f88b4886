#include "platform/FileNames.h"
#include "platform/QtPaths.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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
