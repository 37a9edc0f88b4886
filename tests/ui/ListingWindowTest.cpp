// SPDX-License-Identifier: GPL-3.0-or-later
// What a new listing leaves in the main window: the tag panel, the Preview button, the
// filter box; and names that are not UTF-8 taken through the window from the folder
// tree to Apply, Undo, the in-place rename and the tag panel.
#include "CannedPlatform.h"
#include "MainWindowFixture.h"

#include "platform/FileNames.h"
#include "search/FileGridModel.h"
#include "support/TestSupport.h"
#include "tags/Id3v1Tag.h"
#include "ui/FileGridView.h"
#include "ui/FolderTreeView.h"
#include "ui/SearchController.h"

#include <QAbstractItemDelegate>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

QByteArray Audio()
{
    QByteArray audio;
    while (audio.size() < 4000)
        audio += QByteArray("\xFF\xFB\x90\x64", 4) + QByteArray(200, char(0x55));
    return audio;
}

class ListingWindowTest : public MainWindowTest
{
protected:
    CannedPlatform m_platform;
    EmptyOnExit m_cleanup{m_dir.path()};

    void SetUp() override
    {
        MainWindowTest::SetUp();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // An empty start folder: each test lists its own folders.
        m_settings.StartupFolder = m_dir.filePath(QStringLiteral("start"));
        ASSERT_TRUE(MakeTestFolder(m_settings.StartupFolder));
    }

    QString file(const QString &relative) const { return m_dir.path() + QLatin1Char('/') + relative; }
    QString mp3WithArtist(const QString &relative, const QString &artist)
    {
        WriteTestFile(file(relative), Audio());
        Id3v1Tag tag;
        tag.setMP3File(file(relative));
        tag.setArtist(artist);
        tag.setTitle(QStringLiteral("Waterloo"));
        EXPECT_TRUE(tag.UpdateTag()) << tag.ErrorDescription().toStdString();
        return file(relative);
    }
    // A folder selection as the tree reports it: the path as Qt shows it.
    void selectFolder(const QString &path) { emit get<FolderTreeView>("ftv")->folderSelected(path); }
    FileGridModel *model() { return window().GridModel(); }
    FileGridView *grid() { return get<FileGridView>("vsFiles"); }
    QPushButton *button(const char *name) { return get<QPushButton>(name); }
    void setCurrentRow(int iGridRow) { grid()->setCurrentIndex(model()->index(iGridRow - 1, 0)); }
    int rowNamed(const QString &name)
    {
        for (int r = 0; r < model()->count(); ++r)
            if (model()->row(r).name == name)
                return r + 1;
        return 0;
    }
    void previewPrefix(const QString &prefix)
    {
        selectTab(QStringLiteral("PrefixSuffix"));
        box("txtPrefix")->setText(prefix);
        button("cmdPreview")->click();
    }
};

} // namespace

TEST_F(ListingWindowTest, AListingWithoutACurrentRowEmptiesTheTagPanel)
{
    mp3WithArtist(QStringLiteral("music/song.mp3"), QStringLiteral("Abba"));
    WriteTestFile(file(QStringLiteral("texts/other.txt")), "text");
    window();
    selectTab(QStringLiteral("ID3 Tag"));
    selectFolder(file(QStringLiteral("music")));
    setCurrentRow(1);
    ASSERT_EQ(box("txtArtist")->text().trimmed(), QStringLiteral("Abba"));

    selectFolder(file(QStringLiteral("texts")));
    EXPECT_EQ(grid()->currentGridRow(), 0);
    for (const char *name : {"txtArtist", "txtTitle", "txtAlbum", "txtYear", "txtComments"})
        EXPECT_EQ(box(name)->text(), QString()) << name;
    EXPECT_EQ(combo("cmbGenre")->currentIndex(), 0);

    // On another tab the panel is emptied all the same: Set Tag can still be pressed.
    setCurrentRow(1);
    selectFolder(file(QStringLiteral("music")));
    setCurrentRow(1);
    selectTab(QStringLiteral("General"));
    window().Search()->Relist();
    EXPECT_EQ(box("txtArtist")->text(), QString());
}

