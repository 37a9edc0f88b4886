// SPDX-License-Identifier: GPL-3.0-or-later
#include "CannedPlatform.h"
#include "FileOpens.h"
#include "MainWindowFixture.h"
#include "../meta/MetaFixtures.h"

#include "engine/EngineTestSupport.h"
#include "engine/Preview.h"
#include "journal/JournalStore.h"
#include "journal/JournalUndo.h"
#include "search/FileGridModel.h"
#include "support/TestSupport.h"
#include "tags/Id3v1Tag.h"
#include "tags/Id3v2Tag.h"
#include "ui/Controls.h"
#include "ui/FileGridView.h"
#include "ui/GridSort.h"
#include "ui/TagPanel.h"
#include "ui/MaskEditorDialog.h"
#include "ui/MetaMaskEditorDialog.h"
#include "ui/TagsFromNamesDialog.h"
#include "tagnames/NameTagsModel.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <stdexcept>

namespace {

// Canned messages whose question takes a chosen answer.
class AnsweringMessages : public ShownMessages
{
public:
    bool answer = true;
    bool question(QWidget *parent, const QString &text) override
    {
        ShownMessages::question(parent, text);
        return answer;
    }
};

QByteArray Audio()
{
    QByteArray audio;
    while (audio.size() < 4000)
        audio += QByteArray("\xFF\xFB\x90\x64", 4) + QByteArray(200, char(0x55));
    return audio;
}

// A 128-byte ID3v1 record whose texts are padded with zero bytes.
QByteArray ZeroPaddedRecord(const QByteArray &title, const QByteArray &artist, quint8 genre)
{
    QByteArray r("TAG");
    r += title.leftJustified(30, '\0') + artist.leftJustified(30, '\0') + QByteArray(30, '\0');
    r += "1979" + QByteArray(30, '\0');
    r += char(genre);
    return r;
}

class TagPanelTest : public MainWindowTest
{
protected:
    CannedPlatform m_platform;
    AnsweringMessages m_messages;

    void SetUp() override
    {
        MainWindowTest::SetUp();
        // An empty start folder: the load step lists nothing, the tests fill the grid.
        m_settings.StartupFolder = m_dir.filePath(QStringLiteral("start"));
        QDir().mkpath(m_settings.StartupFolder);
        CurrentPlatform().messages = &m_messages;
    }

    QString write(const QString &name, const QByteArray &bytes)
    {
        WriteTestFile(m_dir.filePath(name), bytes);
        return m_dir.filePath(name);
    }
    // Grid rows for files of the temporary folder; a name starting with "-" is unchecked.
    void fillGrid(const QStringList &names, const QString &sub = QString())
    {
        const QString folder = sub.isEmpty() ? m_dir.path() : m_dir.filePath(sub);
        std::vector<TestRow> rows;
        for (const QString &n : names)
            rows.push_back({n.startsWith(u'-') ? n.mid(1) : n, folder, !n.startsWith(u'-')});
        FillGrid(*window().GridModel(), rows);
    }
    QString column2(int i) { return window().GridModel()->index(i, ColNewName).data().toString(); }
    bool red(int i)
    {
        return window().GridModel()->index(i, ColNewName).data(FileGridModel::OutcomeIsErrorRole).toBool();
    }
    void setCurrentRow(int iGridRow)
    {
        auto *grid = get<QTableView>("vsFiles");
        grid->setCurrentIndex(window().GridModel()->index(iGridRow - 1, 0));
    }
    void clickTab(const QString &key)
    {
        auto *tabs = get<QTabWidget>("tabFN");
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->tabBar()->tabData(i).toString() == key)
                tabs->setCurrentIndex(i);
        }
        ASSERT_EQ(window().SelectedTabKey(), key);
    }
    void fillPanel()
    {
        box("txtArtist")->setText(QStringLiteral("Abba"));
        box("txtTitle")->setText(QStringLiteral("Waterloo"));
        box("txtAlbum")->setText(QStringLiteral("Waterloo LP"));
        box("txtYear")->setText(QStringLiteral("1974"));
        box("txtComments")->setText(QStringLiteral("x"));
        combo("cmbGenre")->setCurrentIndex(window().Tags()->FindGenreIndex(13));
    }
    QString status() { return window().StatusPanel(QStringLiteral("Message"))->text(); }
};

TEST_F(TagPanelTest, GenreListStartsWithTheEmptyEntryAndFindsGenresByNumber)
{
    QComboBox *genres = combo("cmbGenre");
    ASSERT_EQ(genres->count(), 148);
    EXPECT_EQ(genres->itemText(0), QString());
    EXPECT_EQ(genres->itemData(0).toInt(), -1); // no genre, not Blues
    EXPECT_EQ(genres->itemText(1), "Acid");
    EXPECT_EQ(genres->itemData(1).toInt(), 34);
    EXPECT_EQ(genres->itemText(147), "Vocal");
    // The empty entry is chosen from the start, so Set Tag writes what the box shows.
    EXPECT_EQ(genres->currentIndex(), 0);
    TagPanel *tags = window().Tags();
    EXPECT_EQ(genres->itemText(tags->FindGenreIndex(0)), "Blues");
    EXPECT_EQ(tags->FindGenreIndex(123), -1);
    EXPECT_EQ(tags->FindGenreIndex(255), -1);
    EXPECT_EQ(genres->itemText(tags->FindGenreIndex(17)), "Rock");
}

