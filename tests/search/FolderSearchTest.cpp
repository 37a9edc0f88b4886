// SPDX-License-Identifier: GPL-3.0-or-later
#include "VanishOnStat.h"
#include "platform/FileNames.h"
#include "search/FileGridModel.h"
#include "search/FolderSearch.h"
#include "support/Permissions.h"
#include "support/TestSupport.h"
#include "support/ThreadShortage.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <sys/resource.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

namespace {

class FolderSearchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        m_grid.setLocale(QLocale());
        ASSERT_TRUE(m_dir.isValid());
        m_root = m_dir.path() + QLatin1Char('/');
    }

    void file(const QString &relative, qsizetype bytes = 0)
    {
        WriteTestFile(m_root + relative, QByteArray(bytes, 'x'));
    }
    void folder(const QString &relative) { ASSERT_TRUE(QDir().mkpath(m_root + relative)); }

    SearchOptions options(const QString &pattern = QStringLiteral("*.*")) const
    {
        SearchOptions o;
        o.filterPattern = pattern;
        o.locale = QLocale();
        return o;
    }

    // Runs a search and returns the listed names, sorted so that the system's order
    // does not matter.
    QStringList listNames(const SearchOptions &o, const QString &start = {})
    {
        FolderSearch search(m_grid, o, {}, [this](const QString &t, const QString &k) { m_status << k + QLatin1Char('=') + t; });
        m_patterns = o.searchFolders ? search.SearchFolders(start.isNull() ? m_root : start, true)
                                     : search.SearchFiles(start.isNull() ? m_root : start, true);
        m_unreadable.clear();
        for (const FolderSearch::UnreadableFolder &f : search.UnreadableFolders())
            m_unreadable << QStringLiteral("%1:%2").arg(f.path).arg(f.error);
        QStringList names;
        for (int i = 0; i < m_grid.count(); ++i)
            names << m_grid.row(i).name;
        names.sort();
        return names;
    }

    QTemporaryDir m_dir;
    EmptyOnExit m_cleanup{m_dir.path()};
    QString m_root;
    QStringList m_unreadable; // the last listing's folders that could not be read, "path:errno"
    FileGridModel m_grid;
    QAbstractItemModelTester m_tester{&m_grid, QAbstractItemModelTester::FailureReportingMode::Fatal};
    QStringList m_status;
    QStringList m_patterns;
};

QString col(const FileGridModel &grid, int row, int column)
{
    return grid.data(grid.index(row, column)).toString();
}

} // namespace

TEST_F(FolderSearchTest, FileRowColumns)
{
    file(QStringLiteral("song.mp3"), 1536);
    const QDateTime when(QDate(2026, 1, 5), QTime(15, 4));
    struct utimbuf times { when.toSecsSinceEpoch(), when.toSecsSinceEpoch() };
    ASSERT_EQ(::utime(EncodeFileName(m_root + QStringLiteral("song.mp3")).constData(), &times), 0);

    ASSERT_EQ(listNames(options()), QStringList{QStringLiteral("song.mp3")});
    EXPECT_EQ(col(m_grid, 0, ColSize), QStringLiteral("2 KB"));
    EXPECT_EQ(col(m_grid, 0, ColSizeKB), QStringLiteral("2"));
    EXPECT_EQ(m_grid.row(0).sizeKB, 2);
    EXPECT_FALSE(col(m_grid, 0, ColType).isEmpty());
    EXPECT_EQ(col(m_grid, 0, ColModified), QStringLiteral("05-Jan-2026 03:04 PM"));
    EXPECT_EQ(col(m_grid, 0, ColLocation), m_dir.path());
    EXPECT_EQ(col(m_grid, 0, ColExtension), QStringLiteral("mp3"));
    EXPECT_EQ(col(m_grid, 0, ColNewName), QString());
    EXPECT_TRUE(m_grid.row(0).checked);
    EXPECT_EQ(m_status.last(), QStringLiteral("Message=Done"));
    EXPECT_TRUE(m_status.contains(QStringLiteral("Files=1 file(s) found")));
    EXPECT_TRUE(m_status.contains(QStringLiteral("Message=Searching ") + m_root));
}

