// SPDX-License-Identifier: GPL-3.0-or-later
#include "CannedPlatform.h"
#include "ui/AboutDialog.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(AboutDialogTest, ShowsTheProgramAndItsVersion)
{
    AboutDialog dlg;
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("About"));
    EXPECT_FALSE(dlg.isModal());
    EXPECT_EQ(dlg.findChild<QLabel *>(QStringLiteral("Label1"))->text(), QStringLiteral("Tessaly 3.0 Build 12"));
    EXPECT_FALSE(dlg.findChild<QLabel *>(QStringLiteral("Picture1"))->pixmap().isNull());
    EXPECT_EQ(dlg.findChild<QPushButton *>(QStringLiteral("cmdOk"))->text(), QStringLiteral("&OK"));
    EXPECT_EQ(dlg.findChild<QPushButton *>(QStringLiteral("cmdSysInfo"))->text(), QStringLiteral("&System Info..."));
    dlg.show();
    QTest::mouseClick(dlg.findChild<QPushButton *>(QStringLiteral("cmdOk")), Qt::LeftButton);
    EXPECT_FALSE(dlg.isVisible());
}

TEST(AboutDialogTest, SystemInfoStartsTheFirstInstalledProgramElseSaysItIsUnavailable)
{
    const QString unavailable = QStringLiteral("plain: System Information Is Unavailable At This Time");
    {
        CannedPlatform platform;
        AboutDialog dlg;
        QTest::mouseClick(dlg.findChild<QPushButton *>(QStringLiteral("cmdSysInfo")), Qt::LeftButton);
        EXPECT_EQ(platform.messages.shown, QStringList{unavailable});
    }
    {
        CannedPlatform platform;
        platform.launcher.installed = {QStringLiteral("hardinfo"), QStringLiteral("gnome-control-center")};
        AboutDialog dlg;
        dlg.StartSysInfo();
        EXPECT_EQ(platform.launcher.started, QStringList{QStringLiteral("/usr/bin/hardinfo")});
        EXPECT_TRUE(platform.messages.shown.isEmpty());
    }
    {
        CannedPlatform platform;
        platform.launcher.installed = {QStringLiteral("kinfocenter")};
        platform.launcher.startSucceeds = false;
        AboutDialog dlg;
        dlg.StartSysInfo();
        EXPECT_EQ(platform.messages.shown, QStringList{unavailable});
    }
}

} // namespace
