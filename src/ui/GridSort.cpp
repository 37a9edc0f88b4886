// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/GridSort.h"

#include "meta/MetaMask.h"
#include "search/FileGridModel.h"
#include "search/NameOrder.h"
#include "search/RowOrder.h"
#include "ui/BusyPointer.h"
#include "ui/WorkThread.h"

#include <QTimer>

#include <algorithm>
#include <numeric>

GridSort::GridSort(FileGridModel *model, QObject *parent)
    : QObject(parent)
    , m_model(model)
    , m_thread(new WorkThread(this))
{
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        // A new listing: its rows come in the folder's order, as after a sort made at once,
        // and what waited for the order was for rows that are gone.
        m_waiting.clear();
        if (isSorting())
            end();
    });
    connect(m_model, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex &, int first) {
        // Rows a listing appends stay after the sorted ones.
        if (isSorting() && first < m_rows)
            makeStale();
    });
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, [this] {
        if (isSorting())
            makeStale();
    });
    connect(m_model, &QAbstractItemModel::layoutChanged, this, [this] {
        if (isSorting())
            makeStale();
    });
    connect(m_model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                valuesChanged(topLeft.row(), topLeft.column(), bottomRight.column());
            });
}

GridSort::~GridSort()
{
    // The thread, which goes with this object's children, waits for the files under way only.
    m_thread->cancel();
}

void GridSort::stop()
{
    m_waiting.clear();
    if (isSorting())
        end();
}

bool GridSort::isWorking() const
{
    return m_thread->isRunning();
}

void GridSort::makeStale()
{
    m_stale = true;
    m_thread->cancel();
}

void GridSort::sort(int column, Qt::SortOrder order, Apply apply)
{
    if (!isSorting() && m_model->count() < m_threshold) {
        if (m_model->count() >= 2)
            apply(SortedRowOrder(m_model->sortKeys(column, order),
                                 NameOrder(m_model->numbersByValue(), m_model->locale())));
        return;
    }
    ask(Request{column, order, std::move(apply), std::nullopt});
}

void GridSort::sortBy(MetaSortKey key, bool descending, Apply apply)
{
    // Reading the files takes its time however few they are, on a share above all.
    if (!isSorting() && m_model->count() < 2)
        return;
    ask(Request{-1, descending ? Qt::DescendingOrder : Qt::AscendingOrder, std::move(apply), key});
}

void GridSort::ask(Request request)
{
    if (!m_busy)
        m_busy = std::make_unique<BusyPointer>();
    // A sort by a column after one by a column, or by the same metadata value both ways,
    // takes the running one's place: its order would go unused. Any other follows it, so
    // that what it leaves equal stays in the order asked for first.
    const bool replaces = !isSorting() || (!m_request->meta && !request.meta)
        || (m_request->meta && request.meta && *m_request->meta == *request.meta);
    if (!replaces || m_next) {
        m_next = std::move(request);
        return;
    }
    m_request = std::move(request);
    if (m_thread->isRunning()) {
        // The running work's order goes unused; this sort starts when it ends.
        makeStale();
        return;
    }
    start();
}

