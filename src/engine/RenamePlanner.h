// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/RenameBatch.h"

// Turns the entries of a batch into the steps that rename them.
//
// With `completeChains`, the entries of a chain (b -> c, then a -> b) are renamed in the
// order that frees each new name before it is needed, and each circle (a -> b, b -> a)
// is broken by renaming one of its items to a hidden temporary name in the same folder
// first. Entries are otherwise kept in the list's order. Without it, every entry is one
// step in the list's order, and a rename onto a name that another entry still holds
// fails like any other. Entries with a skipReason get no step. An entry whose name does
// not change is one step onto its own name (which checks that the item is still there).
//
// Names are compared exactly, or without regard to case for entries whose
// `caseFolding` is set (their folder lies on a file system that folds case).
RenamePlan PlanBatch(std::vector<PlannedEntry> entries, bool completeChains);
// The entries in the order PlanBatch's steps first rename them, without the steps (an
// entry that gets no step is not in it).
std::vector<qint32> PlanOrder(const std::vector<PlannedEntry> &entries, bool completeChains);
// The same from what the planner reads of each entry, held elsewhere (the strings must
// outlive the call): a quarter of a PlannedEntry.
struct PlanEntryView
{
    const QString *folder = nullptr;
    const QString *oldName = nullptr;
    const QString *newName = nullptr;
    bool skipped = false; // the entry has a skipReason
    bool caseFolding = false;
};
std::vector<qint32> PlanOrder(const std::vector<PlanEntryView> &entries, bool completeChains);

// The one step that renames entry e of the plan from its old name to its new name.
RenameStep EntryStep(const RenamePlan &plan, qint32 e);

// The key under which a name is one name in its folder.
QString NameKey(const QString &name, bool caseFolding);
