// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Threads.h"

#include <QObject>

#include <atomic>
#include <functional>

class QTimer;

// The one way the window hands work to a thread of its own and finishes it: the work
// gets plain values and touches no widget and no model; once it has ended, `finished`
// runs on the window's thread, which alone touches the window and the grid. The window's
// thread learns of the end from a flag that a timer looks at forty times a second, so
// that no event crosses between the threads, and joins the thread before `finished`
// reads what the work wrote.
//
// Work that can stop early (reads of many files) reads cancelFlag() between its items, as
// the batches of BackgroundWork read theirs; cancel() sets it, and its `finished` learns
// from isCancelled() that what it wrote is partial.
class WorkThread : public QObject
{
    Q_OBJECT

public:
    explicit WorkThread(QObject *parent = nullptr);
    // Waits for running work; its `finished` does not run.
    ~WorkThread() override;

    // Runs `work` on a thread of its own and returns true; `finished` follows on this
    // object's thread. One piece of work at a time: call it only while none runs. When
    // the system has no thread to spare, `work` and then `finished` run here before
    // start() returns false.
    bool start(std::function<void()> work, std::function<void()> finished);
    bool isRunning() const { return m_thread.size() > 0; }
    // Waits for running work and runs its `finished` now, which may start the next piece.
    void finish();
    // Waits for running work without its `finished`, for an owner that goes.
    void wait();
    // Asks the running work to stop after its current item; start() clears the flag.
    void cancel() { m_cancel.store(true, std::memory_order_relaxed); }
    // cancel() was asked of the work that runs or ran last.
    bool isCancelled() const { return m_cancel.load(std::memory_order_relaxed); }
    // What the work reads between its items; it lives as long as this object, which
    // waits for the work when it goes.
    const std::atomic_bool *cancelFlag() const { return &m_cancel; }

signals:
    // The work still runs: sent at each look for its end, for a caller that shows how far
    // it has come.
    void stillRunning();

private:
    QTimer *m_poll;
    std::function<void()> m_finished; // the window's thread's
    std::atomic_bool m_ended{false};  // set by the work's thread as it ends, read by the timer
    std::atomic_bool m_cancel{false}; // set by the window's thread, read by the work
    Threads::Crew m_thread;           // the window's thread starts and joins it

    void poll();
};
