// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/GridSort.h"

#include "search/FileGridModel.h"
#include "search/NameOrder.h"
#include "search/RowOrder.h"
#include "ui/BusyPointer.h"
#include "ui/WorkThread.h"

#include <numeric>

GridSort::GridSort(FileGridModel *model, QObject *parent)
    : QObject(parent)
    , m_model(model)
    , m_thread(new WorkThread(this))
{
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        // A new listing: its rows come in the folder's order, as after a sort made at once.
        if (isSorting())
            end();
    });
    connect(m_model, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex &, int first) {
        // Rows a listing appends stay after the sorted ones.
        if (isSorting() && first < m_rows)
            m_stale = true;
    });
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, [this] {
        if (isSorting())
            m_stale = true;
    });
    connect(m_model, &QAbstractItemModel::layoutChanged, this, [this] {
        if (isSorting())
            m_stale = true;
    });
    connect(m_model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                valuesChanged(topLeft.row(), topLeft.column(), bottomRight.column());
            });
}

GridSort::~GridSort() = default;

void GridSort::sort(int column, Qt::SortOrder order, Apply apply)
{
    if (!isSorting() && m_model->count() < m_threshold) {
        if (m_model->count() >= 2)
            apply(SortedRowOrder(m_model->sortKeys(column, order),
                                 NameOrder(m_model->numbersByValue(), m_model->locale())));
        return;
    }
    m_request = Request{column, order, std::move(apply)};
    if (!m_busy)
        m_busy = std::make_unique<BusyPointer>();
    if (m_thread->isRunning()) {
        // The running work's order goes unused; this sort starts when it ends.
        m_stale = true;
        return;
    }
    start();
}

void GridSort::start()
{
    m_stale = false;
    m_rows = m_model->count();
    auto order = std::make_shared<std::vector<int>>();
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

void GridSort::finish()
{
    // A stale order starts the work again.
    while (m_thread->isRunning())
        m_thread->finish();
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
    end();
    if (order.size() >= 2)
        apply(order);
}

void GridSort::valuesChanged(int first, int firstColumn, int lastColumn)
{
    if (!isSorting() || first >= m_rows)
        return;
    // "Size" and its hidden number in KB sort by the same value.
    const int column = m_request->column == ColSizeKB ? ColSize : m_request->column;
    const bool touched = (column >= firstColumn && column <= lastColumn)
        || (column == ColSize && ColSizeKB >= firstColumn && ColSizeKB <= lastColumn);
    if (touched)
        m_stale = true;
}

void GridSort::end()
{
    m_request.reset();
    m_rows = 0;
    m_stale = false;
    m_busy.reset();
}
