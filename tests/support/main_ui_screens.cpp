// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileNames.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The UI tests on two offscreen screens side by side, 1366 x 768 and 1600 x 1000 device
// pixels, at the scale factor TESSALY_TEST_SCALE.
int main(int argc, char **argv)
{
    QTemporaryDir state;
    const QString config = state.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 2;
    file.write(R"({"synchronousWindowSystemEvents": true, "windowFrameMargins": false, "screens": [
        {"name": "small", "x": 0, "y": 0, "width": 1366, "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "large", "x": 1366, "y": 0, "width": 1600, "height": 1000, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + EncodeFileName(config));
    qputenv("QT_SCALE_FACTOR", TESSALY_TEST_SCALE);
    QApplication app(argc, argv);
    qputenv("XDG_STATE_HOME", EncodeFileName(state.path()));
    qputenv("XDG_CONFIG_HOME", EncodeFileName(state.path()));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
