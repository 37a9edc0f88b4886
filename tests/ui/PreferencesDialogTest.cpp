// SPDX-License-Identifier: GPL-3.0-or-later
#include "CannedPlatform.h"
#include "journal/JournalStore.h"
#include "settings/SettingsFile.h"
#include "settings/SharedSettings.h"
#include "support/TestSupport.h"
#include "ui/PreferencesDialog.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

class PreferencesDialogTest : public ::testing::Test
{
protected:
    QTemporaryDir m_dir;
    CannedPlatform m_platform;
    int m_refreshed = 0;
    std::unique_ptr<PreferencesDialog> m_dlg;

    void SetUp() override
    {
        SetSettingsPath(path());
        sharedSettings() = SharedSettings{};
        sharedSettings().StartupFolder = QStringLiteral("/start");
        sharedSettings().ExportLocation = QStringLiteral("/export");
        open();
    }
    void TearDown() override
    {
        SetSettingsPath({});
        sharedSettings() = SharedSettings{};
    }
    void open() { m_dlg = std::make_unique<PreferencesDialog>([this] { ++m_refreshed; }); }
    QString path() const { return m_dir.filePath(QStringLiteral("Settings.ini")); }
    template <class T> T *child(const char *name) { return m_dlg->findChild<T *>(QString::fromLatin1(name)); }
    void click(const char *name) { QTest::mouseClick(child<QPushButton>(name), Qt::LeftButton); }
    QTableView *columns() { return child<QTableView>("vsColumnSettings"); }
    QString cell(int row, int column) { return columns()->model()->index(row, column).data().toString(); }
    bool visible(int row)
    {
        return columns()->model()->index(row, 2).data(Qt::CheckStateRole).toInt() == Qt::Checked;
    }
    QString written() const { return QString::fromUtf8(ReadTestFile(path())); }
};

