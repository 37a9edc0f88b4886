// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/RenamePlanner.h"

#include <QHash>

#include <utility>

namespace {

// An item's key: its folder and its name as the folder's file system compares it. A pair
// shares both strings instead of copying the folder's path into every key.
using EntryKey = std::pair<QString, QString>;

EntryKey entryKey(const QString &folder, const QString &name, bool caseFolding)
{
    return {folder, NameKey(name, caseFolding)};
}

// How a step of an entry runs: as its only step, or in a circle as the step aside to a
// temporary name, a step of the circle, and the step home from the temporary name.
enum class StepRole : quint8 { Plain, Aside, InCircle, Home };

// Calls sink(entry, role, cycle) for each step in the order the steps run.
template <class Emit>
class ChainOrder
{
public:
    ChainOrder(const std::vector<PlannedEntry> &entries, Emit sink) : m_entries(entries), m_emit(std::move(sink))
    {
        const qint32 n = static_cast<qint32>(entries.size());
        QHash<EntryKey, qint32> byOldName;
        byOldName.reserve(n);
        for (qint32 e = 0; e < n; ++e) {
            const PlannedEntry &p = entries[static_cast<size_t>(e)];
            if (p.skipReason.isEmpty())
                byOldName.insert(entryKey(p.folder, p.oldName, p.caseFolding), e);
        }
        // next[e]: the entry that holds e's new name and has to move first.
        m_next.assign(static_cast<size_t>(n), -1);
        for (qint32 e = 0; e < n; ++e) {
            const PlannedEntry &p = entries[static_cast<size_t>(e)];
            if (!p.skipReason.isEmpty())
                continue;
            const qint32 holder = byOldName.value(entryKey(p.folder, p.newName, p.caseFolding), -1);
            if (holder != e)
                m_next[static_cast<size_t>(e)] = holder;
        }
        m_state.assign(static_cast<size_t>(n), Unvisited);
        m_position.assign(static_cast<size_t>(n), 0);
    }

    void emitAll()
    {
        const qint32 n = static_cast<qint32>(m_entries.size());
        for (qint32 e = 0; e < n; ++e) {
            if (m_entries[static_cast<size_t>(e)].skipReason.isEmpty() && m_state[static_cast<size_t>(e)] == Unvisited)
                emitFrom(e);
        }
    }

private:
    enum Visit : quint8 { Unvisited, OnWalk, Emitted };
    const std::vector<PlannedEntry> &m_entries;
    Emit m_emit;
    std::vector<qint32> m_next;
    std::vector<Visit> m_state;
    std::vector<size_t> m_position;
    std::vector<qint32> m_walk;
    quint32 m_cycles = 0;

    // Follows the entries that must move first; an entry met twice closes a circle.
    void emitFrom(qint32 start)
    {
        m_walk.clear();
        qint32 x = start;
        while (x >= 0 && m_state[static_cast<size_t>(x)] == Unvisited) {
            m_state[static_cast<size_t>(x)] = OnWalk;
            m_position[static_cast<size_t>(x)] = m_walk.size();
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

template <class Emit>
void EmitInOrder(const std::vector<PlannedEntry> &entries, bool completeChains, Emit sink)
{
    if (completeChains) {
        ChainOrder<Emit>(entries, std::move(sink)).emitAll();
        return;
    }
    for (qint32 e = 0; e < static_cast<qint32>(entries.size()); ++e)
        if (entries[static_cast<size_t>(e)].skipReason.isEmpty())
            sink(e, StepRole::Plain, 0);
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
    EmitInOrder(plan.entries, completeChains, [&](qint32 e, StepRole role, quint32 cycle) {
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
    std::vector<qint32> order;
    order.reserve(entries.size());
    EmitInOrder(entries, completeChains, [&](qint32 e, StepRole role, quint32) {
        if (role != StepRole::Home)
            order.push_back(e);
    });
    return order;
}
