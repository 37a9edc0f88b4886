// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainWindowFixture.h"

#include "engine/RenameList.h"
#include "journal/JournalStore.h"
#include "search/FileGridModel.h"
#include "support/CannedMessages.h"
#include "support/TestSupport.h"
#include "ui/BackgroundWork.h"
#include "ui/ViewLogDialog.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <map>

namespace {

class ApplyUndoWindowTest : public MainWindowTest
{
protected:
    CannedMessages messages;

    QString folder() const { return m_dir.path() + QStringLiteral("/work"); }
    QString path(const QString &name) const { return folder() + QLatin1Char('/') + name; }

    // Lists files of the temporary folder in the grid, every row checked.
    void listFiles(const QStringList &names) { appendCheckedRows(folder(), names); }

    void previewPrefix(const QString &prefix)
    {
        selectTab(QStringLiteral("PrefixSuffix"));
        QTest::keyClicks(box("txtPrefix"), prefix);
        button("cmdPreview")->click();
    }

    QPushButton *button(const char *name) { return get<QPushButton>(name); }
    QString message() { return window().StatusPanel(QStringLiteral("Message"))->text(); }
    QString column2(int row) { return window().GridModel()->index(row, ColNewName).data().toString(); }
};

} // namespace

TEST_F(ApplyUndoWindowTest, PreviewApplyAndUndoFollowTheStateTable)
{
    WriteTestFile(path(QStringLiteral("a.txt")), "a");
    WriteTestFile(path(QStringLiteral("b.txt")), "b");
    listFiles({QStringLiteral("a.txt"), QStringLiteral("b.txt")});
    previewPrefix(QStringLiteral("new_"));
    EXPECT_TRUE(button("cmdApply")->isEnabled());
    EXPECT_FALSE(button("cmdUndo")->isEnabled());

    button("cmdApply")->click();
    EXPECT_EQ(ReadTestFile(path(QStringLiteral("new_a.txt"))), QByteArray("a"));
    EXPECT_EQ(ReadTestFile(path(QStringLiteral("new_b.txt"))), QByteArray("b"));
    EXPECT_EQ(message(), QStringLiteral("2 file(s) renamed successfully."));
    EXPECT_EQ(column2(0), QStringLiteral("Rename File (OK)"));
    EXPECT_EQ(window().GridModel()->row(0).name, QStringLiteral("new_a.txt"));
    EXPECT_EQ(button("cmdPreview")->text(), QStringLiteral("Re&fresh"));
    EXPECT_FALSE(button("cmdApply")->isEnabled());
    EXPECT_TRUE(button("cmdUndo")->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    button("cmdUndo")->click();
    EXPECT_EQ(ReadTestFile(path(QStringLiteral("a.txt"))), QByteArray("a"));
    EXPECT_EQ(ReadTestFile(path(QStringLiteral("b.txt"))), QByteArray("b"));
    EXPECT_EQ(message(), QStringLiteral("2 file(s) renamed successfully."));
    EXPECT_EQ(column2(1), QStringLiteral("Undo (OK)"));
    EXPECT_EQ(window().GridModel()->row(1).name, QStringLiteral("b.txt"));
    EXPECT_EQ(button("cmdPreview")->text(), QStringLiteral("Re&fresh"));
    EXPECT_FALSE(button("cmdApply")->isEnabled());
    EXPECT_FALSE(button("cmdUndo")->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // The history's log of the Undo has its head on a line of its own, then its start.
    const std::vector<JournalBatch> history = JournalStore().List();
    ASSERT_FALSE(history.empty());
    JournalBatch undo;
    QString reason;
    ASSERT_TRUE(JournalStore().Load(history.front().id, undo, reason)) << reason.toStdString();
    EXPECT_TRUE(undo.log.startsWith(QStringLiteral("Undo\r\n\r\n--> Started Renaming Files at ")))
        << undo.log.left(80).toStdString();
}

TEST_F(ApplyUndoWindowTest, AFailedRenameIsMarkedRedAndCounted)
{
    WriteTestFile(path(QStringLiteral("a.txt")), "a");
    WriteTestFile(path(QStringLiteral("b.txt")), "b");
    WriteTestFile(path(QStringLiteral("x_b.txt")), "taken");
    listFiles({QStringLiteral("a.txt"), QStringLiteral("b.txt")});
    previewPrefix(QStringLiteral("x_"));
    button("cmdApply")->click();
    EXPECT_EQ(message(), QStringLiteral("1 file(s) renamed successfully. Unable to rename 1 file(s)"));
    EXPECT_EQ(column2(1), QStringLiteral("Rename File (Error)"));
    EXPECT_TRUE(window().GridModel()->index(1, ColNewName).data(FileGridModel::OutcomeIsErrorRole).toBool());
    EXPECT_EQ(window().GridModel()->row(1).name, QStringLiteral("b.txt"));
    EXPECT_EQ(ReadTestFile(path(QStringLiteral("x_b.txt"))), QByteArray("taken"));
}

TEST_F(ApplyUndoWindowTest, TheLogViewerOpensWithTheLogWhenTheSettingAsks)
{
    m_settings.ShowRenameLog = 1;
    WriteTestFile(path(QStringLiteral("a.txt")), "a");
    listFiles({QStringLiteral("a.txt")});
    QString shown;
    window().setLogViewerShower([&](ViewLogDialog &viewer, const QString &text) {
        viewer.setLogText(text);
        shown = viewer.findChild<QPlainTextEdit *>(QStringLiteral("txtLog"))->toPlainText();
    });
    previewPrefix(QStringLiteral("n_"));
    button("cmdApply")->click();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Tessaly 3.0  File Rename Log... ")));
    EXPECT_TRUE(shown.contains(QStringLiteral("METHOD : Prefix/Suffix")));
    EXPECT_TRUE(shown.contains(QStringLiteral("Renamed [%1] -> [%2] = OK").arg(path(QStringLiteral("a.txt")),
                                                                               path(QStringLiteral("n_a.txt")))));
    EXPECT_TRUE(shown.endsWith(QStringLiteral("1 file(s) renamed successfully.")));
}

TEST_F(ApplyUndoWindowTest, NoLogViewerUnlessTheSettingIsOne)
{
    int shown = 0;
    window().setLogViewerShower([&](ViewLogDialog &, const QString &) { ++shown; });
    for (const quint8 setting : {quint8(0), quint8(2), quint8(1)}) {
        SCOPED_TRACE(int(setting));
        const QString name = QStringLiteral("a%1.txt").arg(setting);
        WriteTestFile(path(name), "a");
        if (button("cmdPreview")->text() != QStringLiteral("&Preview"))
            button("cmdPreview")->click(); // Re&fresh after the Apply before
        listFiles({name});
        m_settings.ShowRenameLog = setting;
        selectTab(QStringLiteral("PrefixSuffix"));
        box("txtPrefix")->setText(QStringLiteral("n_"));
        button("cmdPreview")->click();
        button("cmdApply")->click();
        // The batch ran and made its log, whether or not the log is shown.
        EXPECT_TRUE(QFile::exists(path(QStringLiteral("n_") + name)));
        EXPECT_EQ(message(), QStringLiteral("1 file(s) renamed successfully."));
        EXPECT_EQ(shown, setting == 1 ? 1 : 0);
    }
}

TEST_F(ApplyUndoWindowTest, ARefreshBetweenApplyAndUndoRelistsAndUndoStillRenamesBack)
{
    // Files of the start folder: the window lists them when it loads.
    const QString start = m_settings.StartupFolder;
    WriteTestFile(start + QStringLiteral("/a.txt"), "a");
    ASSERT_EQ(window().GridModel()->count(), 1);
    previewPrefix(QStringLiteral("new_"));
    button("cmdApply")->click();
    ASSERT_TRUE(QFile::exists(start + QStringLiteral("/new_a.txt")));

    button("cmdPreview")->click(); // Re&fresh
    EXPECT_EQ(button("cmdPreview")->text(), QStringLiteral("&Preview"));
    ASSERT_EQ(window().GridModel()->count(), 1);
    EXPECT_EQ(window().GridModel()->row(0).name, QStringLiteral("new_a.txt"));
    EXPECT_EQ(column2(0), QString());
    EXPECT_TRUE(button("cmdUndo")->isEnabled());

    button("cmdUndo")->click();
    EXPECT_EQ(ReadTestFile(start + QStringLiteral("/a.txt")), QByteArray("a"));
    EXPECT_EQ(message(), QStringLiteral("1 file(s) renamed successfully."));
    // The grid shows the file's name on disk, so that the next Preview works on it.
    EXPECT_EQ(window().GridModel()->row(0).name, QStringLiteral("a.txt"));
    EXPECT_EQ(column2(0), QStringLiteral("Undo (OK)"));
}

namespace {

// Previews given names through the mask tab's method, which the test replaces.
class StatusWindowTest : public ApplyUndoWindowTest
{
protected:
    void previewNames(const std::map<QString, QString> &newNames)
    {
        window().setId3MaskMethod([newNames](const QString &, const QString &, RenameContext &ctx) {
            ctx.state.NewRenameList();
            ForEachCheckedRow(ctx.rows, [&](const GridRow &row, qint32 location) {
                AddNamedEntry(ctx.state, row, location, newNames.at(row.name));
            });
            return true;
        });
        selectTab(QStringLiteral("ID3 Tag"));
        QTest::keyClicks(box("txtMaskPreview"), QStringLiteral("<ID3V1!Title>"));
        button("cmdPreview")->click();
    }
    int rowOf(const QString &name)
    {
        for (int i = 0; i < window().GridModel()->count(); ++i)
            if (window().GridModel()->row(i).name == name)
                return i;
        return -1;
    }
    QVariant cell(const QString &name, int role)
    {
        return window().GridModel()->index(rowOf(name), ColNewName).data(role);
    }
};

const QStringList kNames = {QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("c.txt"),
                            QStringLiteral("d.txt"), QStringLiteral("e.txt"), QStringLiteral("f.mp3")};
const std::map<QString, QString> kNewNames = {
    {QStringLiteral("a.txt"), QStringLiteral("b.txt")},    {QStringLiteral("b.txt"), QStringLiteral("a.txt")},
    {QStringLiteral("c.txt"), QStringLiteral("c.txt")},    {QStringLiteral("d.txt"), QStringLiteral("held.txt")},
    {QStringLiteral("e.txt"), QStringLiteral("e/f.txt")},  {QStringLiteral("f.mp3"), QStringLiteral("f.txt")}};

} // namespace

TEST_F(StatusWindowTest, PreviewMarksEveryRowAndSumsThemUp)
{
    for (const QString &name : kNames + QStringList{QStringLiteral("held.txt")})
        WriteTestFile(path(name), name.toUtf8());
    listFiles(kNames);
    previewNames(kNewNames);
    EXPECT_EQ(message(), QStringLiteral("Done. 3 to rename, 1 unchanged, 2 conflicts"));
    const auto mark = [&](const char *name) {
        return static_cast<NewNameMark>(cell(QLatin1String(name), FileGridModel::NewNameMarkRole).toInt());
    };
    const auto tip = [&](const char *name) { return cell(QLatin1String(name), Qt::ToolTipRole).toString(); };
    EXPECT_EQ(mark("a.txt"), NewNameMark::Moves);
    EXPECT_TRUE(tip("a.txt").startsWith(QStringLiteral("Swapped: "))) << tip("a.txt").toStdString();
    EXPECT_EQ(mark("c.txt"), NewNameMark::Unchanged);
    EXPECT_EQ(mark("d.txt"), NewNameMark::Conflict);
    EXPECT_EQ(tip("d.txt"), QStringLiteral("The name exists, not renamed: An item named 'held.txt' is already in this folder"));
    EXPECT_EQ(mark("e.txt"), NewNameMark::Conflict);
    EXPECT_TRUE(tip("e.txt").startsWith(QStringLiteral("Invalid name, not renamed: ")));
    EXPECT_EQ(mark("f.mp3"), NewNameMark::Warning);
    EXPECT_EQ(tip("f.mp3"), QStringLiteral("Renamed, but the extension changes: The extension changes from '.mp3' to '.txt'"));
    // The names themselves are what column 2 shows.
    EXPECT_EQ(column2(rowOf(QStringLiteral("a.txt"))), QStringLiteral("b.txt"));
}

namespace {

// On the window's thread, or with every batch on the work's thread, where the check of
// the entries runs before the question.
class StatusBothThreadsTest : public StatusWindowTest, public ::testing::WithParamInterface<bool>
{
protected:
    void SetUp() override
    {
        StatusWindowTest::SetUp();
        if (GetParam())
            window().Work()->setThreshold(1);
    }
    void click(const char *name)
    {
        button(name)->click();
        QTRY_VERIFY_WITH_TIMEOUT(!window().Work()->isRunning(), 30000);
    }
};

} // namespace

INSTANTIATE_TEST_SUITE_P(WindowAndWork, StatusBothThreadsTest, ::testing::Bool());

TEST_P(StatusBothThreadsTest, ApplyAsksFirstAndSkipsTheConflictsWithTheirReasons)
{
    for (const QString &name : kNames + QStringList{QStringLiteral("held.txt")})
        WriteTestFile(path(name), name.toUtf8());
    listFiles(kNames);
    QString log;
    m_settings.ShowRenameLog = 1;
    window().setLogViewerShower([&](ViewLogDialog &, const QString &text) { log = text; });
    previewNames(kNewNames);
    const QString summary = message();
    const size_t batches = JournalStore().List().size();

    messages.answer = false;
    click("cmdApply");
    const QString question = QStringLiteral("2 of 6 new names cannot be given (a duplicate, an existing name or an "
                                            "invalid name). Rename the other 4?");
    EXPECT_EQ(messages.questions, QStringList{question});
    EXPECT_EQ(ReadTestFile(path(QStringLiteral("a.txt"))), QByteArray("a.txt"));
    EXPECT_TRUE(button("cmdApply")->isEnabled());
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(message(), summary);
    EXPECT_EQ(JournalStore().List().size(), batches);

    messages.answer = true;
    click("cmdApply");
    EXPECT_EQ(messages.questions.size(), 2);
    EXPECT_EQ(ReadTestFile(path(QStringLiteral("a.txt"))), QByteArray("b.txt"));
    EXPECT_EQ(ReadTestFile(path(QStringLiteral("b.txt"))), QByteArray("a.txt"));
    EXPECT_EQ(ReadTestFile(path(QStringLiteral("f.txt"))), QByteArray("f.mp3"));
    EXPECT_EQ(ReadTestFile(path(QStringLiteral("d.txt"))), QByteArray("d.txt"));
    EXPECT_EQ(message(), QStringLiteral("4 file(s) renamed successfully. Unable to rename 2 file(s)"));
    EXPECT_EQ(column2(rowOf(QStringLiteral("d.txt"))), QStringLiteral("Rename File (Error)"));
    EXPECT_EQ(cell(QStringLiteral("d.txt"), Qt::ToolTipRole).toString(),
              QStringLiteral("An item named 'held.txt' is already in this folder"));
    EXPECT_TRUE(log.contains(QStringLiteral("Renamed [%1] -> [%2] = ERROR : An item named 'held.txt' is already in this folder")
                                 .arg(path(QStringLiteral("d.txt")), path(QStringLiteral("held.txt")))));
    EXPECT_TRUE(log.contains(QStringLiteral("Renamed [%1] -> [%2] = OK").arg(path(QStringLiteral("a.txt")),
                                                                             path(QStringLiteral("b.txt")))));
    EXPECT_FALSE(log.contains(QStringLiteral(".tessaly-")));

    click("cmdUndo");
    for (const QString &name : kNames)
        EXPECT_EQ(ReadTestFile(path(name)), name.toUtf8()) << name.toStdString();
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("f.txt"))));
}

