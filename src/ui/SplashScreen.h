// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QElapsedTimer>

class QFrame;
class QLabel;
class QTimer;

// The splash window, shown modally while the hidden main window is made ready. It goes
// as soon as the window is ready (windowReady), once it has been seen for ShortestMs;
// at the latest its timer `Timer1` fires, 2000 ms after the splash was loaded. Either
// way the splash unloads itself and shows the main window, once.
class SplashScreen : public QDialog
{
    Q_OBJECT

public:
    explicit SplashScreen(QWidget *mainWindow, QWidget *parent = nullptr);

    // The least time the splash stays, so that it is seen rather than flashed.
    static constexpr int ShortestMs = 500;

public slots:
    void onClockTick();
    // The main window is ready: the splash goes now, or once it has stood ShortestMs.
    void windowReady();
    // The splash cannot be closed by a key or the window manager: only its timer ends
    // it, so that the main window is always shown.
    void reject() override {}

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *m_mainWindow;
    QFrame *m_frame1;
    QLabel *m_picture1;
    QTimer *m_timer1;
    QElapsedTimer m_since;
    bool m_fired = false;
};
