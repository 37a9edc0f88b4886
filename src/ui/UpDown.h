// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

// A spin control: two small arrows beside a buddy text box. Unlike a QSpinBox, the box
// may be empty or hold whatever its key filter admits; an arrow reads the box, steps by
// 1 within the minimum and maximum and writes the value back. After a click the focus
// moves on to the next control, so the spin never keeps it. Without a buddy (the row
// mover) the arrows only report their clicks.
class UpDown : public QWidget
{
    Q_OBJECT

public:
    explicit UpDown(QWidget *parent = nullptr);

    void setBuddy(QLineEdit *buddy);
    QLineEdit *buddy() const { return m_buddy; }

    int minimum() const { return m_min; }
    int maximum() const { return m_max; }
    void setMinimum(int iMin);
    void setMaximum(int iMax);
    void setRange(int iMin, int iMax);

    int value() const { return m_value; }
    // Sets the value, kept within the range, and writes it into the buddy box.
    void setValue(int iValue);

    // Screen readers name the spin and its arrows by the label of its box ("Start With",
    // "Start With up"); a spin without a box keeps the names it was given. Done when the
    // window is named and again as the spin takes the focus, so a label whose text
    // changes ("Increment By", "Decrement By") is followed.
    void nameByLabel();

    QToolButton *upButton() const { return m_up; }
    QToolButton *downButton() const { return m_down; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void valueChanged(int iValue);
    void upClicked();
    void downClicked();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    QLineEdit *m_buddy = nullptr;
    QToolButton *m_up = nullptr;
    QToolButton *m_down = nullptr;
    int m_min = 0;
    int m_max = 100;
    int m_value = 0;

    QToolButton *makeArrow(Qt::ArrowType arrow);
    void step(int iDelta);
    void arrowClicked(int iDelta);
};
