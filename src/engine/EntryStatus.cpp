// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/EntryStatus.h"

#include <QCoreApplication>

#include "engine/RenamePlanner.h"
#include "platform/FileNames.h"
#include "platform/FolderHandle.h"
#include "platform/Paths.h"
#include "platform/Threads.h"

#include <QHash>
#include <QSet>

#include <algorithm>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <unistd.h>

namespace {

QString shown(const QString &name) { return QLatin1Char('\'') + ShownFileName(name) + QLatin1Char('\''); }

// The entries of one folder, worked out together. Entries are numbered within the
// folder (local numbers); `m_members` maps them to the entries of the batch.
class FolderStatuses
{
public:
    FolderStatuses(const std::vector<StatusQuery> &entries, const std::vector<qint32> &members,
                   const FolderFacts &facts, std::vector<StatusOfEntry> &out)
        : m_entries(entries), m_members(members), m_facts(facts), m_out(out), m_fold(facts.rules.foldsCase),
          m_count(static_cast<qint32>(members.size()))
    {
    }

    void run(bool completeChains)
    {
        markUnchangedAndInvalid();
        markDuplicates();
        if (completeChains)
            orderedByThePlanner();
        else
            inListOrder();
        markExtensionChanges();
    }

private:
    const std::vector<StatusQuery> &m_entries;
    const std::vector<qint32> &m_members;
    const FolderFacts &m_facts;
    std::vector<StatusOfEntry> &m_out;
    const bool m_fold;
    const qint32 m_count;
    QHash<QString, qint32> m_byNewName; // new names of the entries that may move

    const StatusQuery &query(qint32 i) const { return m_entries[static_cast<size_t>(m_members[static_cast<size_t>(i)])]; }
    StatusOfEntry &result(qint32 i) { return m_out[static_cast<size_t>(m_members[static_cast<size_t>(i)])]; }
    QString key(const QString &name) const { return NameKey(name, m_fold); }

    // Calls f with every name of the folder. Names from disk are decoded into one buffer
    // that is used again, so that looking at 100 names costs no 100 allocations; f must
    // copy the name to keep it.
    template <typename F>
    void forEachName(F &&f) const
    {
        for (const QString &name : m_facts.names)
            f(name);
        QString buffer;
        const char *p = m_facts.nameBytes.constData();
        const char *end = p + m_facts.nameBytes.size();
        while (p < end) {
            const qsizetype n = static_cast<qsizetype>(std::strlen(p));
            bool ascii = true;
            for (qsizetype i = 0; i < n && ascii; ++i)
                ascii = static_cast<unsigned char>(p[i]) < 0x80;
            if (ascii) {
                buffer.resize(n);
                QChar *out = buffer.data();
                for (qsizetype i = 0; i < n; ++i)
                    out[i] = QLatin1Char(p[i]);
                f(static_cast<const QString &>(buffer));
            } else {
                f(DecodeFileName(QByteArrayView(p, n)));
            }
            p += n + 1;
        }
    }
    bool pending(qint32 i) const
    {
        const EntryStatus s = m_out[static_cast<size_t>(m_members[static_cast<size_t>(i)])].status;
        return s == EntryStatus::Rename || s == EntryStatus::Chain || s == EntryStatus::Swap;
    }
    void set(qint32 i, EntryStatus status, QString reason)
    {
        StatusOfEntry &r = result(i);
        r.status = status;
        r.reason = std::move(reason);
    }
    // The new name is the old one in another case, on a file system that folds case.
    bool sameName(qint32 i) const { return m_fold && key(query(i).newName) == key(query(i).oldName); }

    void markUnchangedAndInvalid()
    {
        for (qint32 i = 0; i < m_count; ++i) {
            const StatusQuery &q = query(i);
            if (!q.failure.isEmpty()) {
                set(i, EntryStatus::Invalid, q.failure);
                continue;
            }
            if (q.newName == q.oldName) {
                set(i, EntryStatus::Unchanged, QCoreApplication::translate("EntryStatus", "The new name is the old one"));
                continue;
            }
            QString why = RefusedNameReason(q.newName, m_facts.rules);
            if (!why.isEmpty())
                set(i, EntryStatus::Invalid, why);
        }
    }

