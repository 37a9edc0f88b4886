// SPDX-License-Identifier: GPL-3.0-or-later
// Access keys as a keyboard user meets them: every button, tab and menu entry in view has
// one, and no two in view together share it.
#include "CannedPlatform.h"
#include "MainWindowFixture.h"

#include "journal/JournalStore.h"
#include "ui/AboutDialog.h"
#include "ui/FileGridView.h"
#include "ui/MaskEditorDialog.h"
#include "ui/PreferencesDialog.h"
#include "ui/RenameHistoryDialog.h"
#include "ui/SettingsDialog.h"
#include "ui/TagsFromNamesDialog.h"
#include "ui/ViewLogDialog.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <map>

namespace {

bool HasLetters(const QString &caption)
{
    return std::any_of(caption.begin(), caption.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

// The keys of what a window shows now, with what each one reaches; what has none is
// listed under an empty key.
std::multimap<QString, QString> KeysInView(QWidget *window)
{
    std::multimap<QString, QString> keys;
    const auto add = [&keys](const QString &caption, const QString &what) {
        keys.emplace(QKeySequence::mnemonic(caption).toString(), what + QStringLiteral(" \"") + caption + '"');
    };
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (!button->isVisibleTo(window) || !HasLetters(button->text()))
            continue;
        // Check boxes and options are reached by Tab; those that have a key must not clash.
        if (qobject_cast<QPushButton *>(button) || button->text().contains(QLatin1Char('&')))
            add(button->text(), button->objectName());
    }
    for (QTabBar *bar : window->findChildren<QTabBar *>()) {
        if (!bar->isVisibleTo(window))
            continue;
        for (int i = 0; i < bar->count(); ++i) {
            QString key = QKeySequence::mnemonic(bar->tabText(i)).toString();
            // A tab may be chosen by a key of the window's own instead (Alt+1 ...).
            for (QAction *action : window->actions())
                if (key.isEmpty() && action->shortcut() == MainWindow::TabKey(i) && window->inherits("MainWindow"))
                    key = action->shortcut().toString();
            keys.emplace(key, QStringLiteral("tab \"") + bar->tabText(i) + '"');
        }
    }
    if (auto *main = qobject_cast<QMainWindow *>(window))
        for (QAction *menu : main->menuBar()->actions())
            add(menu->text(), QStringLiteral("menu"));
    return keys;
}

// What has no key, and the keys shared by two or more, leaving out the pairs in `allowed`.
QStringList Problems(const std::multimap<QString, QString> &keys, const QList<QStringList> &allowed = {})
{
    QStringList problems;
    for (auto it = keys.begin(); it != keys.end(); it = keys.upper_bound(it->first)) {
        QStringList sharing;
        for (auto same = keys.equal_range(it->first); same.first != same.second; ++same.first)
            sharing << same.first->second;
        sharing.sort();
        if (it->first.isEmpty())
            problems << QStringLiteral("no key: ") + sharing.join(QStringLiteral(", "));
        else if (sharing.size() > 1 && !allowed.contains(sharing))
            problems << it->first + QStringLiteral(": ") + sharing.join(QStringLiteral(", "));
    }
    return problems;
}

QStringList MenuProblems(const QMenu *menu)
{
    std::multimap<QString, QString> keys;
    for (QAction *action : menu->actions())
        if (!action->isSeparator())
            keys.emplace(QKeySequence::mnemonic(action->text()).toString(), menu->objectName() + QLatin1Char(' ') + action->text());
    return Problems(keys);
}

} // namespace

// What has no key or shares one, over every tab of the window (with the Preview button
// reading Preview and Refresh) and over every menu.
static void ExpectAKeyOfItsOwnEverywhere(MainWindow &window, QTabWidget *tabs, const QList<QStringList> &allowed)
{
    window.show();
    for (const bool refresh : {false, true}) {
        if (refresh)
            window.SetPreviewCaptionRefresh();
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            EXPECT_EQ(Problems(KeysInView(&window), allowed).join(QStringLiteral("; ")).toStdString(), "")
                << tabs->tabText(i).toStdString();
        }
    }
    for (const QMenu *menu : window.findChildren<QMenu *>())
        EXPECT_EQ(MenuProblems(menu).join(QStringLiteral("; ")).toStdString(), "") << menu->objectName().toStdString();
}

