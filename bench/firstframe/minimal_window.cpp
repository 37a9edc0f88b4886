// SPDX-License-Identifier: GPL-3.0-or-later
// The least a Qt program with a window does: the peer of the program's start-up time.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setObjectName(QStringLiteral("frmMain"));
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.setCentralWidget(new QLabel(QStringLiteral("A window"), &window));
    window.resize(1040, 720);
    window.show();
    return app.exec();
}
