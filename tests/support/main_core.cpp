// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileNames.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The journal and other state of the program go to a folder of the tests' own,
    // never to the user's.
    QTemporaryDir state;
    qputenv("XDG_STATE_HOME", EncodeFileName(state.path()));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