TEST_F(MainWindowTest, EveryButtonTabAndMenuEntryOfTheWindowHasAKeyOfItsOwn)
{
    // The captions "&Search" and "&Set Tag", "Re&fresh" and "&File" are the program's
    // fixed texts: those two pairs share their letters.
    const QList<QStringList> fixedPairs = {
        {QStringLiteral("cmdSearch \"&Search\""), QStringLiteral("cmdSetTag \"&Set Tag\"")},
        {QStringLiteral("cmdPreview \"Re&fresh\""), QStringLiteral("menu \"&File\"")}};
    ExpectAKeyOfItsOwnEverywhere(window(), get<QTabWidget>("tabFN"), fixedPairs);
    EXPECT_NE(get<FileGridView>("vsFiles")->popupMenu(), nullptr);
}

static void ExpectAKeyOfItsOwnInEveryDialog(MainWindow &window, const QString &journalFolder);

// In a translation every key is free to choose: none may be shared.
class TranslatedWindowTest : public MainWindowTest, public ::testing::WithParamInterface<const char *>
{
};

TEST_P(TranslatedWindowTest, EveryButtonTabAndMenuEntryHasAKeyOfItsOwnInTheTranslation)
{
    QTranslator translator;
    ASSERT_TRUE(translator.load(QStringLiteral(TESSALY_QM_DIR "/tessaly_") + QLatin1String(GetParam())
                                + QStringLiteral(".qm")));
    QCoreApplication::installTranslator(&translator);
    ExpectAKeyOfItsOwnEverywhere(window(), get<QTabWidget>("tabFN"), {});
    ExpectAKeyOfItsOwnInEveryDialog(window(), m_dir.filePath(QStringLiteral("journal")));
    EXPECT_NE(get<QPushButton>("cmdSearch")->text(), QStringLiteral("&Search"));
    auto *popup = get<FileGridView>("vsFiles")->popupMenu();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(MenuProblems(popup).join(QStringLiteral("; ")).toStdString(), "");
    m_window.reset();
    QCoreApplication::removeTranslator(&translator);
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedWindowTest, ::testing::Values("de", "fr", "es"));

TEST_F(MainWindowTest, AltAndANumberChoosesATabAndCtrlZUndoesTheApply)
{
    window().show();
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    auto *grid = get<FileGridView>("vsFiles");
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_5, Qt::AltModifier);
    EXPECT_EQ(window().SelectedTabKey(), "Date");
    QTest::keyClick(grid, Qt::Key_1, Qt::AltModifier);
    EXPECT_EQ(window().SelectedTabKey(), "AlphaNumeric");

    auto *undo = get<QPushButton>("cmdUndo");
    QSignalSpy clicked(undo, &QPushButton::clicked);
    QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(clicked.count(), 0); // nothing to undo
    undo->setEnabled(true);
    QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(clicked.count(), 1);
    // In a text box the key undoes the typing instead.
    auto *prefix = box("txtPrefix");
    selectTab(QStringLiteral("PrefixSuffix"));
    prefix->setFocus();
    QTest::keyClicks(prefix, QStringLiteral("ab"));
    QTest::keyClick(prefix, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_NE(prefix->text(), QStringLiteral("ab"));
}

// The dialogs, each shown in turn.
static void ExpectAKeyOfItsOwnInEveryDialog(MainWindow &window, const QString &journalFolder)
{
    CannedPlatform platform;
    std::vector<std::unique_ptr<QWidget>> dialogs;
    dialogs.push_back(window.MakePreferencesDialog());
    dialogs.push_back(window.MakeSettingsDialog());
    dialogs.push_back(std::make_unique<MaskEditorDialog>(&window));
    dialogs.push_back(std::make_unique<ViewLogDialog>(&window));
    dialogs.push_back(std::make_unique<TagsFromNamesDialog>(&window));
    dialogs.push_back(std::make_unique<AboutDialog>(&window));
    dialogs.push_back(std::make_unique<RenameHistoryDialog>(JournalStore(journalFolder), &window));
    for (const auto &dialog : dialogs) {
        dialog->show();
        EXPECT_EQ(Problems(KeysInView(dialog.get())).join(QStringLiteral("; ")).toStdString(), "")
            << dialog->objectName().toStdString();
        dialog->hide();
    }
}

TEST_F(MainWindowTest, EveryButtonOfTheDialogsHasAKeyOfItsOwn)
{
    ExpectAKeyOfItsOwnInEveryDialog(window(), m_dir.filePath(QStringLiteral("journal")));
}
