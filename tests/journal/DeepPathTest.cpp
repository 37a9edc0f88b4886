// SPDX-License-Identifier: GPL-3.0-or-later
#include "JournalTestSupport.h"

#include "engine/ApplyUndo.h"
#include "engine/EntryStatus.h"
#include "journal/JournalUndo.h"
#include "journal/RenameJob.h"
#include "journal/TagWriteBatch.h"
#include "tags/Id3v1Tag.h"
#include "tags/Id3v2Tag.h"

#include <QDateTime>
#include <QLocale>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kLevels = 300;

// Removes a folder and everything below it, each folder reached from the one above, as
// QDir cannot below 4096 bytes of path.
void RemoveBelow(int parent, const char *name)
{
    const int fd = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        ::unlinkat(parent, name, 0);
        return;
    }
    DIR *dir = ::fdopendir(fd);
    std::vector<QByteArray> names;
    while (const dirent *e = ::readdir(dir))
        if (qstrcmp(e->d_name, ".") != 0 && qstrcmp(e->d_name, "..") != 0)
            names.emplace_back(e->d_name);
    for (const QByteArray &n : names) {
        struct stat st = {};
        if (::fstatat(::dirfd(dir), n.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode))
            RemoveBelow(::dirfd(dir), n.constData());
        else
            ::unlinkat(::dirfd(dir), n.constData(), 0);
    }
    ::closedir(dir);
    ::unlinkat(parent, name, AT_REMOVEDIR);
}

// A tree of kLevels folders one inside the other below the fixture's files folder, with
// one file in each: the deepest paths are far longer than the 4096 bytes that the system
// takes in one path. Made and read back from descriptors, one name at a time.
class DeepPathTest : public JournalFixture
{
protected:
    std::vector<QString> folders; // folders[i]: the path of level i

