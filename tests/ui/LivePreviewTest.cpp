// SPDX-License-Identifier: GPL-3.0-or-later
#include "CannedPlatform.h"
#include "MainWindowFixture.h"

#include "search/FileGridModel.h"
#include "support/TestSupport.h"
#include "ui/BackgroundWork.h"
#include "ui/LivePreview.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

class LivePreviewTest : public MainWindowTest
{
public:
    CannedPlatform m_platform;

    void SetUp() override
    {
        MainWindowTest::SetUp();
        for (const char *name : {"a.txt", "b.txt", "c.txt"})
            WriteTestFile(m_dir.filePath(QString::fromLatin1(name)));
    }
    void startWindow(bool live)
    {
        m_settings.PreviewAsYouType = live ? 1 : 0;
        window();
        selectTab(QStringLiteral("PrefixSuffix"));
    }
    // Waits until the preview that the last change started has reached the window.
    bool settle()
    {
        LivePreview *live = window().Live();
        return QTest::qWaitFor([live] { return !live->isBusy(); }, 5000);
    }
    QStringList newNames()
    {
        QStringList names;
        const FileGridModel *grid = window().GridModel();
        for (int i = 0; i < grid->count(); ++i)
            names << grid->data(grid->index(i, ColNewName)).toString();
        return names;
    }
    QString message() { return window().StatusPanel(QStringLiteral("Message"))->text(); }
};

} // namespace

TEST_F(LivePreviewTest, TheNewNamesFollowTheBoxesAfterAPause)
{
    startWindow(true);
    QTest::keyClicks(box("txtPrefix"), QStringLiteral("new_"));
    EXPECT_EQ(newNames(), QStringList(3, QString())); // nothing before the pause
    ASSERT_TRUE(settle());
    EXPECT_EQ(newNames(), (QStringList{"new_a.txt", "new_b.txt", "new_c.txt"}));
    EXPECT_TRUE(get<QPushButton>("cmdApply")->isEnabled());
    EXPECT_FALSE(get<QPushButton>("cmdUndo")->isEnabled());

    // A check box of the grid changes which rows get names.
    window().GridModel()->setChecked(1, false);
    ASSERT_TRUE(settle());
    EXPECT_EQ(newNames(), (QStringList{"new_a.txt", "", "new_c.txt"}));

    // The names are the preview's: Apply renames exactly them.
    get<QPushButton>("cmdApply")->click();
    ASSERT_TRUE(QTest::qWaitFor([this] { return QFileInfo::exists(m_dir.filePath(QStringLiteral("new_c.txt"))); }, 5000));
    EXPECT_TRUE(QFileInfo::exists(m_dir.filePath(QStringLiteral("new_a.txt"))));
    EXPECT_TRUE(QFileInfo::exists(m_dir.filePath(QStringLiteral("b.txt"))));
    EXPECT_TRUE(m_platform.messages.shown.isEmpty()) << m_platform.messages.shown.join(u'|').toStdString();
}

// Apply pressed before the pause after the last key has passed renames by the boxes as
// they stand, not by the names of the keys before it.
TEST_F(LivePreviewTest, ApplyRightAfterTypingRenamesByWhatTheBoxesHold)
{
    startWindow(true);
    QTest::keyClicks(box("txtPrefix"), QStringLiteral("AB"));
    ASSERT_TRUE(settle());
    ASSERT_EQ(newNames().first(), QStringLiteral("ABa.txt"));
    QTest::keyClicks(box("txtPrefix"), QStringLiteral("C"));
    get<QPushButton>("cmdApply")->click();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window().Work()->isRunning(); }, 5000));
    EXPECT_TRUE(QFileInfo::exists(m_dir.filePath(QStringLiteral("ABCa.txt"))));
    EXPECT_FALSE(QFileInfo::exists(m_dir.filePath(QStringLiteral("ABa.txt"))));
    EXPECT_TRUE(QFileInfo::exists(m_dir.filePath(QStringLiteral("ABCc.txt"))));
    EXPECT_TRUE(m_platform.messages.shown.isEmpty()) << m_platform.messages.shown.join(u'|').toStdString();
}

