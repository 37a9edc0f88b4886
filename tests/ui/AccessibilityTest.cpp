#include "AccessibleNames.h"
#include "CannedPlatform.h"
#include "MainWindowFixture.h"

#include <QApplication>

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