TEST_F(FolderSearchTest, FolderRowColumns)
{
    folder(QStringLiteral("Album.2024"));
    const QDateTime when(QDate(2025, 12, 24), QTime(9, 7));
    struct utimbuf times { when.toSecsSinceEpoch(), when.toSecsSinceEpoch() };
    ASSERT_EQ(::utime(EncodeFileName(m_root + QStringLiteral("Album.2024")).constData(), &times), 0);
    file(QStringLiteral("loose.txt"));

    SearchOptions o = options();
    o.searchFolders = true;
    ASSERT_EQ(listNames(o), QStringList{QStringLiteral("Album.2024")});
    EXPECT_EQ(col(m_grid, 0, ColSize), QString());
    EXPECT_EQ(col(m_grid, 0, ColType), QString());
    EXPECT_EQ(col(m_grid, 0, ColModified), QStringLiteral("24-Dec-2025 09:07 AM"));
    EXPECT_EQ(col(m_grid, 0, ColExtension), QStringLiteral("2024"));
    EXPECT_EQ(m_grid.data(m_grid.index(0, ColFileName), FileGridModel::FolderPictureRole).toInt(),
              static_cast<int>(FolderPicture::FileFolder));
    EXPECT_TRUE(m_status.contains(QStringLiteral("Files=1 folder(s) found")));
}

TEST_F(FolderSearchTest, FilterPatterns)
{
    for (const char *name : {"a.mp3", "b.txt", "c.jpg", "d.a", "e.b,f.c", "README"})
        file(QString::fromLatin1(name));
    struct Case { const char *pattern; QStringList names; };
    const QStringList everything{"README", "a.mp3", "b.txt", "c.jpg", "d.a", "e.b,f.c"};
    const Case cases[] = {
        {"*.mp3;*.txt", {"a.mp3", "b.txt"}},
        {"*.mp3,*.txt", {"a.mp3", "b.txt"}},
        {"*.MP3", {"a.mp3"}},
        {"*.mp3; *.txt", {"a.mp3", "b.txt"}},
        {"*.a;*.b,*.c", {"d.a", "e.b,f.c"}},
        {"*.txt ", {}},
        {" *.* ", everything},
        {"", everything},
        {"*.*", everything},
    };
    for (const Case &c : cases)
        EXPECT_EQ(listNames(options(QString::fromLatin1(c.pattern))), c.names) << c.pattern;
}

TEST_F(FolderSearchTest, SizesInKilobytes)
{
    file(QStringLiteral("0.bin"), 0);
    file(QStringLiteral("1.bin"), 1);
    file(QStringLiteral("1024.bin"), 1024);
    file(QStringLiteral("1025.bin"), 1025);
    listNames(options());
    QMap<QString, QString> sizes;
    for (int i = 0; i < m_grid.count(); ++i)
        sizes[m_grid.row(i).name] = col(m_grid, i, ColSize);
    EXPECT_EQ(sizes[QStringLiteral("0.bin")], QStringLiteral("0 KB"));
    EXPECT_EQ(sizes[QStringLiteral("1.bin")], QStringLiteral("1 KB"));
    EXPECT_EQ(sizes[QStringLiteral("1024.bin")], QStringLiteral("1 KB"));
    EXPECT_EQ(sizes[QStringLiteral("1025.bin")], QStringLiteral("2 KB"));
}

TEST_F(FolderSearchTest, HiddenItemsAndRecursion)
{
    file(QStringLiteral("top.txt"));
    file(QStringLiteral(".hidden.txt"));
    file(QStringLiteral("sub/inner.txt"));
    file(QStringLiteral(".secret/deep.txt"));
    folder(QStringLiteral(".secret/child"));

    SearchOptions o = options();
    o.includeSubfolders = true;
    // A folder selection never descends, whatever "Include Subfolder" says.
    EXPECT_EQ(listNames(o), QStringList{QStringLiteral("top.txt")});
    o.allowSubfolders = true;
    // Hidden folders are entered; "Show Hidden" filters the listed files only.
    EXPECT_EQ(listNames(o), (QStringList{"deep.txt", "inner.txt", "top.txt"}));
    o.showHidden = true;
    EXPECT_EQ(listNames(o), (QStringList{".hidden.txt", "deep.txt", "inner.txt", "top.txt"}));

    o.searchFolders = true;
    EXPECT_EQ(listNames(o), (QStringList{".secret", "child", "sub"}));
    o.showHidden = false;
    // A hidden folder is neither listed nor entered in a folder search.
    EXPECT_EQ(listNames(o), QStringList{QStringLiteral("sub")});
}

