#include "settings/modGlobal.h"
#include "ui/frmMain.h"
#include "ui/frmSplash.h"

#include <QApplication>
#include <QIcon>

#include <functional>
#include <memory>

namespace {

// Step 1 of start-up. Until the settings file reader is part of the program, the program
// runs on the defaults of modGlobal::Settings(); the reader takes this one call site.
bool ReadSettingsAtStart()
{
    return true;
}

// The start-up procedure: read the settings, load the main window hidden, show the splash
// modally; its timer shows the main window. Returns the main window, or nothing when the
// settings could not be read (their reader has shown why) and the program must end.
std::unique_ptr<frmMain> Main(const std::function<bool()> &readSettings)
{
    if (!readSettings())
        return nullptr;
    auto main = std::make_unique<frmMain>(modGlobal::Settings());
    frmSplash splash(main.get());
    splash.exec();
    return main;
}

} // namespace

int main(int argc, char **argv)
{
    Q_INIT_RESOURCE(tessaly);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessaly"));
    QApplication::setApplicationVersion(QStringLiteral(TESSALY_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("tessaly"));
    QIcon icon = QIcon::fromTheme(QStringLiteral("tessaly"));
    icon.addFile(QStringLiteral(":/icons/tessaly-48.png"));
    icon.addFile(QStringLiteral(":/icons/tessaly-128.png"));
    QApplication::setWindowIcon(icon);

    const std::unique_ptr<frmMain> window = Main(ReadSettingsAtStart);
    if (!window)
        return 1;
    return app.exec();
}
