// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileNames.h"
#include "platform/ProcessSignals.h"
#include "search/ShellPaths.h"
#include "ui/AccessibleNames.h"
#include "ui/StartUp.h"
#include "ui/Translations.h"
#include "ui/MainWindow.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

const char Usage[] =
    "Usage: tessaly [FOLDER | FILE...]\n"
    "Starts Tessaly with FOLDER listed, or with exactly the FILEs (or several folders) as the\n"
    "grid's rows, in the order given. \"--\" ends the options: every argument after it is a path.\n"
    "  -h, --help     shows this text\n"
    "      --version  shows the version\n";

// Prints the usage or the version when an option before "--" asks for it, before there is
// any window system to connect to (so that they work without a display). True when it did.
bool printedUsageOrVersion(int argc, char **argv)
{
    for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(Usage, stdout);
            return true;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("tessaly %s\n", TESSALY_VERSION);
            return true;
        }
    }
    return false;
}

// The items named on the command line ("tessaly FILE... | FOLDER"), once Qt has taken its
// own options out, resolved from the working folder; nothing without arguments or when
// none of them exists. The arguments' bytes go through the program's name mapping, so
// that a name that is not UTF-8 still opens.
QStringList startItemsOf(int argc, char **argv)
{
    QStringList named;
    bool options = true;
    for (int i = 1; i < argc; ++i) {
        if (options && std::strcmp(argv[i], "--") == 0) {
            options = false;
            continue;
        }
        named.append(DecodeFileName(QByteArrayView(argv[i])));
    }
    if (named.isEmpty())
        return {};
    const OpenedItems opened = ResolveOpenedItems(named, WorkingFolder());
    for (const QString &missing : opened.missing)
        std::fprintf(stderr, "tessaly: %s: no such file or folder\n", EncodeFileName(missing).constData());
    if (opened.folder.isEmpty()) {
        std::fprintf(stderr, "tessaly: the start folder is listed instead\n");
        return {};
    }
    return opened.items.isEmpty() ? QStringList{opened.folder} : opened.items;
}

} // namespace

int main(int argc, char **argv)
{
    if (printedUsageOrVersion(argc, argv))
        return 0;
    IgnoreFileSizeSignal();
    Q_INIT_RESOURCE(tessaly);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessaly"));
    QApplication::setApplicationVersion(QStringLiteral(TESSALY_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("tessaly"));
    InstallTranslations(&app);
    QIcon icon = QIcon::fromTheme(QStringLiteral("tessaly"));
    icon.addFile(QStringLiteral(":/icons/tessaly-48.png"));
    icon.addFile(QStringLiteral(":/icons/tessaly-128.png"));
    QApplication::setWindowIcon(icon);
    NameControlsOfEveryWindow(&app);

    const std::unique_ptr<MainWindow> window = Main([] { return ReadSettingsAtStart(); }, startItemsOf(argc, argv));
    if (!window)
        return 1;
    const int exitCode = app.exec();
    // The process ends here, once the window has closed: by then the window's state is
    // written and any batch (Apply, Undo, Set Tag) has ended and closed its journal, as
    // the window waits for them when it closes. Tearing the window down would only join
    // threads that read or compute for it (a preview as you type that reads 100,000
    // files, the folder tree's reader) and free what the system takes back at once, and
    // keep the process for as long as the slowest of them runs.
    std::fflush(nullptr);
    std::_Exit(exitCode);
}
