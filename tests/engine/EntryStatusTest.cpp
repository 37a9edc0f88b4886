// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/EntryStatus.h"
#include "platform/FileNames.h"
#include "support/TestSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace {

struct RuleCase
{
    const char *name;
    bool linuxRefuses;
    bool windowsRefuses;
};

} // namespace

// Every rule of the table, on the Linux rules and on each Windows file system.
TEST(FileSystemRules, EachNameRuleCaseByCase)
{
    const std::vector<RuleCase> cases = {
        {"plain.txt", false, false},
        {"", true, true},
        {".", true, true},
        {"..", true, true},
        {"a/b", true, true},
        {"a\"b", false, true},
        {"a*b", false, true},
        {"a:b", false, true},
        {"a<b", false, true},
        {"a>b", false, true},
        {"a?b", false, true},
        {"a\\b", false, true},
        {"a|b", false, true},
        {"tab\there", false, true},
        {"ends.", false, true},
        {"ends ", false, true},
        {"CON", false, true},
        {"con.txt", false, true},
        {"Prn.Doc", false, true},
        {"aux", false, true},
        {"NUL.tar.gz", false, true},
        {"COM1", false, true},
        {"com9.log", false, true},
        {"LPT5", false, true},
        {"COM0", false, false},
        {"COM10", false, false},
        {"CONSOLE", false, false},
        {".hidden", false, false},
    };
    for (const FileSystemKind kind :
         {FileSystemKind::Vfat, FileSystemKind::Exfat, FileSystemKind::Ntfs, FileSystemKind::Cifs}) {
        for (const RuleCase &c : cases) {
            SCOPED_TRACE(std::string(RulesOf(kind).name) + ": '" + c.name + "'");
            const QString name = QString::fromUtf8(c.name);
            EXPECT_EQ(!RefusedNameReason(name, RulesOf(FileSystemKind::Linux)).isEmpty(), c.linuxRefuses);
            EXPECT_EQ(!RefusedNameReason(name, RulesOf(kind)).isEmpty(), c.windowsRefuses);
        }
        EXPECT_TRUE(RulesOf(kind).foldsCase);
    }
    EXPECT_FALSE(RulesOf(FileSystemKind::Linux).foldsCase);
    EXPECT_FALSE(RefusedNameReason(QStringLiteral("a") + QChar(0) + QStringLiteral("b"), RulesOf(FileSystemKind::Linux)).isEmpty());
}

TEST(FileSystemRules, LengthsCountBytesOnLinuxAndCharactersOnWindowsFileSystems)
{
    const QString ascii255(255, QLatin1Char('a'));
    const QString umlauts200(200, QChar(0xE4)); // 400 bytes, 200 characters
    EXPECT_TRUE(RefusedNameReason(ascii255, RulesOf(FileSystemKind::Linux)).isEmpty());
    EXPECT_FALSE(RefusedNameReason(ascii255 + QLatin1Char('a'), RulesOf(FileSystemKind::Linux)).isEmpty());
    EXPECT_FALSE(RefusedNameReason(umlauts200, RulesOf(FileSystemKind::Linux)).isEmpty());
    EXPECT_TRUE(RefusedNameReason(umlauts200, RulesOf(FileSystemKind::Vfat)).isEmpty());
    EXPECT_FALSE(RefusedNameReason(ascii255 + QLatin1Char('a'), RulesOf(FileSystemKind::Vfat)).isEmpty());
    // Bytes that are not UTF-8 are a Linux name, but no Windows file system can hold them.
    EXPECT_TRUE(RefusedNameReason(DecodeFileName("caf\xE9"), RulesOf(FileSystemKind::Linux)).isEmpty());
    EXPECT_FALSE(RefusedNameReason(DecodeFileName("caf\xE9"), RulesOf(FileSystemKind::Exfat)).isEmpty());
}

