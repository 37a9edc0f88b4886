// SPDX-License-Identifier: GPL-3.0-or-later
// A generic Qt plugin that the start-up benchmark loads into a program
// (QT_QPA_GENERIC_PLUGINS=tessalyfirstframe): as soon as the window named by
// TESSALY_FIRST_FRAME_WINDOW (default "frmMain") has painted its first frame, it writes
// the milliseconds since TESSALY_LAUNCHED_US (the microseconds of the launch, wall clock)
// and ends the process at once, so that the time of the whole process is the time to the
// first frame.
#include <QApplication>
#include <QEvent>
#include <QGenericPlugin>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

class FirstFrameProbe : public QObject
{
public:
    FirstFrameProbe()
        : m_window(qEnvironmentVariable("TESSALY_FIRST_FRAME_WINDOW", QStringLiteral("frmMain")))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || m_painted || !watched->isWidgetType())
            return false;
        const QWidget *window = static_cast<QWidget *>(watched)->window();
        if (window->objectName() != m_window || !window->isVisible())
            return false;
        m_painted = true;
        // Once this paint pass is over and its frame is on the screen.
        QTimer::singleShot(0, [] {
            const auto now = std::chrono::duration_cast<std::chrono::microseconds>(
                                 std::chrono::system_clock::now().time_since_epoch()).count();
            const long long launched = qEnvironmentVariable("TESSALY_LAUNCHED_US").toLongLong();
            std::printf("%.1f\n", launched > 0 ? double(now - launched) / 1000.0 : -1.0);
            std::fflush(stdout);
            std::_Exit(0);
        });
        return false;
    }

private:
    QString m_window;
    bool m_painted = false;
};

class FirstFramePlugin : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "first-frame.json")

public:
    QObject *create(const QString &name, const QString &) override
    {
        return name.compare(QLatin1String("tessalyfirstframe"), Qt::CaseInsensitive) == 0 ? new FirstFrameProbe : nullptr;
    }
};

} // namespace

#include "FirstFrameProbe.moc"