// The same on a list long enough for Preview to run on the work's thread: Apply waits
// for that preview, then renames by it.
TEST_F(LivePreviewTest, ApplyRightAfterTypingOnALongListRenamesByWhatTheBoxesHold)
{
    startWindow(true);
    const QString folder = m_dir.filePath(QStringLiteral("long"));
    ASSERT_TRUE(QDir().mkpath(folder));
    QStringList names;
    for (int i = 0; i < MainWindow::PreviewRowsAtOnce; ++i) {
        names << QStringLiteral("f%1.txt").arg(i);
        WriteTestFile(folder + QLatin1Char('/') + names.last());
    }
    appendCheckedRows(folder, names);
    QTest::keyClicks(box("txtPrefix"), QStringLiteral("AB"));
    ASSERT_TRUE(settle());
    QTest::keyClicks(box("txtPrefix"), QStringLiteral("C"));
    get<QPushButton>("cmdApply")->click();
    EXPECT_TRUE(window().Work()->isRunning());
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window().Work()->isRunning(); }, 30000));
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/ABCf0.txt")));
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/ABCf%1.txt").arg(names.size() - 1)));
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/ABf0.txt")));
    EXPECT_EQ(message(), QStringLiteral("%1 file(s) renamed successfully.").arg(names.size() + 3));
    EXPECT_TRUE(m_platform.messages.shown.isEmpty()) << m_platform.messages.shown.join(u'|').toStdString();
}

TEST_F(LivePreviewTest, AnEntryThatCannotBePreviewedEmptiesTheColumnAndSaysWhyWithoutAMessageBox)
{
    startWindow(true);
    QTest::keyClicks(box("txtPrefix"), QStringLiteral("x"));
    ASSERT_TRUE(settle());
    ASSERT_EQ(newNames().first(), QStringLiteral("xa.txt"));
    // The Replace/Remove tab with nothing to replace refuses, as Preview would.
    selectTab(QStringLiteral("ReplaceRemove"));
    ASSERT_TRUE(settle());
    EXPECT_EQ(newNames(), QStringList(3, QString()));
    EXPECT_FALSE(message().isEmpty());
    EXPECT_FALSE(get<QPushButton>("cmdApply")->isEnabled());
    EXPECT_TRUE(m_platform.messages.shown.isEmpty()) << m_platform.messages.shown.join(u'|').toStdString();
}

TEST_F(LivePreviewTest, OffByDefaultTheColumnWaitsForPreview)
{
    startWindow(false);
    EXPECT_FALSE(window().Live()->isEnabled());
    QTest::keyClicks(box("txtPrefix"), QStringLiteral("new_"));
    QTest::qWait(LivePreview::PauseMs * 2);
    EXPECT_EQ(newNames(), QStringList(3, QString()));
    EXPECT_FALSE(get<QPushButton>("cmdApply")->isEnabled());
    get<QPushButton>("cmdPreview")->click();
    EXPECT_EQ(newNames(), (QStringList{"new_a.txt", "new_b.txt", "new_c.txt"}));
}

// A preview under way, or waiting for its pause, when the window closes never reaches the
// window after it has let go of its rename list.
TEST_F(LivePreviewTest, APreviewThatEndsAfterTheWindowClosedIsDropped)
{
    startWindow(true);
    QTest::keyClicks(box("txtPrefix"), QStringLiteral("new_"));
    ASSERT_TRUE(window().Live()->isBusy());
    window().close();
    QTest::qWait(3 * LivePreview::PauseMs);
    EXPECT_FALSE(window().Live()->isBusy());
    EXPECT_EQ(newNames(), QStringList(3, QString()));
}
