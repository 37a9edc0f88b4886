#include "journal/RenameSteps.h"

#include "engine/RenameFile.h"
#include "journal/BatchJournal.h"
#include "platform/FileNames.h"
#include "platform/RealPath.h"
#include "platform/Threads.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <mutex>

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

void IdentifySteps(std::vector<RenameRecord> &steps, IdentityNeed need)
{
    // Only the steps whose names meet another step's need the identity: for the others
    // the names on disk alone tell whether the step was done.
    // Keyed by folder and name (shared copies of the step's bytes, so that a batch of
    // 100,000 steps makes no path of its own for them).
    using Place = std::pair<QByteArray, QByteArray>;
    QSet<Place> olds;
    QSet<Place> news;
    if (need == IdentityNeed::ChainsOnly) {
        olds.reserve(qsizetype(steps.size()));
        news.reserve(qsizetype(steps.size()));
        for (const RenameRecord &s : steps) {
            olds.insert({s.folder, s.oldName});
            news.insert({s.folder, s.newName});
        }
    }
    // An item that an earlier step of the batch moves under the name (the second half of
    // a chain or a cycle) is that earlier item, not whatever holds the name now.
    QHash<QByteArray, const RenameRecord *> movedHere;
    QHash<qint32, const RenameRecord *> aside; // items moved to a temporary name, by entry
    for (RenameRecord &s : steps) {
        const bool wanted = need == IdentityNeed::All || s.temporary || s.fromTemporary || s.isFolder
            || news.contains({s.folder, s.oldName}) || olds.contains({s.folder, s.newName});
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
            struct stat st {};
            if (::fstatat(AT_FDCWD, from.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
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

namespace {

// The steps of each folder, in the batch's order, when the batch may run its folders in
// parallel: it renames no folder (which would move the items below it) and has steps in
// several folders. None when it must run in order.
std::vector<std::vector<size_t>> parallelGroups(const std::vector<RenameRecord> &steps)
{
    constexpr size_t kParallelSteps = 256;
    if (steps.size() < kParallelSteps || Threads::Processors() < 2)
        return {};
    QHash<QByteArray, size_t> groupOf;
    std::vector<std::vector<size_t>> groups;
    std::vector<QByteArray> folders;
    for (size_t i = 0; i < steps.size(); ++i) {
        if (steps[i].isFolder)
            return {};
        auto it = groupOf.constFind(steps[i].folder);
        if (it == groupOf.cend()) {
            it = groupOf.insert(steps[i].folder, groups.size());
            groups.emplace_back();
            folders.push_back(steps[i].folder);
        }
        groups[*it].push_back(i);
    }
    if (groups.size() < 2 || !AreDistinctFolders(folders))
        return {};
    return groups;
}

} // namespace

std::vector<StepOutcome> RunRenameSteps(const std::vector<RenameRecord> &steps, BatchJournal *journal)
{
    // outcomes[i]: the lane that runs step i writes it; read once every lane has ended.
    std::vector<StepOutcome> outcomes(steps.size());
    const auto run = [&](size_t i, OpenRenameFolder &open, const QByteArray &folder) {
        const RenameRecord &s = steps[i];
        StepOutcome &o = outcomes[i];
        o.folder = folder;
        const RenameOutcome r = RenameFile(DecodeFileName(o.folder), DecodeFileName(s.oldName),
                                           DecodeFileName(s.newName), &open);
        o.done = r.ok;
        o.errorText = r.errorText;
    };
    const std::vector<std::vector<size_t>> groups = parallelGroups(steps);
    if (!groups.empty()) {
        // No folder moves: each step is made where the batch found its folder.
        // Renames of different folders running at once: a few keep the system busy.
        constexpr int kMostThreads = 6;
        const size_t threads = size_t(Threads::ThreadsFor(qsizetype(groups.size()), kMostThreads));
        std::vector<OpenRenameFolder> open(threads); // open[lane]: that lane's own
        std::mutex journalLock;                      // the journal hears of one step at a time
        Threads::ParallelFor(groups.size(), threads, [&](size_t group, size_t lane) {
            for (const size_t i : groups[group]) {
                run(i, open[lane], steps[i].folder);
                if (journal) {
                    const std::lock_guard<std::mutex> held(journalLock);
                    journal->Step(qsizetype(i), outcomes[i].done);
                }
            }
        });
        return outcomes;
    }
    const std::vector<qsizetype> earlier = EarlierSteps(steps);
    FolderMoves moves;
    OpenRenameFolder open;
    for (size_t i = 0; i < steps.size(); ++i) {
        const RenameRecord &s = steps[i];
        run(i, open, moves.resolve(s.folder));
        if (outcomes[i].done && s.isFolder && s.oldName != s.newName) {
            moves.add(JoinPath(s.folder, StartName(steps, earlier, i)), s.newName);
            open.forget(); // the open folder's path may now name another one
        }
        if (journal)
            journal->Step(qsizetype(i), outcomes[i].done);
    }
    return outcomes;
}
