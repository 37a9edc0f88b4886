// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SharedSettings.h"

#include <QDir>

SharedSettings &sharedSettings()
{
    static SharedSettings settings = [] {
        SharedSettings s;
        s.StartupFolder = QDir::homePath();
        s.ExportLocation = QDir::homePath();
        return s;
    }();
    return settings;
}
