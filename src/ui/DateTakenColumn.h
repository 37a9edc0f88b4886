// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class FileGridModel;
class QTableView;
class QTimer;
class WorkThread;

// Fills the file grid's "Date Taken" column while it shows. The dates of the rows in view
// (and a few around them) that are not known yet are read on a thread of their own, a
// screenful at a time, and go into the model as each read ends; then the rows in view are
// looked at again, so that a scroll or a new listing asks for its rows next. The window's
// thread only gathers the paths and puts the values in; a value for a row that has gone
// since (a folder listed anew) is dropped by the model; a new listing lets go of the read
// under way after the files it is on.
class DateTakenColumn : public QObject
{
    Q_OBJECT

public:
    DateTakenColumn(QTableView *view, FileGridModel *model);
    ~DateTakenColumn() override;

    // Reads for the rows in view from now on (on), or asks for nothing more (off); a read
    // under way ends and its values are kept either way.
    void setActive(bool active);
    bool isActive() const { return m_active; }
    // A read is under way.
    bool isReading() const;
    // Waits for the read under way and puts its values in (the tests' way to follow).
    void finishRead();
    // Asks for nothing more and lets the read under way go once each of its threads has
    // read the file it is on; its values are dropped (the window closes).
    void stop();

private:
    QTableView *m_view;
    FileGridModel *m_model;
    WorkThread *m_thread;
    QTimer *m_soon; // gathers the scrolls and changes of a moment into one look
    bool m_active = false;

    void lookSoon();
    void readRowsInView();
    bool eventFilter(QObject *watched, QEvent *event) override;
};
