// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ShellActions.h"

#include "platform/Paths.h"
#include "search/ShellPaths.h"
#include "ui/Platform.h"

#include <QCoreApplication>
#include <QUrl>

namespace {

bool openLocal(const QString &path)
{
    IShell *shell = CurrentPlatform().shell;
    return shell && !path.isEmpty() && shell->open(LocalFileUrl(path));
}

} // namespace

bool OpenItem(const QString &sPath)
{
    return openLocal(sPath);
}

bool ShowItemProperties(const QString &sPath)
{
    IShell *shell = CurrentPlatform().shell;
    return shell && !sPath.isEmpty() && shell->showProperties(sPath);
}

bool OpenContainingFolder(const QString &sPath)
{
    return openLocal(ContainingFolderOf(sPath));
}

bool OpenHelp()
{
    const QString path = HelpFilePath(QCoreApplication::applicationDirPath(), QStringLiteral(TESSALY_DATA_DIR));
    // A missing page is the desktop's concern, as for any document: hand over the
    // place beside the program.
    return openLocal(path.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/help.html") : path);
}

bool OpenSupportPage()
{
    IShell *shell = CurrentPlatform().shell;
    return shell && shell->open(QUrl(SupportAddress()));
}
