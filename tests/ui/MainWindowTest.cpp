// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainWindowFixture.h"

#include "ui/MethodPage.h"
#include "ui/Controls.h"
#include "ui/SplashScreen.h"
#include "ui/StartUp.h"
#include "ui/Twips.h"
#include "ui/UpDown.h"

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabBar>
#include <QScrollArea>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

TEST_F(MainWindowTest, TabsMenusAndButtonsCarryTheirCaptionsAndKeys)
{
    auto *tabs = get<QTabWidget>("tabFN");
    const QStringList captions = {"AlphaNumeric", "Insert/Delete", "Replace/Remove", "Prefix/Suffix", "Date", "General", "ID3 Tag",
                                "Metadata"};
    const QStringList keys = {"AlphaNumeric", "InsertDelete", "ReplaceRemove", "PrefixSuffix", "Date", "General", "ID3 Tag",
                              "Metadata"};
    ASSERT_EQ(tabs->count(), 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(tabs->tabText(i), captions[i]);
        EXPECT_EQ(tabs->tabBar()->tabData(i).toString(), keys[i]);
        // Each page frame scrolls below the strip on its own.
        auto *scroller = qobject_cast<QScrollArea *>(tabs->widget(i));
        ASSERT_NE(scroller, nullptr);
        EXPECT_EQ(scroller->widget()->objectName(), "fmeTab");
    }
    EXPECT_EQ(window().windowTitle(), "Tessaly");

    auto *file = get<QMenu>("mnuFile");
    QStringList entries;
    for (QAction *a : file->actions())
        entries << (a->isSeparator() ? QStringLiteral("-") : a->objectName() + '=' + a->text());
    EXPECT_EQ(get<QMenu>("mnuFile")->title(), "&File");
    EXPECT_EQ(entries.join('|'), "mnuFileOpen=&Open|-|mnuFileProperties=Propert&ies...|"
                                 "mnuFileShowContainingFolder=Show &Containing Folder|-|"
                                 "mnuFileRenameHistory=Rename &History...|-|"
                                 "mnuPreferences=Pr&eferences...|-|mnuExit=E&xit");
    entries.clear();
    for (QAction *a : get<QMenu>("mnuHelp")->actions())
        entries << (a->isSeparator() ? QStringLiteral("-") : a->objectName() + '=' + a->text());
    EXPECT_EQ(entries.join('|'), "mnuSupport=&Internet Support Page|mnuHelp1=Tessaly &Help|-|mnuAbout=&About...");

    const std::pair<const char *, const char *> buttons[] = {
        {"cmdSearch", "&Search"},   {"cmdPreview", "&Preview"},       {"cmdApply", "&Apply"},
        {"cmdUndo", "&Undo"},       {"cmdReset", "&Reset"},           {"cmdExit", "E&xit"},
        {"cmdSettings", "Se&ttings..."}, {"cmdMaskEditor", "&Mask Editor"}, {"cmdSetTag", "&Set Tag"},
        {"cmdSelectAll", "Se&lect All"}, {"cmdDeselectAll", "&Deselect All"}, {"cmdInvertSelection", "&Invert Selection"}};
    for (const auto &[name, caption] : buttons) {
        auto *button = get<QPushButton>(name);
        EXPECT_EQ(button->text(), caption);
        EXPECT_FALSE(button->toolTip().isEmpty()) << name;
    }
    EXPECT_EQ(get<QPushButton>("cmdMaskEditor")->toolTip(), "Open Mask Editor");
    EXPECT_EQ(get<QPushButton>("cmdSetTag")->toolTip(), "Set Tag Info to selected files");
}

