// SPDX-License-Identifier: GPL-3.0-or-later
// The Preview button driven through the real main window, offscreen.
#include "MainWindowFixture.h"

#include "engine/Preview.h"
#include "search/FileGridModel.h"
#include "settings/SettingsFile.h"
#include "settings/SharedSettings.h"
#include "support/CannedMessages.h"
#include "ui/MainWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

struct RowSpec
{
    const char *name;
    bool checked = true;
};

// Message boxes that also note whether the busy pointer was still on when a box came up:
// the user must never be left with an hourglass over a message.
class PointerWatchingMessages : public CannedMessages
{
public:
    bool busyDuringBox = false;
    void information(QWidget *parent, const QString &text) override
    {
        busyDuringBox = busyDuringBox || QApplication::overrideCursor() != nullptr;
        CannedMessages::information(parent, text);
    }
    void critical(QWidget *parent, const QString &text) override
    {
        busyDuringBox = busyDuringBox || QApplication::overrideCursor() != nullptr;
        CannedMessages::critical(parent, text);
    }
};

// A main window over settings of its own, with its settings file and start folder in a
// temporary folder; its grid is filled directly with rows of that folder.
class PreviewUi : public MainWindowTest
{
public:
    PointerWatchingMessages m_messages;

    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        MainWindowTest::SetUp();
        // The start folder is empty, so the load step lists nothing that a test puts
        // into the grid itself.
        m_settings.StartupFolder = m_dir.filePath(QStringLiteral("start"));
        QDir().mkpath(m_settings.StartupFolder);
    }
    void TearDown() override
    {
        MainWindowTest::TearDown();
        // No way out of a preview may leave the busy pointer behind.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_FALSE(m_messages.busyDuringBox);
    }

    QPushButton *button(const char *name) { return get<QPushButton>(name); }
    QString messagePanel() { return window().StatusPanel(QStringLiteral("Message"))->text(); }

    // Empties a box and types the text key by key, so that its key filter runs.
    void type(const char *name, const QString &text)
    {
        QLineEdit *target = box(name);
        target->clear();
        QTest::keyClicks(target, text);
    }

    void addRows(std::initializer_list<RowSpec> specs)
    {
        std::vector<GridRow> rows;
        for (const RowSpec &spec : specs) {
            GridRow row;
            row.name = QString::fromUtf8(spec.name);
            const qsizetype dot = row.name.lastIndexOf(u'.');
            row.extension = dot < 0 ? QString() : row.name.mid(dot + 1);
            row.location = m_dir.path();
            row.checked = spec.checked;
            rows.push_back(row);
        }
        window().GridModel()->appendRows(std::move(rows));
    }

    QStringList column2()
    {
        QStringList texts;
        FileGridModel *grid = window().GridModel();
        for (int r = 0; r < grid->rowCount(); ++r)
            texts << grid->data(grid->index(r, ColNewName)).toString();
        return texts;
    }

    void preview() { button("cmdPreview")->click(); }

    // Shows the window and makes it active, so that focus moves can be seen.
    void showActive()
    {
        window().show();
        QApplication::setActiveWindow(&window());
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    }
};

