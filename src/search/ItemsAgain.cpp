#include "search/ItemsAgain.h"

#include "platform/FileNames.h"

#include <QHash>
#include <QSet>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <memory>

namespace {

using Identity = std::pair<quint64, quint64>; // device, inode

bool identityAt(const QByteArray &path, Identity &identity)
{
    struct stat st {};
    if (::lstat(path.constData(), &st) != 0)
        return false;
    identity = {static_cast<quint64>(st.st_dev), static_cast<quint64>(st.st_ino)};
    return true;
}

// The names of a folder's entries by their identity, read once per folder.
class FolderIdentities
{
public:
    QString nameOf(const QString &folder, const Identity &identity)
    {
        auto found = m_folders.find(folder);
        if (found == m_folders.end())
            found = m_folders.insert(folder, read(folder));
        return found->value(identity);
    }

private:
    QHash<QString, QHash<Identity, QString>> m_folders;

    static QHash<Identity, QString> read(const QString &folder)
    {
        QHash<Identity, QString> names;
        const std::unique_ptr<DIR, int (*)(DIR *)> dir(::opendir(EncodeFileName(folder).constData()), ::closedir);
        if (!dir)
            return names;
        while (const dirent *d = ::readdir(dir.get())) {
            struct stat st {};
            if (::fstatat(::dirfd(dir.get()), d->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0)
                names.insert({static_cast<quint64>(st.st_dev), static_cast<quint64>(st.st_ino)}, DecodeFileName(d->d_name));
        }
        return names;
    }
};

} // namespace

KnownItem KnowItem(const QString &sPath)
{
    KnownItem item;
    item.path = sPath;
    Identity identity;
    if (identityAt(EncodeFileName(sPath), identity)) {
        item.device = identity.first;
        item.inode = identity.second;
    }
    return item;
}

QStringList FindItemsAgain(const std::vector<KnownItem> &items)
{
    QStringList paths;
    QSet<QString> taken;
    FolderIdentities folders;
    for (const KnownItem &item : items) {
        const Identity known{item.device, item.inode};
        const bool identified = item.device != 0 || item.inode != 0;
        Identity now;
        const bool somethingThere = identityAt(EncodeFileName(item.path), now);
        QString path;
        if (somethingThere && (!identified || now == known)) {
            path = item.path;
        } else {
            const qsizetype slash = item.path.lastIndexOf(QLatin1Char('/'));
            const QString folder = slash <= 0 ? QStringLiteral("/") : item.path.left(slash);
            const QString name = identified ? folders.nameOf(folder, known) : QString();
            if (!name.isEmpty())
                path = (folder == QLatin1String("/") ? QString() : folder) + QLatin1Char('/') + name;
            else if (somethingThere)
                path = item.path;
        }
        if (!path.isEmpty() && !taken.contains(path)) {
            taken.insert(path);
            paths.append(path);
        }
    }
    return paths;
}