TEST_F(StatusWindowTest, ApplyAsksBeforeNamesThatDropTheirExtension)
{
    for (const QString name : {"song.mp3", "notes.txt"})
        WriteTestFile(path(name), name.toUtf8());
    listFiles({QStringLiteral("song.mp3"), QStringLiteral("notes.txt")});
    previewNames({{QStringLiteral("song.mp3"), QStringLiteral("Artist - Title")},
                  {QStringLiteral("notes.txt"), QStringLiteral("notes 2.txt")}});
    messages.answer = false;
    button("cmdApply")->click();
    EXPECT_EQ(messages.questions, QStringList{"1 of 2 new names drop their extension. Rename them all the same?"});
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("song.mp3"))));
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("notes.txt"))));
    messages.answer = true;
    button("cmdApply")->click();
    EXPECT_EQ(ReadTestFile(path(QStringLiteral("Artist - Title"))), QByteArray("song.mp3"));
    EXPECT_EQ(ReadTestFile(path(QStringLiteral("notes 2.txt"))), QByteArray("notes.txt"));
}

TEST_F(StatusWindowTest, ClearedCompleteChainsRenamesInListOrder)
{
    m_settings.CompleteChains = 0;
    for (const QString &name : {QStringLiteral("a.txt"), QStringLiteral("b.txt")})
        WriteTestFile(path(name), name.toUtf8());
    listFiles({QStringLiteral("a.txt"), QStringLiteral("b.txt")});
    previewNames({{QStringLiteral("a.txt"), QStringLiteral("b.txt")}, {QStringLiteral("b.txt"), QStringLiteral("c.txt")}});
    EXPECT_EQ(message(), QStringLiteral("Done. 1 to rename, 1 conflict"));
    button("cmdApply")->click();
    EXPECT_EQ(ReadTestFile(path(QStringLiteral("a.txt"))), QByteArray("a.txt"));
    EXPECT_EQ(ReadTestFile(path(QStringLiteral("c.txt"))), QByteArray("b.txt"));
}