TEST_F(PreviewUi, EveryTabShowsTheNewNamesOfTheCheckedRows)
{
    struct Case
    {
        const char *label;
        const char *tab;
        std::function<void(PreviewUi &)> fill;
        std::initializer_list<RowSpec> rows;
        QStringList expected;
    };
    auto t = [](const char *name, const char *text) {
        return [=](PreviewUi &f) { f.type(name, QString::fromUtf8(text)); };
    };
    auto click = [](const char *name) {
        return [=](PreviewUi &f) { f.get<QAbstractButton>(name)->click(); };
    };
    auto all = [](std::vector<std::function<void(PreviewUi &)>> steps) {
        return [=](PreviewUi &f) {
            for (const auto &step : steps)
                step(f);
        };
    };
    const Case cases[] = {
        {"numeric, padded, after the name", "AlphaNumeric",
         all({t("txtStartWith", "9"), t("txtPadding", "000"), click("chkInsertBefore")}),
         {{"holiday.jpg"}, {"skip.jpg", false}, {"notes"}},
         {"holiday009.jpg", "", "notes010"}},
        {"alphabetic from the letter limit", "AlphaNumeric", all({click("optAlphabetic"), click("chkInsertAfter")}),
         {{"café.jpg"}, {"日本語.txt"}}, {"acafé.jpg", "b日本語.txt"}},
        {"insert at a position", "InsertDelete", all({t("txtInsText", "_x"), t("txtInsCharPos", "4")}),
         {{"holiday.jpg"}, {"ab"}}, {"hol_xiday.jpg", "ab_x"}},
        {"delete, count empty takes the rest", "InsertDelete",
         all({click("optDelete"), t("txtDelFromChar", "4")}), {{"holiday.jpg"}, {"a.b.c"}}, {"hol.jpg", "a.b.c"}},
        {"replace all occurrences", "ReplaceRemove",
         all({t("txtReplaceThis", "-"), t("txtReplaceWith", "_"), click("chkAllOccurance")}),
         {{"a-b-c-d.txt"}}, {"a_b_c_d.txt"}},
        {"remove from the second occurrence, case-insensitive", "ReplaceRemove",
         all({click("optRemove"), t("txtReplaceThis", "img"), t("txtStartOnOccurance", "2"),
              t("txtOccuranceCount", "1")}),
         {{"IMG_img_Img.JPG"}}, {"IMG__Img.JPG"}},
        {"a pattern with groups, typed through the boxes' filter", "ReplaceRemove",
         all({click("chkRegularExpression"), t("txtReplaceThis", "^(\\w+) \\((\\d+)\\)$"),
              t("txtReplaceWith", "\\2-\\1/"), click("chkAllOccurance")}),
         {{"song (7).mp3"}}, {"7-song.mp3"}},
        {"prefix and suffix trimmed", "PrefixSuffix", all({t("txtPrefix", " x_"), t("txtSuffix", "_y ")}),
         {{"holiday.jpg"}, {".profile"}}, {"x_holiday_y.jpg", "x__y.profile"}},
        {"dates by calendar months", "Date",
         all({[](PreviewUi &f) { f.get<QDateEdit>("dtpStartDate")->setDate(QDate(2024, 1, 31)); },
              [](PreviewUi &f) { f.get<QComboBox>("cmbPeriod")->setCurrentText("Month"); }, t("txtSep1", "-"),
              t("txtSep2", "-"), t("txtDtPrefix", "p")}),
         {{"a.jpg"}, {"b.jpg"}}, {"p31-Jan-2024.jpg", "p29-Feb-2024.jpg"}},
        {"upper case and a new extension", "General",
         all({[](PreviewUi &f) { f.get<QComboBox>("cmbNewFileNameFormat")->setCurrentText("Upper Case"); },
              click("chkAddChangeExtension"), t("txtAddChangeExtension", "png")}),
         {{"My Photo.JPG"}, {"notes..bak"}}, {"MY PHOTO.png", "NOTES..png"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        m_window.reset();
        selectTab(QString::fromLatin1(c.tab));
        c.fill(*this);
        addRows(c.rows);
        preview();
        EXPECT_EQ(column2(), c.expected);
        EXPECT_TRUE(messagePanel().startsWith(QStringLiteral("Done. "))) << messagePanel().toStdString();
        EXPECT_TRUE(button("cmdApply")->isEnabled());
        EXPECT_FALSE(button("cmdUndo")->isEnabled());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
    EXPECT_TRUE(m_messages.informations.isEmpty());
    EXPECT_TRUE(m_messages.criticals.isEmpty());
}

TEST_F(PreviewUi, NumberingCutsStartAndStepToThePaddingMask)
{
    // The boxes are filled before the mask, whose key filter would stop longer texts.
    type("txtStartWith", "12345");
    type("txtIncrement", "10");
    type("txtPadding", "000");
    addRows({{"a.txt"}, {"b.txt"}});
    preview();
    EXPECT_EQ(box("txtStartWith")->text(), "123");
    EXPECT_EQ(box("txtIncrement")->text(), "10");
    EXPECT_EQ(column2(), QStringList({"123.txt", "133.txt"}));
}

TEST_F(PreviewUi, RefusedInputShowsItsMessageAndMovesTheFocus)
{
    struct Case
    {
        const char *tab;
        std::function<void(PreviewUi &)> fill;
        QString message;
        const char *focus;
    };
    const Case cases[] = {
        {"InsertDelete", [](PreviewUi &) {}, "Insert String must be entered.", "txtInsCharPos"},
        {"ReplaceRemove", [](PreviewUi &f) { f.type("txtReplaceWith", "x"); }, "Replace this text must be entered.",
         "txtReplaceThis"},
        {"ReplaceRemove",
         [](PreviewUi &f) {
             f.get<QCheckBox>("chkRegularExpression")->click();
             f.type("txtReplaceThis", "a(b");
         },
         "The regular expression is not valid: missing closing parenthesis (at character 4).", "txtReplaceThis"},
        {"General",
         [](PreviewUi &f) {
             f.get<QCheckBox>("chkAddChangeExtension")->click();
             f.type("txtAddChangeExtension", "  ");
         },
         "Extension must be entered.", "txtAddChangeExtension"},
        {"AlphaNumeric", [](PreviewUi &f) { f.m_settings.MinNumVal = 7; f.m_settings.MaxNumVal = 3; },
         QString(), "cmdSettings"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tab);
        m_window.reset();
        m_messages.informations.clear();
        m_settings = SharedSettings{};
        // The start folder is empty, so the load step lists nothing that a test puts
        // into the grid itself.
        m_settings.StartupFolder = m_dir.filePath(QStringLiteral("start"));
        QDir().mkpath(m_settings.StartupFolder);
        m_settings.ExportLocation = m_dir.path();
        showActive();
        addRows({{"holiday.jpg"}});
        // An earlier preview, whose names the refusal must take away with Apply.
        selectTab("PrefixSuffix");
        type("txtPrefix", "old_");
        preview();
        ASSERT_EQ(column2(), QStringList({"old_holiday.jpg"}));
        ASSERT_TRUE(button("cmdApply")->isEnabled());

        selectTab(QString::fromLatin1(c.tab));
        get<QWidget>("tabFN")->setFocus();
        c.fill(*this);
        preview();
        const QString expected =
            c.message.isEmpty() ? NumberingLimitsProblem(m_settings, true) : c.message;
        EXPECT_EQ(m_messages.informations, QStringList({expected}));
        EXPECT_TRUE(m_messages.criticals.isEmpty());
        EXPECT_EQ(QApplication::focusWidget(), get<QWidget>(c.focus));
        EXPECT_EQ(column2(), QStringList({""}));
        EXPECT_EQ(messagePanel(), "");
        EXPECT_FALSE(button("cmdApply")->isEnabled());
        EXPECT_EQ(window().RenameState().RenameList().Count(), 0);
    }
    // The limits named in the refusal lead the user to the dialog that edits them.
    EXPECT_TRUE(m_messages.informations.value(0).contains("MaxNumVal"));
}

TEST_F(PreviewUi, RefreshOnlyListsAgainAndRestoresPreview)
{
    int listings = 0;
    window().setRelist([&] { ++listings; });
    selectTab("PrefixSuffix");
    type("txtPrefix", "x");
    addRows({{"a.txt"}});
    window().SetPreviewCaptionRefresh();
    EXPECT_EQ(button("cmdPreview")->text(), "Re&fresh");
    const QString messageBefore = messagePanel();
    preview();
    EXPECT_EQ(listings, 1);
    EXPECT_EQ(button("cmdPreview")->text(), "&Preview");
    EXPECT_EQ(column2(), QStringList({""}));
    EXPECT_EQ(messagePanel(), messageBefore); // no "Generating Preview..." and no "Done."
    EXPECT_FALSE(button("cmdApply")->isEnabled());

    // The next click is a preview again.
    preview();
    EXPECT_EQ(listings, 1);
    EXPECT_EQ(column2(), QStringList({"xa.txt"}));

    // Without a search to run, the click still gives the button its caption back.
    window().setRelist({});
    window().SetPreviewCaptionRefresh();
    preview();
    EXPECT_EQ(button("cmdPreview")->text(), "&Preview");
    EXPECT_EQ(column2(), QStringList({"xa.txt"}));
}

TEST_F(PreviewUi, NoCheckedRowEmptiesTheColumnAndLeavesApplyOff)
{
    selectTab("PrefixSuffix");
    type("txtPrefix", "x");
    addRows({{"a.txt"}, {"b.txt"}});
    preview();
    ASSERT_TRUE(button("cmdApply")->isEnabled());
    button("cmdUndo")->setEnabled(true); // as after an Apply

    window().GridModel()->setAllChecked(false);
    preview();
    EXPECT_EQ(column2(), QStringList({"", ""}));
    EXPECT_EQ(messagePanel(), "Done.");
    EXPECT_FALSE(button("cmdApply")->isEnabled());
    EXPECT_FALSE(button("cmdUndo")->isEnabled());
    EXPECT_EQ(window().RenameState().RenameList().Count(), 0);
}

TEST_F(PreviewUi, FailuresShowTheirTextWithTheErrorIcon)
{
    struct Case
    {
        const char *label;
        const char *tab;
        std::function<void(PreviewUi &)> fill;
        QString message;
    };
    const Case cases[] = {
        {"both texts blank", "PrefixSuffix", [](PreviewUi &f) { f.type("txtPrefix", "  "); },
         "Prefix or Suffix string must be entered."},
        {"a step box that is no number", "Date", [](PreviewUi &f) { f.box("txtDtIncrementBy")->clear(); },
         "Unable to generate new file name.\r\n\r\nType mismatch"},
        {"a count beyond 16 bits", "InsertDelete",
         [](PreviewUi &f) {
             f.get<QAbstractButton>("optDelete")->click();
             f.type("txtDelNoOfChars", "99999");
         },
         "Unable to generate new file name.\r\n\r\nOverflow"},
        {"no mask method", "ID3 Tag",
         [](PreviewUi &f) {
             f.window().setId3MaskMethod({});
             f.type("txtMaskPreview", "<ID3V1!Artist>");
         },
         "Unable to generate new file name.\r\n\r\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        m_window.reset();
        m_messages.criticals.clear();
        addRows({{"holiday.jpg"}});
        // A preview that worked, whose names and Apply the failure takes away.
        selectTab("PrefixSuffix");
        type("txtPrefix", "old_");
        preview();
        ASSERT_TRUE(button("cmdApply")->isEnabled());
        selectTab(QString::fromLatin1(c.tab));

        c.fill(*this);
        preview();
        EXPECT_EQ(m_messages.criticals, QStringList({c.message}));
        EXPECT_TRUE(m_messages.informations.isEmpty());
        EXPECT_EQ(column2(), QStringList({""}));
        EXPECT_EQ(messagePanel(), "Generating Preview...");
        EXPECT_FALSE(button("cmdApply")->isEnabled());
        EXPECT_EQ(window().RenameState().RenameList().Count(), 0);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

TEST_F(PreviewUi, TheMaskMethodRunsUnderTheBusyPointer)
{
    QString maskSeen;
    Qt::CursorShape pointerDuringRun = Qt::ArrowCursor;
    window().setId3MaskMethod([&](const QString &, const QString &sMask, RenameContext &ctx) {
        maskSeen = sMask;
        pointerDuringRun = QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::ArrowCursor;
        ctx.state.NewRenameList();
        ctx.state.RenameList().Add(CFile(QStringLiteral("song.mp3"), QStringLiteral("Artist - Title.mp3"), 2));
        return true;
    });
    selectTab("ID3 Tag");
    type("txtMaskPreview", "<ID3V1!Artist> - <ID3V1!Title>");
    addRows({{"other.txt"}, {"song.mp3"}});
    preview();
    EXPECT_EQ(maskSeen, "<ID3V1!Artist> - <ID3V1!Title>");
    EXPECT_EQ(pointerDuringRun, Qt::WaitCursor);
    EXPECT_EQ(column2(), QStringList({"", "Artist - Title.mp3"}));
    EXPECT_EQ(messagePanel(), "Done. 1 to rename");
    EXPECT_TRUE(button("cmdApply")->isEnabled());
}

} // namespace

// "Reset Number/Date on each folder" is read from the window's check box into the method.
TEST_F(PreviewUi, ResetOnEachFolderComesFromTheWindowsCheckBox)
{
    struct Case {
        const char *tab;
        bool reset;
        QStringList expected;
    };
    const QDate start(2024, 1, 31);
    for (const Case &c : {Case{"AlphaNumeric", true, {"a1.jpg", "b2.jpg", "c1.jpg"}},
                          Case{"AlphaNumeric", false, {"a1.jpg", "b2.jpg", "c3.jpg"}},
                          Case{"Date", true, {"31.jpg", "01.jpg", "31.jpg"}},
                          Case{"Date", false, {"31.jpg", "01.jpg", "02.jpg"}}}) {
        SCOPED_TRACE(std::string(c.tab) + (c.reset ? " reset" : " no reset"));
        m_window.reset();
        selectTab(QString::fromLatin1(c.tab));
        if (QString::fromLatin1(c.tab) == QLatin1String("Date")) {
            get<QDateEdit>("dtpStartDate")->setDate(start);
            get<QComboBox>("cmbDtPart1")->setCurrentText(QStringLiteral("DD"));
            get<QComboBox>("cmbDtPart2")->setCurrentText(QStringLiteral("None"));
            get<QComboBox>("cmbDtPart3")->setCurrentText(QStringLiteral("None"));
            type("txtSep1", QString());
            type("txtSep2", QString());
        } else {
            type("txtStartWith", QStringLiteral("1"));
            get<QAbstractButton>("chkInsertBefore")->click();
        }
        check("chkSearchIncSubFlder")->setChecked(true);
        ASSERT_FALSE(check("chkResetOnEachFolder")->isHidden());
        check("chkResetOnEachFolder")->setChecked(c.reset);
        std::vector<GridRow> rows;
        for (const auto &[name, folder] : {std::pair{"a.jpg", "/one"}, {"b.jpg", "/one"}, {"c.jpg", "/two"}}) {
            GridRow row;
            row.name = QString::fromLatin1(name);
            row.extension = QStringLiteral("jpg");
            row.location = m_dir.path() + QLatin1String(folder);
            row.checked = true;
            rows.push_back(row);
        }
        window().GridModel()->appendRows(std::move(rows));
        preview();
        EXPECT_EQ(column2(), c.expected);
    }
}