TEST_F(ListingWindowTest, EveryNewListingGivesThePreviewButtonItsCaptionBack)
{
    WriteTestFile(file(QStringLiteral("work/a.txt")), "a");
    const std::vector<std::pair<const char *, std::function<void()>>> listings{
        {"folder selection", [this] { selectFolder(file(QStringLiteral("work"))); }},
        {"Search", [this] { button("cmdSearch")->click(); }},
        {"Refresh", [this] { button("cmdPreview")->click(); }},
    };
    window();
    selectFolder(file(QStringLiteral("work")));
    for (const auto &[label, list] : listings) {
        SCOPED_TRACE(label);
        previewPrefix(QStringLiteral("x"));
        ASSERT_TRUE(button("cmdApply")->isEnabled());
        button("cmdApply")->click();
        ASSERT_EQ(button("cmdPreview")->text(), QStringLiteral("Re&fresh"));
        button("cmdUndo")->click();
        EXPECT_EQ(button("cmdPreview")->text(), QStringLiteral("Re&fresh"));
        list();
        EXPECT_EQ(button("cmdPreview")->text(), QStringLiteral("&Preview"));
        EXPECT_EQ(model()->count(), 1);
        EXPECT_EQ(model()->row(0).outcome, RowOutcome::None);
    }
}

TEST_F(ListingWindowTest, TheFilterBoxShowsThePatternTheGridWasListedWith)
{
    for (const char *name : {"work/a.txt", "work/b.mp3", "work/c.TXT"})
        WriteTestFile(file(QLatin1String(name)));
    window();
    QComboBox *filter = combo("cmbFilterPattern");
    struct Case {
        const char *label;
        QString typed;
        QString shown;
        int rows;
    };
    for (const Case &c : {Case{"a pattern of the list", "*.txt", "*.txt", 2},
                          Case{"a pattern the list lacks", "*.mp3;*.TXT", "*.mp3;*.TXT", 3},
                          Case{"no pattern at all", "", "*.*", 3}}) {
        SCOPED_TRACE(c.label);
        filter->setEditText(c.typed);
        selectFolder(file(QStringLiteral("work")));
        EXPECT_EQ(filter->currentText(), c.shown);
        EXPECT_EQ(model()->count(), c.rows);
        button("cmdSearch")->click();
        EXPECT_EQ(filter->currentText(), c.shown);
        window().Search()->Relist();
        EXPECT_EQ(filter->currentText(), c.shown);
        EXPECT_EQ(model()->count(), c.rows);
        EXPECT_EQ(filter->itemText(0), QStringLiteral("*.*"));
    }
}

// A folder and files whose names are not UTF-8, chosen in the tree (which reports the
// path as Qt shows it), listed, previewed, applied and undone; each step checked on the
// bytes on disk.
TEST_F(ListingWindowTest, NamesThatAreNotUtf8GoThroughTheWindowByteForByte)
{
    const QString folder = file(DecodeFileName("d\xFF"));
    WriteTestFile(folder + DecodeFileName("/caf\xE9.txt"), "cafe");
    WriteTestFile(folder + DecodeFileName("/\xFF\xFE\x80"), "invalid");
    WriteTestFile(folder + QStringLiteral("/in.txt"), "in");
    window();
    selectFolder(file(QString::fromUtf8("d\xFF")));
    ASSERT_EQ(model()->count(), 3);
    EXPECT_EQ(window().Search()->CurrentFolder(), folder + QLatin1Char('/'));
    EXPECT_EQ(box("txtAddress")->text(), file(QStringLiteral("d\uFFFD/")));
    const int cafe = rowNamed(DecodeFileName("caf\xE9.txt"));
    ASSERT_GT(cafe, 0);
    // The grid shows the replacement character; the row keeps the bytes.
    EXPECT_EQ(model()->index(cafe - 1, ColFileName).data().toString(), QStringLiteral("caf\uFFFD.txt"));
    EXPECT_EQ(model()->index(cafe - 1, ColLocation).data().toString(), file(QStringLiteral("d\uFFFD")));
    // The shell gets an address that names the very bytes.
    setCurrentRow(cafe);
    grid()->OpenCurrentItem();
    grid()->ShowCurrentItemContainingFolder();
    const QByteArray folderAddress = "file://" + EncodeFileName(folder).toPercentEncoding("/");
    EXPECT_EQ(m_platform.shell.opened,
              (QStringList{QString::fromLatin1(folderAddress + "/caf%E9.txt"), QString::fromLatin1(folderAddress + "/")}));

    previewPrefix(QStringLiteral("n_"));
    EXPECT_EQ(model()->index(cafe - 1, ColNewName).data().toString(), QStringLiteral("n_caf\uFFFD.txt"));
    button("cmdApply")->click();
    EXPECT_EQ(FolderEntryBytes(folder), (QList<QByteArray>{"n_caf\xE9.txt", "n_in.txt", "n_\xFF\xFE\x80"}));
    EXPECT_EQ(ReadTestFile(folder + DecodeFileName("/n_caf\xE9.txt")), QByteArray("cafe"));
    button("cmdUndo")->click();
    EXPECT_EQ(FolderEntryBytes(folder), (QList<QByteArray>{"caf\xE9.txt", "in.txt", "\xFF\xFE\x80"}));
    for (int r = 0; r < model()->count(); ++r)
        EXPECT_EQ(model()->row(r).outcome, RowOutcome::Undone) << r;

    // The in-place rename keeps the bytes that the edit leaves alone.
    const QModelIndex name = model()->index(rowNamed(DecodeFileName("caf\xE9.txt")) - 1, ColFileName);
    window().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
    grid()->setCurrentIndex(name);
    grid()->edit(name);
    auto *editor = qobject_cast<QLineEdit *>(grid()->indexWidget(name));
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("x") + editor->text());
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the delegate commits in a queued call
    EXPECT_EQ(FolderEntryBytes(folder), (QList<QByteArray>{"in.txt", "xcaf\xE9.txt", "\xFF\xFE\x80"}));
    EXPECT_EQ(m_platform.messages.shown, QStringList());
}