    void SetUp() override
    {
        JournalFixture::SetUp();
        int fd = ::open(EncodeFileName(files()).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        QString path = files();
        for (int i = 0; i < kLevels; ++i) {
            const QByteArray name = levelName(i);
            ASSERT_EQ(::mkdirat(fd, name.constData(), 0755), 0) << i;
            const int next = ::openat(fd, name.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
            ::close(fd);
            ASSERT_GE(next, 0) << i;
            fd = next;
            path += QLatin1Char('/') + QString::fromLatin1(name);
            folders.push_back(path);
            const int file = ::openat(fd, fileName(i, "song").constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            ASSERT_GE(file, 0) << i;
            ASSERT_EQ(::write(file, "x", 1), 1);
            ::close(file);
        }
        ::close(fd);
        ASSERT_GT(EncodeFileName(folders.back()).size(), 4096 * 1.5);
    }

    void TearDown() override
    {
        const int fd = ::open(EncodeFileName(files()).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        RemoveBelow(fd, levelName(0).constData());
        ::close(fd);
    }

    static QByteArray levelName(int i) { return "level-" + QByteArray::number(i).rightJustified(3, '0') + "-of-the-tree"; }
    static QByteArray fileName(int i, const char *stem) { return stem + ('-' + QByteArray::number(i)) + ".mp3"; }

    // The folder of a level, opened from the files folder one name at a time; -1 when
    // it cannot be.
    int openLevel(int level) const
    {
        int fd = ::open(EncodeFileName(files()).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        for (int i = 0; i <= level && fd >= 0; ++i) {
            const int next = ::openat(fd, levelName(i).constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            ::close(fd);
            fd = next;
        }
        return fd;
    }

    // The levels that hold their file of that stem.
    std::vector<int> levelsHolding(const char *stem) const
    {
        std::vector<int> found;
        for (int i = 0; i < kLevels; ++i) {
            const int fd = openLevel(i);
            struct stat st = {};
            if (fd >= 0 && ::fstatat(fd, fileName(i, stem).constData(), &st, AT_SYMLINK_NOFOLLOW) == 0)
                found.push_back(i);
            if (fd >= 0)
                ::close(fd);
        }
        return found;
    }

    void writeAt(int level, const QByteArray &name, const QByteArray &bytes) const
    {
        const int fd = openLevel(level);
        ASSERT_GE(fd, 0);
        const int file = ::openat(fd, name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        ::close(fd);
        ASSERT_GE(file, 0);
        ASSERT_EQ(::write(file, bytes.constData(), size_t(bytes.size())), ssize_t(bytes.size()));
        ::close(file);
    }

    QByteArray readAt(int level, const QByteArray &name) const
    {
        const int fd = openLevel(level);
        const int file = fd < 0 ? -1 : ::openat(fd, name.constData(), O_RDONLY | O_CLOEXEC);
        if (fd >= 0)
            ::close(fd);
        QByteArray bytes;
        char block[4096];
        for (ssize_t n; file >= 0 && (n = ::read(file, block, sizeof block)) > 0;)
            bytes.append(block, n);
        if (file >= 0)
            ::close(file);
        return bytes;
    }

    static std::vector<int> allLevels()
    {
        std::vector<int> all(kLevels);
        for (int i = 0; i < kLevels; ++i)
            all[size_t(i)] = i;
        return all;
    }

    std::vector<PlannedEntry> entries(const char *from, const char *to) const
    {
        std::vector<PlannedEntry> out;
        for (int i = 0; i < kLevels; ++i) {
            PlannedEntry e;
            e.folder = folders[size_t(i)];
            e.oldName = QString::fromLatin1(fileName(i, from));
            e.newName = QString::fromLatin1(fileName(i, to));
            e.kind = ItemKind::File;
            out.push_back(e);
        }
        return out;
    }

    static RenameLogBuilder startedLog(const QString &head)
    {
        RenameLogBuilder log(head);
        log.start(QDateTime::currentDateTime(), QLocale::c());
        return log;
    }

    // An Apply of song -> tune at every level, through the journal.
    QString applyAll()
    {
        RenameJob apply(entries("song", "tune"), startedLog(QStringLiteral("Prefix/Suffix")), true, store);
        apply.run();
        EXPECT_EQ(apply.result().successCount, kLevels) << apply.logText().left(2000).toStdString();
        EXPECT_EQ(levelsHolding("tune"), allLevels());
        return apply.batchId();
    }
};

} // namespace

// Apply renames every row of the tree, and the window's Undo puts every one back.
TEST_F(DeepPathTest, ApplyAndUndoRenameAtEveryDepth)
{
    // The check of the names against the disk reads the deepest folder too.
    EXPECT_TRUE(ReadFolderFacts(folders.back()).nameBytes.contains(fileName(kLevels - 1, "song") + '\0'));
    RenameJob apply(entries("song", "tune"), startedLog(QStringLiteral("Prefix/Suffix")), true, store);
    apply.run();
    ASSERT_EQ(apply.result().successCount, kLevels) << apply.logText().left(2000).toStdString();
    EXPECT_EQ(levelsHolding("tune"), allLevels());
    EXPECT_TRUE(levelsHolding("song").empty());

    RenamePlan plan;
    plan.undo = true;
    plan.entries = entries("tune", "song");
    plan.steps = apply.takeUndoSteps();
    RenameJob undo(plan, startedLog(QStringLiteral("Undo")), UndoOf{QStringLiteral("Undo"), apply.batchId()}, store);
    undo.run();
    EXPECT_EQ(undo.result().successCount, kLevels) << undo.logText().left(2000).toStdString();
    EXPECT_EQ(levelsHolding("song"), allLevels());
}

// The history's Undo of a finished batch, and the recovery of one cut after half its
// steps, find and put back every item of the tree.
TEST_F(DeepPathTest, TheHistorysUndoAndRecoveryReachEveryDepth)
{
    const QString id = applyAll();
    const UndoReport report = UndoJournalBatch(store, id);
    EXPECT_TRUE(report.error.isEmpty()) << report.error.toStdString();
    EXPECT_EQ(report.undone, kLevels) << report.skipped.join(QLatin1Char('\n')).left(2000).toStdString();
    EXPECT_EQ(levelsHolding("song"), allLevels());

    std::vector<RenameRecord> steps;
    for (const PlannedEntry &e : entries("song", "tune"))
        steps.push_back(step(e.oldName, e.newName, e.folder.mid(files().size() + 1)));
    JournalBatch cut = batchOf(steps);
    IdentifySteps(cut.renames);
    {
        BatchJournal journal(store);
        QString reason;
        ASSERT_TRUE(journal.Begin(cut, reason)) << reason.toStdString();
        MakeSteps({cut.renames.begin(), cut.renames.begin() + kLevels / 2}, nullptr);
    } // dropped without Finish, as a killed program leaves it
    std::vector<UnfinishedBatch> open = FindUnfinishedBatches(store);
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0].done, kLevels / 2);
    const UndoReport rolledBack = RollBackUnfinished(store, cut.id);
    EXPECT_TRUE(rolledBack.error.isEmpty()) << rolledBack.error.toStdString();
    EXPECT_EQ(rolledBack.undone, kLevels / 2);
    EXPECT_EQ(levelsHolding("song"), allLevels());
}

// Set Tag reads and writes the tags of files at the deepest level, in place and through a
// copy beside the file, and the history's Undo puts their bytes back.
TEST_F(DeepPathTest, SetTagAndItsUndoReachTheDeepestFolder)
{
    const int deepest = kLevels - 1;
    const QByteArray roomy = TestMp3("old", 500, TestAudio(1));
    const QByteArray tight = TestMp3("old", 0, TestAudio(2));
    writeAt(deepest, "roomy.mp3", roomy);
    writeAt(deepest, "tight.mp3", tight);
    const QString title = QStringLiteral("A title that needs more room than the old tag has");
    std::vector<TagWriteBatch::File> batchFiles;
    for (const char *name : {"roomy.mp3", "tight.mp3"}) {
        TagWriteBatch::File f;
        f.path = folders.back() + QLatin1Char('/') + QLatin1String(name);
        f.changes.title = title;
        batchFiles.push_back(f);
    }
    TagWriteBatch batch(QStringLiteral("Set Tag ID3V1+ID3V2"), true, true, store);
    QString reason;
    ASSERT_TRUE(batch.Run(batchFiles, reason)) << reason.toStdString();
    for (const TagWriteBatch::File &f : batchFiles)
        EXPECT_TRUE(f.tried && f.error.isEmpty()) << f.error.toStdString();
    batch.Finish();
    for (const TagWriteBatch::File &f : batchFiles) {
        Id3v2Tag v2;
        v2.setMP3File(f.path);
        EXPECT_EQ(v2.Title(), title);
        Id3v1Tag v1;
        v1.setMP3File(f.path);
        EXPECT_EQ(v1.Title().trimmed(), title.left(30));
    }
    EXPECT_EQ(readAt(deepest, "roomy.mp3").size(), roomy.size()); // written in place
    EXPECT_NE(readAt(deepest, "tight.mp3").size(), tight.size()); // replaced by a longer copy

    const UndoReport report = UndoJournalBatch(store, batch.batchId());
    EXPECT_TRUE(report.error.isEmpty()) << report.error.toStdString();
    EXPECT_TRUE(report.skipped.isEmpty()) << report.skipped.join(QLatin1Char('\n')).left(2000).toStdString();
    EXPECT_EQ(readAt(deepest, "roomy.mp3"), roomy);
    EXPECT_EQ(readAt(deepest, "tight.mp3"), tight);
}

namespace {

// A folder that other users may write to (as /tmp), with an album in it, and another
// album elsewhere that a link put in its place would lead to.
class FolderLinkTest : public JournalFixture
{
protected:
    QString shared() const { return path(QStringLiteral("shared")); }
    QString album() const { return shared() + QStringLiteral("/album"); }
    QString elsewhere() const { return path(QStringLiteral("elsewhere")); }

    void SetUp() override
    {
        JournalFixture::SetUp();
        ASSERT_TRUE(MakeTestFolder(album()));
        ASSERT_TRUE(MakeTestFolder(elsewhere()));
        ASSERT_EQ(::chmod(EncodeFileName(shared()).constData(), 0777), 0);
    }

    // Another user's doing: the album moves away and a link to the other album takes its place.
    void plantLink() const
    {
        ASSERT_EQ(::rename(EncodeFileName(album()).constData(), EncodeFileName(album() + QStringLiteral("-moved")).constData()), 0);
        ASSERT_EQ(::symlink(EncodeFileName(elsewhere()).constData(), EncodeFileName(album()).constData()), 0);
    }

    PlannedEntry entry(const QString &folder, const QString &from, const QString &to) const
    {
        PlannedEntry e;
        e.folder = folder;
        e.oldName = from;
        e.newName = to;
        e.kind = ItemKind::File;
        return e;
    }

    static RenameLogBuilder startedLog()
    {
        RenameLogBuilder log(QStringLiteral("Prefix/Suffix"));
        log.start(QDateTime::currentDateTime(), QLocale::c());
        return log;
    }
};

} // namespace

// A link put in place of a folder of the path between the listing and the rename, or
// between an Apply and the history's Undo, fails that row with the reason, and nothing
// is renamed where the link leads.
TEST_F(FolderLinkTest, ALinkInPlaceOfAFolderFailsTheRowInsteadOfRenamingElsewhere)
{
    WriteTestFile(album() + QStringLiteral("/song.mp3"), "mine");
    WriteTestFile(elsewhere() + QStringLiteral("/song.mp3"), "theirs");
    plantLink();
    RenameJob apply({entry(album(), QStringLiteral("song.mp3"), QStringLiteral("tune.mp3"))}, startedLog(), true, store);
    apply.run();
    EXPECT_EQ(apply.result().successCount, 0);
    ASSERT_EQ(apply.result().entries.size(), 1u);
    EXPECT_TRUE(apply.result().entries[0].errorText.contains(QStringLiteral("not followed")))
        << apply.result().entries[0].errorText.toStdString();
    EXPECT_EQ(FolderEntryBytes(elsewhere()), QList<QByteArray>{"song.mp3"});

    // The history's Undo of an Apply made before the link was put there.
    ASSERT_EQ(::unlink(EncodeFileName(album()).constData()), 0);
    ASSERT_EQ(::rename(EncodeFileName(album() + QStringLiteral("-moved")).constData(), EncodeFileName(album()).constData()), 0);
    RenameJob earlier({entry(album(), QStringLiteral("song.mp3"), QStringLiteral("tune.mp3"))}, startedLog(), true, store);
    earlier.run();
    ASSERT_EQ(earlier.result().successCount, 1);
    ASSERT_EQ(::rename(EncodeFileName(elsewhere() + QStringLiteral("/song.mp3")).constData(),
                       EncodeFileName(elsewhere() + QStringLiteral("/tune.mp3")).constData()), 0);
    plantLink();
    const UndoReport report = UndoJournalBatch(store, earlier.batchId());
    EXPECT_EQ(report.undone, 0);
    ASSERT_EQ(report.skipped.size(), 1);
    EXPECT_TRUE(report.skipped[0].contains(QStringLiteral("not followed"))) << report.skipped[0].toStdString();
    EXPECT_EQ(FolderEntryBytes(elsewhere()), QList<QByteArray>{"tune.mp3"});
    EXPECT_EQ(ReadTestFile(elsewhere() + QStringLiteral("/tune.mp3")), QByteArray("theirs"));
}

// The user's own link, in a folder that only the user may change (a music folder on
// another disk), is followed as the listing followed it.
TEST_F(FolderLinkTest, TheUsersOwnLinkToAFolderIsFollowed)
{
    WriteTestFile(elsewhere() + QStringLiteral("/song.mp3"), "mine");
    const QString link = path(QStringLiteral("music"));
    ASSERT_EQ(::symlink(EncodeFileName(elsewhere()).constData(), EncodeFileName(link).constData()), 0);
    RenameJob apply({entry(link, QStringLiteral("song.mp3"), QStringLiteral("tune.mp3"))}, startedLog(), true, store);
    apply.run();
    EXPECT_EQ(apply.result().successCount, 1) << apply.logText().toStdString();
    EXPECT_EQ(ReadTestFile(elsewhere() + QStringLiteral("/tune.mp3")), QByteArray("mine"));
    const UndoReport report = UndoJournalBatch(store, apply.batchId());
    EXPECT_EQ(report.undone, 1) << report.skipped.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(ReadTestFile(elsewhere() + QStringLiteral("/song.mp3")), QByteArray("mine"));
}

// In a sticky folder (as /tmp), where only an item's owner may rename it, the user's own
// link is followed and another user's is not.
TEST_F(FolderLinkTest, InAStickyFolderTheLinksOwnerDecides)
{
    ASSERT_EQ(::chmod(EncodeFileName(shared()).constData(), 01777), 0);
    WriteTestFile(elsewhere() + QStringLiteral("/song.mp3"), "mine");
    ASSERT_TRUE(QDir(album()).removeRecursively());
    ASSERT_EQ(::symlink(EncodeFileName(elsewhere()).constData(), EncodeFileName(album()).constData()), 0);
    RenameJob own({entry(album(), QStringLiteral("song.mp3"), QStringLiteral("tune.mp3"))}, startedLog(), true, store);
    own.run();
    EXPECT_EQ(own.result().successCount, 1) << own.logText().toStdString();
    EXPECT_EQ(FolderEntryBytes(elsewhere()), QList<QByteArray>{"tune.mp3"});

    if (::geteuid() != 0)
        return; // only the administrator can give a link to another user
    ASSERT_EQ(::lchown(EncodeFileName(album()).constData(), 65534, 65534), 0);
    RenameJob theirs({entry(album(), QStringLiteral("tune.mp3"), QStringLiteral("song.mp3"))}, startedLog(), true, store);
    theirs.run();
    EXPECT_EQ(theirs.result().successCount, 0);
    EXPECT_EQ(FolderEntryBytes(elsewhere()), QList<QByteArray>{"tune.mp3"});
}