TEST_F(TagPanelTest, SetTagWritesEveryCheckedMp3AndMarksEachRow)
{
    for (const QString kind : {"ID3V1", "ID3V2"}) {
        SCOPED_TRACE(kind.toStdString());
        const QString sub = kind + QLatin1Char('/');
        write(sub + "a.mp3", Audio());
        write(sub + "b.MP3", Audio());
        const QByteArray wav = Audio();
        write(sub + "c.wav", wav);
        write(sub + "d.mp3", Audio());
        write(sub + "tiny.mp3", QByteArray(100, 'a'));
        m_window.reset();
        fillGrid({"a.mp3", "b.MP3", "c.wav", "-d.mp3", "tiny.mp3"}, kind);
        fillPanel();
        option(kind == "ID3V1" ? "optID3V1" : "optID3V2")->setChecked(true);

        get<QPushButton>("cmdSetTag")->click();

        EXPECT_EQ(m_messages.shown.last(), "question: Set Artist, Title, Album, Year, Genre and Comments in 3 files?");
        EXPECT_EQ(status(), "Set Tag information done.");
        const QStringList marks = {column2(0), column2(1), column2(2), column2(3), column2(4)};
        // ID3v1 refuses a file of 128 bytes or fewer; the ID3v2 writer puts a tag in front.
        const QString tiny = kind == "ID3V1" ? "Set Tag (Error)" : "Set Tag (OK)";
        EXPECT_EQ(marks, QStringList({"Set Tag (OK)", "Set Tag (OK)", "Non MP3 File", "", tiny}))
            << marks.join('|').toStdString();
        EXPECT_FALSE(red(0));
        EXPECT_TRUE(red(2));
        EXPECT_EQ(ReadTestFile(m_dir.filePath(sub + "c.wav")), wav);
        EXPECT_EQ(ReadTestFile(m_dir.filePath(sub + "d.mp3")), Audio());
        for (const QString name : {"a.mp3", "b.MP3"}) {
            const QString path = m_dir.filePath(sub + name);
            if (kind == "ID3V1") {
                Id3v1Tag t;
                t.setMP3File(path);
                EXPECT_EQ(t.Artist().trimmed() + '|' + t.Title().trimmed() + '|' + t.Album().trimmed() + '|' + t.Year()
                              + '|' + t.Comment().trimmed(), "Abba|Waterloo|Waterloo LP|1974|x");
                EXPECT_EQ(t.Genre(), 13);
            } else {
                Id3v2Tag t;
                t.setMP3File(path);
                EXPECT_EQ(t.Artist() + '|' + t.Title() + '|' + t.Album() + '|' + t.Year(), "Abba|Waterloo|Waterloo LP|1974");
                EXPECT_EQ(t.FrameIds(), QStringList({"TPE1", "TYER", "TCON", "TIT2", "TALB", "COMM"}));
                EXPECT_EQ(t.Genre(), 13);
            }
        }
    }
}

TEST_F(TagPanelTest, SetTagWritesOnlyTheFieldsTheUserChanged)
{
    for (const QString kind : {"ID3V1", "ID3V2"}) {
        SCOPED_TRACE(kind.toStdString());
        const QString sub = kind + QLatin1Char('/');
        const QString a = write(sub + "a.mp3", Audio());
        const QString b = write(sub + "b.mp3", Audio());
        for (const auto &[path, title, track] : {std::tuple{a, "First", 3}, std::tuple{b, "Second", 9}}) {
            Id3v1Tag v1;
            v1.setMP3File(path);
            v1.setTitle(QString::fromLatin1(title));
            v1.setTrack(quint8(track));
            ASSERT_TRUE(v1.UpdateTag());
            Id3v2Tag v2;
            v2.setMP3File(path);
            v2.setTitle(QString::fromLatin1(title));
            v2.setTrack(QString::number(track));
            ASSERT_TRUE(v2.UpdateTag());
        }
        m_window.reset();
        fillGrid({"a.mp3", "b.mp3"}, kind);
        option(kind == "ID3V1" ? "optID3V1" : "optID3V2")->click();
        setCurrentRow(1);
        ASSERT_EQ(box("txtTitle")->text().trimmed(), "First");
        box("txtAlbum")->selectAll();
        QTest::keyClicks(box("txtAlbum"), QStringLiteral("Best Of"));
        get<QPushButton>("cmdSetTag")->click();
        EXPECT_EQ(m_messages.shown.last(), "question: Set Album in 2 files?");
        EXPECT_EQ(column2(1), "Set Tag (OK)");
        const auto fieldsOf = [&](const QString &path) {
            if (kind == "ID3V1") {
                Id3v1Tag t;
                t.setMP3File(path);
                return t.Title().trimmed() + '|' + QString::number(t.Track()) + '|' + t.Album().trimmed();
            }
            Id3v2Tag t;
            t.setMP3File(path);
            return t.Title() + '|' + t.Track() + '|' + t.Album();
        };
        EXPECT_EQ(fieldsOf(a), "First|3|Best Of");
        EXPECT_EQ(fieldsOf(b), "Second|9|Best Of");

        // A box the user empties writes an empty value; the genre names itself.
        box("txtTitle")->clear();
        combo("cmbGenre")->setCurrentIndex(window().Tags()->FindGenreIndex(13));
        get<QPushButton>("cmdSetTag")->click();
        EXPECT_EQ(m_messages.shown.last(), "question: Set Title, Album and Genre in 2 files?");
        EXPECT_EQ(fieldsOf(a), "|3|Best Of");
        EXPECT_EQ(fieldsOf(b), "|9|Best Of");

        // Loaded again, nothing is changed and nothing is written.
        setCurrentRow(2);
        setCurrentRow(1);
        const QByteArray before = ReadTestFile(b);
        get<QPushButton>("cmdSetTag")->click();
        EXPECT_EQ(m_messages.shown.last(), "information: No field of the tag has been changed. Set Tag writes only "
                                           "the fields that you change.");
        EXPECT_EQ(ReadTestFile(b), before);
    }
}