    void markDuplicates()
    {
        m_byNewName.reserve(m_count);
        std::vector<qint32> twice;
        for (qint32 i = 0; i < m_count; ++i) {
            if (!pending(i))
                continue;
            const QString k = key(query(i).newName);
            if (m_byNewName.contains(k))
                twice.push_back(i);
            else
                m_byNewName.insert(k, i);
        }
        if (twice.empty())
            return;
        QHash<QString, int> count;
        for (const qint32 i : twice)
            ++count[key(query(i).newName)];
        for (qint32 i = 0; i < m_count; ++i) {
            if (!pending(i))
                continue;
            const QString k = key(query(i).newName);
            const int n = count.value(k);
            if (n == 0)
                continue;
            set(i, EntryStatus::Duplicate,
                QCoreApplication::translate("EntryStatus", "%1 entries of this folder get the name %2%3").arg(n + 1)
                    .arg(shown(query(i).newName),
                         m_fold ? QCoreApplication::translate("EntryStatus", " (this file system does not tell case apart)") : QString()));
        }
        for (auto it = count.cbegin(); it != count.cend(); ++it)
            m_byNewName.remove(it.key());
    }

    QString heldReason(qint32 i) const
    {
        return QCoreApplication::translate("EntryStatus", "An item named %1 is already in this folder").arg(shown(query(i).newName));
    }

    // Names held by entries that move are free once they have moved; a name held by an
    // entry that cannot move stays taken, and so on down the chain. Only the folder's
    // names that some entry wants are looked at.
    void orderedByThePlanner()
    {
        std::vector<qint32> wanted; // entries whose new name is on disk
        forEachName([&](const QString &name) {
            const auto it = m_byNewName.constFind(m_fold ? key(name) : name);
            if (it != m_byNewName.cend())
                wanted.push_back(*it);
        });
        if (wanted.empty())
            return;
        QHash<QString, qint32> byOldName;
        byOldName.reserve(m_count);
        for (qint32 i = 0; i < m_count; ++i)
            if (pending(i))
                byOldName.insert(key(query(i).oldName), i);
        std::vector<qint32> next(static_cast<size_t>(m_count), -1);
        std::vector<qint32> previous(static_cast<size_t>(m_count), -1);
        std::vector<qint32> stuck;
        for (const qint32 i : wanted) {
            if (!pending(i) || sameName(i))
                continue;
            const qint32 holder = byOldName.value(key(query(i).newName), -1);
            if (holder >= 0 && holder != i) {
                next[static_cast<size_t>(i)] = holder;
                previous[static_cast<size_t>(holder)] = i;
            } else {
                set(i, EntryStatus::Exists, heldReason(i));
                stuck.push_back(i);
            }
        }
        while (!stuck.empty()) {
            const qint32 h = stuck.back();
            stuck.pop_back();
            const qint32 i = previous[static_cast<size_t>(h)];
            if (i >= 0 && pending(i)) {
                set(i, EntryStatus::Exists,
                    QCoreApplication::translate("EntryStatus", "%1 is held by %2, which keeps its name").arg(shown(query(i).newName),
                                                                               shown(query(h).oldName)));
                stuck.push_back(i);
            }
        }
        markChainsAndCircles(next);
    }

    void markChainsAndCircles(const std::vector<qint32> &next)
    {
        std::vector<quint8> state(static_cast<size_t>(m_count), 0); // 1 on the walk, 2 done
        std::vector<qint32> walk;
        for (qint32 start = 0; start < m_count; ++start) {
            if (!pending(start) || state[static_cast<size_t>(start)] != 0 || next[static_cast<size_t>(start)] < 0)
                continue;
            walk.clear();
            qint32 x = start;
            while (x >= 0 && pending(x) && state[static_cast<size_t>(x)] == 0) {
                state[static_cast<size_t>(x)] = 1;
                walk.push_back(x);
                x = next[static_cast<size_t>(x)];
            }
            size_t circleFrom = walk.size();
            if (x >= 0 && state[static_cast<size_t>(x)] == 1)
                circleFrom = static_cast<size_t>(std::find(walk.begin(), walk.end(), x) - walk.begin());
            for (size_t k = 0; k < walk.size(); ++k) {
                const qint32 i = walk[k];
                state[static_cast<size_t>(i)] = 2;
                const qint32 holder = next[static_cast<size_t>(i)];
                if (holder < 0)
                    continue;
                if (k >= circleFrom)
                    set(i, EntryStatus::Swap,
                        QCoreApplication::translate("EntryStatus", "Trades names with %1 in a circle of %2, through a temporary name")
                            .arg(shown(query(holder).oldName)).arg(walk.size() - circleFrom));
                else
                    set(i, EntryStatus::Chain, QCoreApplication::translate("EntryStatus", "%1 moves away first").arg(shown(query(holder).oldName)));
            }
        }
    }