TEST_F(MainWindowTest, LoadStepLeavesEveryControlInItsDefaultState)
{
    EXPECT_FALSE(box("txtAddress")->isReadOnly()); // a typed path + Enter selects it
    EXPECT_TRUE(option("optSearchFiles")->isChecked());
    EXPECT_EQ(check("chkShowHidden")->text(), "Show Hidden Files");
    EXPECT_FALSE(check("chkShowHidden")->isChecked());
    EXPECT_FALSE(check("chkSearchIncSubFlder")->isChecked());
    EXPECT_TRUE(check("chkResetOnEachFolder")->isHidden());
    EXPECT_EQ(box("txtStartStepsFrom")->text(), "1");
    EXPECT_EQ(box("txtSteps")->text(), "1");
    EXPECT_EQ(window().SelectedTabKey(), "AlphaNumeric");

    const std::pair<const char *, const char *> texts[] = {
        {"txtStartWith", "0"}, {"txtIncrement", "1"}, {"txtPadding", ""},
        {"txtInsText", ""}, {"txtInsCharPos", "1"}, {"txtDelFromChar", "1"}, {"txtDelNoOfChars", ""},
        {"txtReplaceThis", ""}, {"txtReplaceWith", ""}, {"txtStartOnOccurance", ""}, {"txtOccuranceCount", ""},
        {"txtPrefix", ""}, {"txtSuffix", ""},
        {"txtDtIncrementBy", "1"}, {"txtSep1", ""}, {"txtSep2", ""}, {"txtDtPrefix", ""}, {"txtDtSuffix", ""},
        {"txtAddChangeExtension", ""}, {"txtMaskPreview", ""}};
    for (const auto &[name, text] : texts)
        EXPECT_EQ(box(name)->text(), text) << name;
    for (const char *name : {"optIncrement", "optNumeric", "optInsert", "optReplace", "optDtIncrement", "optID3V1"})
        EXPECT_TRUE(option(name)->isChecked()) << name;
    for (const char *name : {"chkInsertAfter", "chkInsertBefore", "chkCaseSensitive", "chkAllOccurance",
                             "chkReverseFileName", "chkRemoveExtension", "chkAddChangeExtension"})
        EXPECT_FALSE(check(name)->isChecked()) << name;

    EXPECT_EQ(get<QLabel>("lblIncrementDecrement")->text(), "Increment By");
    EXPECT_EQ(get<UpDown>("udStartWith")->minimum(), 0);
    EXPECT_TRUE(get<UpDown>("udStartWith")->isEnabled());
    EXPECT_TRUE(get<QGroupBox>("fmeInsert")->isEnabled());
    EXPECT_FALSE(get<QGroupBox>("fmeDelete")->isEnabled());
    EXPECT_EQ(BackColor(box("txtDelFromChar")), ColorGrey);
    EXPECT_EQ(BackColor(box("txtDelNoOfChars")), ColorGrey);
    EXPECT_EQ(BackColor(box("txtInsText")), ColorWhite);
    EXPECT_TRUE(box("txtReplaceWith")->isEnabled());
    EXPECT_TRUE(box("txtAddChangeExtension")->isHidden());

    EXPECT_EQ(get<QDateEdit>("dtpStartDate")->date(), QDate::currentDate());
    EXPECT_EQ(get<QDateEdit>("dtpStartDate")->displayFormat(), "dd-MMM-yyyy");
    EXPECT_TRUE(get<QDateEdit>("dtpStartDate")->calendarPopup());
    EXPECT_EQ(combo("cmbPeriod")->currentText(), "Day");
    EXPECT_EQ(combo("cmbDtPart1")->currentText(), "DD");
    EXPECT_EQ(combo("cmbDtPart2")->currentText(), "MMM");
    EXPECT_EQ(combo("cmbDtPart3")->currentText(), "YYYY");
    EXPECT_EQ(get<UpDown>("udDtIncrementby")->maximum(), 10);
    for (const char *name : {"cmbNewFileNameFormat", "cmbExtensionFormat"}) {
        EXPECT_EQ(combo(name)->currentText(), "None");
        EXPECT_EQ(combo(name)->count(), 4);
        EXPECT_EQ(combo(name)->itemText(3), "Proper Case");
    }
    EXPECT_EQ(combo("cmbDtPart1")->count(), 13);
    EXPECT_EQ(combo("cmbGenre")->itemText(0), "");
    EXPECT_EQ(combo("cmbGenre")->itemData(0).toInt(), -1);

    EXPECT_FALSE(get<QPushButton>("cmdApply")->isEnabled());
    EXPECT_FALSE(get<QPushButton>("cmdUndo")->isEnabled());
    EXPECT_TRUE(get<QPushButton>("cmdPreview")->isEnabled());
    EXPECT_FALSE(window().isVisible());
}

TEST_F(MainWindowTest, MinNumValOfThreeStartsNumberingAtThree)
{
    m_settings.MinNumVal = 3;
    EXPECT_EQ(box("txtStartWith")->text(), "3");
    auto *spin = get<UpDown>("udStartWith");
    EXPECT_EQ(spin->minimum(), 3);
    QTest::mouseClick(spin->downButton(), Qt::LeftButton);
    EXPECT_EQ(box("txtStartWith")->text(), "3");
    QTest::mouseClick(spin->upButton(), Qt::LeftButton);
    EXPECT_EQ(box("txtStartWith")->text(), "4");
}