// A search that keeps the folders' names keeps every entry of each folder it read,
// whether listed or not: hidden files, subfolders and names the filter leaves out.
TEST_F(FolderSearchTest, KeptFolderNamesHoldEveryEntryListedOrNot)
{
    file(QStringLiteral("top.txt"));
    file(QStringLiteral(".hidden.txt"));
    file(QStringLiteral("other.bin"));
    file(QStringLiteral("sub/inner.txt"));
    folder(QStringLiteral("sub/empty"));

    SearchOptions o = options(QStringLiteral("*.txt"));
    o.includeSubfolders = true;
    o.allowSubfolders = true;
    o.keepFolderNames = true;
    FolderSearch search(m_grid, o);
    search.SearchFiles(m_root, true);
    const auto namesOf = [](const QByteArray &bytes) {
        QStringList names;
        for (const QByteArray &name : bytes.split('\0'))
            if (!name.isEmpty())
                names << QString::fromUtf8(name);
        names.sort();
        return names;
    };
    const QHash<QString, QByteArray> &kept = search.FolderNames();
    ASSERT_EQ(m_grid.count(), 2);
    const QString top = m_grid.row(m_grid.row(0).name == QLatin1String("top.txt") ? 0 : 1).location.text();
    const QString sub = m_grid.row(m_grid.row(0).name == QLatin1String("top.txt") ? 1 : 0).location.text();
    EXPECT_EQ(namesOf(kept.value(top)), (QStringList{".hidden.txt", "other.bin", "sub", "top.txt"}));
    EXPECT_EQ(namesOf(kept.value(sub)), (QStringList{"empty", "inner.txt"}));
    EXPECT_TRUE(kept.value(top).endsWith('\0'));

    o.keepFolderNames = false;
    FolderSearch plain(m_grid, o);
    plain.SearchFiles(m_root, true);
    EXPECT_TRUE(plain.FolderNames().isEmpty());
}

// A search of names alone lists regular files without their size and date, and still
// looks at what a link points to: a link to a folder is no file of the listing.
TEST_F(FolderSearchTest, ASearchOfNamesAloneListsFilesWithoutLookingAtThem)
{
    file(QStringLiteral("plain.txt"), 5000);
    folder(QStringLiteral("sub"));
    ASSERT_EQ(::symlink("sub", QFile::encodeName(m_root + QStringLiteral("to-sub")).constData()), 0);
    ASSERT_EQ(::symlink("plain.txt", QFile::encodeName(m_root + QStringLiteral("to-plain")).constData()), 0);
    SearchOptions o = options(QStringLiteral("*"));
    o.namesOnly = true;
    EXPECT_EQ(listNames(o), (QStringList{"plain.txt", "to-plain"}));
    for (int i = 0; i < m_grid.count(); ++i) {
        const GridRow &row = m_grid.row(i);
        EXPECT_FALSE(row.isFolder);
        if (row.name == QLatin1String("plain.txt")) {
            EXPECT_EQ(row.sizeKB, -1);
            EXPECT_EQ(row.modifiedMs, NoModifiedTime);
        } else {
            EXPECT_EQ(row.sizeKB, 5); // a link is looked at: its target's size
        }
    }
}

TEST_F(FolderSearchTest, FolderListingIsDepthFirstAndEntersUnmatchedFolders)
{
    folder(QStringLiteral("one/one.x/deep.x"));
    folder(QStringLiteral("two.x"));
    SearchOptions o = options(QStringLiteral("*.x"));
    o.searchFolders = true;
    o.includeSubfolders = o.allowSubfolders = true;
    listNames(o);
    QStringList order;
    for (int i = 0; i < m_grid.count(); ++i)
        order << m_grid.row(i).name;
    ASSERT_EQ(order.size(), 3);
    const qsizetype one = order.indexOf(QStringLiteral("one.x"));
    EXPECT_EQ(order.value(one + 1), QStringLiteral("deep.x"));
    EXPECT_EQ(m_patterns, (QStringList{"*.*", "*.x"}));
}