    // Without the planner the list's order decides: a name is free when its holder came
    // earlier in the list and was renamed.
    void inListOrder()
    {
        QSet<QString> held;
        forEachName([&](const QString &name) { held.insert(key(name)); });
        QHash<QString, qint32> byOldName;
        for (qint32 i = 0; i < m_count; ++i)
            if (pending(i))
                byOldName.insert(key(query(i).oldName), i);
        for (qint32 i = 0; i < m_count; ++i) {
            if (!pending(i))
                continue;
            const QString own = key(query(i).oldName);
            const QString k = key(query(i).newName);
            if (k == own)
                continue;
            const qint32 holder = byOldName.value(k, -1);
            if (held.contains(k)) {
                if (holder > i)
                    set(i, EntryStatus::Exists,
                        QStringLiteral("%1 is held by an entry later in the list (\"Complete chains and swaps\" is off)")
                            .arg(shown(query(i).newName)));
                else
                    set(i, EntryStatus::Exists, heldReason(i));
                continue;
            }
            if (holder >= 0)
                set(i, EntryStatus::Chain, QCoreApplication::translate("EntryStatus", "%1 moves away first").arg(shown(query(holder).oldName)));
            held.remove(own);
            held.insert(k);
        }
    }

    void markExtensionChanges()
    {
        for (qint32 i = 0; i < m_count; ++i) {
            const StatusQuery &q = query(i);
            if (q.isFolder || !pending(i))
                continue;
            const QStringView before = ExtensionView(q.oldName);
            const QStringView after = ExtensionView(q.newName);
            if (before.compare(after, Qt::CaseInsensitive) == 0)
                continue;
            const QString from = ShownFileName(before.toString());
            const QString to = ShownFileName(after.toString());
            const QString words = to.isEmpty() ? QCoreApplication::translate("EntryStatus", "The extension '.%1' is dropped").arg(from)
                : from.isEmpty()               ? QCoreApplication::translate("EntryStatus", "The name gets the extension '.%1'").arg(to)
                                               : QCoreApplication::translate("EntryStatus", "The extension changes from '.%1' to '.%2'").arg(from, to);
            result(i).dropsExtension = to.isEmpty();
            if (result(i).status == EntryStatus::Rename)
                set(i, EntryStatus::ExtensionWarning, words);
            else
                result(i).reason += QStringLiteral("; ") + words.left(1).toLower() + words.mid(1);
        }
    }
};

} // namespace

bool IsConflict(EntryStatus status)
{
    return status == EntryStatus::Duplicate || status == EntryStatus::Exists || status == EntryStatus::Invalid;
}

QString StatusWord(EntryStatus status)
{
    switch (status) {
    case EntryStatus::Rename: return QStringLiteral("rename");
    case EntryStatus::Unchanged: return QStringLiteral("unchanged");
    case EntryStatus::Duplicate: return QStringLiteral("duplicate");
    case EntryStatus::Exists: return QStringLiteral("exists");
    case EntryStatus::Invalid: return QStringLiteral("invalid");
    case EntryStatus::Chain: return QStringLiteral("chain");
    case EntryStatus::Swap: return QStringLiteral("swap");
    case EntryStatus::ExtensionWarning: return QStringLiteral("warning-extension");
    }
    return {};
}

FolderFacts ReadFolderFacts(const QString &folder)
{
    FolderFacts facts;
    facts.rules = RulesOfFolder(folder);
    const QByteArray path = EncodeFileName(folder);
    DIR *dir = ::opendir(path.constData());
    if (!dir && errno == ENAMETOOLONG) {
        // A path longer than the system takes whole is reached one name at a time.
        FolderHandle handle;
        dir = handle.openEntries(path);
    }
    if (!dir)
        return facts;
    while (const dirent *entry = ::readdir(dir)) {
        const char *name = entry->d_name;
        if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0')))
            continue;
        facts.nameBytes.append(name, static_cast<qsizetype>(std::strlen(name)) + 1);
    }
    ::closedir(dir);
    return facts;
}

