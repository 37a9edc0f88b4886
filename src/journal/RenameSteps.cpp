#include "journal/RenameSteps.h"

#include "engine/RenameFile.h"
#include "journal/BatchJournal.h"
#include "platform/FileNames.h"

#include <fcntl.h>
#include <sys/stat.h>

QByteArray FolderMoves::resolve(const QByteArray &folder) const
{
    if (m_names.isEmpty() || !folder.startsWith('/'))
        return folder;
    QByteArray original;
    QByteArray current;
    for (const QByteArray &part : folder.split('/')) {
        if (part.isEmpty())
            continue;
        original += '/';
        original += part;
        const auto renamed = m_names.constFind(original);
        current += '/';
        current += renamed == m_names.cend() ? part : *renamed;
    }
    return current.isEmpty() ? QByteArray("/") : current;
}

QByteArray JoinPath(const QByteArray &folder, const QByteArray &name)
{
    if (folder.endsWith('/'))
        return folder + name;
    return folder + '/' + name;
}

void IdentifySteps(std::vector<RenameStep> &steps)
{
    // An item that an earlier step of the batch moves under the name (the second half of
    // a chain or a cycle) is that earlier item, not whatever holds the name now.
    QHash<QByteArray, const RenameStep *> movedHere;
    for (RenameStep &s : steps) {
        const QByteArray from = JoinPath(s.folder, s.oldName);
        if (const RenameStep *earlier = movedHere.value(from)) {
            s.device = earlier->device;
            s.inode = earlier->inode;
            s.isFolder = earlier->isFolder;
            movedHere.remove(from);
        } else {
            struct stat st {};
            if (::fstatat(AT_FDCWD, from.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
                s.device = quint64(st.st_dev);
                s.inode = quint64(st.st_ino);
                s.isFolder = S_ISDIR(st.st_mode);
            }
        }
        if (s.oldName != s.newName)
            movedHere.insert(JoinPath(s.folder, s.newName), &s);
    }
}

std::vector<StepOutcome> RunRenameSteps(const std::vector<RenameStep> &steps, BatchJournal *journal)
{
    std::vector<StepOutcome> outcomes(steps.size());
    FolderMoves moves;
    for (size_t i = 0; i < steps.size(); ++i) {
        const RenameStep &s = steps[i];
        StepOutcome &o = outcomes[i];
        o.folder = moves.resolve(s.folder);
        const RenameOutcome r = RenameFile(DecodeFileName(o.folder), DecodeFileName(s.oldName),
                                           DecodeFileName(s.newName), s.oldName);
        o.done = r.ok;
        o.errorText = r.errorText;
        if (o.done && s.isFolder && s.oldName != s.newName)
            moves.add(JoinPath(s.folder, s.oldName), s.newName);
        if (journal)
            journal->Step(qsizetype(i), o.done);
    }
    return outcomes;
}
