// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/UpDown.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

UpDown::UpDown(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::TabFocus);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_up = makeArrow(Qt::UpArrow);
    m_down = makeArrow(Qt::DownArrow);
    m_up->setAccessibleName(tr("Up"));
    m_down->setAccessibleName(tr("Down"));
    setAccessibleName(tr("Up and down"));
    layout->addWidget(m_up);
    layout->addWidget(m_down);
    connect(m_up, &QToolButton::clicked, this, [this] { arrowClicked(+1); });
    connect(m_down, &QToolButton::clicked, this, [this] { arrowClicked(-1); });
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QToolButton *UpDown::makeArrow(Qt::ArrowType arrow)
{
    auto *button = new QToolButton(this);
    button->setArrowType(arrow);
    button->setFocusPolicy(Qt::NoFocus);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    button->setIconSize(QSize(7, 7));
    return button;
}

QSize UpDown::sizeHint() const
{
    const int height = m_buddy ? m_buddy->sizeHint().height() : 24;
    return {17, height};
}

QSize UpDown::minimumSizeHint() const { return sizeHint(); }

void UpDown::setBuddy(QLineEdit *buddy)
{
    m_buddy = buddy;
    updateGeometry();
}

void UpDown::setMinimum(int iMin) { setRange(iMin, std::max(iMin, m_max)); }

void UpDown::setMaximum(int iMax) { setRange(std::min(m_min, iMax), iMax); }

void UpDown::setRange(int iMin, int iMax)
{
    m_min = iMin;
    m_max = std::max(iMin, iMax);
    m_value = std::clamp(m_value, m_min, m_max);
}

void UpDown::setValue(int iValue)
{
    m_value = std::clamp(iValue, m_min, m_max);
    if (m_buddy)
        m_buddy->setText(QString::number(m_value));
    emit valueChanged(m_value);
}

void UpDown::step(int iDelta)
{
    if (!m_buddy) {
        emit iDelta > 0 ? upClicked() : downClicked();
        return;
    }
    // The box is the truth: a value typed there is where the next step starts. An empty
    // box starts from the spin's own value.
    bool ok = false;
    const int typed = m_buddy->text().trimmed().toInt(&ok);
    const int from = ok ? std::clamp(typed, m_min, m_max) : m_value;
    const int next = std::clamp(from + iDelta, m_min, m_max);
    if (ok && next == typed)
        return;
    setValue(next);
}

void UpDown::arrowClicked(int iDelta)
{
    setFocus(Qt::MouseFocusReason);
    step(iDelta);
    focusNextChild();
}

void UpDown::nameByLabel()
{
    if (!m_buddy)
        return;
    QString name = m_buddy->accessibleName();
    if (name.isEmpty()) {
        for (const QLabel *label : window()->findChildren<QLabel *>()) {
            if (label->buddy() == m_buddy) {
                name = label->text().remove(QLatin1Char('&'));
                break;
            }
        }
    }
    if (name.isEmpty())
        return;
    setAccessibleName(name);
    m_up->setAccessibleName(tr("%1 up").arg(name));
    m_down->setAccessibleName(tr("%1 down").arg(name));
}

void UpDown::focusInEvent(QFocusEvent *event)
{
    nameByLabel();
    QWidget::focusInEvent(event);
}

void UpDown::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        step(event->key() == Qt::Key_Up ? +1 : -1);
        return;
    }
    QWidget::keyPressEvent(event);
}