TEST_F(PreferencesDialogTest, OpensWithTheSharedSettings)
{
    EXPECT_EQ(m_dlg->windowTitle(), QStringLiteral("Preferences"));
    auto *styles = child<QComboBox>("cmbGridStyles");
    ASSERT_EQ(styles->count(), 11);
    EXPECT_EQ(styles->currentText(), QStringLiteral("Flat"));
    EXPECT_EQ(styles->itemData(6).toInt(), 8);
    EXPECT_EQ(styles->itemText(10), QStringLiteral("Excel"));
    EXPECT_TRUE(child<QCheckBox>("chkShowGrid")->isChecked());
    EXPECT_EQ(static_cast<quint32>(m_dlg->swatchColor(QStringLiteral("shpGridColor"))), 0x8000000Fu);
    EXPECT_EQ(child<QLineEdit>("txtStartUpFolder")->text(), QStringLiteral("/start"));
    EXPECT_EQ(child<QLineEdit>("txtExportLocation")->text(), QStringLiteral("/export"));
    const QStringList names = {QStringLiteral("File Name"), QStringLiteral("Selection"), QStringLiteral("New File Name"),
                               QStringLiteral("Size"), QStringLiteral("Type"), QStringLiteral("Modified"),
                               QStringLiteral("Location"), QStringLiteral("Date Taken")};
    ASSERT_EQ(columns()->model()->rowCount(), 8);
    for (int r = 0; r < 8; ++r) {
        EXPECT_EQ(cell(r, 0), QString::number(r + 1));
        EXPECT_EQ(cell(r, 1), names[r]);
        // "Date Taken" has no entry in the stored list of seven: it starts cleared.
        EXPECT_EQ(visible(r), r < 7) << r;
    }
    EXPECT_EQ(columns()->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Sr#"));
}

TEST_F(PreferencesDialogTest, AStoredStyleThatIsNotOfferedShowsNoItemAndIsKeptAtOk)
{
    sharedSettings().Style = 7;
    open();
    EXPECT_EQ(child<QComboBox>("cmbGridStyles")->currentIndex(), -1);
    m_dlg->onOkClicked();
    EXPECT_TRUE(written().contains(QStringLiteral("\nStyle=7\n")));
    EXPECT_EQ(sharedSettings().Style, 7);
}

TEST_F(PreferencesDialogTest, ShowGridClearedDisablesTheStyleAndStoresZeroKeepingTheStyle)
{
    child<QComboBox>("cmbGridStyles")->setCurrentIndex(4);   // "Inset Horizontal"
    child<QCheckBox>("chkShowGrid")->click();
    EXPECT_FALSE(child<QComboBox>("cmbGridStyles")->isEnabled());
    EXPECT_FALSE(child<QPushButton>("cmdGridColor")->isEnabled());
    EXPECT_TRUE(child<QPushButton>("cmdGridForeColor")->isEnabled());
    click("cmdOK");
    EXPECT_TRUE(written().contains(QStringLiteral("Style=5\nShow/Hide=0\n")));
    EXPECT_EQ(sharedSettings().ShowHide, 0);
    EXPECT_EQ(sharedSettings().Style, 5);
    EXPECT_EQ(m_refreshed, 1);
    EXPECT_EQ(m_dlg->result(), QDialog::Accepted);
}

TEST_F(PreferencesDialogTest, ColourChoosersTakeBlackAndKeepTheSwatchOnCancel)
{
    m_platform.dialogs.colorAnswer = QColor(Qt::black);
    click("cmdGridForeColor");
    EXPECT_EQ(m_dlg->swatchColor(QStringLiteral("shpGridForeColor")), 0);
    m_platform.dialogs.colorAnswer = QColor(0x40, 0x80, 0xFF);
    click("cmdGridBackColorSel");
    EXPECT_EQ(m_dlg->swatchColor(QStringLiteral("shpGridBackColorSel")), 0x00FF8040);
    m_platform.dialogs.colorAnswer.reset();
    click("cmdGridBackColorSel");
    EXPECT_EQ(m_dlg->swatchColor(QStringLiteral("shpGridBackColorSel")), 0x00FF8040);
    // Custom colours start black and stay from one chooser to the next.
    ASSERT_EQ(m_platform.dialogs.customColorsSeen.size(), 3);
    EXPECT_EQ(m_platform.dialogs.customColorsSeen[0], QList<QColor>(16, QColor(Qt::black)));
    m_platform.dialogs.colorToDefine = QList<QColor>(16, QColor(Qt::yellow));
    click("cmdGridColor");
    click("cmdGridColor");
    EXPECT_EQ(m_platform.dialogs.customColorsSeen.last(), QList<QColor>(16, QColor(Qt::yellow)));
    click("cmdOK");
    EXPECT_TRUE(written().contains(QStringLiteral("ForeColor=0\n")));
    EXPECT_TRUE(written().contains(QStringLiteral("BackColorSel=16744512\n")));
}

TEST_F(PreferencesDialogTest, UpAndDownMoveTheCurrentRowAndRenumber)
{
    QTableView *view = columns();
    view->setCurrentIndex(view->model()->index(0, 1));
    click("cmdUp");
    EXPECT_EQ(cell(0, 1), QStringLiteral("File Name"));
    view->setCurrentIndex(view->model()->index(3, 1));
    click("cmdUp");
    EXPECT_EQ(cell(2, 1), QStringLiteral("Size"));
    EXPECT_EQ(cell(2, 0), QStringLiteral("3"));
    EXPECT_EQ(cell(3, 1), QStringLiteral("New File Name"));
    EXPECT_EQ(view->currentIndex().row(), 2);
    view->setCurrentIndex(view->model()->index(7, 1));
    click("cmdDown");
    EXPECT_EQ(cell(7, 1), QStringLiteral("Date Taken"));
}

TEST_F(PreferencesDialogTest, SpaceAndTheSelectionButtonsSetTheVisibleBoxes)
{
    QTableView *view = columns();
    view->setFocus();
    view->setCurrentIndex(view->model()->index(1, 1));
    QTest::keyClick(view, Qt::Key_Space);
    EXPECT_FALSE(visible(1));
    click("cmdInvertSelection");
    EXPECT_TRUE(visible(1));
    EXPECT_FALSE(visible(0));
    click("cmdDeselectAll");
    for (int r = 0; r < 8; ++r)
        EXPECT_FALSE(visible(r));
    click("cmdSelectAll");
    click("cmdOK");
    EXPECT_TRUE(written().contains(QStringLiteral("Visibility=1,1,1,1,1,1,1,1\n")));
}

TEST_F(PreferencesDialogTest, VisibilityFollowsTheRowsOrderAndBoxesPastAShortListStartCleared)
{
    sharedSettings().ColumnVisible = {QStringLiteral("1"), QStringLiteral("0")};
    open();
    EXPECT_TRUE(visible(0));
    EXPECT_FALSE(visible(1));
    EXPECT_FALSE(visible(2));
    columns()->setCurrentIndex(columns()->model()->index(1, 1));
    click("cmdUp");
    click("cmdOK");
    EXPECT_TRUE(written().contains(QStringLiteral("Visibility=0,1,0,0,0,0,0,0\n")));
    EXPECT_EQ(sharedSettings().ColumnVisible.size(), 8);
}

TEST_F(PreferencesDialogTest, SetDefaultThenCancelChangesNothing)
{
    sharedSettings().BackPicture = QStringLiteral("/p.jpg");
    sharedSettings().Style = 12;
    sharedSettings().ColumnVisible = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"),
                                      QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1")};
    open();
    EXPECT_FALSE(visible(0));
    EXPECT_TRUE(visible(7));
    click("cmdSetDefault");
    // The grid's own columns, without "Date Taken".
    for (int r = 0; r < 8; ++r)
        EXPECT_EQ(visible(r), r < 7) << r;
    EXPECT_TRUE(child<QLineEdit>("txtBackPicture")->text().isEmpty());
    EXPECT_EQ(child<QComboBox>("cmbGridStyles")->currentText(), QStringLiteral("Flat"));
    EXPECT_EQ(child<QLineEdit>("txtStartUpFolder")->text(), QDir::homePath());
    EXPECT_EQ(child<QLineEdit>("txtExportLocation")->text(), QStringLiteral("/export"));
    click("cmdCancel");
    EXPECT_EQ(m_dlg->result(), QDialog::Rejected);
    EXPECT_FALSE(QFile::exists(path()));
    EXPECT_EQ(sharedSettings().Style, 12);
    EXPECT_EQ(m_refreshed, 0);
}

TEST_F(PreferencesDialogTest, OkWritesEveryKeyInOrder)
{
    WriteTestFile(path(), "[Settings]\nMinNumVal=3\n");
    sharedSettings().ForeColor = 255;
    sharedSettings().ShowRenameLog = 1;
    open();
    click("cmdSetDefault");
    m_platform.dialogs.fileAnswer = FileDialogAnswer{{QStringLiteral("/pics/back.jpg")}, 1};
    click("cmdBackGround");
    m_platform.dialogs.folderAnswer = QStringLiteral("/data/out");
    click("cmdExportLocation");
    click("cmdOK");
    EXPECT_EQ(written(), QStringLiteral("[Settings]\nMinNumVal=3\n[Grid]\nBackPicture=/pics/back.jpg\nStyle=1\n"
                                        "Show/Hide=1\nForeColor=-2147483640\nForeColorSel=-2147483634\n"
                                        "BackColor=-2147483643\nBackColorSel=-2147483635\nGridColor=-2147483633\n"
                                        "[ColumnSetting]\nVisibility=1,1,1,1,1,1,1,0\n[General]\nStartupFolder=")
                             + QDir::homePath() + QStringLiteral("\nExportLocation=/data/out\nShowRenameLog=0\n"
                                                                 "SortNumbersByValue=1\n"
                                                                 "CompleteChains=1\nPreviewAsYouType=0\nShowSplash=1\nSystemDates=0\n"
                                                                 "TagSlashReplacement=-\n[Journal]\nMaxBatches=100\n"
                                                                 "MaxMegabytes=50\n"));
    EXPECT_EQ(sharedSettings().BackPicture, QStringLiteral("/pics/back.jpg"));
    EXPECT_EQ(sharedSettings().ExportLocation, QStringLiteral("/data/out"));
    EXPECT_EQ(sharedSettings().ShowRenameLog, 0);
    EXPECT_EQ(m_refreshed, 1);
}

TEST_F(PreferencesDialogTest, NumbersByValueIsOnUntilClearedAndSetDefaultTurnsItOn)
{
    auto *box = child<QCheckBox>("chkSortNumbersByValue");
    EXPECT_EQ(box->text(), QStringLiteral("Sort numbers in names by value"));
    EXPECT_TRUE(box->isChecked());
    box->setChecked(false);
    click("cmdOK");
    EXPECT_EQ(sharedSettings().SortNumbersByValue, 0);
    EXPECT_TRUE(written().contains(QStringLiteral("\nSortNumbersByValue=0\n")));
    open();
    EXPECT_FALSE(child<QCheckBox>("chkSortNumbersByValue")->isChecked());
    click("cmdSetDefault");
    EXPECT_TRUE(child<QCheckBox>("chkSortNumbersByValue")->isChecked());
}

TEST_F(PreferencesDialogTest, TheSlashReplacementAndTheHistoryLimitsAreWrittenAndReadBack)
{
    auto *slash = child<QLineEdit>("txtTagSlashReplacement");
    auto *batches = child<QLineEdit>("txtHistoryBatches");
    auto *megabytes = child<QLineEdit>("txtHistoryMegabytes");
    EXPECT_EQ(slash->text(), "-");
    EXPECT_EQ(batches->text(), "100");
    EXPECT_EQ(megabytes->text(), "50");
    slash->clear();
    QTest::keyClicks(slash, "/_");
    EXPECT_EQ(slash->text(), "_");
    batches->clear();
    QTest::keyClicks(batches, "7x");
    megabytes->setText(QStringLiteral("0")); // no limit of 0: the one set stays
    click("cmdOK");
    EXPECT_EQ(sharedSettings().TagSlashReplacement, "_");
    EXPECT_EQ(JournalLimitsFromSettings().maxBatches, 7);
    EXPECT_EQ(JournalLimitsFromSettings().maxBytes, 50LL * 1024 * 1024);
    // Emptied, the replacement is gone: a "/" of a tag makes the name invalid again.
    open();
    child<QLineEdit>("txtTagSlashReplacement")->clear();
    click("cmdOK");
    SharedSettings read;
    ASSERT_TRUE(ReadSettings(read, nullptr));
    EXPECT_EQ(read.TagSlashReplacement, QString());
    EXPECT_EQ(read.JournalMaxBatches, 7);
}

// A settings file without the key reads as on; cleared, it is written as 0 and read back so.
TEST_F(PreferencesDialogTest, CompleteChainsIsOnWithoutItsKeyAndKeepsItsClearedState)
{
    WriteTestFile(path(), "[General]\nShowRenameLog=0\n");
    ASSERT_TRUE(ReadSettings());
    EXPECT_EQ(sharedSettings().CompleteChains, 1);
    open();
    auto *box = child<QCheckBox>("chkCompleteChains");
    EXPECT_EQ(box->text(), QStringLiteral("Complete chains and swaps"));
    EXPECT_TRUE(box->isChecked());
    box->setChecked(false);
    click("cmdOK");
    EXPECT_TRUE(written().contains(QStringLiteral("\nCompleteChains=0\n"))) << written().toStdString();
    sharedSettings().CompleteChains = 1;
    ASSERT_TRUE(ReadSettings());
    EXPECT_EQ(sharedSettings().CompleteChains, 0);
    open();
    EXPECT_FALSE(child<QCheckBox>("chkCompleteChains")->isChecked());
    click("cmdSetDefault");
    EXPECT_TRUE(child<QCheckBox>("chkCompleteChains")->isChecked());
}

TEST_F(PreferencesDialogTest, ChoosersGetTheirFilterAndTitleAndCancelLeavesTheBoxes)
{
    click("cmdBackGround");
    ASSERT_EQ(m_platform.dialogs.fileRequests.size(), 1);
    const FileDialogRequest &r = m_platform.dialogs.fileRequests[0];
    EXPECT_EQ(r.NameFilters, (QStringList{QStringLiteral("Bitmap Image (*.bmp)"),
                                          QStringLiteral("JPEG Image (*.jpg)"),
                                          QStringLiteral("GIF Image (*.gif)")}));
    EXPECT_EQ(r.FilterIndex, 0);
    EXPECT_EQ(r.DefaultSuffix, QStringLiteral("jpg"));
    click("cmdStartupFolder");
    click("cmdExportLocation");
    EXPECT_EQ(m_platform.dialogs.folderTitles, QStringList(2, QStringLiteral("Select Startup Folder")));
    EXPECT_EQ(child<QLineEdit>("txtStartUpFolder")->text(), QStringLiteral("/start"));
    EXPECT_EQ(child<QLineEdit>("txtExportLocation")->text(), QStringLiteral("/export"));
}

TEST_F(PreferencesDialogTest, AFileThatCannotBeWrittenIsReportedAndNothingChanges)
{
    SetSettingsPath(m_dir.filePath(QStringLiteral("blocker/Settings.ini")));
    WriteTestFile(m_dir.filePath(QStringLiteral("blocker")), "x");
    child<QCheckBox>("chkShowRenameLog")->setChecked(true);
    m_dlg->show();
    click("cmdOK");
    ASSERT_EQ(m_platform.messages.shown.size(), 1);
    EXPECT_TRUE(m_platform.messages.shown[0].startsWith(QStringLiteral("critical: Unable to save the settings.")));
    EXPECT_TRUE(m_dlg->isVisible());
    EXPECT_EQ(sharedSettings().ShowRenameLog, 0);
    EXPECT_EQ(m_refreshed, 0);
}

} // namespace