TEST_F(FolderSearchTest, PatternListKeepsTheFormMetFirst)
{
    // Listed one folder each, so that the order of first appearance is known.
    file(QStringLiteral("a/a.TXT"));
    file(QStringLiteral("a/b/b.txt"));
    file(QStringLiteral("a/b/README"));
    SearchOptions o = options();
    o.includeSubfolders = o.allowSubfolders = true;
    listNames(o, m_root + QStringLiteral("a/"));
    EXPECT_EQ(m_patterns, (QStringList{"*.*", "*.TXT"}));
}

TEST_F(FolderSearchTest, EverySearchOfOneObjectNamesItsOwnExtensions)
{
    file(QStringLiteral("a/x.mp3"));
    file(QStringLiteral("a/y.Txt"));
    file(QStringLiteral("b/z.mp3"));
    FolderSearch search(m_grid, options(), {}, {});
    EXPECT_EQ(search.SearchFiles(m_root + QStringLiteral("a"), true), (QStringList{"*.*", "*.mp3", "*.Txt"}));
    EXPECT_EQ(search.SearchFiles(m_root + QStringLiteral("a"), true), (QStringList{"*.*", "*.mp3", "*.Txt"}));
    EXPECT_EQ(search.SearchFiles(m_root + QStringLiteral("b"), true), (QStringList{"*.*", "*.mp3"}));
}

TEST_F(FolderSearchTest, EmptyFolderPathListsNothing)
{
    file(QStringLiteral("x.txt"));
    listNames(options());
    ASSERT_EQ(m_grid.count(), 1);
    m_status.clear();
    listNames(options(), QStringLiteral(""));
    EXPECT_EQ(m_grid.count(), 0);
    EXPECT_EQ(m_status, QStringList{QStringLiteral("Message=Searching ")});
    EXPECT_EQ(m_patterns, QStringList{QStringLiteral("*.*")});
}

TEST_F(FolderSearchTest, NoMatchPostsNoFileFound)
{
    file(QStringLiteral("x.txt"));
    listNames(options(QStringLiteral("*.mp3")));
    EXPECT_EQ(m_grid.count(), 0);
    EXPECT_EQ(m_status.mid(m_status.size() - 2),
              (QStringList{"Files=No file found", "Message=Done"}));
}

TEST_F(FolderSearchTest, CancelStopsLaterFolders)
{
    for (int i = 0; i < 5; ++i)
        file(QStringLiteral("d%1/f.txt").arg(i));
    file(QStringLiteral("top.txt"));
    SearchOptions o = options();
    o.includeSubfolders = o.allowSubfolders = true;
    int yields = 0;
    FolderSearch search(m_grid, o, [&yields] { return ++yields >= 2; });
    search.SearchFiles(m_root, true);
    // The top folder and one subfolder are listed; the rest begin after the cancel.
    EXPECT_EQ(m_grid.count(), 2);
    EXPECT_EQ(yields, 2);
    EXPECT_TRUE(search.CancelSearch());
    EXPECT_EQ(m_grid.checkedCount(), 2);
}

TEST_F(FolderSearchTest, LinksAreListedButNeverEntered)
{
    file(QStringLiteral("real/r.txt"));
    ASSERT_EQ(::symlink(EncodeFileName(m_root + QStringLiteral("real")).constData(),
                        EncodeFileName(m_root + QStringLiteral("link")).constData()), 0);
    ASSERT_EQ(::symlink("real/r.txt", EncodeFileName(m_root + QStringLiteral("r-link.txt")).constData()), 0);
    SearchOptions o = options();
    o.includeSubfolders = o.allowSubfolders = true;
    EXPECT_EQ(listNames(o), (QStringList{"r-link.txt", "r.txt"}));
    o.searchFolders = true;
    EXPECT_EQ(listNames(o), (QStringList{"link", "real"}));
}

