// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/AboutDialog.h"
#include "ui/WindowFit.h"

#include "ui/FileDialogs.h"
#include "ui/Platform.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <vector>

namespace {

QPixmap ProgramPicture(const QWidget *w)
{
    QIcon icon = QApplication::windowIcon();
    if (icon.isNull())
        icon = QIcon::fromTheme(QStringLiteral("tessaly"),
                                w->style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    return icon.pixmap(64, 64);
}

QFrame *BuildPictureFrame(QWidget *parent)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setFrameShape(QFrame::StyledPanel);
    auto *picture = new QLabel(frame);
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setPixmap(ProgramPicture(parent));
    auto *layout = new QVBoxLayout(frame);
    layout->addWidget(picture);
    return frame;
}

} // namespace

const std::vector<SysInfoProgram> &SysInfoPrograms()
{
    static const std::vector<SysInfoProgram> programs = {
        {"kinfocenter", {}},
        {"hardinfo2", {}},
        {"hardinfo", {}},
        {"gnome-control-center", {QStringLiteral("info-overview")}},
        {"xfce4-about", {}},
    };
    return programs;
}

AboutDialog::AboutDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgAbout"));
    setWindowTitle(tr("About"));
    setModal(false);
    auto *label = new QLabel(QStringLiteral("Tessaly 3.0 Build 12"), this);
    label->setObjectName(QStringLiteral("Label1"));
    QFont big = label->font();
    big.setPointSizeF(big.pointSizeF() * 1.4);
    big.setBold(true);
    label->setFont(big);
    auto *line = new QFrame(this);
    line->setObjectName(QStringLiteral("Line1"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    auto *ok = new QPushButton(tr("&OK"), this);
    ok->setObjectName(QStringLiteral("cmdOk"));
    ok->setDefault(true);
    auto *sysInfo = new QPushButton(tr("&System Info..."), this);
    sysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    auto *top = new QHBoxLayout;
    top->addWidget(BuildPictureFrame(this));
    top->addWidget(label, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(sysInfo);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(line);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &QDialog::close);
    connect(sysInfo, &QPushButton::clicked, this, &AboutDialog::StartSysInfo);
    FitToScreen(this);
}

AboutDialog *AboutDialog::ShowAbout(QWidget *parent)
{
    static QPointer<AboutDialog> open;
    if (!open) {
        open = new AboutDialog(parent);
        open->setAttribute(Qt::WA_DeleteOnClose);
    }
    open->show();
    open->raise();
    open->activateWindow();
    return open;
}

void AboutDialog::StartSysInfo()
{
    IProcessLauncher *launcher = CurrentPlatform().processes;
    for (const SysInfoProgram &p : SysInfoPrograms()) {
        const QString path = launcher ? launcher->findExecutable(QString::fromLatin1(p.Program)) : QString();
        if (path.isEmpty())
            continue;
        // The first installed program is the one; if it does not start, there is none.
        if (launcher->startDetached(path, p.Arguments))
            return;
        break;
    }
    CurrentPlatform().messages->plain(this, tr("System Information Is Unavailable At This Time"));
}