TEST_F(MainWindowTest, ResetOnEachFolderFollowsSubfolderBoxAndTab)
{
    auto *sub = check("chkSearchIncSubFlder");
    auto *reset = check("chkResetOnEachFolder");
    sub->setChecked(true);
    EXPECT_FALSE(reset->isHidden());
    EXPECT_EQ(reset->text(), "Reset Number on each folder");
    selectTab("Date");
    EXPECT_EQ(reset->text(), "Reset Date on each folder");
    reset->setChecked(true);
    selectTab("ID3 Tag");
    EXPECT_FALSE(reset->isHidden());
    EXPECT_TRUE(reset->isChecked());
    selectTab("General");
    EXPECT_TRUE(reset->isHidden());
    EXPECT_FALSE(reset->isChecked());

    sub->setChecked(false);
    selectTab("PrefixSuffix");
    sub->setChecked(true);
    EXPECT_TRUE(reset->isHidden());
    selectTab("AlphaNumeric");
    EXPECT_FALSE(reset->isHidden());
    reset->setChecked(true);
    sub->setChecked(false);
    EXPECT_TRUE(reset->isHidden());
    EXPECT_FALSE(reset->isChecked());

    option("optSearchFolders")->click();
    EXPECT_EQ(check("chkShowHidden")->text(), "Show Hidden Folders");
    option("optSearchFiles")->click();
    EXPECT_EQ(check("chkShowHidden")->text(), "Show Hidden Files");
}

TEST_F(MainWindowTest, OptionRulesOfThePages)
{
    option("optAlphabetic")->click();
    EXPECT_EQ(box("txtStartWith")->text(), "a");
    EXPECT_FALSE(get<UpDown>("udStartWith")->isEnabled());
    EXPECT_EQ(get<UpDown>("udIncrement")->maximum(), 26);
    box("txtIncrement")->clear();
    option("optNumeric")->click();
    EXPECT_EQ(box("txtStartWith")->text(), "0");
    EXPECT_EQ(box("txtIncrement")->text(), "1");
    EXPECT_EQ(get<UpDown>("udIncrement")->maximum(), 99999);
    option("optDecrement")->click();
    EXPECT_EQ(get<QLabel>("lblIncrementDecrement")->text(), "Decrement By");
    option("optDtDecrement")->click();
    EXPECT_EQ(get<QLabel>("lblDtIncrementBy")->text(), "Decrement By");

    box("txtDelFromChar")->clear();
    option("optDelete")->click();
    EXPECT_EQ(box("txtDelFromChar")->text(), "1");
    EXPECT_FALSE(get<QGroupBox>("fmeInsert")->isEnabled());
    EXPECT_TRUE(get<QGroupBox>("fmeDelete")->isEnabled());
    EXPECT_EQ(BackColor(box("txtInsText")), ColorGrey);
    EXPECT_EQ(BackColor(box("txtDelNoOfChars")), ColorWhite);

    option("optRemove")->click();
    EXPECT_FALSE(box("txtReplaceWith")->isEnabled());
    EXPECT_EQ(BackColor(box("txtReplaceWith")), ColorGrey);

    box("txtStartOnOccurance")->setText("2");
    box("txtOccuranceCount")->setText("3");
    check("chkAllOccurance")->click();
    EXPECT_EQ(box("txtStartOnOccurance")->text(), "");
    EXPECT_EQ(box("txtOccuranceCount")->text(), "");
    EXPECT_FALSE(box("txtOccuranceCount")->isEnabled());
    EXPECT_FALSE(get<UpDown>("udStartOnOccurance")->isEnabled());
    check("chkAllOccurance")->click();
    EXPECT_TRUE(box("txtOccuranceCount")->isEnabled());
    EXPECT_TRUE(get<UpDown>("udOccuranceCount")->isEnabled());
    EXPECT_EQ(BackColor(box("txtOccuranceCount")), ColorWhite);
}

TEST_F(MainWindowTest, ExtensionBoxesExcludeEachOther)
{
    check("chkAddChangeExtension")->click();
    EXPECT_FALSE(box("txtAddChangeExtension")->isHidden());
    box("txtAddChangeExtension")->setText("bak");
    check("chkRemoveExtension")->click();
    EXPECT_FALSE(check("chkAddChangeExtension")->isChecked());
    EXPECT_TRUE(box("txtAddChangeExtension")->isHidden());
    EXPECT_EQ(box("txtAddChangeExtension")->text(), "");
    check("chkAddChangeExtension")->click();
    EXPECT_FALSE(check("chkRemoveExtension")->isChecked());
}

