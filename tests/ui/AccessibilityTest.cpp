#include "AccessibleNames.h"
#include "CannedPlatform.h"
#include "MainWindowFixture.h"

#include <QApplication>

#include "journal/JournalStore.h"
#include "ui/AccessibleNames.h"
#include "ui/dlgAbout.h"
#include "ui/dlgMaskEditor.h"
#include "ui/dlgPreferences.h"
#include "ui/dlgRenameHistory.h"
#include "ui/dlgSettings.h"
#include "ui/dlgTagsFromNames.h"
#include "ui/dlgViewLog.h"
#include "ui/frmHelp.h"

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
    dialogs.push_back(std::make_unique<dlgMaskEditor>(&window()));
    dialogs.push_back(std::make_unique<dlgViewLog>(&window()));
    dialogs.push_back(std::make_unique<frmHelp>(&window()));
    dialogs.push_back(std::make_unique<dlgTagsFromNames>(&window()));
    dialogs.push_back(std::make_unique<dlgAbout>(&window()));
    dialogs.push_back(std::make_unique<dlgRenameHistory>(JournalStore(m_dir.filePath(QStringLiteral("journal"))), &window()));
    NameControlsOfEveryWindow(qApp);
    for (const auto &dialog : dialogs) {
        dialog->show();
        EXPECT_EQ(UnnamedControls(dialog.get()).join(QStringLiteral(", ")).toStdString(), "")
            << dialog->objectName().toStdString();
        dialog->hide();
    }
}
