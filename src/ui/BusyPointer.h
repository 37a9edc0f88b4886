// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>

// The busy mouse pointer for the length of a long operation. It goes back to normal when
// released, and at the latest when the guard goes out of scope, so that no way out of the
// operation leaves it on.
class BusyPointer
{
public:
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { release(); }
    BusyPointer(const BusyPointer &) = delete;
    BusyPointer &operator=(const BusyPointer &) = delete;

    void release()
    {
        if (m_active) {
            m_active = false;
            QApplication::restoreOverrideCursor();
        }
    }

private:
    bool m_active = true;
};
