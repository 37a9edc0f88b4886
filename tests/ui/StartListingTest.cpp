// The program's window comes up before its start folder is listed.
#include "MainWindowFixture.h"

#include "search/FileGridModel.h"
#include "support/TestSupport.h"

#include <QLineEdit>
#include <QTest>

namespace {

class StartListingTest : public MainWindowTest
{
};

} // namespace

TEST_F(StartListingTest, TheStartFolderIsListedOnceTheWindowIsShown)
{
    m_settings.StartupFolder = m_dir.filePath(QStringLiteral("start"));
    WriteTestFile(m_settings.StartupFolder + QStringLiteral("/a.txt"), "a");
    WriteTestFile(m_settings.StartupFolder + QStringLiteral("/b.txt"), "b");
    m_window = std::make_unique<MainWindow>(m_settings, nullptr, QStringList(), MainWindow::StartListing::WhenShown);
    EXPECT_EQ(m_window->GridModel()->count(), 0);
    m_window->show();
    EXPECT_EQ(m_window->GridModel()->count(), 0); // the window paints first
    QTRY_COMPARE(m_window->GridModel()->count(), 2);
    EXPECT_EQ(box("txtAddress")->text(), m_settings.StartupFolder + QLatin1Char('/'));
}

TEST_F(StartListingTest, AWindowThatListsAtLoadHasItsRowsWhenBuilt)
{
    m_settings.StartupFolder = m_dir.filePath(QStringLiteral("start"));
    WriteTestFile(m_settings.StartupFolder + QStringLiteral("/a.txt"), "a");
    EXPECT_EQ(window().GridModel()->count(), 1);
}