TEST_F(TagPanelTest, SetTagMarksAnUnwritableFileAsAnErrorAndWritesNoFieldLeftAsItWas)
{
    write("tiny.mp3", QByteArray(100, 'a'));
    const QString path = write("song.mp3", Audio() + ZeroPaddedRecord("t", "a", 17));
    fillGrid({"tiny.mp3", "song.wav", "song.mp3"});
    box("txtTitle")->setText(QStringLiteral("new"));
    get<QPushButton>("cmdSetTag")->click();
    EXPECT_EQ(m_messages.shown.last(), "question: Set Title in 2 files?");
    EXPECT_EQ(column2(0), "Set Tag (Error)");
    EXPECT_TRUE(red(0));
    EXPECT_EQ(column2(1), "Non MP3 File");
    EXPECT_EQ(column2(2), "Set Tag (OK)");
    EXPECT_EQ(ReadTestFile(m_dir.filePath("tiny.mp3")), QByteArray(100, 'a'));
    // Nothing was loaded into the panel, and only the title was typed: the empty genre
    // entry and the empty artist box were not chosen, so the file keeps its own.
    Id3v1Tag t;
    t.setMP3File(path);
    EXPECT_EQ(t.Title().trimmed(), "new");
    EXPECT_EQ(t.Genre(), 17);
    EXPECT_EQ(t.Artist().left(1), "a");
}

TEST_F(TagPanelTest, NoToTheQuestionChangesNothingAndNoCheckedRowMarksNothing)
{
    const QString path = write("a.mp3", Audio());
    fillGrid({"a.mp3"});
    window().GridModel()->setNewName(0, QStringLiteral("kept.mp3"));
    box("txtAlbum")->setText(QStringLiteral("x"));
    m_messages.answer = false;
    get<QPushButton>("cmdSetTag")->click();
    EXPECT_EQ(column2(0), "kept.mp3");
    EXPECT_EQ(ReadTestFile(path), Audio());

    m_messages.answer = true;
    window().GridModel()->setChecked(0, false);
    get<QPushButton>("cmdSetTag")->click();
    EXPECT_EQ(column2(0), "");
    EXPECT_EQ(status(), "Set Tag information done.");
    EXPECT_EQ(ReadTestFile(path), Audio());
}

TEST_F(TagPanelTest, ARunTimeFailureStopsTheRunAndKeepsEarlierMarks)
{
    fillGrid({"a.mp3", "b.mp3", "c.mp3"});
    int calls = 0;
    window().Tags()->setWriter([&](const QString &, const QString &, const TagWriteFields &) -> QString {
        if (++calls == 2)
            throw std::runtime_error("Out of memory");
        return {};
    });
    box("txtAlbum")->setText(QStringLiteral("x"));
    get<QPushButton>("cmdSetTag")->click();
    EXPECT_EQ(column2(0), "Set Tag (OK)");
    EXPECT_EQ(column2(1), "");
    EXPECT_EQ(column2(2), "");
    EXPECT_EQ(status(), "Set Tag information with error.");
    EXPECT_EQ(m_messages.shown.last(), "information: Error occured while setting tag information.\r\n\r\nOut of memory");
}

