// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileNames.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The UI tests at a scale factor of 2, as on a high-density screen.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    QTemporaryDir state;
    qputenv("XDG_STATE_HOME", EncodeFileName(state.path()));
    qputenv("XDG_CONFIG_HOME", EncodeFileName(state.path()));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