TEST_F(FolderSearchTest, AnUnreadableFolderIsLeftOutAndNamed)
{
    file(QStringLiteral("top.txt"));
    file(QStringLiteral("locked/inner.txt"));
    file(QStringLiteral("z/after.txt"));
    OpenToOtherUsers(m_dir.path());
    ASSERT_EQ(::chmod(EncodeFileName(m_root + QStringLiteral("locked")).constData(), 0), 0);
    SearchOptions o = options();
    o.includeSubfolders = o.allowSubfolders = true;
    const BoundRun run = RunWherePermissionsBind([&] {
        const QStringList names = listNames(o);
        return (names.join(QLatin1Char('|')) + QLatin1Char('/') + m_status.last() + QLatin1Char('/')
                + m_unreadable.join(QLatin1Char('|')))
            .toUtf8();
    });
    ::chmod(EncodeFileName(m_root + QStringLiteral("locked")).constData(), 0755);
    if (!run.ran)
        GTEST_SKIP() << run.why.toStdString();
    // The folder that cannot be read adds nothing; the listing goes on after it, and the
    // search names the folder with the system's reason.
    EXPECT_EQ(run.output, QByteArray("after.txt|top.txt/Message=Done/") + EncodeFileName(m_root) + "locked:"
                              + QByteArray::number(EACCES));
}

TEST_F(FolderSearchTest, EachFolderIsListedInTheOrderOfItsNames)
{
    // A fresh folder hands its entries out in hash order; the listing must not.
    for (const char *name : {"a10.txt", "a2.txt", "B1.txt", "Ångström.txt", ".9.txt", ".10.txt", "10.txt", "9.txt"})
        file(QString::fromUtf8(name));
    SearchOptions o = options();
    o.showHidden = true;
    listNames(o);
    const auto listed = [this] {
        QStringList names;
        for (int i = 0; i < m_grid.count(); ++i)
            names << m_grid.row(i).name;
        return names;
    };
    EXPECT_EQ(listed(), (QStringList{".9.txt", ".10.txt", "9.txt", "10.txt", "a2.txt", "a10.txt",
                                     QStringLiteral("Ångström.txt"), "B1.txt"}));
    o.numbersByValue = false;
    listNames(o);
    EXPECT_EQ(listed(), (QStringList{".10.txt", ".9.txt", "10.txt", "9.txt", "a10.txt", "a2.txt", "B1.txt",
                                     QStringLiteral("Ångström.txt")}));
}

TEST_F(FolderSearchTest, RecursiveListingGoesFolderByFolderInNameOrder)
{
    for (const char *name : {"f2.txt", "f10.txt", "d10/y.txt", "d10/x.txt", "d2/b.txt", "d2/a.txt", "d2/e1/z.txt"})
        file(QString::fromLatin1(name));
    SearchOptions o = options();
    o.includeSubfolders = o.allowSubfolders = true;
    listNames(o);
    QStringList order;
    for (int i = 0; i < m_grid.count(); ++i)
        order << QDir(m_root).relativeFilePath(m_grid.row(i).location + QLatin1Char('/') + m_grid.row(i).name);
    EXPECT_EQ(order, (QStringList{"f2.txt", "f10.txt", "d2/a.txt", "d2/b.txt", "d2/e1/z.txt", "d10/x.txt", "d10/y.txt"}));

    o.searchFolders = true;
    listNames(o);
    order.clear();
    for (int i = 0; i < m_grid.count(); ++i)
        order << m_grid.row(i).name;
    EXPECT_EQ(order, (QStringList{"d2", "e1", "d10"}));
}

TEST_F(FolderSearchTest, EntryThatVanishesWhileTheFolderIsReadIsSkipped)
{
    for (const char *name : {"a.txt", "gone.txt", "z.txt", "sub/in.txt", "sub/deeper/low.txt"})
        file(QString::fromLatin1(name));
    SearchOptions o = options();
    o.includeSubfolders = o.allowSubfolders = true;
    VanishOnNextStat("gone.txt");
    EXPECT_EQ(listNames(o), (QStringList{"a.txt", "in.txt", "low.txt", "z.txt"}));
    EXPECT_TRUE(VanishedOnStat());
    EXPECT_EQ(m_status.last(), QStringLiteral("Message=Done"));
    EXPECT_TRUE(m_status.contains(QStringLiteral("Files=4 file(s) found")));

    for (const char *name : {"f1/x", "gone", "f2/inner/x"})
        folder(QString::fromLatin1(name));
    o.searchFolders = true;
    VanishOnNextStat("gone");
    m_status.clear();
    EXPECT_EQ(listNames(o), (QStringList{"deeper", "f1", "f2", "inner", "sub", "x", "x"}));
    EXPECT_TRUE(VanishedOnStat());
    EXPECT_EQ(m_status.last(), QStringLiteral("Message=Done"));
}