TEST_F(MainWindowTest, PeriodPickSetsTheStepMaximum)
{
    auto *period = combo("cmbPeriod");
    auto *spin = get<UpDown>("udDtIncrementby");
    const std::pair<int, int> picks[] = {{1, 12}, {2, 9999}, {0, 31}};
    for (const auto &[index, maximum] : picks) {
        period->setCurrentIndex(index);
        emit period->activated(index);
        EXPECT_EQ(spin->maximum(), maximum) << index;
    }
    period->setCurrentIndex(1);
    emit period->activated(1);
    box("txtDtIncrementBy")->setText("12");
    QTest::mouseClick(spin->upButton(), Qt::LeftButton);
    EXPECT_EQ(box("txtDtIncrementBy")->text(), "12");
}

TEST_F(MainWindowTest, ResetSetsBackOnlyTheSelectedPage)
{
    selectTab("Date");
    get<QDateEdit>("dtpStartDate")->setDate(QDate(2001, 2, 3));
    combo("cmbDtPart1")->setCurrentText("None");
    combo("cmbDtPart3")->setCurrentText("Y");
    box("txtSep1")->setText("-");
    box("txtDtIncrementBy")->setText("7");
    option("optDtDecrement")->click();
    box("txtPrefix")->setText("keep");
    get<QPushButton>("cmdReset")->click();
    EXPECT_EQ(get<QDateEdit>("dtpStartDate")->date(), QDate::currentDate());
    EXPECT_EQ(combo("cmbDtPart1")->currentText(), "DD");
    EXPECT_EQ(combo("cmbDtPart2")->currentText(), "MMM");
    EXPECT_EQ(combo("cmbDtPart3")->currentText(), "YYYY");
    EXPECT_EQ(box("txtSep1")->text(), "");
    EXPECT_EQ(box("txtDtIncrementBy")->text(), "1");
    EXPECT_TRUE(option("optDtIncrement")->isChecked());
    EXPECT_EQ(get<QLabel>("lblDtIncrementBy")->text(), "Increment By");
    EXPECT_EQ(box("txtPrefix")->text(), "keep");

    selectTab("AlphaNumeric");
    option("optAlphabetic")->click();
    box("txtPadding")->setText("000");
    check("chkInsertAfter")->click();
    get<QPushButton>("cmdReset")->click();
    EXPECT_TRUE(option("optNumeric")->isChecked());
    EXPECT_TRUE(get<UpDown>("udStartWith")->isEnabled());
    EXPECT_EQ(box("txtStartWith")->text(), "0");
    EXPECT_EQ(box("txtPadding")->text(), "");
    EXPECT_FALSE(check("chkInsertAfter")->isChecked());

    selectTab("General");
    check("chkAddChangeExtension")->click();
    box("txtAddChangeExtension")->setText("bak");
    combo("cmbExtensionFormat")->setCurrentIndex(2);
    get<QPushButton>("cmdReset")->click();
    EXPECT_TRUE(box("txtAddChangeExtension")->isHidden());
    EXPECT_EQ(box("txtAddChangeExtension")->text(), "");
    EXPECT_EQ(combo("cmbExtensionFormat")->currentText(), "None");

    selectTab("ID3 Tag");
    box("txtMaskPreview")->setText("<ID3V1!Artist>.mp3");
    get<QPushButton>("cmdReset")->click();
    EXPECT_EQ(box("txtMaskPreview")->text(), "<ID3V1!Artist>.mp3");
}

TEST_F(MainWindowTest, TabClickDisablesApplyAndUndo)
{
    get<QPushButton>("cmdApply")->setEnabled(true);
    get<QPushButton>("cmdUndo")->setEnabled(true);
    selectTab("General");
    EXPECT_FALSE(get<QPushButton>("cmdApply")->isEnabled());
    EXPECT_FALSE(get<QPushButton>("cmdUndo")->isEnabled());
}

