// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleNames.h"
#include "CannedPlatform.h"
#include "MainWindowFixture.h"

#include <QApplication>
#include <QSet>
#include <QTest>

#include "ui/UpDown.h"

#include <QToolButton>

#include "journal/JournalStore.h"
#include "ui/AccessibleNames.h"
#include "ui/AboutDialog.h"
#include "ui/MaskEditorDialog.h"
#include "ui/PreferencesDialog.h"
#include "ui/RenameHistoryDialog.h"
#include "ui/SettingsDialog.h"
#include "ui/TagsFromNamesDialog.h"
#include "ui/ViewLogDialog.h"
#include "ui/HelpWindow.h"

// Names as a screen reader gets them, once the program has named the controls of each
// window on its first showing.
TEST_F(MainWindowTest, EveryControlOfTheMainWindowHasAName)
{
    NameControlsOfEveryWindow(qApp);
    window().show();
    EXPECT_EQ(UnnamedControls(&window()).join(QStringLiteral(", ")).toStdString(), "");
    const auto name = [this](const char *control) {
        QWidget *w = window().findChild<QWidget *>(QLatin1String(control));
        return w ? QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name) : QString();
    };
    EXPECT_EQ(name("txtPrefix"), QStringLiteral("Prefix"));
    EXPECT_EQ(name("txtAddress"), QStringLiteral("Address"));
    EXPECT_EQ(name("txtAddChangeExtension"), QStringLiteral("Add/Change Extension"));
    EXPECT_EQ(name("cmdPreview"), QStringLiteral("Preview"));
    // A label whose text changes names its box with the new text.
    EXPECT_EQ(name("txtIncrement"), QStringLiteral("Increment By"));
    option("optDecrement")->click();
    EXPECT_EQ(name("txtIncrement"), QStringLiteral("Decrement By"));

    // Combo boxes are named by their labels, never by the item they show; the item is
    // their value.
    const std::pair<const char *, const char *> combos[] = {
        {"cmbFilterPattern", "Filter"},         {"cmbNewFileNameFormat", "Convert File Name to"},
        {"cmbExtensionFormat", "Convert Extension to"}, {"cmbDtPart1", "Part 1"},
        {"cmbDtPart2", "Part 2"},               {"cmbDtPart3", "Part 3"},
        {"cmbGenre", "Genre"}};
    for (const auto &[control, label] : combos)
        EXPECT_EQ(name(control), QLatin1String(label)) << control;
    EXPECT_EQ(QAccessible::queryAccessibleInterface(combo("cmbDtPart2"))->text(QAccessible::Value), "MMM");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(combo("cmbFilterPattern"))->text(QAccessible::Value), "*.*");
    // The two separators of the date format are told apart.
    EXPECT_NE(name("txtSep1"), name("txtSep2"));
    EXPECT_NE(name("txtSep1"), QStringLiteral("Date Format"));

    // Each spin and its arrows carry the label of its box, following a changed label.
    EXPECT_EQ(name("udStartWith"), QStringLiteral("Start With"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(get<UpDown>("udStartWith")->upButton())->text(QAccessible::Name),
              QStringLiteral("Start With up"));
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    get<UpDown>("udIncrement")->setFocus();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(get<UpDown>("udIncrement")->downButton())->text(QAccessible::Name),
              QStringLiteral("Decrement By down"));

    // Over the whole window: no combo box answers with its item, no spin or arrow with a
    // bare "Up" or "Down", and no two spins in view together share a name (each page of
    // the tabs is in view alone).
    for (QComboBox *box : window().findChildren<QComboBox *>()) {
        const QString shown = box->currentText();
        if (!shown.isEmpty()) {
            EXPECT_NE(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name), shown) << box->objectName().toStdString();
        }
    }
    QStringList spinNames;
    const auto pageOf = [](QWidget *w) {
        while (w && w->objectName() != QLatin1String("fmeTab"))
            w = w->parentWidget();
        return w ? w->property("Index").toString() : QStringLiteral("window");
    };
    for (UpDown *spin : window().findChildren<UpDown *>()) {
        for (QWidget *part : {static_cast<QWidget *>(spin), static_cast<QWidget *>(spin->upButton()),
                              static_cast<QWidget *>(spin->downButton())}) {
            const QString said = QAccessible::queryAccessibleInterface(part)->text(QAccessible::Name);
            EXPECT_FALSE(said == QLatin1String("Up") || said == QLatin1String("Down") || said == QLatin1String("Up and down"))
                << spin->objectName().toStdString();
            spinNames << pageOf(spin) + QLatin1Char(':') + said;
        }
    }
    EXPECT_EQ(spinNames.size(), QSet<QString>(spinNames.begin(), spinNames.end()).size()) << spinNames.join(", ").toStdString();
}

TEST_F(MainWindowTest, EveryControlOfTheDialogsHasAName)
{
    CannedPlatform platform;
    std::vector<std::unique_ptr<QWidget>> dialogs;
    dialogs.push_back(window().MakePreferencesDialog());
    dialogs.push_back(window().MakeSettingsDialog());
    dialogs.push_back(std::make_unique<MaskEditorDialog>(&window()));
    dialogs.push_back(std::make_unique<ViewLogDialog>(&window()));
    dialogs.push_back(std::make_unique<HelpWindow>(&window()));
    dialogs.push_back(std::make_unique<TagsFromNamesDialog>(&window()));
    dialogs.push_back(std::make_unique<AboutDialog>(&window()));
    dialogs.push_back(std::make_unique<RenameHistoryDialog>(JournalStore(m_dir.filePath(QStringLiteral("journal"))), &window()));
    NameControlsOfEveryWindow(qApp);
    for (const auto &dialog : dialogs) {
        dialog->show();
        EXPECT_EQ(UnnamedControls(dialog.get()).join(QStringLiteral(", ")).toStdString(), "")
            << dialog->objectName().toStdString();
        dialog->hide();
    }
}
