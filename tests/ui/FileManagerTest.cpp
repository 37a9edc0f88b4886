// SPDX-License-Identifier: GPL-3.0-or-later
// The main window beside a file manager: the program's arguments, drops and the address box.
#include "CannedPlatform.h"
#include "MainWindowFixture.h"

#include "search/FileGridModel.h"
#include "search/ShellPaths.h"
#include "support/TestSupport.h"
#include "ui/FileGridView.h"
#include "ui/FolderTreeView.h"
#include "ui/HelpWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QListWidget>
#include <QScrollBar>
#include <QTextBrowser>
#include <QDir>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QUrl>

namespace {

class FileManagerTest : public MainWindowTest
{
public:
    CannedPlatform m_platform;

    void SetUp() override
    {
        MainWindowTest::SetUp();
        WriteTestFile(m_dir.filePath(QStringLiteral("top.txt")));
        WriteTestFile(m_dir.filePath(QStringLiteral("music/song.mp3")));
        WriteTestFile(m_dir.filePath(QStringLiteral("photos/a.jpg")));
        WriteTestFile(m_dir.filePath(QStringLiteral("photos/b.jpg")));
    }
    QString sub(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    QStringList listed()
    {
        QStringList names;
        for (int i = 0; i < window().GridModel()->count(); ++i)
            names << window().GridModel()->row(i).name;
        return names;
    }
    // Drags file addresses onto a view's viewport and drops them there; true when the
    // drop was taken.
    bool drop(QAbstractItemView *view, const QList<QUrl> &urls)
    {
        QMimeData data;
        data.setUrls(urls);
        const QPoint at = view->viewport()->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view->viewport(), &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent dropped(QPointF(at), Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view->viewport(), &dropped);
        EXPECT_EQ(dropped.dropAction(), Qt::LinkAction); // nothing is copied or moved
        return dropped.isAccepted();
    }
};

} // namespace

TEST_F(FileManagerTest, AFolderArgumentIsListedInsteadOfTheStartFolder)
{
    m_window = std::make_unique<MainWindow>(m_settings, nullptr, QStringList{sub("photos")});
    EXPECT_EQ(listed(), (QStringList{"a.jpg", "b.jpg"}));
    EXPECT_EQ(box("txtAddress")->text(), sub("photos") + QLatin1Char('/'));
}

TEST_F(FileManagerTest, AFileArgumentIsTheOnlyRowAndMissingOnesListTheStartFolder)
{
    m_window = std::make_unique<MainWindow>(m_settings, nullptr, QStringList{sub("photos/b.jpg")});
    EXPECT_EQ(listed(), QStringList{"b.jpg"});
    EXPECT_EQ(box("txtAddress")->text(), sub("photos") + QLatin1Char('/'));
    m_window = std::make_unique<MainWindow>(m_settings, nullptr, QStringList{sub("missing"), sub("gone")});
    EXPECT_EQ(listed(), QStringList{"top.txt"});
}

// Files from two folders: the rows in the order given, sortable, under the folder they
// share, and the same items again after an Apply's Refresh, under their new names.
TEST_F(FileManagerTest, ItemArgumentsAreTheRowsInTheirOrderUntilAFolderIsChosen)
{
    m_window = std::make_unique<MainWindow>(
        m_settings, nullptr, QStringList{sub("photos/b.jpg"), sub("music/song.mp3"), sub("photos/a.jpg")});
    EXPECT_EQ(listed(), (QStringList{"b.jpg", "song.mp3", "a.jpg"}));
    EXPECT_EQ(window().GridModel()->row(1).location.text(), sub("music"));
    EXPECT_EQ(window().GridModel()->checkedCount(), 3);
    EXPECT_EQ(box("txtAddress")->text(), m_dir.path() + QLatin1Char('/'));
    EXPECT_EQ(QFileInfo(get<FolderTreeView>("ftv")->selectedFolder()), QFileInfo(m_dir.path()));

    window().GridModel()->sort(ColFileName);
    ASSERT_EQ(listed(), (QStringList{"a.jpg", "b.jpg", "song.mp3"}));
    selectTab(QStringLiteral("PrefixSuffix"));
    QTest::keyClicks(box("txtPrefix"), QStringLiteral("x_"));
    auto *preview = get<QPushButton>("cmdPreview");
    preview->click();
    get<QPushButton>("cmdApply")->click();
    ASSERT_TRUE(QFileInfo::exists(sub("music/x_song.mp3")));
    ASSERT_EQ(preview->text(), QStringLiteral("Re&fresh"));
    preview->click();
    EXPECT_EQ(listed(), (QStringList{"x_a.jpg", "x_b.jpg", "x_song.mp3"}));
    EXPECT_EQ(box("txtAddress")->text(), m_dir.path() + QLatin1Char('/'));
    // Renamed elsewhere (an undo of the history, another program): found under its new name.
    ASSERT_TRUE(QFile::rename(sub("photos/x_b.jpg"), sub("photos/b.jpg")));
    get<QAction>("actRelist")->trigger(); // F5
    EXPECT_EQ(listed(), (QStringList{"x_a.jpg", "b.jpg", "x_song.mp3"}));

    // A folder chosen in the tree is listed as a whole, and so on a Refresh.
    ASSERT_TRUE(get<FolderTreeView>("ftv")->SelectFolder(sub("photos")));
    EXPECT_EQ(listed(), (QStringList{"b.jpg", "x_a.jpg"}));
    WriteTestFile(sub("photos/c.jpg"));
    get<QAction>("actRelist")->trigger(); // F5
    EXPECT_EQ(listed(), (QStringList{"b.jpg", "c.jpg", "x_a.jpg"}));
}

TEST_F(FileManagerTest, ADroppedFolderIsListedAndDroppedFilesAreTheRows)
{
    ASSERT_EQ(listed(), QStringList{"top.txt"});
    EXPECT_TRUE(drop(get<FolderTreeView>("ftv"), {QUrl::fromLocalFile(sub("photos"))}));
    EXPECT_EQ(listed(), (QStringList{"a.jpg", "b.jpg"}));
    EXPECT_TRUE(drop(get<FileGridView>("vsFiles"),
                     {QUrl::fromLocalFile(sub("music/song.mp3")), QUrl(QStringLiteral("https://example.org/x.mp3")),
                      QUrl::fromLocalFile(sub("photos/b.jpg"))}));
    EXPECT_EQ(listed(), (QStringList{"song.mp3", "b.jpg"}));
    EXPECT_EQ(box("txtAddress")->text(), m_dir.path() + QLatin1Char('/'));
    // Search lists the folder shown.
    get<QPushButton>("cmdSearch")->click();
    EXPECT_EQ(listed(), QStringList{"top.txt"});
    EXPECT_TRUE(drop(get<FileGridView>("vsFiles"),
                     {QUrl::fromLocalFile(sub("music/song.mp3")), QUrl::fromLocalFile(sub("photos/b.jpg"))}));
    EXPECT_EQ(listed(), (QStringList{"song.mp3", "b.jpg"}));
    EXPECT_TRUE(drop(get<FolderTreeView>("ftv"), {QUrl::fromLocalFile(sub("photos/a.jpg"))}));
    EXPECT_EQ(listed(), QStringList{"a.jpg"});
    // A web address is no local item: the drop is refused and the listing stays.
    EXPECT_FALSE(drop(get<FileGridView>("vsFiles"), {QUrl(QStringLiteral("https://example.org/"))}));
    EXPECT_EQ(listed(), QStringList{"a.jpg"});
    EXPECT_TRUE(QFileInfo::exists(sub("music/song.mp3")));
}

TEST_F(FileManagerTest, TheAddressBoxSelectsATypedFolderAndRefusesAMissingOne)
{
    QLineEdit *address = box("txtAddress");
    EXPECT_FALSE(address->isReadOnly());
    address->setText(sub("photos"));
    QTest::keyClick(address, Qt::Key_Return);
    EXPECT_EQ(listed(), (QStringList{"a.jpg", "b.jpg"}));
    EXPECT_EQ(address->text(), sub("photos") + QLatin1Char('/'));
    EXPECT_TRUE(m_platform.messages.shown.isEmpty());

    // A relative path counts from the folder shown.
    address->setText(QStringLiteral("../music"));
    QTest::keyClick(address, Qt::Key_Return);
    EXPECT_EQ(listed(), QStringList{"song.mp3"});
    address->setText(sub("photos"));
    QTest::keyClick(address, Qt::Key_Return);

    address->setText(sub("nowhere"));
    QTest::keyClick(address, Qt::Key_Return);
    ASSERT_EQ(m_platform.messages.shown.size(), 1);
    EXPECT_EQ(m_platform.messages.shown[0],
              QStringLiteral("information: The folder \"") + sub("nowhere") + QStringLiteral("\" does not exist."));
    EXPECT_EQ(address->text(), sub("photos") + QLatin1Char('/'));
    EXPECT_EQ(listed(), (QStringList{"a.jpg", "b.jpg"}));
}

TEST_F(FileManagerTest, HelpOpensInItsOwnWindowWhenNoBrowserAnswers)
{
    get<QAction>("mnuHelp1")->trigger();
    EXPECT_EQ(window().findChild<HelpWindow *>(), nullptr); // the desktop took the page

    m_platform.shell.answers = false;
    get<QAction>("mnuHelp1")->trigger();
    auto *help = window().findChild<HelpWindow *>(QStringLiteral("frmHelp"));
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_FALSE(help->browser()->toPlainText().isEmpty());

    // The page itself, with its sections as the table of contents.
    help->load(QStringLiteral(TESSALY_SOURCE_DIR "/data/help.html"));
    EXPECT_TRUE(help->browser()->toPlainText().contains(QStringLiteral("Tessaly Help")));
    ASSERT_GE(help->contents()->count(), 10);
    QStringList entries;
    for (int i = 0; i < help->contents()->count(); ++i)
        entries << help->contents()->item(i)->text();
    EXPECT_TRUE(entries.filter(QStringLiteral("Preferences")).size() >= 1) << entries.join(u'|').toStdString();
    help->contents()->setCurrentRow(help->contents()->count() - 1);
    EXPECT_GT(help->browser()->verticalScrollBar()->value(), 0);
}

TEST_F(FileManagerTest, EveryShellActionSaysSoWhenNothingAnswers)
{
    auto *grid = get<FileGridView>("vsFiles");
    grid->setCurrentIndex(window().GridModel()->index(0, ColFileName));
    m_platform.shell.answers = false;
    get<QAction>("mnuFileProperties")->trigger();
    get<QAction>("mnuFileShowContainingFolder")->trigger();
    get<QAction>("mnuFileOpen")->trigger();
    ASSERT_EQ(m_platform.messages.shown.size(), 3);
    EXPECT_EQ(m_platform.messages.shown[2], QStringLiteral("information: No program answered, so \"")
                                                + sub("top.txt") + QStringLiteral("\" cannot be opened."));
    EXPECT_EQ(m_platform.messages.shown[0], QStringLiteral("information: No file manager answered, so the properties of \"")
                                                + sub("top.txt") + QStringLiteral("\" cannot be shown."));
    EXPECT_EQ(m_platform.messages.shown[1], QStringLiteral("information: No file manager answered, so the folder \"")
                                                + m_dir.path() + QStringLiteral("/\" cannot be shown."));
    m_platform.shell.answers = true;
    get<QAction>("mnuFileProperties")->trigger();
    get<QAction>("mnuFileOpen")->trigger();
    EXPECT_EQ(m_platform.messages.shown.size(), 3);
}

TEST_F(FileManagerTest, TheSupportPageSaysSoWhenNoBrowserAnswers)
{
    if (SupportAddress().isEmpty())
        GTEST_SKIP() << "this build names no support page (TESSALY_SUPPORT_URL)";
    m_platform.shell.answers = false;
    get<QAction>("mnuSupport")->trigger();
    ASSERT_EQ(m_platform.messages.shown.size(), 1);
    EXPECT_EQ(m_platform.messages.shown[0],
              QStringLiteral("information: No web browser answered, so the support page cannot be shown."));
    m_platform.shell.answers = true;
    get<QAction>("mnuSupport")->trigger();
    EXPECT_EQ(m_platform.shell.opened.last(), SupportAddress());
    EXPECT_EQ(m_platform.messages.shown.size(), 1);
}
