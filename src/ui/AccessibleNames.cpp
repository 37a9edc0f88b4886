// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/AccessibleNames.h"

#include "ui/UpDown.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>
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
            // The cell to the right; for a caption above its control ("Part 1"), the
            // cell below.
            if (QWidget *right = firstWidgetOf(grid->itemAtPosition(row, column + columns)))
                return right;
            QWidget *below = firstWidgetOf(grid->itemAtPosition(row + rows, column));
            return qobject_cast<QLabel *>(below) ? nullptr : below;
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

// A combo box named by its label. The toolkit's own interface names a combo box by its
// value on this system ("*.*", "None", "DD"), so that a screen reader never says what
// the box is for; this one answers with the box's accessible name or its label, and
// with the chosen item as the value.
class AccessibleComboBox : public QAccessibleWidget
{
public:
    explicit AccessibleComboBox(QComboBox *combo)
        : QAccessibleWidget(combo, QAccessible::ComboBox)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return combo()->currentText();
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        if (!combo()->accessibleName().isEmpty())
            return combo()->accessibleName();
        for (const auto &[label, relation] : relations(QAccessible::Label)) {
            const QString name = label->text(QAccessible::Name);
            if (!name.isEmpty())
                return name;
        }
        return combo()->currentText();
    }

    int childCount() const override { return editor() ? 1 : 0; }
    QAccessibleInterface *child(int index) const override
    {
        return index == 0 && editor() ? QAccessible::queryAccessibleInterface(editor()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && editor() && child->object() == editor() ? 0 : -1;
    }

    QStringList actionNames() const override
    {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &name) override
    {
        if (name == showMenuAction() || name == pressAction())
            combo()->showPopup();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    QComboBox *combo() const { return static_cast<QComboBox *>(widget()); }
    QWidget *editor() const { return combo()->isEditable() ? combo()->lineEdit() : nullptr; }
};

QAccessibleInterface *ComboBoxByLabel(const QString &className, QObject *object)
{
    if (className == QLatin1String("QComboBox"))
        if (auto *combo = qobject_cast<QComboBox *>(object))
            return new AccessibleComboBox(combo);
    return nullptr;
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
    for (UpDown *spin : window->findChildren<UpDown *>())
        spin->nameByLabel();
}

void NameControlsOfEveryWindow(QApplication *app)
{
    static bool factoryInstalled = false;
    if (!factoryInstalled) {
        factoryInstalled = true;
        QAccessible::installFactory(ComboBoxByLabel);
    }
    app->installEventFilter(new WindowNamer(app));
}