TEST(FileSystemRules, KindsFromStatfsAndTheMountTable)
{
    bool fuse = false;
    EXPECT_EQ(KindFromMagic(0x4d44), FileSystemKind::Vfat);
    EXPECT_EQ(KindFromMagic(0x2011BAB0), FileSystemKind::Exfat);
    EXPECT_EQ(KindFromMagic(0x5346544e), FileSystemKind::Ntfs);
    EXPECT_EQ(KindFromMagic(0x7366746e), FileSystemKind::Ntfs);
    EXPECT_EQ(KindFromMagic(0xFF534D42), FileSystemKind::Cifs);
    EXPECT_EQ(KindFromMagic(0xFE534D42), FileSystemKind::Cifs);
    EXPECT_EQ(KindFromMagic(0xEF53, &fuse), FileSystemKind::Linux); // ext4
    EXPECT_FALSE(fuse);
    EXPECT_EQ(KindFromMagic(0x65735546, &fuse), FileSystemKind::Linux);
    EXPECT_TRUE(fuse);

    const std::map<QString, FileSystemKind> types = {
        {QStringLiteral("vfat"), FileSystemKind::Vfat},      {QStringLiteral("msdos"), FileSystemKind::Vfat},
        {QStringLiteral("exfat"), FileSystemKind::Exfat},    {QStringLiteral("fuse.exfat"), FileSystemKind::Exfat},
        {QStringLiteral("ntfs3"), FileSystemKind::Ntfs},     {QStringLiteral("fuseblk.ntfs-3g"), FileSystemKind::Ntfs},
        {QStringLiteral("fuseblk"), FileSystemKind::Ntfs},   {QStringLiteral("cifs"), FileSystemKind::Cifs},
        {QStringLiteral("smb3"), FileSystemKind::Cifs},      {QStringLiteral("fuse.sshfs"), FileSystemKind::Linux},
        {QStringLiteral("ext4"), FileSystemKind::Linux},     {QStringLiteral("tmpfs"), FileSystemKind::Linux},
        {QStringLiteral("fuse.fusefat"), FileSystemKind::Vfat}, {QStringLiteral("fuseblk.exfat"), FileSystemKind::Exfat},
    };
    for (const auto &[type, kind] : types)
        EXPECT_EQ(KindFromMountType(type), kind) << type.toStdString();

    const QString mountInfo = QStringLiteral(
        "22 1 254:1 / / rw,relatime shared:1 - ext4 /dev/vda1 rw\n"
        "40 22 0:45 / /media/stick rw,nosuid shared:20 master:3 - fuseblk /dev/sdb1 rw,user_id=0\n"
        "41 22 0:46 / /media/card rw - vfat /dev/sdc1 rw,fmask=0022\n");
    EXPECT_EQ(MountTypeOfDevice(mountInfo, QStringLiteral("0:45")), QStringLiteral("fuseblk"));
    EXPECT_EQ(MountTypeOfDevice(mountInfo, QStringLiteral("0:46")), QStringLiteral("vfat"));
    EXPECT_EQ(MountTypeOfDevice(mountInfo, QStringLiteral("9:9")), QString());
}

namespace {

struct StatusCase
{
    const char *title;
    FileSystemKind fs;
    std::vector<const char *> onDisk;
    std::vector<std::pair<const char *, const char *>> renames;
    bool completeChains;
    std::vector<EntryStatus> expected;
};

std::vector<StatusOfEntry> statusesOf(const StatusCase &c)
{
    std::vector<StatusQuery> queries;
    for (const auto &[from, to] : c.renames)
        queries.push_back({QStringLiteral("/f"), QString::fromUtf8(from), QString::fromUtf8(to), false});
    int reads = 0;
    auto reader = [&](const QString &folder) {
        ++reads;
        EXPECT_EQ(folder, QStringLiteral("/f"));
        FolderFacts facts;
        for (const char *name : c.onDisk)
            facts.names << QString::fromUtf8(name);
        facts.rules = RulesOf(c.fs);
        return facts;
    };
    auto out = WorkOutStatuses(queries, c.completeChains, reader);
    EXPECT_EQ(reads, 1);
    return out;
}

} // namespace

