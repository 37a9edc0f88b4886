// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/RenamePlanner.h"

#include <QHash>

#include <utility>

namespace {

// The entries as the planner reads them: the fields of a PlannedEntry, held there or
// elsewhere (the preview's rename list and statuses).
struct PlannedEntries
{
    const std::vector<PlannedEntry> &entries;
    qint32 count() const { return static_cast<qint32>(entries.size()); }
    bool skipped(qint32 e) const { return !at(e).skipReason.isEmpty(); }
    const QString &folder(qint32 e) const { return at(e).folder; }
    const QString &oldName(qint32 e) const { return at(e).oldName; }
    const QString &newName(qint32 e) const { return at(e).newName; }
    bool caseFolding(qint32 e) const { return at(e).caseFolding; }
    const PlannedEntry &at(qint32 e) const { return entries[static_cast<size_t>(e)]; }
};

struct ViewedEntries
{
    const std::vector<PlanEntryView> &entries;
    qint32 count() const { return static_cast<qint32>(entries.size()); }
    bool skipped(qint32 e) const { return at(e).skipped; }
    const QString &folder(qint32 e) const { return *at(e).folder; }
    const QString &oldName(qint32 e) const { return *at(e).oldName; }
    const QString &newName(qint32 e) const { return *at(e).newName; }
    bool caseFolding(qint32 e) const { return at(e).caseFolding; }
    const PlanEntryView &at(qint32 e) const { return entries[static_cast<size_t>(e)]; }
};

// The entries that are renamed, by their folder and old name as the folder's file
// system compares names: a table of entry numbers, open-addressed, which holds a million
// entries in 8 MB where a hash of keys would take 80.
template <class Entries>
class ByOldName
{
public:
    explicit ByOldName(const Entries &entries) : m_entries(entries)
    {
        size_t size = 16;
        while (size < 2 * static_cast<size_t>(entries.count()))
            size *= 2;
        m_table.assign(size, -1);
        m_hashes.resize(static_cast<size_t>(entries.count()));
        for (qint32 e = 0; e < entries.count(); ++e) {
            if (entries.skipped(e))
                continue;
            const size_t h = hashOf(e, entries.oldName(e));
            m_hashes[static_cast<size_t>(e)] = h;
            // A later entry of the same name takes its place, as in a map.
            for (size_t i = h & (size - 1);; i = (i + 1) & (size - 1)) {
                qint32 &slot = m_table[i];
                if (slot < 0 || (m_hashes[static_cast<size_t>(slot)] == h && sameName(slot, e, entries.oldName(e)))) {
                    slot = e;
                    break;
                }
            }
        }
    }

    // The entry whose old name is e's new name, -1 when none.
    qint32 holderOfNewName(qint32 e) const
    {
        const QString &name = m_entries.newName(e);
        const size_t h = hashOf(e, name);
        const size_t mask = m_table.size() - 1;
        for (size_t i = h & mask;; i = (i + 1) & mask) {
            const qint32 slot = m_table[i];
            if (slot < 0)
                return -1;
            if (m_hashes[static_cast<size_t>(slot)] == h && sameName(slot, e, name))
                return slot;
        }
    }

private:
    const Entries &m_entries;
    std::vector<qint32> m_table;
    std::vector<size_t> m_hashes; // of each renamed entry's folder and old name
    // The folder hashed last: an entry's folder mostly shares its text with the one before.
    mutable const QChar *m_lastFolder = nullptr;
    mutable qsizetype m_lastFolderSize = -1;
    mutable size_t m_lastFolderHash = 0;

    size_t folderHash(const QString &folder) const
    {
        if (folder.constData() != m_lastFolder || folder.size() != m_lastFolderSize) {
            m_lastFolder = folder.constData();
            m_lastFolderSize = folder.size();
            m_lastFolderHash = qHash(folder);
        }
        return m_lastFolderHash;
    }

    // e's folder with a name, as e's folder compares names.
    size_t hashOf(qint32 e, const QString &name) const
    {
        const size_t folder = folderHash(m_entries.folder(e));
        const size_t key = m_entries.caseFolding(e) ? qHash(name.toCaseFolded()) : qHash(name);
        return folder ^ (key + 0x9e3779b97f4a7c15ULL + (folder << 6) + (folder >> 2));
    }

    // Whether entry `held`'s old name, as its folder compares names, is `name` as e's
    // folder compares it, in the same folder.
    bool sameName(qint32 held, qint32 e, const QString &name) const
    {
        if (m_entries.folder(held) != m_entries.folder(e))
            return false;
        const bool heldFolds = m_entries.caseFolding(held);
        const bool eFolds = m_entries.caseFolding(e);
        if (!heldFolds && !eFolds)
            return m_entries.oldName(held) == name;
        return NameKey(m_entries.oldName(held), heldFolds) == NameKey(name, eFolds);
    }
};

// How a step of an entry runs: as its only step, or in a circle as the step aside to a
// temporary name, a step of the circle, and the step home from the temporary name.
enum class StepRole : quint8 { Plain, Aside, InCircle, Home };

// Calls sink(entry, role, cycle) for each step in the order the steps run.
template <class Entries, class Emit>
class ChainOrder
{
public:
    ChainOrder(const Entries &entries, Emit sink) : m_entries(entries), m_emit(std::move(sink))
    {
        const qint32 n = entries.count();
        // next[e]: the entry that holds e's new name and has to move first.
        m_next.assign(static_cast<size_t>(n), -1);
        {
            const ByOldName<Entries> byOldName(entries);
            for (qint32 e = 0; e < n; ++e) {
                if (entries.skipped(e))
                    continue;
                const qint32 holder = byOldName.holderOfNewName(e);
                if (holder != e)
                    m_next[static_cast<size_t>(e)] = holder;
            }
        }
        m_state.assign(static_cast<size_t>(n), Unvisited);
        m_position.assign(static_cast<size_t>(n), 0);
    }

