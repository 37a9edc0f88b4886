#include "platform/RealPath.h"

#include "platform/FileNames.h"

#include <cstdlib>

#include <sys/stat.h>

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

QByteArray RealPaths::of(const QString &sPath)
{
    const QByteArray path = EncodeFileName(sPath);
    const qsizetype slash = path.lastIndexOf('/');
    const QByteArray name = path.mid(slash + 1);
    struct stat st {};
    // Only a plain name in a folder given by an absolute path is put beside the folder's
    // resolution; a link, ".", ".." and anything else go the whole way.
    if (slash <= 0 || !path.startsWith('/') || name.isEmpty() || name == "." || name == ".."
        || ::lstat(path.constData(), &st) != 0 || S_ISLNK(st.st_mode))
        return RealPathBytes(sPath);
    const QByteArray folder = path.left(slash);
    if (folder != m_folder || m_realFolder.isEmpty()) {
        m_folder = folder;
        char *resolved = ::realpath(folder.constData(), nullptr);
        m_realFolder = resolved ? QByteArray(resolved) : QByteArray();
        std::free(resolved);
        if (m_realFolder.isEmpty())
            return RealPathBytes(sPath);
    }
    return m_realFolder.endsWith('/') ? m_realFolder + name : m_realFolder + '/' + name;
}