TEST_F(TagPanelTest, ThePanelShowsTheCurrentRowsTagsAndSwitchesKindsWithoutReading)
{
    const QString path = write("a.mp3", Audio() + ZeroPaddedRecord("Heart of Glass", "Blondie ", 0));
    Id3v2Tag v2;
    v2.setMP3File(path);
    v2.setArtist(QStringLiteral("Blondie v2"));
    v2.setGenre(123);
    ASSERT_TRUE(v2.UpdateTag());
    fillGrid({"a.mp3", "b.wav"});
    combo("cmbGenre")->setCurrentIndex(5);
    setCurrentRow(1);
    window().LoadTagPanelFor(1);
    // Untrimmed, up to the first zero byte; genre 0 is Blues.
    EXPECT_EQ(box("txtArtist")->text(), "Blondie ");
    EXPECT_EQ(box("txtTitle")->text(), "Heart of Glass");
    EXPECT_EQ(box("txtYear")->text(), "1979");
    EXPECT_EQ(combo("cmbGenre")->currentText(), "Blues");

    QFile::remove(path);
    combo("cmbGenre")->setCurrentIndex(5);
    option("optID3V2")->click();
    EXPECT_EQ(box("txtArtist")->text(), "Blondie v2");
    EXPECT_EQ(box("txtTitle")->text(), "");
    EXPECT_EQ(combo("cmbGenre")->currentIndex(), 5); // 123 is not in the list
    option("optID3V1")->click();
    EXPECT_EQ(box("txtArtist")->text(), "Blondie ");

    // Moving to a non-MP3 row empties the fields and picks the empty genre (the grid's
    // row-change rule clears first and loads only MP3 rows).
    combo("cmbGenre")->setCurrentIndex(5);
    setCurrentRow(2);
    EXPECT_EQ(box("txtArtist")->text(), "");
    EXPECT_EQ(combo("cmbGenre")->currentIndex(), 0);
}

TEST_F(TagPanelTest, AGenreNamedInWordsIsShownAndKeptBySetTag)
{
    const QString path = write("a.mp3", Audio());
    const QString other = write("b.mp3", Audio());
    for (const auto &[file, tcon] : {std::pair{path, "Ambient"}, std::pair{other, "(17)Rock and Roll"}}) {
        Id3v2Tag v2;
        v2.setMP3File(file);
        v2.AddTag(QStringLiteral("TCON"), QString::fromLatin1(tcon));
        ASSERT_TRUE(v2.UpdateTag());
    }
    fillGrid({"a.mp3", "-b.mp3"});
    option("optID3V2")->click();
    setCurrentRow(1);
    window().LoadTagPanelFor(1);
    EXPECT_EQ(combo("cmbGenre")->currentText(), "Ambient");
    // The genre shown and left alone is not written: the frame stays as the file has it.
    box("txtYear")->setText(QStringLiteral("1999"));
    get<QPushButton>("cmdSetTag")->click();
    Id3v2Tag t;
    t.setMP3File(path);
    EXPECT_EQ(t.FrameValues(QStringLiteral("TCON:1")), "Ambient");
    EXPECT_EQ(t.Year(), "1999");

    // The empty entry chooses no genre: each file keeps its own.
    window().GridModel()->setChecked(1, true);
    combo("cmbGenre")->setCurrentIndex(0);
    box("txtTitle")->setText(QStringLiteral("new"));
    get<QPushButton>("cmdSetTag")->click();
    t.setMP3File(path);
    EXPECT_EQ(t.FrameValues(QStringLiteral("TCON:1")), "Ambient");
    EXPECT_EQ(t.Title(), "new");
    t.setMP3File(other);
    EXPECT_EQ(t.FrameValues(QStringLiteral("TCON:1")), "(17)Rock and Roll");
    EXPECT_EQ(t.Title(), "new");
}

// A version-2.3 tag of comment frames, as iTunes writes them: described ones first.
QByteArray CommentTag(const QList<QByteArray> &contents)
{
    QByteArray frames;
    for (const QByteArray &c : contents) {
        frames += "COMM";
        for (int shift : {24, 16, 8, 0})
            frames += char((c.size() >> shift) & 0xFF);
        frames += QByteArray(2, '\0') + c;
    }
    QByteArray header("ID3\x03\0\0", 6);
    for (int shift : {21, 14, 7, 0})
        header += char((frames.size() >> shift) & 0x7F);
    return header + frames;
}

TEST_F(TagPanelTest, TheCommentBoxShowsTheCommentAPersonWroteAndSetTagKeepsTheOthers)
{
    const QString path = write("a.mp3", CommentTag({QByteArray("\0engiTunes_CDDB_TrackNumber\0" "3", 29),
                                                    QByteArray("\0eng\0Waterbug Records", 21)})
                                            + Audio());
    write("b.mp3", CommentTag({QByteArray("\0engiTunPGAP\0" "1", 14)}) + Audio());
    fillGrid({"a.mp3", "-b.mp3"});
    option("optID3V2")->click();
    setCurrentRow(1);
    EXPECT_EQ(box("txtComments")->text(), "Waterbug Records");
    setCurrentRow(2);
    EXPECT_EQ(box("txtComments")->text(), "");

    // Set Tag from the first row's panel writes its comment back once, beside the track number.
    setCurrentRow(1);
    get<QPushButton>("cmdSetTag")->click();
    Id3v2Tag after;
    after.setMP3File(path);
    EXPECT_EQ(after.TagsInFrame(QStringLiteral("COMM")), 2);
    EXPECT_EQ(after.ReadableComment(), "Waterbug Records");
    EXPECT_TRUE(ReadTestFile(path).contains("iTunes_CDDB_TrackNumber"));
}

