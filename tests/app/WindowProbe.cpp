// SPDX-License-Identifier: GPL-3.0-or-later
// A generic Qt plugin that the tests load into the real program
// (QT_QPA_GENERIC_PLUGINS=tessalywindowprobe): once the main window is shown and its grid
// holds rows that stay put, it writes the rows (name and location), the folder selected in
// the tree and the address box to standard output, and ends the program. Without a shown
// window and rows within 30 seconds it writes "no window" and ends the program with 3.
// With TESSALY_PROBE_EXIT set it clicks the window's Exit instead, writes "exit" first, and
// "window destroyed" should the program tear the window down before it ends.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileSystemModel>
#include <QGenericPlugin>
#include <QLineEdit>
#include <QTimer>
#include <QTreeView>

#include <cstdio>

namespace {

class WindowProbe : public QObject
{
public:
    WindowProbe()
    {
        m_since.start();
        connect(&m_timer, &QTimer::timeout, this, &WindowProbe::look);
        m_timer.start(50);
    }

private:
    QTimer m_timer;
    QElapsedTimer m_since;
    int m_lastCount = -1;

    static QWidget *shownWindow()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("frmMain") && w->isVisible())
                return w;
        return nullptr;
    }

    void look()
    {
        QWidget *window = shownWindow();
        auto *grid = window ? window->findChild<QAbstractItemView *>(QStringLiteral("vsFiles")) : nullptr;
        const int count = grid ? grid->model()->rowCount() : 0;
        if (count == 0 || count != m_lastCount) {
            m_lastCount = count;
            if (m_since.elapsed() > 30000) {
                std::fputs("no window\n", stdout);
                QCoreApplication::exit(3);
            }
            return;
        }
        m_timer.stop();
        if (qEnvironmentVariableIsSet("TESSALY_PROBE_EXIT")) {
            clickExit(window);
            return;
        }
        QString report;
        const QAbstractItemModel *rows = grid->model();
        for (int r = 0; r < count; ++r)
            report += QStringLiteral("row\t%1\t%2\n").arg(rows->index(r, 0).data().toString(), rows->index(r, 6).data().toString());
        if (auto *tree = window->findChild<QTreeView *>(QStringLiteral("ftv")))
            report += QStringLiteral("tree\t%1\n").arg(tree->currentIndex().data(QFileSystemModel::FilePathRole).toString());
        if (auto *address = window->findChild<QLineEdit *>(QStringLiteral("txtAddress")))
            report += QStringLiteral("address\t%1\n").arg(address->text());
        std::fputs(report.toUtf8().constData(), stdout);
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }

    static void clickExit(QWidget *window)
    {
        connect(window, &QObject::destroyed, [] {
            std::fputs("window destroyed\n", stdout);
            std::fflush(stdout);
        });
        std::fputs("exit\n", stdout);
        std::fflush(stdout);
        if (auto *exit = window->findChild<QAbstractButton *>(QStringLiteral("cmdExit")))
            exit->click();
    }
};

class WindowProbePlugin : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "window-probe.json")

public:
    QObject *create(const QString &name, const QString &) override
    {
        return name.compare(QLatin1String("tessalywindowprobe"), Qt::CaseInsensitive) == 0 ? new WindowProbe : nullptr;
    }
};

} // namespace

#include "WindowProbe.moc"
