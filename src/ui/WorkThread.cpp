// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/WorkThread.h"

#include <QTimer>

#include <memory>

WorkThread::WorkThread(QObject *parent) : QObject(parent), m_poll(new QTimer(this))
{
    m_poll->setInterval(25);
    connect(m_poll, &QTimer::timeout, this, &WorkThread::poll);
}

WorkThread::~WorkThread()
{
    wait();
}

bool WorkThread::start(std::function<void()> work, std::function<void()> finished)
{
    Q_ASSERT(!isRunning());
    m_ended = false;
    m_cancel = false;
    auto shared = std::make_shared<std::function<void()>>(std::move(work));
    const size_t started = m_thread.start(1, [this, shared](size_t) {
        (*shared)();
        // What the work alone still holds (a plan of 100,000 steps) is freed here, before
        // the window's thread joins this one.
        *shared = nullptr;
        m_ended.store(true, std::memory_order_release);
    });
    if (started == 0) {
        // No thread to spare: the work runs here, as a short piece does, and nothing waits
        // for an end that would never come.
        (*shared)();
        shared.reset();
        if (finished)
            finished();
        return false;
    }
    m_finished = std::move(finished);
    m_poll->start();
    return true;
}

void WorkThread::finish()
{
    if (!isRunning())
        return;
    wait();
    std::function<void()> finished = std::move(m_finished);
    m_finished = nullptr;
    if (finished)
        finished();
}

void WorkThread::wait()
{
    m_thread.join();
    m_poll->stop();
}

void WorkThread::poll()
{
    if (m_ended.load(std::memory_order_acquire))
        finish();
    else
        emit stillRunning();
}