TEST_F(TagPanelTest, TabClicksLoadThePanelAndRuleResetOnEachFolder)
{
    const QString path = write("a.mp3", Audio());
    Id3v1Tag v1;
    v1.setMP3File(path);
    v1.setArtist(QStringLiteral("Abba"));
    ASSERT_TRUE(v1.UpdateTag());
    fillGrid({"a.mp3"});
    setCurrentRow(1);
    QCheckBox *reset = check("chkResetOnEachFolder");
    check("chkSearchIncSubFlder")->setChecked(true);
    EXPECT_FALSE(reset->isHidden());
    reset->setChecked(true);

    get<QPushButton>("cmdApply")->setEnabled(true);
    clickTab(QStringLiteral("ID3 Tag"));
    EXPECT_EQ(box("txtArtist")->text().trimmed(), "Abba");
    EXPECT_FALSE(get<QPushButton>("cmdApply")->isEnabled());
    EXPECT_FALSE(reset->isHidden());
    EXPECT_TRUE(reset->isChecked());

    clickTab(QStringLiteral("Date"));
    EXPECT_EQ(reset->text(), "Reset Date on each folder");
    EXPECT_FALSE(reset->isHidden());
    clickTab(QStringLiteral("AlphaNumeric"));
    EXPECT_EQ(reset->text(), "Reset Number on each folder");
    clickTab(QStringLiteral("General"));
    EXPECT_TRUE(reset->isHidden());
    EXPECT_FALSE(reset->isChecked());
    clickTab(QStringLiteral("ID3 Tag"));
    EXPECT_TRUE(reset->isHidden());
}

TEST_F(TagPanelTest, TheMaskEditorBuildsTokensWithTheSeparatorBetweenThem)
{
    box("txtMaskPreview")->setText(QString());
    window().PrepareMaskEditor();
    MaskEditorDialog *dlg = window().MaskEditor();
    dlg->show();
    auto *separator = dlg->findChild<QLineEdit *>("txtSaperator");
    auto *check = dlg->findChild<QCheckBox *>("chkSaperator");
    auto *preview = dlg->findChild<QLineEdit *>("txtPreview");
    EXPECT_FALSE(check->isChecked());
    EXPECT_FALSE(separator->isEnabled());
    EXPECT_EQ(BackColor(separator), ColorGrey);
    check->click();
    EXPECT_TRUE(separator->isEnabled());
    EXPECT_EQ(BackColor(separator), ColorWhite);
    QTest::keyClicks(separator, " - ");
    dlg->tagButton(2)->click();
    dlg->tagButton(0)->click();
    // The mask ends with the extension, and further tokens go in front of it.
    EXPECT_EQ(preview->text(), "<ID3V1!Artist> - <ID3V1!Title>.mp3");
    dlg->findChild<QRadioButton *>("optID3V2")->click();
    dlg->tagButton(3)->click();
    EXPECT_EQ(preview->text(), "<ID3V1!Artist> - <ID3V1!Title> - <ID3V2!Genre>.mp3");
    QTest::keyClicks(preview, "/x");
    EXPECT_EQ(preview->text(), "<ID3V1!Artist> - <ID3V1!Title> - <ID3V2!Genre>.mp3x");
    // Once the user has taken the extension away, tokens go at the end and none comes back.
    preview->setText(QStringLiteral("<ID3V1!Artist>"));
    dlg->tagButton(0)->click();
    EXPECT_EQ(preview->text(), "<ID3V1!Artist> - <ID3V2!Title>");
    dlg->findChild<QPushButton *>("cmdOK")->click();
    window().TakeMaskFromEditor();
    EXPECT_EQ(box("txtMaskPreview")->text(), "<ID3V1!Artist> - <ID3V2!Title>");

    // The next opening keeps the separator; Reset empties the mask; Cancel and the close
    // box leave the mask of the page alone.
    box("txtMaskPreview")->setText(QStringLiteral("mine"));
    window().PrepareMaskEditor();
    dlg->show();
    EXPECT_TRUE(check->isChecked());
    EXPECT_EQ(separator->text(), " - ");
    EXPECT_EQ(preview->text(), "mine");
    EXPECT_EQ(dlg->findChild<QRadioButton *>("optID3V1")->isChecked(), true);
    dlg->findChild<QPushButton *>("cmdClear")->click();
    EXPECT_EQ(preview->text(), "");
    dlg->close();
    window().TakeMaskFromEditor();
    EXPECT_EQ(box("txtMaskPreview")->text(), "mine");
    window().PrepareMaskEditor();
    dlg->show();
    dlg->tagButton(5)->click();
    dlg->findChild<QPushButton *>("cmdCancel")->click();
    window().TakeMaskFromEditor();
    EXPECT_EQ(box("txtMaskPreview")->text(), "mine");
    EXPECT_FALSE(dlg->OK());
    check->click();
    EXPECT_EQ(separator->text(), "");
}

TEST_F(TagPanelTest, TheMaskMethodOfTheWindowNamesFilesFromTheirTags)
{
    const QString path = write("a.mp3", Audio());
    Id3v1Tag v1;
    v1.setMP3File(path);
    v1.setArtist(QStringLiteral("AC/DC"));
    ASSERT_TRUE(v1.UpdateTag());
    fillGrid({"a.mp3", "b.txt"});
    RenameContext ctx{window().GridModel()->rows(), window().RenameState(), m_settings, QLocale()};
    ASSERT_TRUE(window().MaskMethod()(TabKey::Id3Tag, QStringLiteral("<ID3V1!Artist>.mp3"), ctx));
    EXPECT_EQ(NewNames(window().RenameState().RenameList()), QStringList({"AC-DC.mp3", "b.txt"}));
    // Without a replacement the "/" stays, and the rename refuses the name for its file.
    m_settings.TagSlashReplacement.clear();
    ASSERT_TRUE(window().MaskMethod()(TabKey::Id3Tag, QStringLiteral("<ID3V1!Artist>.mp3"), ctx));
    EXPECT_EQ(NewNames(window().RenameState().RenameList()), QStringList({"AC/DC.mp3", "b.txt"}));
}

} // namespace