TEST(EntryStatus, StatusesOfBatches)
{
    using S = EntryStatus;
    const auto L = FileSystemKind::Linux;
    const auto V = FileSystemKind::Vfat;
    const std::vector<StatusCase> cases = {
        {"a plain rename", L, {"a.txt"}, {{"a.txt", "b.txt"}}, true, {S::Rename}},
        {"unchanged", L, {"a.txt"}, {{"a.txt", "a.txt"}}, true, {S::Unchanged}},
        {"a chain", L, {"a", "b"}, {{"a", "b"}, {"b", "c"}}, true, {S::Chain, S::Rename}},
        {"a swap", L, {"a", "b"}, {{"a", "b"}, {"b", "a"}}, true, {S::Swap, S::Swap}},
        {"a circle of three", L, {"a", "b", "c"}, {{"a", "b"}, {"b", "c"}, {"c", "a"}}, true, {S::Swap, S::Swap, S::Swap}},
        {"two rows to one name", L, {"a", "b"}, {{"a", "n"}, {"b", "n"}}, true, {S::Duplicate, S::Duplicate}},
        {"a name held by an unlisted file", L, {"a", "held"}, {{"a", "held"}}, true, {S::Exists}},
        {"a name held by an unchanged entry", L, {"a", "b"}, {{"a", "b"}, {"b", "b"}}, true, {S::Exists, S::Unchanged}},
        {"a chain onto a name that stays", L, {"a", "b", "c"}, {{"a", "b"}, {"b", "c"}}, true, {S::Exists, S::Exists}},
        {"a chain onto a refused name", L, {"a", "b"}, {{"a", "b"}, {"b", "x/y"}}, true, {S::Exists, S::Invalid}},
        {"the extension is dropped", L, {"song.mp3"}, {{"song.mp3", "song"}}, true, {S::ExtensionWarning}},
        {"the extension changes", L, {"song.mp3"}, {{"song.mp3", "song.txt"}}, true, {S::ExtensionWarning}},
        {"the extension's case changes", L, {"song.MP3"}, {{"song.MP3", "song.mp3"}}, true, {S::Rename}},
        {"names in another case on Linux", L, {"a.txt", "b.txt"}, {{"a.txt", "A.TXT"}, {"b.txt", "B.txt"}}, true,
         {S::Rename, S::Rename}},
        {"a case-only rename on vfat", V, {"a.txt"}, {{"a.txt", "A.txt"}}, true, {S::Rename}},
        {"names equal without case on vfat", V, {"a.txt", "b.txt"}, {{"a.txt", "X.txt"}, {"b.txt", "x.TXT"}}, true,
         {S::Duplicate, S::Duplicate}},
        {"a name held in another case on vfat", V, {"a.txt", "HELD.TXT"}, {{"a.txt", "held.txt"}}, true, {S::Exists}},
        {"a swap in another case on vfat", V, {"a", "b"}, {{"a", "B"}, {"b", "A"}}, true, {S::Swap, S::Swap}},
        {"a vfat rule", V, {"a"}, {{"a", "a:b"}}, true, {S::Invalid}},
        {"list order: the chain that works", L, {"a", "b"}, {{"b", "c"}, {"a", "b"}}, false, {S::Rename, S::Chain}},
        {"list order: the chain that fails", L, {"a", "b"}, {{"a", "b"}, {"b", "c"}}, false, {S::Exists, S::Rename}},
        {"list order: a swap fails", L, {"a", "b"}, {{"a", "b"}, {"b", "a"}}, false, {S::Exists, S::Exists}},
    };
    for (const StatusCase &c : cases) {
        SCOPED_TRACE(c.title);
        const auto out = statusesOf(c);
        ASSERT_EQ(out.size(), c.expected.size());
        for (size_t i = 0; i < out.size(); ++i) {
            EXPECT_EQ(StatusWord(out[i].status), StatusWord(c.expected[i])) << i << ": " << out[i].reason.toStdString();
            if (out[i].status != EntryStatus::Rename) {
                EXPECT_FALSE(out[i].reason.isEmpty()) << i;
            }
            EXPECT_EQ(out[i].caseFolding, c.fs == V);
        }
    }
}

TEST(EntryStatus, EachInvalidFormIsInvalid)
{
    for (const char *name : {"", ".", "..", "a/b"}) {
        const StatusCase c{"", FileSystemKind::Linux, {"a"}, {{"a", name}}, true, {}};
        EXPECT_EQ(statusesOf(c)[0].status, EntryStatus::Invalid) << name;
    }
    const std::string nul("a\0b", 3);
    std::vector<StatusQuery> q{{QStringLiteral("/f"), QStringLiteral("a"), QString::fromUtf8(nul.data(), 3), false},
                               {QStringLiteral("/f"), QStringLiteral("b"), QString(256, QLatin1Char('x')), false}};
    const auto out = WorkOutStatuses(q, true, [](const QString &) { return FolderFacts{}; });
    EXPECT_EQ(out[0].status, EntryStatus::Invalid);
    EXPECT_EQ(out[1].status, EntryStatus::Invalid);
}