// Names that are not valid UTF-8 keep their bytes: the row's name and location map back
// to the very bytes on disk.
TEST_F(FolderSearchTest, NamesThatAreNotUtf8AreListedByteForByte)
{
    const QString cafe = DecodeFileName("caf\xE9.txt");
    const QString folderName = DecodeFileName("d\xFF");
    const QString onlyInvalid = DecodeFileName("\xFF\xFE\x80");
    file(cafe);
    file(onlyInvalid);
    file(folderName + QStringLiteral("/in.txt"));
    SearchOptions o = options();
    o.includeSubfolders = o.allowSubfolders = true;
    QStringList expected{cafe, onlyInvalid, QStringLiteral("in.txt")};
    expected.sort();
    ASSERT_EQ(listNames(o), expected);
    for (int i = 0; i < m_grid.count(); ++i) {
        const GridRow &row = m_grid.row(i);
        struct stat st = {};
        EXPECT_EQ(::lstat(EncodeFileName(RowPath(row)).constData(), &st), 0) << row.name.toStdString();
        if (row.name == QLatin1String("in.txt")) {
            EXPECT_EQ(EncodeFileName(row.location.text()), EncodeFileName(m_dir.path()) + "/d\xFF");
        }
    }
    EXPECT_TRUE(m_patterns.contains(QStringLiteral("*.txt")));

    o.searchFolders = true;
    ASSERT_EQ(listNames(o), QStringList{folderName});
    EXPECT_EQ(EncodeFileName(m_grid.row(0).name), QByteArray("d\xFF"));
}

namespace {

// A chain of folders whose path is longer than the system takes in one call, made and
// removed one level at a time relative to the level above.
class DeepChain
{
public:
    DeepChain(const QString &root, int levels) : m_levels(levels)
    {
        m_fds.push_back(::open(QFile::encodeName(root).constData(), O_RDONLY | O_DIRECTORY));
        for (int i = 0; i < levels && m_fds.back() >= 0; ++i) {
            ::mkdirat(m_fds.back(), name(i).constData(), 0700);
            m_fds.push_back(::openat(m_fds.back(), name(i).constData(), O_RDONLY | O_DIRECTORY));
        }
        if (m_fds.back() >= 0)
            ::close(::openat(m_fds.back(), "deep.txt", O_WRONLY | O_CREAT, 0600));
    }
    ~DeepChain()
    {
        if (m_fds.back() >= 0)
            ::unlinkat(m_fds.back(), "deep.txt", 0);
        for (int i = int(m_fds.size()) - 1; i > 0; --i) {
            ::close(m_fds[size_t(i)]);
            ::unlinkat(m_fds[size_t(i - 1)], name(i - 1).constData(), AT_REMOVEDIR);
        }
        ::close(m_fds.front());
    }
    bool made() const { return int(m_fds.size()) == m_levels + 1 && m_fds.back() >= 0; }
    static QByteArray name(int level) { return QByteArray(200, 'd') + QByteArray::number(level); }

private:
    int m_levels;
    std::vector<int> m_fds;
};

} // namespace

TEST_F(FolderSearchTest, PathsLongerThanTheSystemLimitAreListed)
{
    const DeepChain chain(m_dir.path(), 30); // about 6,000 bytes of path
    ASSERT_TRUE(chain.made());
    SearchOptions o = options();
    o.includeSubfolders = o.allowSubfolders = true;
    EXPECT_EQ(listNames(o), QStringList{"deep.txt"});
    ASSERT_EQ(m_grid.count(), 1);
    EXPECT_GT(EncodeFileName(m_grid.row(0).location.text()).size(), PATH_MAX);
    EXPECT_TRUE(m_grid.row(0).location.text().endsWith(QString::fromLatin1(DeepChain::name(29))));
    o.searchFolders = true;
    EXPECT_EQ(listNames(o).size(), 30);
}

