#pragma once

#include <QApplication>

// Shows the busy mouse pointer for its lifetime, so that every way out of a long
// operation (a return, a failure) restores the normal pointer.
class BusyPointer
{
public:
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer &) = delete;
    BusyPointer &operator=(const BusyPointer &) = delete;
};
