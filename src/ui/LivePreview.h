// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/EntryStatus.h"
#include "engine/Preview.h"
#include "settings/SharedSettings.h"
#include "ui/PreviewWork.h"

#include <QObject>

#include <functional>
#include <memory>

class FileGridModel;
class QTimer;
class QWidget;
class WorkThread;

// "Preview as you type": while it is on, every change of a method's boxes starts a
// preview after a short pause, without message boxes. The method runs off the window's
// thread on a copy of the grid's rows, so that typing stays smooth with 100,000 rows; a
// result that a newer change or a new listing has overtaken is dropped. An entry that
// cannot be previewed empties the new names, and the status panel says why.
class LivePreview : public QObject
{
    Q_OBJECT

public:
    // What the preview reads from the window and hands back to it.
    struct Window
    {
        std::function<QString()> tabKey;
        std::function<PreviewInputs()> inputs;
        // True while no preview may replace the grid's column 2 (the outcomes of an
        // Apply that can still be undone, or work that runs).
        std::function<bool()> paused;
        // A finished run (the new rename list, what the run came to and the status of
        // each entry), or a refusal of the entries (an empty state and a result with the
        // reason).
        std::function<void(RenameListState state, const PreviewRunResult &result,
                           const std::vector<StatusOfEntry> &statuses)> show;
    };

    LivePreview(FileGridModel &grid, const SharedSettings &settings, Id3MaskMethod mask, Window window,
                QObject *parent = nullptr);
    ~LivePreview() override;

    static constexpr int PauseMs = 150;

    void setEnabled(bool on);
    bool isEnabled() const { return m_enabled; }
    // Every editing control inside `controls` starts a preview when it changes.
    void watch(QWidget *controls);
    // A change: the preview runs once the user has paused for PauseMs.
    void changed();
    // True while a change waits for its pause or a run is under way.
    bool isBusy() const;

signals:
    // A run's result (or a refusal) has reached the window.
    void shown();

private:
    struct Run;

    FileGridModel &m_grid;
    const SharedSettings &m_settings; // the window's; each run takes the values of its start
    Id3MaskMethod m_mask;
    Window m_window;
    QTimer *m_pause;
    bool m_enabled = false;
    quint64 m_generation = 0; // counts changes; a run of an older one is dropped
    WorkThread *m_thread;     // runs the preview on a copy of the rows
    bool m_again = false;     // a change came while a run was under way

    void start();
    void finish(quint64 generation, const std::shared_ptr<Run> &run);
};