TEST_F(MainWindowTest, StatusBarHasThreeKeyedPanelsAndTheDateTooltip)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(MainWindow::StatusDateText(QDate(2026, 1, 5), QLocale()), "Monday, January 05, 2026");
    auto *bar = get<QStatusBar>("sbGeneral");
    QStringList keys;
    for (QLabel *label : bar->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
        keys << label->property("Key").toString();
    EXPECT_EQ(keys, QStringList({"Message", "Files", "Clock"}));

    window().SetStatusText("Searching...", "Message");
    window().SetStatusText("3 Files found", "Files");
    EXPECT_EQ(window().StatusPanel("Message")->text(), "Searching...");
    EXPECT_EQ(window().StatusPanel("Files")->text(), "3 Files found");
    EXPECT_FALSE(window().StatusPanel("Clock")->text().isEmpty());
    EXPECT_TRUE(window().findChild<QTimer *>("tmrClock")->isActive());

    window().show();
    QLabel *files = window().StatusPanel("Files");
    EXPECT_TRUE(files->toolTip().isEmpty());
    const QPoint over(files->geometry().center().x(), 2);
    QMouseEvent move(QEvent::MouseMove, over, bar->mapToGlobal(over), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(bar, &move);
    EXPECT_EQ(files->toolTip(), MainWindow::StatusDateText(QDate::currentDate(), QLocale()));
    QLocale::setDefault(QLocale::system());
}

TEST_F(MainWindowTest, ResizeKeepsTheMinimumHeightAndWidensTheTabsBesideTheButtons)
{
    window().show();
    window().resize(1200, 100);
    QCoreApplication::processEvents();
    EXPECT_GE(window().height(), TwipsToPixels(6000, &window()));

    int lastTabWidth = 0;
    for (int width : {1000, 1400}) {
        window().resize(width, 800);
        QCoreApplication::processEvents();
        auto *tabs = get<QTabWidget>("tabFN");
        auto *buttons = get<QWidget>("fmeButtons");
        auto *search = get<QWidget>("fmeSearch");
        const auto rightOf = [this](QWidget *w) { return w->mapTo(&window(), QPoint(w->width(), 0)).x(); };
        const auto bottomOf = [this](QWidget *w) { return w->mapTo(&window(), QPoint(0, w->height())).y(); };
        // The button column stays at the right edge of the search frame, bottom-aligned
        // with the tabs, which take the rest of the width.
        EXPECT_EQ(rightOf(buttons), rightOf(search)) << width;
        EXPECT_EQ(bottomOf(tabs), bottomOf(buttons)) << width;
        EXPECT_GT(tabs->width(), lastTabWidth);
        lastTabWidth = tabs->width();
    }
}

TEST_F(MainWindowTest, SplashShowsTheMainWindowOnceWhenItsTimerFires)
{
    SplashScreen splash(&window());
    auto *timer = splash.findChild<QTimer *>("Timer1");
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 2000);
    EXPECT_TRUE(timer->isActive());
    EXPECT_NE(splash.findChild<QFrame *>("Frame1"), nullptr);
    EXPECT_NE(splash.findChild<QLabel *>("Picture1"), nullptr);
    splash.show();
    EXPECT_FALSE(window().isVisible());
    splash.reject(); // Escape does not end the splash early
    EXPECT_TRUE(splash.isVisible());

    int shows = 0;
    struct ShowCounter : QObject {
        int *count;
        explicit ShowCounter(int *c) : count(c) {}
        bool eventFilter(QObject *, QEvent *e) override { if (e->type() == QEvent::Show) ++*count; return false; }
    } counter(&shows);
    window().installEventFilter(&counter);
    splash.onClockTick();
    splash.onClockTick();
    EXPECT_FALSE(splash.isVisible());
    EXPECT_FALSE(timer->isActive());
    EXPECT_TRUE(window().isVisible());
    EXPECT_EQ(shows, 1);
    window().removeEventFilter(&counter);
}

TEST_F(MainWindowTest, TheSplashGoesAsSoonAsTheWindowIsReadyOnceItWasSeen)
{
    {
        // Ready at once: the splash stays its shortest time, then shows the window
        // without waiting for its timer.
        SplashScreen splash(&window());
        splash.findChild<QTimer *>("Timer1")->stop();
        splash.show();
        splash.windowReady();
        EXPECT_TRUE(splash.isVisible());
        EXPECT_FALSE(window().isVisible());
        QTRY_VERIFY(window().isVisible());
        EXPECT_FALSE(splash.isVisible());
    }
    window().hide();
    SplashScreen late(&window());
    late.show();
    QTest::qWait(SplashScreen::ShortestMs);
    late.windowReady(); // ready after the shortest time: the splash goes now
    EXPECT_FALSE(late.isVisible());
    EXPECT_TRUE(window().isVisible());
}

TEST_F(MainWindowTest, WithoutTheSplashTheWindowComesUpAtOnce)
{
    const SharedSettings saved = sharedSettings();
    sharedSettings().StartupFolder = m_dir.path();
    sharedSettings().ShowSplash = 0;
    const std::unique_ptr<MainWindow> shown = Main([] { return true; });
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    for (QWidget *top : QApplication::topLevelWidgets())
        EXPECT_FALSE(top->objectName() == QLatin1String("frmSplash") && top->isVisible());
    sharedSettings() = saved;
}

TEST_F(MainWindowTest, ExitAndTheExitMenuCloseTheWindow)
{
    window().show();
    get<QPushButton>("cmdExit")->click();
    EXPECT_FALSE(window().isVisible());
    window().show();
    get<QAction>("mnuExit")->trigger();
    EXPECT_FALSE(window().isVisible());
}

} // namespace
