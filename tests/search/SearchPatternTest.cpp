// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/SearchPattern.h"
#include "platform/FileNames.h"
#include "search/ItemsAgain.h"
#include "search/ShellPaths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <unistd.h>
#include <utime.h>

TEST(SearchPattern, SplitPatternFollowsTheSeparatorRules)
{
    struct Case { const char *text; QStringList specs; };
    const Case cases[] = {
        {"*.*", {}},
        {"  *.*  ", {}},
        {"*.mp3;*.txt", {"*.mp3", "*.txt"}},
        {"*.mp3,*.txt", {"*.mp3", "*.txt"}},
        {"*.a;*.b,*.c", {"*.a", "*.b,*.c"}},
        {"*.mp3; *.txt", {"*.mp3", " *.txt"}},
        {"*.txt;", {"*.txt", ""}},
        {"", {""}},
        {"*.MP3", {"*.MP3"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SplitPattern(QString::fromUtf8(c.text)), c.specs) << c.text;
}

TEST(SearchPattern, MatcherRules)
{
    struct Case { const char *name; const char *spec; bool matches; };
    const Case cases[] = {
        {"a.mp3", "*.MP3", true},
        {"A.Mp3", "*.mp3", true},
        {"a.txt", " *.txt", true},       // leading blanks skipped
        {"a.txt", "*.txt ", false},      // a trailing blank is matched literally
        {"README", "*.*", true},         // "*.*" matches every name
        {"README", "*.?*", false},
        {"a.txt", "", false},            // an empty spec matches nothing
        {"a.txt", "   ", false},
        {"abc.txt", "a?c.*", true},
        {"ac.txt", "a?c.*", false},
        {"a.b.c", "*.c", true},
        {"a.mp3", "*.txt;*.mp3", true},  // a spec holding ";" is several specs
        {"mississippi", "*sip*", true},
        {"mississippi", "m*i*s*pi", true},
        {"ÄBC.txt", "äbc.TXT", true},
        {"abc", "*", true},
        {"", "*", true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(MatchesSpec(QString::fromUtf8(c.name), QString::fromUtf8(c.spec)), c.matches)
            << c.name << " / " << c.spec;
    EXPECT_FALSE(MatchesPattern(QStringLiteral("a.txt"), {}));
    EXPECT_TRUE(MatchesPattern(QStringLiteral("a.txt"), {QStringLiteral("*.mp3"), QStringLiteral("*.txt")}));
}

TEST(SearchPattern, SizeAndNumberRules)
{
    EXPECT_EQ(SizeInKB(0), 0);
    EXPECT_EQ(SizeInKB(1), 1);
    EXPECT_EQ(SizeInKB(1024), 1);
    EXPECT_EQ(SizeInKB(1025), 2);
    EXPECT_EQ(SizeInKB(1536), 2);
    EXPECT_EQ(SizeInKB(Q_INT64_C(3) << 41), Q_INT64_C(3) << 31); // past the 32-bit range

    EXPECT_EQ(RoundUp(1.0), 1);
    EXPECT_EQ(RoundUp(1.0001), 2);
    EXPECT_EQ(RoundUp(-1.5), -1);
    EXPECT_EQ(RoundUp(1e12), 2147483647);

    EXPECT_EQ(FormatGrouped(0, QLatin1Char(',')), QStringLiteral("0"));
    EXPECT_EQ(FormatGrouped(999, QLatin1Char(',')), QStringLiteral("999"));
    EXPECT_EQ(FormatGrouped(1000, QLatin1Char(',')), QStringLiteral("1,000"));
    EXPECT_EQ(FormatGrouped(1234567, QLatin1Char(',')), QStringLiteral("1,234,567"));
    EXPECT_EQ(FormatGrouped(1234567, QLatin1Char('.')), QStringLiteral("1.234.567"));
}

TEST(ShellPaths, AddressesKeepTheBytesOfTheirNames)
{
    struct Case {
        QByteArray path, encoded;
    };
    for (const Case &c : {Case{"/music/a b.mp3", "file:///music/a%20b.mp3"},
                          Case{"/m/caf\xC3\xA9.txt", "file:///m/caf%C3%A9.txt"},
                          Case{"/d\xFF/caf\xE9.txt", "file:///d%FF/caf%E9.txt"},
                          Case{"/\xFF\xFE#?", "file:///%FF%FE%23%3F"}}) {
        const QUrl url = LocalFileUrl(DecodeFileName(c.path));
        EXPECT_EQ(url.toEncoded(), c.encoded) << c.path.toStdString();
    }
}

TEST(ShellPaths, ADroppedAddressGivesBackTheBytesOfItsPath)
{
    for (const QByteArray &path : {QByteArray("/music/a b.mp3"), QByteArray("/d\xFF/caf\xE9.txt"), QByteArray("/\xFF\xFE#?")})
        EXPECT_EQ(EncodeFileName(LocalPathOfUrl(LocalFileUrl(DecodeFileName(path)))), path) << path.toStdString();
    EXPECT_TRUE(LocalPathOfUrl(QUrl(QStringLiteral("https://example.org/a"))).isEmpty());
}

TEST(ShellPaths, TheFolderThatAPathFromOutsideNames)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString root = dir.path();
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/sub/deeper")));
    QFile file(root + QStringLiteral("/sub/a.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    struct Case { QString path; QString folder; };
    const Case cases[] = {
        {root + QStringLiteral("/sub"), root + QStringLiteral("/sub")},
        {root + QStringLiteral("/sub/"), root + QStringLiteral("/sub")},
        {root + QStringLiteral("/sub/a.txt"), root + QStringLiteral("/sub")},
        {QStringLiteral("sub/deeper/../a.txt"), root + QStringLiteral("/sub")}, // from the working folder
        {QStringLiteral("deeper"), QString()},
        {root + QStringLiteral("/missing"), QString()},
        {QString(), QString()},
        {QStringLiteral("/"), QStringLiteral("/")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FolderOfPath(c.path, root), c.folder) << c.path.toStdString();
}

TEST(ShellPaths, WhatPathsFromOutsideOpen)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString root = dir.path();
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/music/live")));
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/photos")));
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/music2")));
    for (const char *name : {"/music/b.mp3", "/music/live/a.mp3", "/photos/c.jpg", "/music2/d.mp3"}) {
        QFile file(root + QLatin1String(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ASSERT_EQ(::symlink("music", EncodeFileName(root + QStringLiteral("/to-music")).constData()), 0);
    ASSERT_EQ(::symlink("nowhere", EncodeFileName(root + QStringLiteral("/dangling")).constData()), 0);
    const QString m = root + QStringLiteral("/music");
    struct Case
    {
        const char *what;
        QStringList paths;
        QString folder;
        QStringList items;
        QStringList missing;
    };
    const Case cases[] = {
        {"one folder is listed as a whole", {m + QStringLiteral("/")}, m, {}, {}},
        {"so is a link to a folder", {root + QStringLiteral("/to-music")}, root + QStringLiteral("/to-music"), {}, {}},
        {"one file is the only item", {m + QStringLiteral("/b.mp3")}, m, {m + QStringLiteral("/b.mp3")}, {}},
        {"files in the order named, under the folder they share",
         {QStringLiteral("photos/c.jpg"), m + QStringLiteral("/live/a.mp3"), m + QStringLiteral("/b.mp3")},
         root,
         {root + QStringLiteral("/photos/c.jpg"), m + QStringLiteral("/live/a.mp3"), m + QStringLiteral("/b.mp3")},
         {}},
        {"a folder beside a file is an item, each item once",
         {m + QStringLiteral("/live"), m + QStringLiteral("/b.mp3"), m + QStringLiteral("/./live/../b.mp3")},
         m,
         {m + QStringLiteral("/live"), m + QStringLiteral("/b.mp3")},
         {}},
        {"a missing path is named, the rest open; a dangling link is an item",
         {QStringLiteral("gone.txt"), root + QStringLiteral("/dangling"), m + QStringLiteral("/live/a.mp3")},
         root,
         {root + QStringLiteral("/dangling"), m + QStringLiteral("/live/a.mp3")},
         {QStringLiteral("gone.txt")}},
        {"a folder whose name starts like another's is not in it",
         {m + QStringLiteral("/b.mp3"), m + QStringLiteral("2/d.mp3")},
         root,
         {m + QStringLiteral("/b.mp3"), m + QStringLiteral("2/d.mp3")},
         {}},
        {"the root is left out among other items", {QStringLiteral("/"), m + QStringLiteral("/b.mp3")}, m,
         {m + QStringLiteral("/b.mp3")}, {}},
        {"nothing there opens nothing", {QStringLiteral("gone"), QString()}, QString(), {}, {QStringLiteral("gone")}},
    };
    for (const Case &c : cases) {
        const OpenedItems opened = ResolveOpenedItems(c.paths, root);
        EXPECT_EQ(opened.folder, c.folder) << c.what;
        EXPECT_EQ(opened.items, c.items) << c.what;
        EXPECT_EQ(opened.missing, c.missing) << c.what;
    }
    EXPECT_EQ(CommonFolderOf({QStringLiteral("/a.txt"), QStringLiteral("/home/b.txt")}), QStringLiteral("/"));
    EXPECT_EQ(CommonFolderOf({}), QString());
}

// Items named once are found again under the names they have now.
TEST(ShellPaths, ItemsAreFoundAgainByTheirIdentity)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString root = dir.path();
    const auto make = [&root](const char *name) {
        QFile file(root + QLatin1Char('/') + QLatin1String(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return root + QLatin1Char('/') + QLatin1String(name);
    };
    const QString kept = make("kept.txt"), renamed = make("renamed.txt"), replaced = make("replaced.txt"),
                  removed = make("removed.txt");
    // Made long ago: a file made now that gets the number of a deleted one is no match.
    for (const QString &path : {kept, renamed, replaced, removed}) {
        struct utimbuf old { 1000000000, 1000000000 };
        ASSERT_EQ(::utime(EncodeFileName(path).constData(), &old), 0);
    }
    std::vector<KnownItem> items{KnowItem(renamed), KnowItem(kept), KnowItem(replaced), KnowItem(removed),
                                 KnownItem{root + QStringLiteral("/unknown.txt")}, KnowItem(kept)};
    ASSERT_NE(items[0].inode, 0u);
    ASSERT_TRUE(QFile::rename(renamed, root + QStringLiteral("/renamed again.txt")));
    ASSERT_TRUE(QFile::remove(replaced));
    make("replaced.txt"); // written anew under its name, as a tag write does
    ASSERT_TRUE(QFile::remove(removed));
    make("unknown.txt");
    make("other.txt");
    EXPECT_EQ(FindItemsAgain(items), (QStringList{root + QStringLiteral("/renamed again.txt"), kept, replaced,
                                                  root + QStringLiteral("/unknown.txt")}));
    EXPECT_EQ(KnowItem(removed).inode, 0u);
}