TEST_F(TagPanelTest, TheTrackBoxShowsTheNumberAndSetTagKeepsTheTotalOrEachFilesOwnTrack)
{
    const QString a = write("a.mp3", Audio());
    const QString b = write("b.mp3", Audio());
    for (const QString &path : {a, b}) {
        Id3v2Tag v2;
        v2.setMP3File(path);
        v2.setTrack(path == a ? QStringLiteral("3/12") : QStringLiteral("9"));
        ASSERT_TRUE(v2.UpdateTag());
        Id3v1Tag v1;
        v1.setMP3File(path);
        v1.setTitle(QStringLiteral("t"));
        v1.setTrack(path == a ? 3 : 9);
        ASSERT_TRUE(v1.UpdateTag());
    }
    fillGrid({"a.mp3", "b.mp3"});
    setCurrentRow(1);
    window().LoadTagPanelFor(1);
    EXPECT_EQ(box("txtTrack")->text(), "3");
    option("optID3V2")->click();
    EXPECT_EQ(box("txtTrack")->text(), "3");

    // A typed number takes each file's total; the digit filter keeps letters out.
    box("txtTrack")->clear();
    QTest::keyClicks(box("txtTrack"), QStringLiteral("5x"));
    EXPECT_EQ(box("txtTrack")->text(), "5");
    get<QPushButton>("cmdSetTag")->click();
    EXPECT_EQ(column2(0), "Set Tag (OK)");
    Id3v2Tag v2;
    v2.setMP3File(a);
    EXPECT_EQ(v2.Track(), "5/12");
    v2.setMP3File(b);
    EXPECT_EQ(v2.Track(), "5");

    // A track box left as the panel showed it keeps every file's own track.
    option("optID3V1")->click();
    ASSERT_EQ(box("txtTrack")->text(), "3");
    box("txtTitle")->setText(QStringLiteral("u"));
    get<QPushButton>("cmdSetTag")->click();
    Id3v1Tag v1;
    v1.setMP3File(a);
    EXPECT_EQ(v1.Track(), 3);
    v1.setMP3File(b);
    EXPECT_EQ(v1.Track(), 9);

    // ID3v1 has one byte for the track.
    box("txtTrack")->setText(QStringLiteral("300"));
    get<QPushButton>("cmdSetTag")->click();
    EXPECT_EQ(column2(0), "Set Tag (Error)");
    v1.setMP3File(a);
    EXPECT_EQ(v1.Track(), 3);

    // A box the user empties takes the track away, in ID3v1 as in ID3v2.
    box("txtTrack")->clear();
    get<QPushButton>("cmdSetTag")->click();
    v1.setMP3File(b);
    EXPECT_EQ(v1.Track(), 0);
    option("optID3V2")->click();
    box("txtTrack")->clear();
    get<QPushButton>("cmdSetTag")->click();
    v2.setMP3File(a);
    EXPECT_EQ(v2.Track(), "");
}

TEST_F(TagPanelTest, TheMaskEditorAddsTrackAndFallbackTokens)
{
    box("txtMaskPreview")->setText(QString());
    window().PrepareMaskEditor();
    MaskEditorDialog *dlg = window().MaskEditor();
    dlg->show();
    auto *preview = dlg->findChild<QLineEdit *>("txtPreview");
    EXPECT_EQ(dlg->tagButton(6)->text(), "Trac&k");
    dlg->tagButton(6)->click();
    dlg->findChild<QRadioButton *>("optID3")->click();
    dlg->tagButton(2)->click();
    dlg->findChild<QRadioButton *>("optID3V2")->click();
    dlg->tagButton(6)->click();
    EXPECT_EQ(preview->text(), "<ID3V1!Track:2><ID3!Artist><ID3V2!Track:2>.mp3");
    dlg->findChild<QPushButton *>("cmdCancel")->click();
}

