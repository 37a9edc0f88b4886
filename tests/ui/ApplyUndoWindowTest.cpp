#include "MainWindowFixture.h"

#include "search/FileGridModel.h"
#include "support/CannedMessages.h"
#include "support/TestSupport.h"
#include "ui/dlgViewLog.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

class ApplyUndoWindowTest : public MainWindowTest
{
protected:
    CannedMessages messages;

    QString folder() const { return m_dir.path() + QStringLiteral("/work"); }
    QString path(const QString &name) const { return folder() + QLatin1Char('/') + name; }

    // Lists files of the temporary folder in the grid, every row checked.
    void listFiles(const QStringList &names)
    {
        std::vector<GridRow> rows;
        for (const QString &name : names) {
            GridRow r;
            r.name = name;
            r.extension = name.section(QLatin1Char('.'), -1);
            r.location = folder();
            r.checked = true;
            rows.push_back(r);
        }
        window().GridModel()->appendRows(std::move(rows));
    }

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
    window().setLogViewerShower([&](dlgViewLog &viewer, const QString &text) {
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
    m_settings.ShowRenameLog = 2;
    WriteTestFile(path(QStringLiteral("a.txt")), "a");
    listFiles({QStringLiteral("a.txt")});
    bool shown = false;
    window().setLogViewerShower([&](dlgViewLog &, const QString &) { shown = true; });
    previewPrefix(QStringLiteral("n_"));
    button("cmdApply")->click();
    EXPECT_FALSE(shown);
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
