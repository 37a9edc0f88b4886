// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SystemErrors.h"

#include <cerrno>
#include <cstring>

QString SystemErrorText(int errorNumber)
{
    switch (errorNumber) {
    case EEXIST:
    case ENOTEMPTY:
        return QStringLiteral("File already exists");
    case ENOENT:
        return QStringLiteral("File not found");
    case EACCES:
    case EPERM:
        return QStringLiteral("Permission denied");
    default:
        return QString::fromLocal8Bit(std::strerror(errorNumber));
    }
}
