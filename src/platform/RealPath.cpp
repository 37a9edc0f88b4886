#include "platform/RealPath.h"

#include "platform/FileNames.h"

#include <cstdlib>

QByteArray RealPathBytes(const QString &sPath)
{
    const QByteArray path = EncodeFileName(sPath);
    char *resolved = ::realpath(path.constData(), nullptr);
    if (!resolved)
        return path;
    QByteArray target(resolved);
    std::free(resolved);
    return target;
}
