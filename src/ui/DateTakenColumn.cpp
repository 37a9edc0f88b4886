// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DateTakenColumn.h"

#include "meta/MetaMask.h"
#include "search/FileGridModel.h"
#include "ui/WorkThread.h"

#include <QEvent>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>

#include <memory>
#include <utility>
#include <vector>

namespace {

// Rows read beyond those in view on each side, so that a short scroll finds them read.
constexpr int kRowsAround = 10;
// The most rows of one read: a tall window at a small font shows fewer.
constexpr int kMostRowsPerRead = 400;

} // namespace

DateTakenColumn::DateTakenColumn(QTableView *view, FileGridModel *model)
    : QObject(view)
    , m_view(view)
    , m_model(model)
    , m_thread(new WorkThread(this))
    , m_soon(new QTimer(this))
{
    m_soon->setSingleShot(true);
    m_soon->setInterval(15);
    connect(m_soon, &QTimer::timeout, this, &DateTakenColumn::readRowsInView);
    connect(m_view->verticalScrollBar(), &QScrollBar::valueChanged, this, &DateTakenColumn::lookSoon);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &DateTakenColumn::lookSoon);
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        // The rows of the read under way are gone.
        m_thread->cancel();
        lookSoon();
    });
    connect(m_model, &QAbstractItemModel::layoutChanged, this, &DateTakenColumn::lookSoon);
    m_view->viewport()->installEventFilter(this);
}

DateTakenColumn::~DateTakenColumn()
{
    // The read's values would go into a model that may be gone: wait for the files it is
    // on, no more.
    m_thread->cancel();
    m_thread->wait();
}

void DateTakenColumn::stop()
{
    setActive(false);
    m_thread->cancel();
}

void DateTakenColumn::setActive(bool active)
{
    m_active = active;
    if (active)
        lookSoon();
    else
        m_soon->stop();
}

bool DateTakenColumn::isReading() const
{
    return m_thread->isRunning();
}

void DateTakenColumn::finishRead()
{
    m_thread->finish();
}

bool DateTakenColumn::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize)
        lookSoon();
    return QObject::eventFilter(watched, event);
}

void DateTakenColumn::lookSoon()
{
    // Not started again while it runs: the batches of a long listing would put the look
    // off until the listing ends.
    if (m_active && !m_soon->isActive())
        m_soon->start();
}

void DateTakenColumn::readRowsInView()
{
    // One read at a time: the end of the one under way looks at the rows in view again.
    if (!m_active || m_thread->isRunning() || m_model->count() == 0)
        return;
    const int height = m_view->viewport()->height();
    int first = m_view->rowAt(0);
    int last = m_view->rowAt(height - 1);
    if (first < 0)
        first = 0;
    if (last < 0)
        last = m_model->count() - 1;
    first = std::max(0, first - kRowsAround);
    last = std::min(m_model->count() - 1, last + kRowsAround);
    std::vector<quint64> ids;
    QStringList paths;
    for (int r = first; r <= last && int(ids.size()) < kMostRowsPerRead; ++r) {
        if (m_model->hasDateTaken(r))
            continue;
        ids.push_back(m_model->row(r).id);
        paths.append(RowPath(m_model->row(r)));
    }
    if (ids.empty())
        return;
    auto dates = std::make_shared<std::vector<QDateTime>>();
    m_thread->start([paths, dates, cancel = m_thread->cancelFlag()] { *dates = ReadDatesTaken(paths, cancel); },
                    [this, ids = std::move(ids), dates] {
                        // A file a cancelled read did not reach has no date: it is not
                        // that it has none.
                        if (m_thread->isCancelled()) {
                            lookSoon();
                            return;
                        }
                        std::vector<std::pair<quint64, QDateTime>> values;
                        values.reserve(ids.size());
                        for (size_t i = 0; i < ids.size() && i < dates->size(); ++i)
                            values.emplace_back(ids[i], (*dates)[i]);
                        m_model->setDatesTaken(values);
                        lookSoon();
                    });
}