// Tags From Names writes tags as Set Tag does: as a batch of the journal, so that the
// history can undo it and a crash in the middle is recovered.
TEST_F(TagPanelTest, TagsFromNamesIsABatchOfTheJournalThatCanBeUndone)
{
    const QByteArray before = Audio();
    write("05 - Queen - Bicycle.mp3", before);
    write("no match.mp3", before);
    fillGrid({"05 - Queen - Bicycle.mp3", "no match.mp3"});
    option("optID3V2")->click();
    window().PrepareTagsFromNames();
    window().TagsFromNames()->findChild<QPushButton *>("cmdOK")->click();
    window().WriteTagsFromNamesDialog();
    ASSERT_EQ(column2(0), "Set Tag (OK)");
    ASSERT_NE(ReadTestFile(m_dir.filePath("05 - Queen - Bicycle.mp3")), before);

    const std::vector<JournalBatch> batches = JournalStore().List();
    ASSERT_FALSE(batches.empty());
    const JournalBatch &newest = batches.front();
    EXPECT_EQ(newest.kind, BatchKind::SetTag);
    EXPECT_EQ(BatchStateText(newest), "finished");
    ASSERT_EQ(newest.tags.size(), 1u); // the file whose name matched
    EXPECT_TRUE(newest.log.contains("Set Tag [")) << newest.log.toStdString();
    const UndoReport report = UndoJournalBatch(JournalStore(), newest.id);
    EXPECT_TRUE(report.error.isEmpty()) << report.error.toStdString();
    EXPECT_EQ(report.undone, 1);
    EXPECT_EQ(ReadTestFile(m_dir.filePath("05 - Queen - Bicycle.mp3")), before);
}

TEST_F(TagPanelTest, TagsFromNamesPreviewsEveryCheckedMp3AndWritesTheMatches)
{
    write("01 - Abba - Waterloo.mp3", Audio());
    write("02 - AC-DC - Back - Live.MP3", Audio());
    write("cover.mp3", Audio());
    write("03 - x - y.wav", Audio());
    fillGrid({"01 - Abba - Waterloo.mp3", "02 - AC-DC - Back - Live.MP3", "cover.mp3", "03 - x - y.wav"});
    option("optID3V2")->click();
    EXPECT_EQ(get<QPushButton>("cmdTagsFromNames")->text(), "Ta&gs From Names...");

    window().PrepareTagsFromNames();
    TagsFromNamesDialog *dlg = window().TagsFromNames();
    auto *mask = dlg->findChild<QLineEdit *>("txtNameMask");
    EXPECT_EQ(mask->text(), "<Track> - <Artist> - <Title>");
    EXPECT_TRUE(dlg->findChild<QRadioButton *>("optID3V2")->isChecked());
    const NameTagsModel &preview = dlg->Preview();
    ASSERT_EQ(preview.rowCount(), 3); // the checked MP3 files
    ASSERT_EQ(preview.columnCount(), 5);
    QStringList header;
    for (int c = 0; c < preview.columnCount(); ++c)
        header << preview.headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(header, QStringList({"File Name", "Track", "Artist", "Title", "Not matched"}));
    auto cell = [&](int r, int c) { return preview.index(r, c).data().toString(); };
    EXPECT_EQ(cell(1, 2) + "|" + cell(1, 3), "AC-DC|Back - Live");
    EXPECT_EQ(cell(2, 1), "");
    EXPECT_EQ(cell(2, 4), "The name does not match the mask");
    EXPECT_EQ(dlg->findChild<QLabel *>("lblMatches")->text(), "2 of 3 checked MP3 files match.");

    // A mask without a field cannot be used.
    mask->setText(QStringLiteral("plain"));
    EXPECT_FALSE(dlg->findChild<QPushButton *>("cmdOK")->isEnabled());
    mask->setText(QStringLiteral("<Track> - <Artist> - <Title>"));
    ASSERT_TRUE(dlg->findChild<QPushButton *>("cmdOK")->isEnabled());
    dlg->findChild<QPushButton *>("cmdOK")->click();
    window().WriteTagsFromNamesDialog();

    EXPECT_EQ(column2(0), "Set Tag (OK)");
    EXPECT_EQ(column2(1), "Set Tag (OK)");
    EXPECT_EQ(column2(2), "");
    EXPECT_EQ(status(), "Set Tag information done.");
    Id3v2Tag v2;
    v2.setMP3File(m_dir.filePath("02 - AC-DC - Back - Live.MP3"));
    EXPECT_EQ(v2.Artist() + "|" + v2.Title() + "|" + v2.Track(), "AC-DC|Back - Live|2");
    EXPECT_EQ(ReadTestFile(m_dir.filePath("cover.mp3")), Audio());

    // Cancel writes nothing, and the dialog keeps its mask for the next opening.
    window().PrepareTagsFromNames();
    EXPECT_EQ(mask->text(), "<Track> - <Artist> - <Title>");
    dlg->findChild<QPushButton *>("cmdCancel")->click();
    window().GridModel()->clearNewNames();
    window().WriteTagsFromNamesDialog();
    EXPECT_EQ(column2(0), "");
}

TEST_F(TagPanelTest, TheMetadataTabsEditorShowsTheCurrentRowsValuesAndPreviewNamesByTheMask)
{
    write(QStringLiteral("a.jpg"), JpegWithExif(TiffBlock({Ascii(0x0110, "X100V")}, {Ascii(0x9003, "2021:07:14 16:05:09")})));
    write(QStringLiteral("b.txt"), "text");
    fillGrid({"a.jpg", "b.txt"});
    clickTab(TabKey::Metadata);
    setCurrentRow(1);
    window().PrepareMetaMaskEditor();
    MetaMaskEditorDialog *editor = window().metaMaskEditor();
    ASSERT_NE(editor, nullptr);
    QTableWidget *tokens = editor->tokenList();
    int model = -1;
    for (int r = 0; r < tokens->rowCount(); ++r)
        if (tokens->item(r, 0)->text() == QLatin1String("<EXIF!Model>"))
            model = r;
    ASSERT_GE(model, 0);
    EXPECT_EQ(tokens->item(model, 1)->text(), "X100V");
    editor->insertToken(model);
    editor->findChild<QPushButton *>(QStringLiteral("cmdOK"))->click();
    window().TakeMetaMaskFromEditor();
    EXPECT_EQ(box("txtMetaMask")->text(), "<EXIF!Model>");

    get<QPushButton>("cmdPreview")->click();
    EXPECT_EQ(column2(0), "X100V.jpg");
    // A file without the value keeps its name.
    EXPECT_EQ(column2(1), "b.txt");
}

