#include "platform/FileNames.h"
#include "platform/ProcessSignals.h"
#include "search/ShellPaths.h"
#include "ui/AccessibleNames.h"
#include "ui/StartUp.h"
#include "ui/MainWindow.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// The folder named on the command line ("tessaly FOLDER"; a file names its folder), or
// nothing. The argument's bytes go through the program's name mapping, so that a folder
// whose name is not UTF-8 still opens.
bool startFolderOf(int argc, char **argv, QString &folder)
{
    if (argc < 2)
        return true;
    if (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
        std::printf("Usage: tessaly [FOLDER]\nStarts Tessaly with FOLDER (or the folder of a file) listed.\n");
        return false;
    }
    if (std::strcmp(argv[1], "--version") == 0) {
        std::printf("tessaly %s\n", TESSALY_VERSION);
        return false;
    }
    folder = FolderOfPath(DecodeFileName(QByteArrayView(argv[1])), WorkingFolder());
    if (folder.isEmpty())
        std::fprintf(stderr, "tessaly: %s: no such file or folder; the start folder is listed instead\n", argv[1]);
    return true;
}

} // namespace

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
    NameControlsOfEveryWindow(&app);

    QString startFolder;
    if (!startFolderOf(argc, argv, startFolder))
        return 0;
    const std::unique_ptr<MainWindow> window = Main([] { return ReadSettingsAtStart(); }, startFolder);
    if (!window)
        return 1;
    return app.exec();
}
