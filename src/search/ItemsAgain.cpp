// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/ItemsAgain.h"

#include "platform/FileNames.h"

#include <QHash>
#include <QSet>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <memory>

namespace {

using Identity = std::pair<std::pair<quint64, quint64>, qint64>; // device and inode, modified time

Identity identityOf(const struct stat &st)
{
    return {{static_cast<quint64>(st.st_dev), static_cast<quint64>(st.st_ino)},
            static_cast<qint64>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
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
            struct stat st = {};
            if (::fstatat(::dirfd(dir.get()), d->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0)
                names.insert(identityOf(st), DecodeFileName(d->d_name));
        }
        return names;
    }
};

} // namespace

KnownItem KnowItem(const QString &sPath)
{
    KnownItem item;
    item.path = sPath;
    struct stat st = {};
    if (::lstat(EncodeFileName(sPath).constData(), &st) == 0) {
        const Identity identity = identityOf(st);
        item.device = identity.first.first;
        item.inode = identity.first.second;
        item.modifiedNs = identity.second;
    }
    return item;
}

QStringList FindItemsAgain(const std::vector<KnownItem> &items)
{
    QStringList paths;
    QSet<QString> taken;
    FolderIdentities folders;
    for (const KnownItem &item : items) {
        struct stat st = {};
        QString path;
        if (::lstat(EncodeFileName(item.path).constData(), &st) == 0) {
            path = item.path;
        } else if (item.device != 0 || item.inode != 0) {
            const qsizetype slash = item.path.lastIndexOf(QLatin1Char('/'));
            const QString folder = slash <= 0 ? QStringLiteral("/") : item.path.left(slash);
            const QString name = folders.nameOf(folder, {{item.device, item.inode}, item.modifiedNs});
            if (!name.isEmpty())
                path = (folder == QLatin1String("/") ? QString() : folder) + QLatin1Char('/') + name;
        }
        if (!path.isEmpty() && !taken.contains(path)) {
            taken.insert(path);
            paths.append(path);
        }
    }
    return paths;
}
