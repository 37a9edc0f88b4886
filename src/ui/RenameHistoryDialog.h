// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "journal/JournalBatch.h"
#include "journal/JournalStore.h"
#include "journal/JournalUndo.h"

#include <QDialog>

#include <memory>
#include <vector>

class BackgroundWork;
class BusyPointer;
class WorkThread;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QTimer;

// "Rename History": the batches of the journal, newest first (date, folder, method,
// number of files, state), the log of the selected batch, and "Undo Batch".
//
// The undo of a batch of many files runs off the window's thread (BackgroundWork), so
// that the window keeps answering; a busy bar shows meanwhile, without Cancel, and the
// dialog stays open until it is over (an undo is a batch of the journal, which is never
// left half-told). The journal that the dialog lists afterwards is read on the same
// thread; a large journal that it lists as it opens is read on a thread of its own under
// a busy pointer, and the batches show when it is in.
class RenameHistoryDialog : public QDialog
{
    Q_OBJECT

public:
    explicit RenameHistoryDialog(JournalStore store, QWidget *parent = nullptr);
    ~RenameHistoryDialog() override;

    // Reads the journal again and shows it; the first batch is selected. A journal of at
    // least ListThreshold bytes is read off the window's thread (isReading).
    void Reload();
    static qint64 ListThreshold;

    // Batches of fewer files than this are undone at once on the window's thread.
    void setUndoThreshold(qsizetype files);
    bool isUndoing() const;
    bool isReading() const;
    // The batch as the dialog lists it; null when it lists none of that id.
    const JournalBatch *listedBatch(const QString &id) const;

    void reject() override;

public slots:
    void onUndoBatchClicked();

signals:
    // Batch id was undone: files on disk have other names now. (Undone without the
    // journal, the journal does not say so.)
    void batchUndone(const QString &id);

private:
    // A batch as the dialog shows it: without its steps (a batch of 100,000 renames
    // holds 300,000 names, which would take the window a while to free), with what it
    // needs of them worked out beforehand.
    struct ListedBatch
    {
        JournalBatch batch;
        qsizetype files = 0;
        QString state;
        bool canBeUndone = false;
    };
    // The journal as JournalStore::List reads it, made ready on any thread.
    struct Listed
    {
        std::vector<ListedBatch> batches;
        std::vector<JournalProblem> problems;
    };
    static Listed ListJournal(const JournalStore &store);

    void showBatches(Listed listed);
    void showSelected();
    const ListedBatch *selected() const;
    void showUndoRunning(bool running);
    // The undo of batch id; withoutJournal once the user agreed to undo without it.
    void undoBatch(const QString &id, qsizetype files, bool withoutJournal);
    void finishUndo(const QString &id, qsizetype files, const UndoReport &report, Listed listed);
    void showLog(const QString &text);
    void fillLog();

    JournalStore m_store;
    std::vector<ListedBatch> m_batches;
    QTableWidget *m_vsHistory = nullptr;
    QPlainTextEdit *m_txtLog = nullptr;
    QLabel *m_lblProblems = nullptr;
    QPushButton *m_cmdUndoBatch = nullptr;
    QPushButton *m_cmdClose = nullptr;
    BackgroundWork *m_work = nullptr; // the undo of a large batch
    WorkThread *m_reading = nullptr;  // the list of a large journal
    std::unique_ptr<BusyPointer> m_readingPointer;
    bool m_readAgain = false; // asked to read the journal while it was being read
    // A long log goes into its box a slice at a time, between the window's events.
    QTimer *m_logFill = nullptr;
    QString m_pendingLog;
    qsizetype m_pendingAt = 0;
};

// The number of files a batch changes (a step through a temporary name is no file).
qsizetype BatchFileCount(const JournalBatch &batch);
// What an undo did, in words for a message box.
QString UndoReportText(const UndoReport &report);
