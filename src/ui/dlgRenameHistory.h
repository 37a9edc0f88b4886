#pragma once

#include "journal/JournalBatch.h"
#include "journal/JournalStore.h"

#include <QDialog>

#include <vector>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

// "Rename History": the batches of the journal, newest first (date, folder, method,
// number of files, state), the log of the selected batch, and "Undo Batch".
class dlgRenameHistory : public QDialog
{
    Q_OBJECT

public:
    explicit dlgRenameHistory(JournalStore store, QWidget *parent = nullptr);

    // Reads the journal again and shows it; the first batch is selected.
    void Reload();

public slots:
    void cmdUndoBatch_Click();

signals:
    // A batch was undone: files on disk have other names now.
    void batchUndone();

private:
    void showSelected();
    const JournalBatch *selected() const;

    JournalStore m_store;
    std::vector<JournalBatch> m_batches;
    QTableWidget *m_vsHistory = nullptr;
    QPlainTextEdit *m_txtLog = nullptr;
    QLabel *m_lblProblems = nullptr;
    QPushButton *m_cmdUndoBatch = nullptr;
    QPushButton *m_cmdClose = nullptr;
};

// The number of files a batch changes (a step through a temporary name is no file).
qsizetype BatchFileCount(const JournalBatch &batch);
// What an undo did, in words for a message box.
struct UndoReport;
QString UndoReportText(const UndoReport &report);
