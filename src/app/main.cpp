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

const char Usage[] =
    "Usage: tessaly [FOLDER | FILE...]\n"
    "Starts Tessaly with FOLDER listed, or with exactly the FILEs (or several folders) as the\n"
    "grid's rows, in the order given. \"--\" ends the options: every argument after it is a path.\n"
    "  -h, --help     shows this text\n"
    "      --version  shows the version\n";

// The items named on the command line ("tessaly FILE... | FOLDER"), resolved from the
// working folder; nothing without arguments or when none of them exists. The arguments'
// bytes go through the program's name mapping, so that a name that is not UTF-8 still
// opens. False when the program has done its work (the usage or the version).
bool startItemsOf(int argc, char **argv, QStringList &items)
{
    QStringList named;
    bool options = true;
    for (int i = 1; i < argc; ++i) {
        const char *arg = argv[i];
        if (options && std::strcmp(arg, "--") == 0) {
            options = false;
            continue;
        }
        if (options && (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0)) {
            std::fputs(Usage, stdout);
            return false;
        }
        if (options && std::strcmp(arg, "--version") == 0) {
            std::printf("tessaly %s\n", TESSALY_VERSION);
            return false;
        }
        named.append(DecodeFileName(QByteArrayView(arg)));
    }
    if (named.isEmpty())
        return true;
    const OpenedItems opened = ResolveOpenedItems(named, WorkingFolder());
    for (const QString &missing : opened.missing)
        std::fprintf(stderr, "tessaly: %s: no such file or folder\n", EncodeFileName(missing).constData());
    if (opened.folder.isEmpty())
        std::fprintf(stderr, "tessaly: the start folder is listed instead\n");
    else
        items = opened.items.isEmpty() ? QStringList{opened.folder} : opened.items;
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

    QStringList startItems;
    if (!startItemsOf(argc, argv, startItems))
        return 0;
    const std::unique_ptr<MainWindow> window = Main([] { return ReadSettingsAtStart(); }, startItems);
    if (!window)
        return 1;
    return app.exec();
}
