// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/WindowFit.h"

#include "ui/WindowState.h"

#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

// A window whose content needs more room than its screen has keeps all of it: the
// content scrolls inside the window, which then fits the screen.
void ScrollContentIfTooLarge(QWidget *window, QSize room)
{
    QLayout *content = window->layout();
    if (!content || !room.isValid() || room.isEmpty() || qobject_cast<QMainWindow *>(window)
        || window->findChild<QScrollArea *>(QStringLiteral("scrWindowContent"), Qt::FindDirectChildrenOnly))
        return;
    const QSize minimum = window->minimumSizeHint().expandedTo(window->minimumSize());
    if (minimum.width() <= room.width() && minimum.height() <= room.height())
        return;
    auto *inner = new QWidget;
    inner->setObjectName(QStringLiteral("fmeWindowContent"));
    inner->setLayout(content); // the controls of the layout move along
    auto *scroller = new QScrollArea(window);
    scroller->setObjectName(QStringLiteral("scrWindowContent"));
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    scroller->setWidget(inner);
    auto *outer = new QVBoxLayout(window);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroller);
}

// Fits the window into its screen whenever it is shown, and remembers its size when it
// is hidden.
class ScreenFit : public QObject
{
public:
    explicit ScreenFit(QWidget *window)
        : QObject(window)
        , m_window(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_window)
            return false;
        if (event->type() == QEvent::Show) {
            placeOverParent();
            fitIntoScreen();
        }
        else if (event->type() == QEvent::Hide && !m_window->isMinimized())
            WindowState::SaveWindowSize(m_window->objectName(), m_window->size());
        return false;
    }

private:
    QWidget *m_window;
    bool m_placed = false;

    // A window of its own (not a dialog, which its parent centres) opens over the window
    // it belongs to the first time, on that window's screen.
    void placeOverParent()
    {
        if (m_placed || qobject_cast<QDialog *>(m_window) || !m_window->parentWidget() || m_window->testAttribute(Qt::WA_Moved))
            return;
        m_placed = true;
        const QRect parent = m_window->parentWidget()->window()->frameGeometry();
        QRect frame = m_window->frameGeometry();
        frame.moveCenter(parent.center());
        m_window->move(frame.topLeft());
    }

    void fitIntoScreen()
    {
        const QScreen *screen = QGuiApplication::screenAt(m_window->frameGeometry().center());
        if (!screen)
            screen = m_window->screen() ? m_window->screen() : ScreenOf(m_window);
        if (!screen)
            return;
        const QRect room = screen->availableGeometry();
        const QSize wanted = m_window->size();
        ScrollContentIfTooLarge(m_window, room.size() - WindowFrameRoom());
        const QSize size = FittedWindowSize(wanted, m_window->minimumSizeHint().expandedTo(m_window->minimumSize()),
                                            {}, room.size() - WindowFrameRoom());
        if (size != m_window->size())
            m_window->resize(size);
        // The whole frame inside the screen, the title bar first.
        const QRect frame = m_window->frameGeometry();
        QPoint at = frame.topLeft();
        at.setX(std::max(room.left(), std::min(at.x(), room.right() + 1 - frame.width())));
        at.setY(std::max(room.top(), std::min(at.y(), room.bottom() + 1 - frame.height())));
        if (at != frame.topLeft())
            m_window->move(at);
    }
};

} // namespace

QSize WindowFrameRoom()
{
    return {16, 32};
}

QSize FittedWindowSize(QSize wanted, QSize minimum, QSize remembered, QSize room)
{
    QSize size = remembered.isValid() && !remembered.isEmpty() ? remembered : wanted;
    if (room.isValid() && !room.isEmpty())
        size = size.boundedTo(room);
    return size.expandedTo(minimum);
}

QScreen *ScreenOf(const QWidget *window)
{
    if (const QWidget *parent = window->parentWidget())
        if (QScreen *screen = parent->window()->screen())
            return screen;
    if (QScreen *screen = window->screen())
        return screen;
    return QGuiApplication::primaryScreen();
}

void FitToScreen(QWidget *window, QSize preferred)
{
    const QScreen *screen = ScreenOf(window);
    const QSize room = screen ? screen->availableGeometry().size() - WindowFrameRoom() : QSize();
    const QSize wanted = window->sizeHint().expandedTo(preferred);
    ScrollContentIfTooLarge(window, room);
    const QSize minimum = window->minimumSizeHint().expandedTo(window->minimumSize());
    window->resize(FittedWindowSize(wanted, minimum, WindowState::WindowSize(window->objectName()), room));
    new ScreenFit(window);
}