// The tree (Qt's own file model) cannot reach a folder whose bytes are not UTF-8; a
// folder given by its bytes (the command line, a drop) or typed into the address box as
// it is shown is listed all the same.
TEST_F(ListingWindowTest, AFolderWhoseNameIsNotUtf8OpensFromOutsideTheTree)
{
    const QString folder = file(DecodeFileName("d\xFF"));
    WriteTestFile(folder + DecodeFileName("/caf\xE9.txt"));
    window();
    ASSERT_TRUE(window().OpenFolder(folder));
    EXPECT_EQ(window().Search()->CurrentFolder(), folder + QLatin1Char('/'));
    EXPECT_EQ(model()->count(), 1);

    selectFolder(m_settings.StartupFolder);
    ASSERT_EQ(model()->count(), 0);
    QLineEdit *address = box("txtAddress");
    address->setText(file(QStringLiteral("d\uFFFD")));
    QTest::keyClick(address, Qt::Key_Return);
    EXPECT_EQ(window().Search()->CurrentFolder(), folder + QLatin1Char('/'));
    ASSERT_EQ(model()->count(), 1);
    EXPECT_EQ(EncodeFileName(model()->row(0).name), QByteArray("caf\xE9.txt"));
    EXPECT_EQ(address->text(), file(QStringLiteral("d\uFFFD/")));
    EXPECT_EQ(m_platform.messages.shown, QStringList());
}

TEST_F(ListingWindowTest, TheTagPanelReadsAndSetTagWritesAFileWhoseNameIsNotUtf8)
{
    const QString path = mp3WithArtist(DecodeFileName("d\xFF/m\xE9.mp3"), QStringLiteral("Abba"));
    window();
    selectTab(QStringLiteral("ID3 Tag"));
    selectFolder(file(QString::fromUtf8("d\xFF")));
    ASSERT_EQ(model()->count(), 1);
    setCurrentRow(1);
    EXPECT_EQ(box("txtArtist")->text().trimmed(), QStringLiteral("Abba"));
    EXPECT_EQ(box("txtTitle")->text().trimmed(), QStringLiteral("Waterloo"));

    box("txtTitle")->setText(QStringLiteral("SOS"));
    option("optID3V1")->setChecked(true);
    button("cmdSetTag")->click();
    EXPECT_EQ(model()->index(0, ColNewName).data().toString(), QStringLiteral("Set Tag (OK)"));
    Id3v1Tag tag;
    tag.setMP3File(path);
    EXPECT_EQ(tag.Title().trimmed(), QStringLiteral("SOS"));
    EXPECT_EQ(tag.Artist().trimmed(), QStringLiteral("Abba"));
    EXPECT_EQ(FolderEntryBytes(file(DecodeFileName("d\xFF"))), QList<QByteArray>{"m\xE9.mp3"});

    // The mask method reads the same file's tag, and Undo finds the old bytes again.
    box("txtMaskPreview")->setText(QStringLiteral("<ID3V1!Artist> - <ID3V1!Title>.mp3"));
    button("cmdPreview")->click();
    EXPECT_EQ(model()->index(0, ColNewName).data().toString(), QStringLiteral("Abba - SOS.mp3"));
    button("cmdApply")->click();
    EXPECT_EQ(FolderEntryBytes(file(DecodeFileName("d\xFF"))), QList<QByteArray>{"Abba - SOS.mp3"});
    button("cmdUndo")->click();
    EXPECT_EQ(FolderEntryBytes(file(DecodeFileName("d\xFF"))), QList<QByteArray>{"m\xE9.mp3"});
}
