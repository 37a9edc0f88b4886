#include "ui/AccessibleNames.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QPointer>

namespace {

// The widget that a layout places right after the label: the next cell of its grid
// row, or the next item of its box. A layout item that is itself a layout (a box with
// a spin control) gives its first widget.
QWidget *firstWidgetOf(QLayoutItem *item)
{
    if (!item)
        return nullptr;
    if (QWidget *w = item->widget())
        return w;
    if (QLayout *inner = item->layout())
        for (int i = 0; i < inner->count(); ++i)
            if (QWidget *w = firstWidgetOf(inner->itemAt(i)))
                return w;
    return nullptr;
}

QWidget *controlAfter(QLayout *layout, QWidget *label)
{
    const int at = layout->indexOf(label);
    if (at >= 0) {
        if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
            int row = 0, column = 0, rows = 0, columns = 0;
            grid->getItemPosition(at, &row, &column, &rows, &columns);
            return firstWidgetOf(grid->itemAtPosition(row, column + columns));
        }
        return firstWidgetOf(layout->itemAt(at + 1));
    }
    for (int i = 0; i < layout->count(); ++i)
        if (QLayout *inner = layout->itemAt(i)->layout())
            if (QWidget *w = controlAfter(inner, label))
                return w;
    return nullptr;
}

bool takesAName(const QWidget *w)
{
    return w && !qobject_cast<const QLabel *>(w) && !qobject_cast<const QAbstractButton *>(w)
        && w->focusPolicy() != Qt::NoFocus;
}

class WindowNamer : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto *w = static_cast<QWidget *>(watched);
            if (w->isWindow() && !w->property("tessalyNamed").toBool()) {
                w->setProperty("tessalyNamed", true);
                NameControlsByTheirLabels(w);
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void NameControlsByTheirLabels(QWidget *window)
{
    // A box that stands right after a check box holds what the check box turns on
    // ("Add/Change Extension", "Saperator"): it takes the check box's caption.
    for (QAbstractButton *check : window->findChildren<QAbstractButton *>()) {
        QWidget *parent = check->parentWidget();
        QLayout *layout = parent ? parent->layout() : nullptr;
        QWidget *box = layout && check->isCheckable() ? controlAfter(layout, check) : nullptr;
        if (takesAName(box) && box->accessibleName().isEmpty() && !qobject_cast<QAbstractButton *>(box))
            box->setAccessibleName(check->text().remove(QLatin1Char('&')));
    }
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (label->text().isEmpty() || label->buddy())
            continue;
        QWidget *parent = label->parentWidget();
        QLayout *layout = parent ? parent->layout() : nullptr;
        QWidget *control = layout ? controlAfter(layout, label) : nullptr;
        if (takesAName(control) && control->accessibleName().isEmpty())
            label->setBuddy(control);
    }
}

void NameControlsOfEveryWindow(QApplication *app)
{
    app->installEventFilter(new WindowNamer(app));
}
