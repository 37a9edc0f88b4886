// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <Qt>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

enum class MetaSortKey;
class BusyPointer;
class FileGridModel;
class WorkThread;

// A sort of the grid by one of its columns. The order of a large grid is worked out on a
// thread of its own (WorkThread) from the keys that the rows hold when the sort starts,
// while the window goes on answering under a busy pointer; the window's thread then only
// puts the rows in that order. What happens to the rows meanwhile counts as if it had
// come after a sort made at once: rows that a listing appends stay after the sorted ones;
// a new listing ends the sort (its rows come in the folder's order); a change of the
// sorted column's values or of the rows' order makes the order stale, and the sort starts
// again from the rows as they are then.
//
// A sort by a value of the files' metadata (the date taken, the duration) goes the same
// way, whatever the grid's size: the files are read on that thread, and a change of a
// row's name or folder makes its order stale. The dates taken that it reads fill the
// "Date Taken" column too. A sort whose order will go unused (a new listing, a newer sort
// in its place, a row renamed) stops reading the files after those under way.
class GridSort : public QObject
{
    Q_OBJECT

public:
    // Puts the rows in an order: the row at order[k] goes to position k.
    using Apply = std::function<void(const std::vector<int> &order)>;

    explicit GridSort(FileGridModel *model, QObject *parent = nullptr);
    ~GridSort() override;

    // Sorts the rows by `column`; `apply` puts them in order on the window's thread: at
    // once for a grid of fewer rows than the threshold, else once the order is worked
    // out. A sort asked for while another runs takes its place.
    void sort(int column, Qt::SortOrder order, Apply apply);
    // Sorts the rows by a value read from their files (MetaSortOrder), on the thread
    // however few they are. It follows a sort still under way, unless that is by the
    // same value, whose place it takes; a sort by a column asked for while it runs
    // follows it.
    void sortBy(MetaSortKey key, bool descending, Apply apply);
    bool isSorting() const { return m_request.has_value(); }
    // Ends the sort under way and those that follow it, without putting any order in
    // place, and drops what waits for them (the window closes). Files being read for it
    // are let go once each thread has read the one it is on.
    void stop();
    // Work of a sort has not ended yet (also after stop(), until its reads are let go).
    bool isWorking() const;
    // Runs `step` on the window's thread once the rows are in the order of the sort under
    // way and of those that follow it, without holding the window meanwhile; at once when
    // no sort runs and no step waits. Steps run in the order they were asked for, each in
    // an event loop turn of its own; a step with the `kind` of one that waits takes that
    // one's place (kind 0 never replaces). A new listing drops the waiting steps: they
    // were for rows that are gone.
    void whenSorted(std::function<void()> step, int kind = 0);
    bool hasWaiting() const { return !m_waiting.empty(); }
    // A step of this kind waits.
    bool isWaiting(int kind) const;

    int threshold() const { return m_threshold; }
    void setThreshold(int rows) { m_threshold = rows; }

private:
    struct Request
    {
        int column;
        Qt::SortOrder order;
        Apply apply;
        std::optional<MetaSortKey> meta; // a sort by the files' metadata, not by `column`
    };

    FileGridModel *m_model;
    WorkThread *m_thread;
    // The window's thread's. The sort asked for last, while it is not yet in place.
    std::optional<Request> m_request;
    // The sort asked for while one by the files' metadata runs: it starts from that one's order.
    std::optional<Request> m_next;
    // The rows that the running work orders: fewer than the grid's when a listing has
    // appended rows since it started.
    int m_rows = 0;
    bool m_stale = false; // the running work's keys no longer hold
    std::unique_ptr<BusyPointer> m_busy;
    int m_threshold = 5000;
    // The window's thread's. What waits for the rows to come into their order.
    std::vector<std::pair<int, std::function<void()>>> m_waiting;

    void ask(Request request);
    // The running work's order will go unused: it is worked out anew once it ends, and
    // its reads of files stop early.
    void makeStale();
    void start();
    void finished(const std::vector<int> &order);
    void valuesChanged(int first, int firstColumn, int lastColumn);
    void end();
    bool m_runSoon = false; // the next waiting step is on its way
    void runWaitingSoon();
};