    void emitAll()
    {
        const qint32 n = m_entries.count();
        for (qint32 e = 0; e < n; ++e) {
            if (!m_entries.skipped(e) && m_state[static_cast<size_t>(e)] == Unvisited)
                emitFrom(e);
        }
    }

private:
    enum Visit : quint8 { Unvisited, OnWalk, Emitted };
    const Entries &m_entries;
    Emit m_emit;
    std::vector<qint32> m_next;
    std::vector<Visit> m_state;
    std::vector<quint32> m_position;
    std::vector<qint32> m_walk;
    quint32 m_cycles = 0;

    // Follows the entries that must move first; an entry met twice closes a circle.
    void emitFrom(qint32 start)
    {
        m_walk.clear();
        qint32 x = start;
        while (x >= 0 && m_state[static_cast<size_t>(x)] == Unvisited) {
            m_state[static_cast<size_t>(x)] = OnWalk;
            m_position[static_cast<size_t>(x)] = static_cast<quint32>(m_walk.size());
            m_walk.push_back(x);
            x = m_next[static_cast<size_t>(x)];
        }
        size_t tailEnd = m_walk.size();
        if (x >= 0 && m_state[static_cast<size_t>(x)] == OnWalk) {
            tailEnd = m_position[static_cast<size_t>(x)];
            emitCircle(tailEnd);
        }
        for (size_t k = tailEnd; k > 0; --k)
            m_emit(m_walk[k - 1], StepRole::Plain, 0);
        for (const qint32 e : m_walk)
            m_state[static_cast<size_t>(e)] = Emitted;
    }

    // walk[from..] is a circle c0 -> c1 -> ... -> c0 (each wants the next one's name):
    // c0 steps aside to a temporary name, the others follow from the last, c0 ends it.
    void emitCircle(size_t from)
    {
        const quint32 cycle = ++m_cycles;
        m_emit(m_walk[from], StepRole::Aside, cycle);
        for (size_t k = m_walk.size(); k > from + 1; --k)
            m_emit(m_walk[k - 1], StepRole::InCircle, cycle);
        m_emit(m_walk[from], StepRole::Home, cycle);
    }
};

template <class Entries, class Emit>
void EmitInOrder(const Entries &entries, bool completeChains, Emit sink)
{
    if (completeChains) {
        ChainOrder<Entries, Emit>(entries, std::move(sink)).emitAll();
        return;
    }
    for (qint32 e = 0; e < entries.count(); ++e)
        if (!entries.skipped(e))
            sink(e, StepRole::Plain, 0);
}

template <class Entries>
std::vector<qint32> orderOf(const Entries &entries, bool completeChains)
{
    std::vector<qint32> order;
    order.reserve(static_cast<size_t>(entries.count()));
    EmitInOrder(entries, completeChains, [&](qint32 e, StepRole role, quint32) {
        if (role != StepRole::Home)
            order.push_back(e);
    });
    return order;
}

} // namespace

RenameStep EntryStep(const RenamePlan &plan, qint32 e)
{
    const PlannedEntry &entry = plan.entries[static_cast<size_t>(e)];
    RenameStep s;
    s.folder = entry.folder;
    s.fromName = entry.oldName;
    s.toName = entry.newName;
    s.itemName = entry.oldName;
    s.entry = e;
    s.kind = entry.kind;
    return s;
}

QString NameKey(const QString &name, bool caseFolding)
{
    return caseFolding ? name.toCaseFolded() : name;
}

RenamePlan PlanBatch(std::vector<PlannedEntry> entries, bool completeChains)
{
    RenamePlan plan;
    plan.entries = std::move(entries);
    plan.steps.reserve(plan.entries.size() + (completeChains ? 16 : 0));
    QString temporary;
    EmitInOrder(PlannedEntries{plan.entries}, completeChains, [&](qint32 e, StepRole role, quint32 cycle) {
        RenameStep s = EntryStep(plan, e);
        s.cycle = cycle;
        if (role == StepRole::Aside) {
            temporary = NextTemporaryName();
            s.toName = temporary;
            s.toTemporary = true;
        } else if (role == StepRole::Home) {
            s.fromName = temporary;
            s.fromTemporary = true;
        }
        plan.steps.push_back(std::move(s));
    });
    return plan;
}

std::vector<qint32> PlanOrder(const std::vector<PlannedEntry> &entries, bool completeChains)
{
    return orderOf(PlannedEntries{entries}, completeChains);
}

std::vector<qint32> PlanOrder(const std::vector<PlanEntryView> &entries, bool completeChains)
{
    return orderOf(ViewedEntries{entries}, completeChains);
}