TEST_F(FolderSearchTest, AStartFolderThatIsALinkIsListed)
{
    file(QStringLiteral("real/r.txt"));
    ASSERT_EQ(::symlink(QFile::encodeName(m_root + QStringLiteral("real")).constData(),
                        QFile::encodeName(m_root + QStringLiteral("link")).constData()), 0);
    EXPECT_EQ(listNames(options(), m_root + QStringLiteral("link")), QStringList{"r.txt"});
}

namespace {

// Every column the listing fills, row by row in the listed order.
QStringList listedRows(const FileGridModel &grid)
{
    QStringList rows;
    for (int i = 0; i < grid.count(); ++i) {
        const GridRow &row = grid.row(i);
        rows << QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                    .arg(row.location.text(), row.name, row.extension.text())
                    .arg(row.sizeKB)
                    .arg(row.modifiedMs)
                    .arg(row.checked)
                    .arg(static_cast<int>(row.picture));
    }
    return rows;
}

int openFileCount()
{
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size());
}

} // namespace

TEST_F(FolderSearchTest, ThreadsListTheSameRowsInTheSameOrderAsOneThread)
{
    const QString odd = DecodeFileName("caf\xE9");
    const QStringList names{"a10", "a2", "B1", QStringLiteral("Ångström"), ".9", "10", "9", "x.tar.gz", odd, "Zeta (3)"};
    int made = 0;
    for (const QString &top : names) {
        for (const QString &middle : {QStringLiteral("m2"), QStringLiteral("M10"), QStringLiteral(".h")}) {
            const QString folderPath = top + QLatin1Char('/') + middle;
            for (const QString &name : names.mid(made % 4, 4))
                file(folderPath + QLatin1Char('/') + name + QStringLiteral(".txt"), made++ % 3000);
        }
        file(top + QStringLiteral("/top ") + top);
    }
    folder(QStringLiteral("empty/deeper"));
    ASSERT_EQ(::symlink("a2", EncodeFileName(m_root + QStringLiteral("link")).constData()), 0);
    SearchOptions o = options();
    o.includeSubfolders = o.allowSubfolders = true;
    for (const bool folders : {false, true}) {
        for (const bool hidden : {false, true}) {
            o.searchFolders = folders;
            o.showHidden = hidden;
            o.threads = 0;
            m_status.clear();
            listNames(o);
            const QStringList expected = listedRows(m_grid);
            const QStringList expectedStatus = m_status;
            const QStringList expectedPatterns = m_patterns;
            ASSERT_GT(expected.size(), folders ? 20 : 90);
            // Several runs, so that the threads finish the folders in different orders.
            // Past six, a walk starts its further threads while folders wait for them.
            for (const int threads : {1, 3, 8, 8, 32, 32}) {
                o.threads = threads;
                m_status.clear();
                listNames(o);
                EXPECT_EQ(listedRows(m_grid), expected) << threads << " threads, folders " << folders;
                EXPECT_EQ(m_status, expectedStatus);
                EXPECT_EQ(m_patterns, expectedPatterns);
            }
        }
    }
}

// With no thread to spare, the walk reads every folder on the calling thread, and the
// listing is the one that a walk on the calling thread alone gives.
TEST_F(FolderSearchTest, AWalkThatGetsNoThreadListsEveryFolderItself)
{
    if (ThreadShortage::kSanitized)
        GTEST_SKIP() << "the sanitizers' own address space leaves no limit to set";
    for (const QString &path : {QStringLiteral("a/x.txt"), QStringLiteral("a/b/y.txt"), QStringLiteral("c/z.txt"),
                                QStringLiteral("top.txt")})
        file(path);
    SearchOptions o = options();
    o.includeSubfolders = o.allowSubfolders = true;
    o.threads = 0;
    listNames(o);
    const QStringList expected = listedRows(m_grid);
    ASSERT_EQ(expected.size(), 4);
    o.threads = 4;
    const int code = ThreadShortage::withoutRoomForThreads([&] {
        listNames(o);
        return listedRows(m_grid) == expected;
    });
    if (code == 2)
        GTEST_SKIP() << "threads still start under the address space limit";
    EXPECT_EQ(code, 0);
}