TEST_F(PreferencesDialogTest, SystemDatesAreOffUntilCheckedAndThenTheGridFollowsTheLocale)
{
    WriteTestFile(path(), "[General]\nShowRenameLog=0\n");
    ASSERT_TRUE(ReadSettings());
    EXPECT_EQ(sharedSettings().SystemDates, 0);
    open();
    auto *box = child<QCheckBox>("chkSystemDates");
    EXPECT_EQ(box->text(), QStringLiteral("Dates in the system's format"));
    EXPECT_FALSE(box->isChecked());
    box->setChecked(true);
    click("cmdOK");
    EXPECT_EQ(sharedSettings().SystemDates, 1);
    ASSERT_TRUE(ReadSettings());
    EXPECT_EQ(sharedSettings().SystemDates, 1);
    open();
    EXPECT_TRUE(child<QCheckBox>("chkSystemDates")->isChecked());
    click("cmdSetDefault");
    EXPECT_FALSE(child<QCheckBox>("chkSystemDates")->isChecked());
}

TEST_F(PreferencesDialogTest, TheSplashIsOnWithoutItsKeyUntilClearedAndSetDefaultTurnsItOn)
{
    WriteTestFile(path(), "[General]\nShowRenameLog=0\n");
    ASSERT_TRUE(ReadSettings());
    EXPECT_EQ(sharedSettings().ShowSplash, 1);
    open();
    auto *box = child<QCheckBox>("chkShowSplash");
    EXPECT_EQ(box->text(), QStringLiteral("Show the splash screen at start"));
    EXPECT_TRUE(box->isChecked());
    box->setChecked(false);
    click("cmdOK");
    EXPECT_EQ(sharedSettings().ShowSplash, 0);
    ASSERT_TRUE(ReadSettings());
    EXPECT_EQ(sharedSettings().ShowSplash, 0);
    open();
    EXPECT_FALSE(child<QCheckBox>("chkShowSplash")->isChecked());
    click("cmdSetDefault");
    EXPECT_TRUE(child<QCheckBox>("chkShowSplash")->isChecked());
}
