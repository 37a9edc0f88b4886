// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/RenameSteps.h"

#include "platform/FileNames.h"
#include "platform/FolderHandle.h"

#include <QHash>
#include <QSet>


#include <fcntl.h>
#include <sys/stat.h>

QByteArray JoinPath(const QByteArray &folder, const QByteArray &name)
{
    if (folder.endsWith('/'))
        return folder + name;
    return folder + '/' + name;
}

void IdentifySteps(std::vector<RenameRecord> &steps, IdentityNeed need)
{
    // Only the steps whose names meet another step's need the identity: for the others
    // the names on disk alone tell whether the step was done.
    // The names that the steps start from and end at, by folder: views of the steps' own
    // bytes (which stay as they are below), so that a batch of 100,000 steps copies no
    // name and hashes each folder once per run of its steps, not once per step.
    struct FolderNames
    {
        QSet<QByteArrayView> olds;
        QSet<QByteArrayView> news;
    };
    QHash<QByteArrayView, FolderNames> byFolder;
    const QByteArray *lastFolder = nullptr;
    FolderNames *lastNames = nullptr;
    const auto namesOf = [&](const QByteArray &folder) -> FolderNames & {
        if (!lastFolder || *lastFolder != folder) {
            lastFolder = &folder;
            lastNames = &byFolder[QByteArrayView(folder)];
        }
        return *lastNames;
    };
    if (need == IdentityNeed::ChainsOnly) {
        for (const RenameRecord &s : steps) {
            FolderNames &names = namesOf(s.folder);
            names.olds.insert(QByteArrayView(s.oldName));
            names.news.insert(QByteArrayView(s.newName));
        }
    }
    const auto meetsAnother = [&](const RenameRecord &s) {
        if (need != IdentityNeed::ChainsOnly)
            return false;
        const FolderNames &names = namesOf(s.folder);
        return names.news.contains(QByteArrayView(s.oldName)) || names.olds.contains(QByteArrayView(s.newName));
    };
    // An item that an earlier step of the batch moves under the name (the second half of
    // a chain or a cycle) is that earlier item, not whatever holds the name now.
    QHash<QByteArray, const RenameRecord *> movedHere;
    QHash<qint32, const RenameRecord *> aside; // items moved to a temporary name, by entry
    FolderHandle folder; // nothing is renamed yet: every step's folder is where it was
    for (RenameRecord &s : steps) {
        const bool wanted = need == IdentityNeed::All || s.temporary || s.fromTemporary || s.isFolder || meetsAnother(s);
        if (!wanted)
            continue;
        const QByteArray from = JoinPath(s.folder, s.oldName);
        const RenameRecord *earlier = s.fromTemporary ? aside.value(s.entry) : movedHere.value(from);
        if (s.temporary)
            aside.insert(s.entry, &s);
        if (earlier) {
            s.device = earlier->device;
            s.inode = earlier->inode;
            s.isFolder = earlier->isFolder;
            movedHere.remove(from);
        } else if (need != IdentityNeed::Unread || s.inode == 0) {
            struct stat st = {};
            const int fd = folder.descriptorFor(s.folder);
            if (fd >= 0 && ::fstatat(fd, s.oldName.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
                s.device = quint64(st.st_dev);
                s.inode = quint64(st.st_ino);
                s.isFolder = S_ISDIR(st.st_mode);
            }
        }
        if (s.oldName != s.newName && !s.newName.isEmpty())
            movedHere.insert(JoinPath(s.folder, s.newName), &s);
    }
}

// For each step, the earlier step of the batch that gave its item the name it starts
// from (-1 when none did).
std::vector<qsizetype> EarlierSteps(const std::vector<RenameRecord> &steps)
{
    std::vector<qsizetype> earlier(steps.size(), -1);
    QHash<QByteArray, qsizetype> movedHere;
    QHash<qint32, qsizetype> aside;
    for (size_t i = 0; i < steps.size(); ++i) {
        const QByteArray from = JoinPath(steps[i].folder, steps[i].oldName);
        earlier[i] = steps[i].fromTemporary && aside.contains(steps[i].entry) ? aside.value(steps[i].entry)
                                                                               : movedHere.value(from, -1);
        movedHere.remove(from);
        if (steps[i].temporary)
            aside.insert(steps[i].entry, qsizetype(i));
        if (steps[i].oldName != steps[i].newName)
            movedHere.insert(JoinPath(steps[i].folder, steps[i].newName), qsizetype(i));
    }
    return earlier;
}

QByteArray StartName(const std::vector<RenameRecord> &steps, const std::vector<qsizetype> &earlier, size_t index)
{
    while (earlier[index] >= 0)
        index = size_t(earlier[index]);
    return steps[index].oldName;
}
