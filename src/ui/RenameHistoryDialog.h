// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "journal/JournalBatch.h"
#include "journal/JournalStore.h"
#include "journal/JournalUndo.h"

#include <QDialog>

#include <vector>

class BackgroundWork;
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
// left half-told).
class RenameHistoryDialog : public QDialog
{
    Q_OBJECT

public:
    explicit RenameHistoryDialog(JournalStore store, QWidget *parent = nullptr);

    // Reads the journal again and shows it; the first batch is selected.
    void Reload();

    // Batches of fewer files than this are undone at once on the window's thread.
    void setUndoThreshold(qsizetype files);
    bool isUndoing() const;

    void reject() override;

public slots:
    void onUndoBatchClicked();

signals:
    // Batch id was undone: files on disk have other names now. (Undone without the
    // journal, the journal does not say so.)
    void batchUndone(const QString &id);

private:
    void showSelected();
    const JournalBatch *selected() const;
    void showUndoRunning(bool running);
    // The undo of batch id; withoutJournal once the user agreed to undo without it.
    void undoBatch(const QString &id, qsizetype files, bool withoutJournal);
    void finishUndo(const QString &id, qsizetype files, const UndoReport &report);
    void showLog(const QString &text);
    void fillLog();

    JournalStore m_store;
    std::vector<JournalBatch> m_batches;
    QTableWidget *m_vsHistory = nullptr;
    QPlainTextEdit *m_txtLog = nullptr;
    QLabel *m_lblProblems = nullptr;
    QPushButton *m_cmdUndoBatch = nullptr;
    QPushButton *m_cmdClose = nullptr;
    BackgroundWork *m_work = nullptr; // the undo of a large batch
    // A long log goes into its box a slice at a time, between the window's events.
    QTimer *m_logFill = nullptr;
    QString m_pendingLog;
    qsizetype m_pendingAt = 0;
};

// The number of files a batch changes (a step through a temporary name is no file).
qsizetype BatchFileCount(const JournalBatch &batch);
// What an undo did, in words for a message box.
QString UndoReportText(const UndoReport &report);