// A tree deeper than the process may hold folders open at once is listed to its last
// level, and the search leaves no folder open. Each level has a second subfolder, so
// that the folder stays needed until the whole deep branch before it is listed.
TEST_F(FolderSearchTest, TreesDeeperThanTheOpenFileLimitAreListedWhole)
{
    const int levels = 150;
    QString path;
    for (int i = 0; i < levels; ++i) {
        file(path + QStringLiteral("z/z%1.txt").arg(i));
        path += QStringLiteral("d%1/").arg(i % 10);
        file(path + QStringLiteral("f%1.txt").arg(i));
    }
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    const int openBefore = openFileCount();
    rlimit lowered = saved;
    lowered.rlim_cur = rlim_t(openBefore + 40);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &lowered), 0);
    SearchOptions o = options();
    o.includeSubfolders = o.allowSubfolders = true;
    for (const bool folders : {false, true}) {
        o.searchFolders = folders;
        for (const int threads : {0, 4}) {
            o.threads = threads;
            const QStringList names = listNames(o);
            EXPECT_EQ(names.size(), 2 * levels) << threads << " threads, folders " << folders;
            if (!folders) {
                EXPECT_TRUE(names.contains(QStringLiteral("f%1.txt").arg(levels - 1)));
                EXPECT_TRUE(names.contains(QStringLiteral("z%1.txt").arg(levels - 1)));
            }
            EXPECT_EQ(m_status.last(), QStringLiteral("Message=Done"));
        }
    }
    const int openAfter = openFileCount();
    ::setrlimit(RLIMIT_NOFILE, &saved);
    EXPECT_EQ(openAfter, openBefore);
}

// The items a file manager hands over are the rows, in the order given, whatever the
// filter and the hidden option say; an item gone by now is left out.
TEST_F(FolderSearchTest, ListedItemsAreExactlyTheItemsGivenInTheirOrder)
{
    file(QStringLiteral("music/b.mp3"), 3000);
    file(QStringLiteral("photos/.a.jpg"));
    file(QStringLiteral("photos/c.jpg"));
    folder(QStringLiteral("photos/2024.trip"));
    ASSERT_EQ(::symlink("music", EncodeFileName(m_root + QStringLiteral("to-music")).constData()), 0);
    file(QStringLiteral("first.txt"));
    const QStringList items{m_root + QStringLiteral("photos/c.jpg"), m_root + QStringLiteral("music/b.mp3"),
                            m_root + QStringLiteral("gone.txt"), m_root + QStringLiteral("photos/.a.jpg"),
                            m_root + QStringLiteral("photos/2024.trip"), m_root + QStringLiteral("to-music")};
    file(QStringLiteral("music/x.txt"));
    FolderSearch search(m_grid, options(QStringLiteral("*.txt")), {},
                        [this](const QString &t, const QString &k) { m_status << k + QLatin1Char('=') + t; });
    search.ListItems({m_root + QStringLiteral("first.txt")}); // replaced by the next listing
    const QStringList patterns = search.ListItems(items);

    QStringList rows;
    for (int i = 0; i < m_grid.count(); ++i)
        rows << col(m_grid, i, ColLocation).mid(m_dir.path().size()) + QLatin1Char('|') + m_grid.row(i).name
                    + (m_grid.row(i).isFolder ? QStringLiteral("/") : QString()) + QLatin1Char('|')
                    + col(m_grid, i, ColSizeKB) + (m_grid.row(i).checked ? QStringLiteral("|checked") : QString());
    EXPECT_EQ(rows, (QStringList{"/photos|c.jpg|0|checked", "/music|b.mp3|3|checked", "/photos|.a.jpg|0|checked",
                                 "/photos|2024.trip/||checked", "|to-music/||checked"}));
    EXPECT_EQ(patterns, (QStringList{"*.*", "*.jpg", "*.mp3", "*.trip"}));
    EXPECT_TRUE(m_status.contains(QStringLiteral("Files=5 file(s) found")));
    EXPECT_EQ(m_status.last(), QStringLiteral("Message=Done"));

    search.ListItems({m_root + QStringLiteral("photos/2024.trip"), m_root + QStringLiteral("music")});
    EXPECT_EQ(m_status.last(2).first(), QStringLiteral("Files=2 folder(s) found"));
    search.ListItems({m_root + QStringLiteral("gone.txt")});
    EXPECT_EQ(m_grid.count(), 0);
    EXPECT_EQ(m_status.last(2).first(), QStringLiteral("Files=No file found"));
}
