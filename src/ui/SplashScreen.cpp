// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SplashScreen.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <QVBoxLayout>

SplashScreen::SplashScreen(QWidget *mainWindow, QWidget *parent)
    : QDialog(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
    , m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(QStringLiteral("Tessaly"));
    setModal(true);

    m_frame1 = new QFrame(this);
    m_frame1->setObjectName(QStringLiteral("Frame1"));
    m_frame1->setFrameShape(QFrame::StyledPanel);
    m_frame1->setFrameShadow(QFrame::Raised);
    m_picture1 = new QLabel(m_frame1);
    m_picture1->setObjectName(QStringLiteral("Picture1"));
    m_picture1->setPixmap(QPixmap(QStringLiteral(":/icons/tessaly-128.png")));
    m_picture1->setAlignment(Qt::AlignCenter);
    auto *title = new QLabel(QStringLiteral("Tessaly"), m_frame1);
    QFont big = title->font();
    big.setPointSizeF(big.pointSizeF() * 2.2);
    big.setBold(true);
    title->setFont(big);
    auto *subtitle = new QLabel(tr("Bulk renamer with MP3 tag support"), m_frame1);
    auto *version = new QLabel(tr("Version %1").arg(QCoreApplication::applicationVersion()), m_frame1);
    version->setVisible(!QCoreApplication::applicationVersion().isEmpty());
    for (QLabel *label : {title, subtitle, version})
        label->setAlignment(Qt::AlignCenter);

    auto *inner = new QVBoxLayout(m_frame1);
    inner->setContentsMargins(48, 28, 48, 28);
    inner->addWidget(m_picture1);
    inner->addSpacing(8);
    inner->addWidget(title);
    inner->addWidget(subtitle);
    inner->addWidget(version);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_frame1);

    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(2000);
    connect(m_timer1, &QTimer::timeout, this, &SplashScreen::onClockTick);
    m_timer1->start();
    m_since.start();
}

void SplashScreen::windowReady()
{
    const qint64 left = ShortestMs - m_since.elapsed();
    if (left <= 0)
        onClockTick();
    else
        QTimer::singleShot(int(left), this, &SplashScreen::onClockTick);
}

void SplashScreen::onClockTick()
{
    if (m_fired)
        return;
    m_fired = true;
    m_timer1->stop();
    accept();
    if (m_mainWindow)
        m_mainWindow->show();
}

void SplashScreen::closeEvent(QCloseEvent *event)
{
    if (m_fired)
        event->accept();
    else
        event->ignore();
}
