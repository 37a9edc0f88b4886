#include "platform/ProcessSignals.h"
#include "ui/StartUp.h"
#include "ui/frmMain.h"

#include <QApplication>
#include <QIcon>

#include <memory>

int main(int argc, char **argv)
{
    IgnoreFileSizeSignal();
    Q_INIT_RESOURCE(tessaly);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessaly"));
    QApplication::setApplicationVersion(QStringLiteral(TESSALY_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("tessaly"));
    QIcon icon = QIcon::fromTheme(QStringLiteral("tessaly"));
    icon.addFile(QStringLiteral(":/icons/tessaly-48.png"));
    icon.addFile(QStringLiteral(":/icons/tessaly-128.png"));
    QApplication::setWindowIcon(icon);

    const std::unique_ptr<frmMain> window = Main();
    if (!window)
        return 1;
    return app.exec();
}