namespace {

std::vector<StatusOfEntry> workOutStatuses(const std::vector<StatusQuery> &entries, bool completeChains,
                                           const FolderReader &reader, const KnownFolderNames *known)
{
    // out[e]: written by the thread that works out e's folder; read once all have ended.
    std::vector<StatusOfEntry> out(entries.size());
    QHash<QString, size_t> folderIndex;
    std::vector<QString> folders;
    std::vector<std::vector<qint32>> members;
    for (qint32 e = 0; e < static_cast<qint32>(entries.size()); ++e) {
        const QString &folder = entries[static_cast<size_t>(e)].folder;
        auto it = folderIndex.find(folder);
        if (it == folderIndex.end()) {
            it = folderIndex.insert(folder, folders.size());
            folders.push_back(folder);
            members.emplace_back();
        }
        members[*it].push_back(e);
    }
    // Each folder is worked out on its own: its entries and its names touch no other's.
    const auto workOut = [&](size_t f) {
        FolderFacts facts;
        const auto names = known ? known->constFind(folders[f]) : KnownFolderNames::const_iterator();
        if (reader) {
            facts = reader(folders[f]);
        } else if (known && names != known->cend()) {
            facts.rules = RulesOfFolder(folders[f]);
            facts.nameBytes = *names;
        } else {
            facts = ReadFolderFacts(folders[f]);
        }
        for (const qint32 e : members[f])
            out[static_cast<size_t>(e)].caseFolding = facts.rules.foldsCase;
        FolderStatuses(entries, members[f], facts, out).run(completeChains);
    };
    // Reading folders is mostly the kernel's work, which spreads over threads well; a
    // thread pays for itself from a few folders on, and on a share, where each folder
    // waits for its answers, from two. A reader given in runs on the calling thread alone.
    constexpr int kMostThreads = 8;
    constexpr qsizetype kFoldersPerThread = 4;
    const size_t threads = reader || folders.empty() ? 1
        : size_t(Threads::ThreadsForFiles(EncodeFileName(folders.front()), qsizetype(folders.size()), kMostThreads,
                                          kFoldersPerThread));
    Threads::ParallelFor(folders.size(), threads, [&](size_t f, size_t) { workOut(f); });
    return out;
}

} // namespace

std::vector<StatusOfEntry> WorkOutStatuses(const std::vector<StatusQuery> &entries, bool completeChains,
                                           const FolderReader &reader)
{
    return workOutStatuses(entries, completeChains, reader, nullptr);
}

std::vector<StatusOfEntry> WorkOutStatuses(const std::vector<StatusQuery> &entries, bool completeChains,
                                           const KnownFolderNames &known)
{
    return workOutStatuses(entries, completeChains, {}, &known);
}

StatusCounts CountStatuses(const std::vector<StatusOfEntry> &statuses)
{
    StatusCounts c;
    for (const StatusOfEntry &s : statuses) {
        if (IsConflict(s.status))
            ++c.conflicts;
        else if (s.status == EntryStatus::Unchanged)
            ++c.unchanged;
        else
            ++c.toRename;
        if (!IsConflict(s.status) && s.dropsExtension)
            ++c.extensionDrops;
    }
    return c;
}

QString PreviewSummary(const StatusCounts &counts)
{
    QString text = QCoreApplication::translate("EntryStatus", "Done.");
    if (counts.toRename + counts.unchanged + counts.conflicts == 0)
        return text;
    text += QCoreApplication::translate("EntryStatus", " %1 to rename").arg(counts.toRename);
    if (counts.unchanged > 0)
        text += QCoreApplication::translate("EntryStatus", ", %1 unchanged").arg(counts.unchanged);
    if (counts.conflicts > 0)
        text += counts.conflicts == 1 ? QCoreApplication::translate("EntryStatus", ", 1 conflict") : QCoreApplication::translate("EntryStatus", ", %1 conflicts").arg(counts.conflicts);
    return text;
}

QString ConflictQuestion(const StatusCounts &counts)
{
    const int total = counts.toRename + counts.unchanged + counts.conflicts;
    QString text;
    if (counts.conflicts > 0)
        text = QCoreApplication::translate("EntryStatus", "%1 of %2 new names cannot be given (a duplicate, an existing name or an invalid name). ")
                   .arg(counts.conflicts).arg(total);
    if (counts.extensionDrops > 0 && counts.conflicts > 0)
        text += QCoreApplication::translate("EntryStatus", "%1 of the others drop their extension. ").arg(counts.extensionDrops);
    else if (counts.extensionDrops > 0)
        text += QCoreApplication::translate("EntryStatus", "%1 of %2 new names drop their extension. ").arg(counts.extensionDrops).arg(total);
    return text + (counts.conflicts > 0 ? QCoreApplication::translate("EntryStatus", "Rename the other %1?").arg(total - counts.conflicts)
                                        : QCoreApplication::translate("EntryStatus", "Rename them all the same?"));
}
