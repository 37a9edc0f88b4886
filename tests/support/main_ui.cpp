// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileNames.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char **argv)
{
    // The tests are also run at build time to list them, where the test environment
    // does not reach: choose the offscreen platform here when none is set.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The journal, the window state and the other files of the program go to a folder
    // of the tests' own, never to the user's.
    QTemporaryDir state;
    qputenv("XDG_STATE_HOME", EncodeFileName(state.path()));
    qputenv("XDG_CONFIG_HOME", EncodeFileName(state.path()));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
