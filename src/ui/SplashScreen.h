#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QTimer;

// The splash window, shown modally while the hidden main window is ready. Its timer
// `Timer1` fires once, 2000 ms after the splash was loaded: the splash unloads itself and
// shows the main window.
class SplashScreen : public QDialog
{
    Q_OBJECT

public:
    explicit SplashScreen(QWidget *mainWindow, QWidget *parent = nullptr);

public slots:
    void onClockTick();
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
    bool m_fired = false;
};