TEST_F(ApplyUndoWindowTest, AnUndoThatFailsForOneFileMarksItRedAndCountsIt)
{
    WriteTestFile(path(QStringLiteral("a.txt")), "a");
    WriteTestFile(path(QStringLiteral("b.txt")), "b");
    listFiles({QStringLiteral("a.txt"), QStringLiteral("b.txt")});
    previewPrefix(QStringLiteral("n_"));
    button("cmdApply")->click();
    ASSERT_EQ(message(), QStringLiteral("2 file(s) renamed successfully."));
    // Another program takes the old name of b.txt before Undo.
    WriteTestFile(path(QStringLiteral("b.txt")), "someone else's");

    button("cmdUndo")->click();
    EXPECT_EQ(message(), QStringLiteral("1 file(s) renamed successfully. Unable to rename 1 file(s)"));
    EXPECT_EQ(column2(0), QStringLiteral("Undo (OK)"));
    EXPECT_EQ(column2(1), QStringLiteral("Undo (Error)"));
    EXPECT_FALSE(window().GridModel()->index(0, ColNewName).data(FileGridModel::OutcomeIsErrorRole).toBool());
    EXPECT_TRUE(window().GridModel()->index(1, ColNewName).data(FileGridModel::OutcomeIsErrorRole).toBool());
    EXPECT_EQ(ReadTestFile(path(QStringLiteral("a.txt"))), QByteArray("a"));
    EXPECT_EQ(ReadTestFile(path(QStringLiteral("n_b.txt"))), QByteArray("b"));
    EXPECT_EQ(ReadTestFile(path(QStringLiteral("b.txt"))), QByteArray("someone else's"));
    EXPECT_FALSE(button("cmdApply")->isEnabled());
    EXPECT_FALSE(button("cmdUndo")->isEnabled());
    EXPECT_EQ(button("cmdPreview")->text(), QStringLiteral("Re&fresh"));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(StatusWindowTest, AnOutcomeCellTellsTheSystemsReason)
{
    WriteTestFile(path(QStringLiteral("a.txt")), "a");
    WriteTestFile(path(QStringLiteral("b.txt")), "b");
    listFiles({QStringLiteral("a.txt"), QStringLiteral("b.txt")});
    previewPrefix(QStringLiteral("n_"));
    QFile::remove(path(QStringLiteral("a.txt"))); // gone between Preview and Apply
    button("cmdApply")->click();
    EXPECT_EQ(column2(rowOf(QStringLiteral("a.txt"))), QStringLiteral("Rename File (Error)"));
    EXPECT_EQ(cell(QStringLiteral("a.txt"), Qt::ToolTipRole).toString(), QStringLiteral("File not found"));
    EXPECT_EQ(cell(QStringLiteral("n_b.txt"), Qt::ToolTipRole).toString(), QString());
}
