// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/StartUp.h"

#include "journal/JournalStore.h"
#include "settings/SettingsFile.h"
#include "settings/SharedSettings.h"
#include "ui/Platform.h"
#include "ui/UnfinishedBatches.h"
#include "ui/MainWindow.h"
#include "ui/SplashScreen.h"

bool ReadSettingsAtStart(QWidget *parent)
{
    QString message;
    if (ReadSettings(&message))
        return true;
    if (IMessageBox *messages = CurrentPlatform().messages)
        messages->information(parent, message);
    return false;
}

std::unique_ptr<MainWindow> Main(const std::function<bool()> &readSettings, const QStringList &startItems)
{
    if (!readSettings())
        return nullptr;
    // A batch cut short by a crash is dealt with before anything is listed.
    AskAboutUnfinishedBatches(nullptr, JournalStore());
    auto main = std::make_unique<MainWindow>(sharedSettings(), nullptr, startItems, MainWindow::StartListing::WhenShown);
    if (sharedSettings().ShowSplash == 0) {
        main->show();
        return main;
    }
    // The window was made before the splash: it is ready, and the splash goes as soon
    // as it has been seen.
    SplashScreen splash(main.get());
    splash.windowReady();
    splash.exec();
    return main;
}
