// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/BackgroundWork.h"

#include "ui/WorkThread.h"

#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QWidget>

#include <algorithm>

BackgroundWork::BackgroundWork(QWidget *host, QObject *parent)
    : QObject(parent)
    , m_panel(new QWidget(host))
    , m_bar(new QProgressBar(m_panel))
    , m_cancelButton(new QPushButton(tr("Cancel"), m_panel))
    , m_thread(new WorkThread(this))
{
    setObjectName(QStringLiteral("backgroundWork"));
    m_panel->setObjectName(QStringLiteral("pnlWork"));
    m_bar->setObjectName(QStringLiteral("prgWork"));
    m_cancelButton->setObjectName(QStringLiteral("cmdCancelWork"));
    m_bar->setTextVisible(true);
    m_bar->setMinimumWidth(m_bar->fontMetrics().horizontalAdvance(tr("%1 %2 of %3").arg(tr("Renaming"), QStringLiteral("000,000"), QStringLiteral("000,000"))) + 24);
    m_cancelButton->setAccessibleName(tr("Cancel the running operation"));
    auto *layout = new QHBoxLayout(m_panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_bar);
    layout->addWidget(m_cancelButton);
    m_panel->hide();
    connect(m_cancelButton, &QPushButton::clicked, this, &BackgroundWork::cancel);
    connect(m_thread, &WorkThread::stillRunning, this, &BackgroundWork::followProgress);
}

BackgroundWork::~BackgroundWork()
{
    // The work reads this object's flags: it stops after its current item and ends here.
    m_cancel = true;
    m_thread->wait();
}

bool BackgroundWork::isRunning() const
{
    return m_thread->isRunning();
}

bool BackgroundWork::run(const QString &caption, qsizetype items, Work work, std::function<void()> finished, bool counted)
{
    if (m_thread->isRunning())
        return false;
    m_cancel = false;
    m_done = 0;
    m_total = items;
    m_reported = false;
    if (items < m_threshold) {
        work([](qsizetype, qsizetype) {}, m_cancel);
        if (finished)
            finished();
        return true;
    }
    // The thread starts first: when the system has no thread to spare, the work runs
    // here as a short one does, and nothing shows a bar that would never end.
    const auto onThread = [this, work = std::move(work)] {
        work(
            [this](qsizetype done, qsizetype total) {
                m_total.store(total, std::memory_order_relaxed);
                m_done.store(done, std::memory_order_relaxed);
                m_reported.store(true, std::memory_order_relaxed);
            },
            m_cancel);
    };
    if (!m_thread->start(onThread, [this, finished = std::move(finished)] { end(finished); }))
        return true;
    m_caption = caption;
    m_counted = counted;
    m_cancelButton->setEnabled(true);
    showProgress();
    m_panel->show();
    m_showing = true;
    m_shown.start();
    emit runningChanged(true);
    return true;
}

void BackgroundWork::setCancellable(bool cancellable)
{
    m_cancelButton->setVisible(cancellable);
}

void BackgroundWork::cancel()
{
    m_cancel = true;
    m_cancelButton->setEnabled(false);
}

void BackgroundWork::waitForFinished()
{
    // A `finished` may start the next piece of the same operation.
    while (m_thread->isRunning())
        m_thread->finish();
}

void BackgroundWork::followProgress()
{
    // The bar follows the work ten times a second instead of once per item, so that a
    // quick batch does not flood the window's event queue.
    if (m_shown.elapsed() >= 100) {
        showProgress();
        m_shown.start();
    }
}

void BackgroundWork::showProgress()
{
    if (!m_counted && !m_reported.load(std::memory_order_relaxed)) {
        m_bar->setRange(0, 0);
        m_bar->setFormat(m_caption);
        return;
    }
    const qsizetype total = m_total.load(std::memory_order_relaxed);
    const qsizetype done = std::min(m_done.load(std::memory_order_relaxed), total);
    // A progress bar counts in int; a count past its range is scaled.
    const int scale = total > 1000000000 ? 1000 : 1;
    m_bar->setRange(0, static_cast<int>(total / scale));
    m_bar->setValue(static_cast<int>(done / scale));
    m_bar->setFormat(tr("%1 %2 of %3").arg(m_caption, QLocale().toString(done), QLocale().toString(total)));
}

void BackgroundWork::end(const std::function<void()> &finished)
{
    // Work that ran here, because no thread could start, showed no bar.
    if (m_showing) {
        m_showing = false;
        m_panel->hide();
        emit runningChanged(false);
    }
    if (finished)
        finished();
}
