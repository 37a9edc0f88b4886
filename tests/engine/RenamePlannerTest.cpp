// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/RenamePlanner.h"

#include <gtest/gtest.h>

namespace {

struct Entry
{
    const char *folder;
    const char *from;
    const char *to;
    bool skipped = false;
    bool caseFolding = false;
};

std::vector<PlannedEntry> plannedOf(const std::vector<Entry> &entries)
{
    std::vector<PlannedEntry> out;
    for (const Entry &e : entries) {
        PlannedEntry p;
        p.folder = QLatin1String(e.folder);
        p.oldName = QLatin1String(e.from);
        p.newName = QLatin1String(e.to);
        p.skipReason = e.skipped ? QStringLiteral("File already exists") : QString();
        p.caseFolding = e.caseFolding;
        out.push_back(p);
    }
    return out;
}

// The entries in the order the plan's steps first touch them.
std::vector<qint32> firstTouched(const RenamePlan &plan)
{
    std::vector<qint32> order;
    std::vector<bool> seen(plan.entries.size(), false);
    for (const RenameStep &s : plan.steps) {
        if (!seen[size_t(s.entry)])
            order.push_back(s.entry);
        seen[size_t(s.entry)] = true;
    }
    return order;
}

} // namespace

// The order of a plan without its steps, from the entries or from views of them, is the
// order its steps rename them in: chains from their free end, circles from their first
// entry, names compared as each folder compares them.
TEST(RenamePlanner, TheOrderWithoutStepsIsTheOrderOfTheSteps)
{
    struct Case
    {
        const char *title;
        std::vector<Entry> entries;
        std::vector<qint32> order;
    };
    const std::vector<Case> cases{
        {"a chain", {{"/m", "a", "b"}, {"/m", "b", "c"}, {"/m", "x", "y"}}, {1, 0, 2}},
        {"a circle", {{"/m", "a", "b"}, {"/m", "b", "c"}, {"/m", "c", "a"}}, {0, 2, 1}},
        {"a skipped holder", {{"/m", "a", "b"}, {"/m", "b", "c", true}}, {0}},
        {"other folders", {{"/m", "a", "b"}, {"/n", "b", "c"}}, {0, 1}},
        {"unchanged names", {{"/m", "a", "a"}, {"/m", "b", "a"}}, {0, 1}},
        {"case folded", {{"/f", "A", "b", false, true}, {"/f", "B", "a", false, true}}, {0, 1}},
        {"case kept", {{"/k", "A", "b"}, {"/k", "B", "a"}}, {0, 1}},
        {"case folded chain", {{"/f", "x", "A", false, true}, {"/f", "a", "z", false, true}}, {1, 0}},
        {"one name twice", {{"/m", "a", "c"}, {"/m", "a", "d"}, {"/m", "b", "a"}}, {0, 1, 2}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        const std::vector<PlannedEntry> entries = plannedOf(c.entries);
        std::vector<PlanEntryView> views;
        for (const PlannedEntry &p : entries)
            views.push_back({&p.folder, &p.oldName, &p.newName, !p.skipReason.isEmpty(), p.caseFolding});
        const std::vector<qint32> steps = firstTouched(PlanBatch(entries, true));
        EXPECT_EQ(PlanOrder(entries, true), steps);
        EXPECT_EQ(PlanOrder(views, true), steps);
        EXPECT_EQ(steps, c.order);
        EXPECT_EQ(PlanOrder(views, false), firstTouched(PlanBatch(entries, false)));
    }
}