void GridSort::start()
{
    m_stale = false;
    m_rows = m_model->count();
    auto order = std::make_shared<std::vector<int>>();
    if (m_request->meta) {
        // The paths are gathered here; the files are read there, on as many threads as
        // the other reads of these files use. The dates taken go into the column after.
        auto dates = std::make_shared<std::vector<QDateTime>>();
        QStringList paths;
        std::vector<quint64> ids;
        paths.reserve(m_rows);
        ids.reserve(size_t(m_rows));
        for (int i = 0; i < m_rows; ++i) {
            paths.append(RowPath(m_model->row(i)));
            ids.push_back(m_model->row(i).id);
        }
        m_thread->start(
            [order, dates, paths = std::move(paths), key = *m_request->meta,
             descending = m_request->order == Qt::DescendingOrder, cancel = m_thread->cancelFlag()] {
                if (key == MetaSortKey::DateTaken) {
                    *dates = ReadDatesTaken(paths, cancel);
                    *order = DateTakenOrder(*dates, descending);
                } else {
                    *order = MetaSortOrder(paths, key, descending, cancel);
                }
            },
            [this, order, dates, ids = std::move(ids)] {
                // A cancelled read is partial: its order goes unused (the sort ended or is
                // stale) and its missing dates are no dates.
                if (m_thread->isCancelled()) {
                    if (isSorting())
                        m_stale = true;
                    finished(*order);
                    return;
                }
                // Not from a stale read: a row renamed meanwhile may have been read by its old path.
                if (!dates->empty() && isSorting() && !m_stale) {
                    std::vector<std::pair<quint64, QDateTime>> known;
                    known.reserve(ids.size());
                    for (size_t i = 0; i < ids.size() && i < dates->size(); ++i)
                        known.emplace_back(ids[i], (*dates)[i]);
                    m_model->setDatesTaken(known); // rows gone since are dropped
                }
                finished(*order);
            });
        return;
    }
    // The work holds its own copy of the keys (the texts are shared, not copied) and a
    // NameOrder of its own; it writes the order, which the window's thread reads once it
    // has joined the thread.
    m_thread->start(
        [order, keys = m_model->sortKeys(m_request->column, m_request->order), byValue = m_model->numbersByValue(),
         locale = m_model->locale()]() mutable {
            *order = SortedRowOrder(std::move(keys), NameOrder(byValue, locale));
        },
        [this, order] { finished(*order); });
}

void GridSort::finished(const std::vector<int> &computed)
{
    if (!isSorting())
        return;
    if (m_stale) {
        start();
        return;
    }
    std::vector<int> order = computed;
    // Rows appended since the work started keep their places after the sorted ones.
    const size_t sorted = order.size();
    order.resize(size_t(m_model->count()));
    std::iota(order.begin() + qsizetype(sorted), order.end(), int(sorted));
    const Apply apply = std::move(m_request->apply);
    std::optional<Request> next = std::move(m_next);
    end();
    if (order.size() >= 2)
        apply(order);
    // The next sort starts from the rows in the order just put in place.
    if (next && next->meta)
        sortBy(*next->meta, next->order == Qt::DescendingOrder, std::move(next->apply));
    else if (next)
        sort(next->column, next->order, std::move(next->apply));
    runWaitingSoon();
}

void GridSort::whenSorted(std::function<void()> step, int kind)
{
    if (!isSorting() && m_waiting.empty()) {
        step();
        return;
    }
    if (kind != 0)
        std::erase_if(m_waiting, [kind](const auto &waiting) { return waiting.first == kind; });
    m_waiting.emplace_back(kind, std::move(step));
    if (!isSorting())
        runWaitingSoon();
}

bool GridSort::isWaiting(int kind) const
{
    return std::any_of(m_waiting.begin(), m_waiting.end(), [kind](const auto &waiting) { return waiting.first == kind; });
}

void GridSort::runWaitingSoon()
{
    // Each step in an event loop turn of its own, after the one that put the rows in order,
    // so that the window answers between them.
    if (m_waiting.empty() || m_runSoon)
        return;
    m_runSoon = true;
    QTimer::singleShot(0, this, [this] {
        m_runSoon = false;
        // Another sort has started meanwhile (one that followed, or one asked for since):
        // the steps wait for it.
        if (isSorting() || m_waiting.empty())
            return;
        const std::function<void()> step = std::move(m_waiting.front().second);
        m_waiting.erase(m_waiting.begin());
        step();
        if (!isSorting())
            runWaitingSoon();
    });
}

void GridSort::valuesChanged(int first, int firstColumn, int lastColumn)
{
    if (!isSorting() || first >= m_rows)
        return;
    if (m_request->meta) {
        // The files are read by their paths; the values they give are no grid column's
        // (the "Date Taken" column's come from them).
        for (const int column : {ColFileName, ColLocation})
            if (column >= firstColumn && column <= lastColumn)
                makeStale();
        return;
    }
    // "Size" and its hidden number in KB sort by the same value.
    const int column = m_request->column == ColSizeKB ? ColSize : m_request->column;
    const bool touched = (column >= firstColumn && column <= lastColumn)
        || (column == ColSize && ColSizeKB >= firstColumn && ColSizeKB <= lastColumn);
    if (touched)
        makeStale();
}

void GridSort::end()
{
    // Nothing is left to use the running work's order.
    m_thread->cancel();
    m_request.reset();
    m_next.reset();
    m_rows = 0;
    m_stale = false;
    m_busy.reset();
}
