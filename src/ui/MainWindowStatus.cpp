// SPDX-License-Identifier: GPL-3.0-or-later
// The status bar of the main window: the panels "Message", "Files" and "Clock".
#include "ui/MainWindow.h"

#include "ui/BackgroundWork.h"

#include <QDate>
#include <QEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTime>
#include <QTimer>

void MainWindow::buildStatusBar()
{
    m_sbGeneral = new QStatusBar(this);
    m_sbGeneral->setObjectName(QStringLiteral("sbGeneral"));
    setStatusBar(m_sbGeneral);
    auto panel = [this](const char *key) {
        auto *label = new QLabel(m_sbGeneral);
        label->setObjectName(QLatin1String(key));
        label->setProperty("Key", QLatin1String(key));
        label->setMouseTracking(true);
        label->installEventFilter(this);
        return label;
    };
    m_panelMessage = panel("Message");
    m_panelFiles = panel("Files");
    m_panelClock = panel("Clock");
    // A long message (a deep folder's path) is cut at the panel's edge instead of
    // widening the window past its screen.
    m_panelMessage->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_panelMessage->setMinimumWidth(1);
    m_panelFiles->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000000 Files found")));
    m_panelClock->setAlignment(Qt::AlignCenter);
    m_panelClock->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00:00:00 PM")));
    m_sbGeneral->addWidget(m_panelMessage, 1);
    m_sbGeneral->addWidget(m_panelFiles);
    m_work = new BackgroundWork(m_sbGeneral, this);
    m_sbGeneral->addPermanentWidget(m_work->progressPanel());
    m_sbGeneral->addPermanentWidget(m_panelClock);
    connect(m_work, &BackgroundWork::runningChanged, this, &MainWindow::holdControlsForWork);
    m_sbGeneral->setMouseTracking(true);
    m_sbGeneral->installEventFilter(this);

    m_clockTimer = new QTimer(this);
    m_clockTimer->setObjectName(QStringLiteral("tmrClock"));
    m_clockTimer->setInterval(1000);
    connect(m_clockTimer, &QTimer::timeout, this, &MainWindow::tickClock);
    m_clockTimer->start();
    tickClock();
}

void MainWindow::tickClock()
{
    m_panelClock->setText(QLocale().toString(QTime::currentTime(), QLocale::ShortFormat));
}

void MainWindow::SetStatusText(const QString &sText, const QString &sKey)
{
    if (QLabel *panel = StatusPanel(sKey)) {
        panel->setText(sText);
        // The whole message stays readable where the panel cuts it.
        if (panel == m_panelMessage)
            panel->setToolTip(panel->fontMetrics().horizontalAdvance(sText) > panel->contentsRect().width() ? sText : QString());
    }
}

QLabel *MainWindow::StatusPanel(const QString &sKey) const
{
    for (QLabel *panel : {m_panelMessage, m_panelFiles, m_panelClock}) {
        if (panel->property("Key").toString() == sKey)
            return panel;
    }
    return nullptr;
}

QString MainWindow::StatusDateText(const QDate &date, const QLocale &locale)
{
    return locale.toString(date, QStringLiteral("dddd, MMMM dd, yyyy"));
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove) {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (widget && (widget == m_sbGeneral || widget->parentWidget() == m_sbGeneral)) {
            const QPoint pos = static_cast<QMouseEvent *>(event)->position().toPoint();
            statusMouseMove(widget->mapTo(m_sbGeneral, pos));
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::statusMouseMove(const QPoint &statusBarPos)
{
    // Over the second panel's stretch of the bar, its tooltip tells today's date.
    const QRect panel = m_panelFiles->geometry();
    if (statusBarPos.x() >= panel.left() && statusBarPos.x() <= panel.left() + panel.width())
        m_panelFiles->setToolTip(StatusDateText(QDate::currentDate(), QLocale()));
}
