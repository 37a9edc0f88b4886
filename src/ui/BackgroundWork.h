// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class QProgressBar;
class QPushButton;
class QWidget;
class WorkThread;

// Long work of the main window (Apply, Undo, Set Tag) off the window's thread, on a
// WorkThread. The window hands the work plain values; the work reports how far it has come and reads a
// cancel flag between two items; when it has ended, `finished` runs on the window's thread,
// which alone touches the grid model. Meanwhile a progress bar with the count and a
// Cancel button show in the status bar.
//
// Work of fewer items than the threshold runs at once on the window's thread: it is over
// before a person could see a progress bar, and the caller's state is then final when
// run() returns.
class BackgroundWork : public QObject
{
    Q_OBJECT

public:
    using Progress = std::function<void(qsizetype done, qsizetype total)>;
    using Work = std::function<void(const Progress &progress, const std::atomic_bool &cancel)>;

    // The progress bar ("prgWork") and the Cancel button ("cmdCancelWork") go into
    // `host`, hidden until work runs.
    BackgroundWork(QWidget *host, QObject *parent = nullptr);
    ~BackgroundWork() override;

    // Runs `work` over `items` items with `caption` beside the count; `finished` follows.
    // Without `counted`, the bar is a busy one until the work reports how far it has come
    // (a preview never does; a batch does once its checks are done).
    // Only one piece of work runs at a time: run() returns false while another runs.
    bool run(const QString &caption, qsizetype items, Work work, std::function<void()> finished, bool counted = true);
    bool isRunning() const;
    // Asks the running work to stop after its current item.
    void cancel();
    // Whether Cancel was asked of the work that ran last; its `finished` reads it before
    // it goes on with a next piece of work.
    bool isCancelled() const { return m_cancel.load(); }
    // Waits until running work has ended and its `finished` has run (and so has any work
    // that a `finished` started).
    void waitForFinished();

    qsizetype threshold() const { return m_threshold; }
    void setThreshold(qsizetype items) { m_threshold = items; }
    // For work that cannot stop part-way: no Cancel button is offered beside the bar.
    void setCancellable(bool cancellable);

    QWidget *progressPanel() const { return m_panel; }

signals:
    void runningChanged(bool running);

private:
    QWidget *m_panel;
    QProgressBar *m_bar;
    QPushButton *m_cancelButton;
    WorkThread *m_thread;
    QElapsedTimer m_shown; // since the bar last showed the count
    std::atomic_bool m_cancel{false}; // set by the window's thread, read by the work
    // Set by the work's thread, read by the window's thread for the bar.
    std::atomic<qsizetype> m_done{0};
    std::atomic<qsizetype> m_total{0};
    std::atomic_bool m_reported{false}; // the work has told how far it has come
    // The window's thread's.
    qsizetype m_threshold = 200;
    QString m_caption;
    bool m_counted = true;
    bool m_showing = false; // the bar shows for the running work

    void followProgress();
    void showProgress();
    void end(const std::function<void()> &finished);
};
