#include "settings/modGlobal.h"

#include <QDir>

namespace modGlobal {

SharedSettings &Settings()
{
    static SharedSettings settings = [] {
        SharedSettings s;
        s.StartupFolder = QDir::homePath();
        s.ExportLocation = QDir::homePath();
        return s;
    }();
    return settings;
}

} // namespace modGlobal