// Closing the window while a sort by date taken reads the files: the close lets go of
// the reads after the files under way, and the order is never put in place.
TEST_F(TagPanelTest, ClosingTheWindowDuringASortByDateTakenStopsItsReads)
{
    constexpr int kPhotos = 3000;
    QDir(m_dir.path()).mkpath(QStringLiteral("photos"));
    QStringList names;
    for (int i = 0; i < kPhotos; ++i) {
        const QString name = QStringLiteral("p%1.jpg").arg(i, 4, 10, QLatin1Char('0'));
        const QByteArray stamp = QDateTime(QDate(2020, 1, 1), QTime(0, 0)).addSecs(qint64(kPhotos - i) * 60)
                                     .toString(QStringLiteral("yyyy:MM:dd HH:mm:ss")).toLatin1();
        write(QStringLiteral("photos/") + name, JpegWithExif(TiffBlock({}, {Ascii(0x9003, stamp.constData())})));
        names << name;
    }
    fillGrid(names, QStringLiteral("photos"));
    auto *grid = window().findChild<FileGridView *>(QStringLiteral("vsFiles"));
    FileOpens opens(m_dir.filePath(QStringLiteral("photos")));
    ASSERT_TRUE(opens.isValid());
    window().findChild<QAction *>(QStringLiteral("actSortTaken"))->trigger();
    ASSERT_TRUE(opens.waitForOne(10000)) << "the sort read no file";
    window().close();
    const int beforeTheEnd = opens.count();
    EXPECT_FALSE(grid->isSorting());
    QTRY_VERIFY_WITH_TIMEOUT(!grid->sorter()->isWorking(), 30000);
    const int afterTheEnd = opens.count();
    EXPECT_LE(afterTheEnd, 16); // the file each thread was on
    EXPECT_LT(beforeTheEnd + afterTheEnd, kPhotos);
    for (int i = 0; i < kPhotos; ++i)
        ASSERT_EQ(window().GridModel()->row(i).name, names[i]) << i;
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(TagPanelTest, TheGridSortsByDateTakenAndTheNumberingFollows)
{
    write(QStringLiteral("a.jpg"), JpegWithExif(TiffBlock({}, {Ascii(0x9003, "2022:01:01 00:00:00")})));
    write(QStringLiteral("b.jpg"), JpegWithExif(TiffBlock({}, {Ascii(0x9003, "2020:01:01 00:00:00")})));
    write(QStringLiteral("c.txt"), "no date");
    write(QStringLiteral("d.jpg"), JpegWithExif(TiffBlock({}, {Ascii(0x9003, "2021:01:01 00:00:00")})));
    fillGrid({"a.jpg", "b.jpg", "c.txt", "d.jpg"});
    clickTab(TabKey::AlphaNumeric);
    box("txtStartWith")->setText(QStringLiteral("1"));
    // An earlier preview, which Apply could take.
    get<QPushButton>("cmdPreview")->click();
    auto *apply = get<QPushButton>("cmdApply");
    ASSERT_TRUE(apply->isEnabled());
    // The files are read off the window's thread; a Preview clicked at once, before the
    // rows have come into their order, waits for them without holding the window: the
    // event loop turns meanwhile, and nothing can be applied until the new names show.
    window().findChild<QAction *>(QStringLiteral("actSortTaken"))->trigger();
    auto *grid = window().findChild<FileGridView *>(QStringLiteral("vsFiles"));
    get<QPushButton>("cmdPreview")->click();
    bool turned = false, sortingThen = false, applyThen = true;
    QTimer::singleShot(0, [&] {
        turned = true;
        sortingThen = grid->isSorting();
        applyThen = apply->isEnabled();
    });
    QTRY_VERIFY_WITH_TIMEOUT(turned && !grid->isSorting(), 30000);
    EXPECT_TRUE(sortingThen) << "the Preview held the window until the sort had ended";
    EXPECT_FALSE(applyThen);
    EXPECT_TRUE(apply->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    QStringList order;
    for (int i = 0; i < 4; ++i)
        order << window().GridModel()->row(i).name;
    EXPECT_EQ(order, QStringList({"b.jpg", "d.jpg", "a.jpg", "c.txt"}));
    EXPECT_EQ(column2(0), "1.jpg");
    EXPECT_EQ(column2(1), "2.jpg");
    EXPECT_EQ(column2(2), "3.jpg");
    EXPECT_EQ(column2(3), "4.txt");
}
