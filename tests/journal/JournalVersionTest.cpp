// SPDX-License-Identifier: GPL-3.0-or-later
// The journal's two versions: files written by the program before its compact form are
// read, undone and recovered as before, and the compact form keeps every field.
#include "journal/BatchJournal.h"
#include "journal/JournalFormat.h"
#include "journal/JournalUndo.h"
#include "JournalTestSupport.h"
#include "platform/PackedText.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

// The journal file of a rename batch as version 1 of the program wrote it: the header
// with version 1, the plan with every step whole (folders by number, names with 4-byte
// lengths, the identity, flags and entry at fixed sizes), step outcomes, and the log as
// one UTF-8 text.
class FirstVersionFile
{
public:
    explicit FirstVersionFile(const JournalBatch &b)
    {
        m_bytes = QByteArray("TESSALY-JOURNAL\n") + char(1);
        QByteArray plan;
        u64(plan, quint64(b.created.toMSecsSinceEpoch()));
        plan += char(b.kind);
        bytes(plan, b.folder);
        bytes(plan, b.method.toUtf8());
        bytes(plan, b.undoes.toUtf8());
        bytes(plan, b.temporaryPrefix);
        plan += char(1); // rename steps
        std::vector<QByteArray> folders;
        for (const RenameRecord &s : b.renames) {
            if (std::find(folders.begin(), folders.end(), s.folder) == folders.end())
                folders.push_back(s.folder);
        }
        u32(plan, quint32(folders.size()));
        for (const QByteArray &f : folders)
            bytes(plan, f);
        u32(plan, quint32(b.renames.size()));
        for (const RenameRecord &s : b.renames) {
            u32(plan, quint32(std::find(folders.begin(), folders.end(), s.folder) - folders.begin()));
            bytes(plan, s.oldName);
            bytes(plan, s.newName);
            u64(plan, s.device);
            u64(plan, s.inode);
            plan += char((s.isFolder ? 1 : 0) | (s.temporary ? 2 : 0) | (s.fromTemporary ? 4 : 0));
            u32(plan, quint32(s.entry));
        }
        record(1, plan);
    }
    FirstVersionFile &steps(const std::vector<std::pair<quint32, StepState>> &outcomes)
    {
        QByteArray payload;
        u32(payload, quint32(outcomes.size()));
        for (const auto &[index, state] : outcomes) {
            u32(payload, index);
            payload += char(state);
        }
        record(2, payload);
        return *this;
    }
    FirstVersionFile &log(const QString &text)
    {
        QByteArray payload;
        bytes(payload, text.toUtf8());
        record(3, payload);
        return *this;
    }
    FirstVersionFile &end(BatchEnd how)
    {
        record(4, QByteArray(1, char(how)));
        return *this;
    }
    const QByteArray &bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;

    static void u32(QByteArray &out, quint32 v)
    {
        for (int i = 0; i < 4; ++i)
            out += char((v >> (8 * i)) & 0xFF);
    }
    static void u64(QByteArray &out, quint64 v)
    {
        for (int i = 0; i < 8; ++i)
            out += char((v >> (8 * i)) & 0xFF);
    }
    static void bytes(QByteArray &out, const QByteArray &b)
    {
        u32(out, quint32(b.size()));
        out += b;
    }
    static quint32 crc32(const QByteArray &data)
    {
        quint32 c = 0xFFFFFFFFu;
        for (const char ch : data) {
            c ^= quint8(ch);
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        }
        return c ^ 0xFFFFFFFFu;
    }
    void record(quint8 type, const QByteArray &payload)
    {
        QByteArray r(1, char(type));
        bytes(r, payload);
        u32(r, crc32(r));
        m_bytes += r;
    }
};

class JournalVersionTest : public JournalFixture
{
protected:
    // Writes the file into the store under a new id, as the older program left it.
    QString stored(const FirstVersionFile &file)
    {
        QDir().mkpath(store.folder());
        const QString id = store.NewId();
        WriteTestFile(store.pathOf(id), file.bytes());
        return id;
    }

