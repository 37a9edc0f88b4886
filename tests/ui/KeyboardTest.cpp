// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainWindowFixture.h"

#include "search/FileGridModel.h"
#include "support/TestSupport.h"
#include "ui/FileGridView.h"

#include <QApplication>
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QSet>
#include <QTest>

namespace {

class KeyboardTest : public MainWindowTest
{
public:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        for (const char *name : {"holiday.photo.jpg", "notes", ".bashrc"})
            WriteTestFile(m_dir.filePath(QString::fromLatin1(name)), "x");
        window().show();
        window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    }
    FileGridView *grid() { return get<FileGridView>("vsFiles"); }
    int rowOf(const QString &name)
    {
        for (int i = 0; i < grid()->gridModel()->count(); ++i)
            if (grid()->gridModel()->row(i).name == name)
                return i;
        return -1;
    }
};

} // namespace

TEST_F(KeyboardTest, TabAndShiftTabLeaveTheGridAndArrowsMoveInside)
{
    grid()->setFocus();
    grid()->setCurrentIndex(grid()->gridModel()->index(0, ColFileName));
    QTest::keyClick(grid(), Qt::Key_Down);
    EXPECT_EQ(grid()->currentIndex().row(), 1);
    QTest::keyClick(grid(), Qt::Key_Tab);
    QWidget *next = QApplication::focusWidget();
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, grid());
    EXPECT_EQ(grid()->currentIndex().row(), 1);
    QTest::keyClick(next, Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), grid());
    QTest::keyClick(grid(), Qt::Key_Backtab);
    EXPECT_NE(QApplication::focusWidget(), grid());
}

TEST_F(KeyboardTest, CtrlPageDownAndUpSwitchTabsFromAnywhere)
{
    auto *tabs = get<QTabWidget>("tabFN");
    ASSERT_EQ(tabs->currentIndex(), 0);
    for (QWidget *from : {static_cast<QWidget *>(grid()), static_cast<QWidget *>(box("txtAddress")),
                          static_cast<QWidget *>(box("txtStartWith"))}) {
        from->setFocus();
        const int before = tabs->currentIndex();
        QTest::keyClick(from, Qt::Key_PageDown, Qt::ControlModifier);
        EXPECT_EQ(tabs->currentIndex(), before + 1) << from->objectName().toStdString();
    }
    tabs->setCurrentIndex(0);
    grid()->setFocus();
    QTest::keyClick(grid(), Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(tabs->currentIndex(), tabs->count() - 1); // round to the last tab
}

TEST_F(KeyboardTest, F5ListsTheFolderAgain)
{
    ASSERT_EQ(grid()->gridModel()->count(), 2); // the hidden .bashrc is not listed
    WriteTestFile(m_dir.filePath(QStringLiteral("later.txt")), "x");
    box("txtAddress")->setFocus();
    QTest::keyClick(box("txtAddress"), Qt::Key_F5);
    EXPECT_EQ(grid()->gridModel()->count(), 3);
    EXPECT_GE(rowOf(QStringLiteral("later.txt")), 0);
}

TEST_F(KeyboardTest, CtrlAInTheGridChecksEveryRow)
{
    grid()->gridModel()->DeselectAllRows();
    grid()->setFocus();
    QTest::keyClick(grid(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(grid()->gridModel()->checkedCount(), grid()->gridModel()->count());
}

TEST_F(KeyboardTest, F2SelectsTheNameWithoutItsExtension)
{
    check("chkShowHidden")->setChecked(true);
    QTest::keyClick(box("txtAddress"), Qt::Key_F5);
    const std::pair<const char *, const char *> cases[] = {
        {"holiday.photo.jpg", "holiday.photo"}, {"notes", "notes"}, {".bashrc", ".bashrc"}};
    for (const auto &[name, selected] : cases) {
        const int row = rowOf(QString::fromLatin1(name));
        ASSERT_GE(row, 0) << name;
        grid()->setFocus();
        grid()->setCurrentIndex(grid()->gridModel()->index(row, ColCheck));
        QTest::keyClick(grid(), Qt::Key_F2);
        auto *editor = qobject_cast<QLineEdit *>(grid()->indexWidget(grid()->gridModel()->index(row, ColFileName)));
        ASSERT_NE(editor, nullptr) << name;
        EXPECT_EQ(editor->selectedText(), QString::fromLatin1(selected)) << name;
        QTest::keyClick(editor, Qt::Key_Escape);
    }
}

TEST_F(KeyboardTest, EveryFileAndHelpEntryHasItsOwnAccessKey)
{
    for (const char *menuName : {"mnuFile", "mnuHelp"}) {
        auto *menu = get<QMenu>(menuName);
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(menu->title().contains(QLatin1Char('&'))) << menuName;
        QSet<QChar> keys;
        for (QAction *entry : menu->actions()) {
            if (entry->isSeparator())
                continue;
            const QString text = entry->text();
            const qsizetype amp = text.indexOf(QLatin1Char('&'));
            ASSERT_TRUE(amp >= 0 && amp + 1 < text.size()) << text.toStdString();
            const QChar key = text.at(amp + 1).toLower();
            EXPECT_FALSE(keys.contains(key)) << menuName << ": " << text.toStdString();
            keys.insert(key);
        }
    }
}