TEST(EntryStatus, TheSummaryAndTheQuestion)
{
    EXPECT_EQ(PreviewSummary({}), QStringLiteral("Done."));
    EXPECT_EQ(PreviewSummary({97, 2, 1}), QStringLiteral("Done. 97 to rename, 2 unchanged, 1 conflict"));
    EXPECT_EQ(PreviewSummary({5, 0, 3}), QStringLiteral("Done. 5 to rename, 3 conflicts"));
    EXPECT_EQ(PreviewSummary({5, 0, 0}), QStringLiteral("Done. 5 to rename"));
    EXPECT_EQ(ConflictQuestion({97, 2, 1}),
              QStringLiteral("1 of 100 new names cannot be given (a duplicate, an existing name or an invalid name). "
                             "Rename the other 99?"));
    StatusCounts drops{10, 0, 0};
    drops.extensionDrops = 3;
    EXPECT_EQ(ConflictQuestion(drops), QStringLiteral("3 of 10 new names drop their extension. Rename them all the same?"));
    drops.conflicts = 2;
    EXPECT_EQ(ConflictQuestion(drops),
              QStringLiteral("2 of 12 new names cannot be given (a duplicate, an existing name or an invalid name). "
                             "3 of the others drop their extension. Rename the other 10?"));
}

// Many folders on disk are read on several threads: the statuses are those of a reading
// in turn, folder by folder, and hidden and unlisted names count as held.
TEST(EntryStatus, FoldersReadOnThreadsGiveTheSameStatuses)
{
    QTemporaryDir dir;
    std::vector<StatusQuery> queries;
    for (int f = 0; f < 40; ++f) {
        const QString folder = dir.filePath(QStringLiteral("d%1").arg(f));
        for (const char *name : {"a", "b", "c", ".hidden", "unlisted"})
            WriteTestFile(folder + QLatin1Char('/') + QLatin1String(name));
        queries.push_back({folder, QStringLiteral("a"), QStringLiteral("b"), false});
        queries.push_back({folder, QStringLiteral("b"), f % 2 ? QStringLiteral("a") : QStringLiteral("x"), false});
        queries.push_back({folder, QStringLiteral("c"), f % 3 ? QStringLiteral(".hidden") : QStringLiteral("unlisted"), false});
    }
    const auto threaded = WorkOutStatuses(queries, true);
    const auto inTurn = WorkOutStatuses(queries, true, ReadFolderFacts);
    ASSERT_EQ(threaded.size(), inTurn.size());
    for (size_t i = 0; i < threaded.size(); ++i) {
        EXPECT_EQ(threaded[i].status, inTurn[i].status) << i;
        EXPECT_EQ(threaded[i].reason, inTurn[i].reason) << i;
    }
    EXPECT_EQ(threaded[0].status, EntryStatus::Chain);  // d0: a -> b, b -> x
    EXPECT_EQ(threaded[3].status, EntryStatus::Swap);   // d1: a <-> b
    EXPECT_EQ(threaded[2].status, EntryStatus::Exists); // c -> unlisted
    EXPECT_EQ(threaded[5].status, EntryStatus::Exists); // c -> .hidden
}

// Names of a folder known from a listing a moment ago count as held exactly as the
// names on disk would; a folder that is not among them is read from disk.
TEST(EntryStatus, KnownFolderNamesStandInForTheFolderOnDisk)
{
    QTemporaryDir dir;
    const QString known = dir.filePath(QStringLiteral("known"));
    const QString unknown = dir.filePath(QStringLiteral("unknown"));
    for (const QString &folder : {known, unknown})
        for (const char *name : {"a", "b", ".hidden"})
            WriteTestFile(folder + QLatin1Char('/') + QLatin1String(name));
    std::vector<StatusQuery> queries;
    for (const QString &folder : {known, unknown}) {
        queries.push_back({folder, QStringLiteral("a"), QStringLiteral(".hidden"), false});
        queries.push_back({folder, QStringLiteral("b"), QStringLiteral("listed-only"), false});
    }
    KnownFolderNames names;
    // As the listing saw the folder: "listed-only" was there then, whatever the disk says now.
    names.insert(known, QByteArray("a\0b\0.hidden\0listed-only\0", 25));
    const auto out = WorkOutStatuses(queries, true, names);
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[0].status, EntryStatus::Exists);
    EXPECT_EQ(out[1].status, EntryStatus::Exists);
    EXPECT_EQ(out[2].status, EntryStatus::Exists);
    EXPECT_EQ(out[3].status, EntryStatus::Rename);
    const auto fromDisk = WorkOutStatuses(queries, true);
    EXPECT_EQ(fromDisk[1].status, EntryStatus::Rename);
    EXPECT_EQ(fromDisk[3].status, EntryStatus::Rename);
}
