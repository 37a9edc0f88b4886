#include "engine/EntryStatus.h"

#include "engine/RenamePlanner.h"
#include "platform/FileNames.h"
#include "search/SearchPattern.h"

#include <QHash>
#include <QSet>

#include <dirent.h>

namespace {

QString shown(const QString &name) { return QLatin1Char('\'') + ShownFileName(name) + QLatin1Char('\''); }

// The entries of one folder, worked out together.
class FolderStatuses
{
public:
    FolderStatuses(const std::vector<StatusQuery> &entries, const std::vector<qint32> &members,
                   const FolderFacts &facts, std::vector<StatusOfEntry> &out)
        : m_entries(entries), m_members(members), m_facts(facts), m_out(out), m_fold(facts.rules.foldsCase)
    {
    }

    void run(bool completeChains)
    {
        markUnchangedAndInvalid();
        markDuplicates();
        for (const QString &name : m_facts.names)
            m_held.insert(key(name));
        for (const qint32 e : m_members)
            if (pending(e))
                m_movingOld.insert(key(m_entries[e].oldName), e);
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
    QSet<QString> m_held;                // every name in the folder
    QHash<QString, qint32> m_movingOld;  // old names of the entries that may move
    QHash<qint32, qint32> m_next;        // entry -> the entry that holds its new name

    QString key(const QString &name) const { return NameKey(name, m_fold); }
    bool pending(qint32 e) const
    {
        const EntryStatus s = m_out[e].status;
        return s == EntryStatus::Rename || s == EntryStatus::Chain || s == EntryStatus::Swap;
    }
    void set(qint32 e, EntryStatus status, QString reason)
    {
        m_out[e].status = status;
        m_out[e].reason = std::move(reason);
    }
    // The new name is the old one, or the same one in another case on a folding system.
    bool sameName(qint32 e) const { return key(m_entries[e].newName) == key(m_entries[e].oldName); }

    void markUnchangedAndInvalid()
    {
        for (const qint32 e : m_members) {
            const StatusQuery &q = m_entries[e];
            if (q.newName == q.oldName) {
                set(e, EntryStatus::Unchanged, QStringLiteral("The new name is the old one"));
                continue;
            }
            QString why = RefusedNameReason(q.newName, m_facts.rules);
            if (!why.isEmpty())
                set(e, EntryStatus::Invalid, why);
        }
    }

    void markDuplicates()
    {
        QHash<QString, int> count;
        for (const qint32 e : m_members)
            if (pending(e))
                ++count[key(m_entries[e].newName)];
        for (const qint32 e : m_members) {
            if (!pending(e))
                continue;
            const int n = count.value(key(m_entries[e].newName));
            if (n > 1)
                set(e, EntryStatus::Duplicate,
                    QStringLiteral("%1 entries of this folder get the name %2%3").arg(n)
                        .arg(shown(m_entries[e].newName),
                             m_fold ? QStringLiteral(" (this file system does not tell case apart)") : QString()));
        }
    }

    QString heldReason(qint32 e) const
    {
        return QStringLiteral("An item named %1 is already in this folder").arg(shown(m_entries[e].newName));
    }

    // Names held by entries that move are free once they have moved; a name held by an
    // entry that cannot move stays taken, and so on down the chain.
    void orderedByThePlanner()
    {
        QHash<qint32, qint32> previous;
        std::vector<qint32> stuck;
        for (const qint32 e : m_members) {
            if (!pending(e) || sameName(e))
                continue;
            const QString k = key(m_entries[e].newName);
            const qint32 holder = m_movingOld.value(k, -1);
            if (holder >= 0) {
                m_next.insert(e, holder);
                previous.insert(holder, e);
            } else if (m_held.contains(k)) {
                set(e, EntryStatus::Exists, heldReason(e));
                stuck.push_back(e);
            }
        }
        while (!stuck.empty()) {
            const qint32 h = stuck.back();
            stuck.pop_back();
            const qint32 e = previous.value(h, -1);
            if (e >= 0 && pending(e)) {
                set(e, EntryStatus::Exists,
                    QStringLiteral("%1 is held by %2, which keeps its name").arg(shown(m_entries[e].newName),
                                                                               shown(m_entries[h].oldName)));
                stuck.push_back(e);
            }
        }
        markChainsAndCircles();
    }

    void markChainsAndCircles()
    {
        QHash<qint32, quint8> state; // 1 on the walk, 2 done
        std::vector<qint32> walk;
        for (const qint32 start : m_members) {
            if (!pending(start) || state.value(start) != 0)
                continue;
            walk.clear();
            qint32 x = start;
            while (x >= 0 && pending(x) && state.value(x) == 0) {
                state.insert(x, 1);
                walk.push_back(x);
                x = m_next.value(x, -1);
            }
            qsizetype circleFrom = walk.size();
            if (x >= 0 && state.value(x) == 1)
                circleFrom = std::find(walk.begin(), walk.end(), x) - walk.begin();
            for (qsizetype i = 0; i < static_cast<qsizetype>(walk.size()); ++i) {
                const qint32 e = walk[static_cast<size_t>(i)];
                state.insert(e, 2);
                const qint32 holder = m_next.value(e, -1);
                if (holder < 0)
                    continue;
                if (i >= circleFrom)
                    set(e, EntryStatus::Swap,
                        QStringLiteral("Trades names with %1 in a circle of %2, through a temporary name")
                            .arg(shown(m_entries[holder].oldName)).arg(walk.size() - static_cast<size_t>(circleFrom)));
                else
                    set(e, EntryStatus::Chain,
                        QStringLiteral("%1 moves away first").arg(shown(m_entries[holder].oldName)));
            }
        }
    }

    // Without the planner the list's order decides: a name is free when its holder came
    // earlier in the list and was renamed.
    void inListOrder()
    {
        for (const qint32 e : m_members) {
            if (!pending(e))
                continue;
            const QString own = key(m_entries[e].oldName);
            const QString k = key(m_entries[e].newName);
            if (k == own) {
                continue;
            }
            if (m_held.contains(k)) {
                const qint32 holder = m_movingOld.value(k, -1);
                if (holder >= 0 && holder > e)
                    set(e, EntryStatus::Exists,
                        QStringLiteral("%1 is held by an entry later in the list (\"Complete chains and swaps\" is off)")
                            .arg(shown(m_entries[e].newName)));
                else
                    set(e, EntryStatus::Exists, heldReason(e));
                continue;
            }
            const qint32 holder = m_movingOld.value(k, -1);
            if (holder >= 0)
                set(e, EntryStatus::Chain, QStringLiteral("%1 moves away first").arg(shown(m_entries[holder].oldName)));
            m_held.remove(own);
            m_held.insert(k);
        }
    }

    void markExtensionChanges()
    {
        for (const qint32 e : m_members) {
            const StatusQuery &q = m_entries[e];
            if (q.isFolder || !pending(e))
                continue;
            const QString before = GetExtension(q.oldName);
            const QString after = GetExtension(q.newName);
            if (before.compare(after, Qt::CaseInsensitive) == 0)
                continue;
            const QString words = after.isEmpty()
                ? QStringLiteral("The extension '.%1' is dropped").arg(ShownFileName(before))
                : before.isEmpty() ? QStringLiteral("The name gets the extension '.%1'").arg(ShownFileName(after))
                                   : QStringLiteral("The extension changes from '.%1' to '.%2'")
                                         .arg(ShownFileName(before), ShownFileName(after));
            if (m_out[e].status == EntryStatus::Rename)
                set(e, EntryStatus::ExtensionWarning, words);
            else
                m_out[e].reason += QStringLiteral("; ") + words.left(1).toLower() + words.mid(1);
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
    DIR *dir = ::opendir(EncodeFileName(folder).constData());
    if (!dir)
        return facts;
    while (const dirent *entry = ::readdir(dir)) {
        const char *name = entry->d_name;
        if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0')))
            continue;
        facts.names.push_back(DecodeFileName(QByteArrayView(name)));
    }
    ::closedir(dir);
    return facts;
}

std::vector<StatusOfEntry> WorkOutStatuses(const std::vector<StatusQuery> &entries, bool completeChains,
                                           const FolderReader &reader)
{
    std::vector<StatusOfEntry> out(entries.size());
    QHash<QString, size_t> folderIndex;
    std::vector<std::vector<qint32>> members;
    for (qint32 e = 0; e < static_cast<qint32>(entries.size()); ++e) {
        const auto it = folderIndex.constFind(entries[static_cast<size_t>(e)].folder);
        size_t f = 0;
        if (it == folderIndex.cend()) {
            f = members.size();
            folderIndex.insert(entries[static_cast<size_t>(e)].folder, f);
            members.emplace_back();
        } else {
            f = *it;
        }
        members[f].push_back(e);
    }
    for (auto it = folderIndex.cbegin(); it != folderIndex.cend(); ++it) {
        const FolderFacts facts = reader(it.key());
        const std::vector<qint32> &group = members[it.value()];
        for (const qint32 e : group)
            out[static_cast<size_t>(e)].caseFolding = facts.rules.foldsCase;
        FolderStatuses(entries, group, facts, out).run(completeChains);
    }
    return out;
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
    }
    return c;
}

QString PreviewSummary(const StatusCounts &counts)
{
    QString text = QStringLiteral("Done.");
    if (counts.toRename + counts.unchanged + counts.conflicts == 0)
        return text;
    text += QStringLiteral(" %1 to rename").arg(counts.toRename);
    if (counts.unchanged > 0)
        text += QStringLiteral(", %1 unchanged").arg(counts.unchanged);
    if (counts.conflicts > 0)
        text += counts.conflicts == 1 ? QStringLiteral(", 1 conflict") : QStringLiteral(", %1 conflicts").arg(counts.conflicts);
    return text;
}

QString ConflictQuestion(const StatusCounts &counts)
{
    const int total = counts.toRename + counts.unchanged + counts.conflicts;
    return QStringLiteral("%1 of %2 new names cannot be given (a duplicate, an existing name or an invalid name). "
                          "Rename the other %3?")
        .arg(counts.conflicts).arg(total).arg(total - counts.conflicts);
}