    JournalBatch swapAndRename() const
    {
        // a <-> b through a temporary name, and c -> x_c in a subfolder.
        std::vector<RenameRecord> s{step(QStringLiteral("a"), QStringLiteral(".tessaly-1-7")),
                                    step(QStringLiteral("b"), QStringLiteral("a")),
                                    step(QStringLiteral(".tessaly-1-7"), QStringLiteral("b")),
                                    step(QStringLiteral("c"), QStringLiteral("x_c"), sub())};
        s[0].temporary = true;
        s[2].fromTemporary = true;
        s[0].entry = s[2].entry = 0;
        s[1].entry = 1;
        s[3].entry = 2;
        JournalBatch b = batchOf(s);
        b.created = QDateTime::fromMSecsSinceEpoch(1'790'000'000'000);
        b.temporaryPrefix = ".tessaly-1-";
        IdentifySteps(b.renames);
        return b;
    }
    static QString sub() { return QStringLiteral("sub \u00e9"); }
    void makeFiles()
    {
        make(QStringLiteral("a"), "A");
        make(QStringLiteral("b"), "B");
        QDir().mkpath(path(sub()));
        make(sub() + QStringLiteral("/c"), "C");
    }
};

TEST_F(JournalVersionTest, AFileOfTheFirstVersionReadsWhole)
{
    const JournalBatch written = swapAndRename();
    const QString log = QStringLiteral("Renamed [%1/c] -> [%1/x_c] = OK\r\n").arg(ShownFileName(path(sub())));
    const QString id = stored(FirstVersionFile(written)
                                  .steps({{0, StepState::Done}, {1, StepState::Done}, {2, StepState::Done}})
                                  .steps({{3, StepState::Failed}})
                                  .log(log)
                                  .end(BatchEnd::Completed));
    JournalBatch read;
    QString reason;
    ASSERT_TRUE(store.Load(id, read, reason)) << reason.toStdString();
    EXPECT_EQ(read.created, written.created);
    EXPECT_EQ(read.folder, written.folder);
    EXPECT_EQ(read.method, written.method);
    EXPECT_EQ(read.temporaryPrefix, written.temporaryPrefix);
    ASSERT_EQ(read.renames.size(), written.renames.size());
    for (size_t i = 0; i < read.renames.size(); ++i) {
        const RenameRecord &r = read.renames[i];
        const RenameRecord &w = written.renames[i];
        EXPECT_EQ(std::tie(r.folder, r.oldName, r.newName, r.device, r.inode, r.entry),
                  std::tie(w.folder, w.oldName, w.newName, w.device, w.inode, w.entry));
        EXPECT_EQ(std::tie(r.isFolder, r.temporary, r.fromTemporary), std::tie(w.isFolder, w.temporary, w.fromTemporary));
    }
    EXPECT_EQ(read.states,
              (std::vector<StepState>{StepState::Done, StepState::Done, StepState::Done, StepState::Failed}));
    EXPECT_EQ(read.log, log);
    EXPECT_EQ(read.end, BatchEnd::Completed);
    const std::vector<JournalBatch> listed = store.List();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].log, log);
    EXPECT_TRUE(store.Unfinished().empty());
}

// The history undoes a batch of the first version, and marks it undone in its own file.
TEST_F(JournalVersionTest, TheHistoryUndoesABatchOfTheFirstVersion)
{
    makeFiles();
    const JournalBatch b = swapAndRename();
    MakeSteps(b.renames, nullptr);
    ASSERT_EQ(contents(), (std::map<QString, QByteArray>{{"a", "B"}, {"b", "A"}, {sub() + "/x_c", "C"}}));
    const QString id = stored(FirstVersionFile(b)
                                  .steps({{0, StepState::Done}, {1, StepState::Done}, {2, StepState::Done},
                                          {3, StepState::Done}})
                                  .log(QStringLiteral("log"))
                                  .end(BatchEnd::Completed));

    const UndoReport report = UndoJournalBatch(store, id);
    EXPECT_TRUE(report.error.isEmpty()) << report.error.toStdString();
    EXPECT_EQ(report.undone, 3);
    EXPECT_EQ(contents(), (std::map<QString, QByteArray>{{"a", "A"}, {"b", "B"}, {sub() + "/c", "C"}}));
    JournalBatch read;
    QString reason;
    ASSERT_TRUE(store.Load(id, read, reason)) << reason.toStdString();
    EXPECT_FALSE(read.undoneBy.isEmpty());
    EXPECT_FALSE(UndoJournalBatch(store, id).error.isEmpty()); // not twice
}

// A batch of the first version cut short by a crash, its steps done but not recorded,
// is found and rolled back from what the disk shows.
TEST_F(JournalVersionTest, AnUnfinishedBatchOfTheFirstVersionIsRolledBack)
{
    for (const size_t done : {size_t(2), size_t(4)}) {
        SCOPED_TRACE(done);
        QDir(files()).removeRecursively();
        QDir(store.folder()).removeRecursively();
        QDir().mkpath(files());
        makeFiles();
        JournalBatch b = swapAndRename();
        MakeSteps({b.renames.begin(), b.renames.begin() + qsizetype(done)}, nullptr);
        b.renames[0].newName.clear(); // the temporary name is recorded once it is used
        b.renames[2].oldName.clear();
        const QString id = stored(FirstVersionFile(b));

        const std::vector<UnfinishedBatch> open = FindUnfinishedBatches(store);
        ASSERT_EQ(open.size(), 1u);
        EXPECT_EQ(open[0].done, qsizetype(done));
        const UndoReport report = RollBackUnfinished(store, id);
        EXPECT_TRUE(report.error.isEmpty()) << report.error.toStdString();
        EXPECT_EQ(contents(), (std::map<QString, QByteArray>{{"a", "A"}, {"b", "B"}, {sub() + "/c", "C"}}));
        EXPECT_TRUE(FindUnfinishedBatches(store).empty());
    }
}

// The compact steps keep every field, whatever the names share and however the folders
// and entries follow each other.
TEST(JournalCompactSteps, KeepEveryField)
{
    struct Case
    {
        const char *folder;
        QByteArray oldName;
        QByteArray newName;
        quint64 device;
        quint64 inode;
        qint32 entry;
        bool isFolder;
        bool temporary;
        bool fromTemporary;
    };
    const std::vector<Case> cases{
        {"/m/a", "IMG_1.jpg", "x_IMG_1.jpg", 0, 0, 0, false, false, false},       // a prefix
        {"/m/a", "IMG_2.jpg", "IMG_2-old.jpg", 0, 0, 1, false, false, false},     // in the middle
        {"/m/b", "same", "same", 64769, 1, 2, true, false, false},                // unchanged, a folder
        {"/m/a", "aaa", "aa", ~quint64(0), ~quint64(0), 3, false, false, false},  // back to a folder, shorter
        {"/m/a", "aa", "aaaa", 0, 0, 7, false, true, false},                      // entries skipped
        {"/m/a", ".tessaly-1-7", "\xff\xfe", 0, 0, 4, false, false, true},        // back, bytes not UTF-8
        {"/m/a", "", "", 0, 0, -1, false, false, false},                          // none, empty names
        {"/", "x", "y", 5, 6, 1000000, false, false, false},
    };
    JournalBatch b;
    b.kind = BatchKind::Apply;
    for (const Case &c : cases) {
        RenameRecord r;
        r.folder = c.folder;
        r.oldName = c.oldName;
        r.newName = c.newName;
        r.device = c.device;
        r.inode = c.inode;
        r.entry = c.entry;
        r.isFolder = c.isFolder;
        r.temporary = c.temporary;
        r.fromTemporary = c.fromTemporary;
        b.renames.push_back(r);
    }
    JournalBatch read;
    QString reason;
    ASSERT_TRUE(journal::DecodeBatch(journal::FileHeader() + journal::EncodePlan(b), read, reason))
        << reason.toStdString();
    ASSERT_EQ(read.renames.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        const RenameRecord &r = read.renames[i];
        const RenameRecord &w = b.renames[i];
        EXPECT_EQ(std::tie(r.folder, r.oldName, r.newName, r.device, r.inode, r.entry),
                  std::tie(w.folder, w.oldName, w.newName, w.device, w.inode, w.entry));
        EXPECT_EQ(std::tie(r.isFolder, r.temporary, r.fromTemporary), std::tie(w.isFolder, w.temporary, w.fromTemporary));
    }
}

// A log of several parts reads back whole, with the bytes of names that are not UTF-8.
TEST_F(JournalVersionTest, ALogOfManyPartsReadsBackWithTheBytesOfItsNames)
{
    PackedText log(QStringLiteral("head\r\n"));
    QString expected = QStringLiteral("head\r\n");
    for (int i = 0; expected.size() < 3 * PackedText::kPartSize; ++i) {
        const QString line = QStringLiteral("Renamed [/m/%1 %2] -> [/m/x_%1 %2] = OK\r\n").arg(i).arg(DecodeFileName("\xe9t\xe9"));
        log.append(line);
        expected += line;
    }
    EXPECT_EQ(log.text(), expected);
    JournalBatch b = batchOf({step(QStringLiteral("a"), QStringLiteral("b"))});
    BatchJournal journal(store);
    QString reason;
    ASSERT_TRUE(journal.Begin(b, reason)) << reason.toStdString();
    journal.Step(0, false);
    journal.Finish(QString());
    journal.AddLog(log);
    JournalBatch read;
    ASSERT_TRUE(store.Load(b.id, read, reason)) << reason.toStdString();
    EXPECT_EQ(read.log, expected);
    EXPECT_LT(store.SizeOf(b.id), expected.size() / 4);
}

} // namespace
