#include "ui/dlgRenameHistory.h"

#include "journal/JournalUndo.h"
#include "log/RenameLog.h"
#include "platform/FileNames.h"
#include "ui/Platform.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

qsizetype BatchFileCount(const JournalBatch &batch)
{
    if (batch.isTagBatch())
        return qsizetype(batch.tags.size());
    return qsizetype(std::count_if(batch.renames.begin(), batch.renames.end(),
                                   [](const RenameRecord &s) { return !s.temporary; }));
}

QString UndoReportText(const UndoReport &report)
{
    if (!report.error.isEmpty())
        return QStringLiteral("The batch could not be undone.\r\n\r\n") + report.error;
    QString text = QStringLiteral("%1 item(s) put back.").arg(report.undone);
    if (!report.skipped.isEmpty())
        text += QStringLiteral("\r\n\r\nLeft as they are:\r\n") + report.skipped.join(QStringLiteral("\r\n"));
    return text;
}

dlgRenameHistory::dlgRenameHistory(JournalStore store, QWidget *parent) : QDialog(parent), m_store(std::move(store))
{
    setObjectName(QStringLiteral("dlgRenameHistory"));
    setWindowTitle(QStringLiteral("Rename History"));
    setModal(true);

    m_vsHistory = new QTableWidget(0, 5, this);
    m_vsHistory->setObjectName(QStringLiteral("vsHistory"));
    m_vsHistory->setAccessibleName(tr("Rename batches"));
    m_vsHistory->setHorizontalHeaderLabels({tr("Date"), tr("Folder"), tr("Method"), tr("Files"), tr("State")});
    m_vsHistory->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_vsHistory->setSelectionMode(QAbstractItemView::SingleSelection);
    m_vsHistory->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_vsHistory->verticalHeader()->hide();
    m_vsHistory->setWordWrap(false);
    m_vsHistory->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_vsHistory->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);

    m_txtLog = new QPlainTextEdit(this);
    m_txtLog->setObjectName(QStringLiteral("txtLog"));
    m_txtLog->setAccessibleName(tr("Log of the selected batch"));
    m_txtLog->setReadOnly(true);
    m_txtLog->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_txtLog->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

    m_lblProblems = new QLabel(this);
    m_lblProblems->setObjectName(QStringLiteral("lblProblems"));
    m_lblProblems->setWordWrap(true);

    m_cmdUndoBatch = new QPushButton(tr("&Undo Batch"), this);
    m_cmdUndoBatch->setObjectName(QStringLiteral("cmdUndoBatch"));
    m_cmdClose = new QPushButton(tr("&Close"), this);
    m_cmdClose->setObjectName(QStringLiteral("cmdClose"));
    m_cmdClose->setDefault(true);

    auto *split = new QSplitter(Qt::Vertical, this);
    split->addWidget(m_vsHistory);
    split->addWidget(m_txtLog);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_lblProblems, 1);
    buttons->addWidget(m_cmdUndoBatch);
    buttons->addWidget(m_cmdClose);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(split);
    layout->addLayout(buttons);
    resize(760, 520);

    connect(m_vsHistory, &QTableWidget::itemSelectionChanged, this, &dlgRenameHistory::showSelected);
    connect(m_cmdUndoBatch, &QPushButton::clicked, this, &dlgRenameHistory::cmdUndoBatch_Click);
    connect(m_cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    Reload();
}

void dlgRenameHistory::Reload()
{
    std::vector<JournalProblem> problems;
    m_batches = m_store.List(&problems);
    m_vsHistory->setRowCount(0);
    m_vsHistory->setRowCount(int(m_batches.size()));
    const QLocale locale;
    for (int row = 0; row < int(m_batches.size()); ++row) {
        const JournalBatch &b = m_batches[size_t(row)];
        // The kind alone when the method says no more, the method alone when it already
        // starts with the kind ("Set Tag ID3V2").
        const QString method = BatchMethodLine(b);
        const QString kind = BatchKindText(b.kind);
        const QString what = method.isEmpty()                                              ? kind
                           : method == kind || method.startsWith(kind + QLatin1Char(' ')) ? method
                                                                                           : kind + QStringLiteral(": ") + method;
        const QStringList cells{LogTimeStamp(b.created, locale), ShownFileName(DecodeFileName(b.folder)), what,
                                QString::number(BatchFileCount(b)), BatchStateText(b)};
        for (int column = 0; column < cells.size(); ++column)
            m_vsHistory->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
    for (const int column : {0, 3, 4})
        m_vsHistory->resizeColumnToContents(column);
    m_lblProblems->setText(problems.empty() ? QString()
                                            : tr("%1 journal file(s) could not be read and were skipped.").arg(problems.size()));
    if (!m_batches.empty())
        m_vsHistory->selectRow(0);
    showSelected();
}

const JournalBatch *dlgRenameHistory::selected() const
{
    const QList<QTableWidgetItem *> items = m_vsHistory->selectedItems();
    if (items.isEmpty())
        return nullptr;
    const int row = items.front()->row();
    return row >= 0 && row < int(m_batches.size()) ? &m_batches[size_t(row)] : nullptr;
}

void dlgRenameHistory::showSelected()
{
    const JournalBatch *b = selected();
    m_txtLog->setPlainText(b ? (b->log.isEmpty() ? b->method : b->log) : QString());
    // A batch without its end is running now, or is asked about at the next start.
    m_cmdUndoBatch->setEnabled(b && b->undoneBy.isEmpty() && b->end != BatchEnd::RolledBack && b->end != BatchEnd::Open);
}

void dlgRenameHistory::cmdUndoBatch_Click()
{
    const JournalBatch *b = selected();
    IMessageBox *messages = CurrentPlatform().messages;
    if (!b || !messages)
        return;
    const QString question = tr("Undo the batch of %1 in %2? Items that no longer have the names it gave them are "
                                "left as they are; nothing is overwritten.")
                                 .arg(LogTimeStamp(b->created, QLocale()), ShownFileName(DecodeFileName(b->folder)));
    if (!messages->question(this, question))
        return;
    const UndoReport report = UndoJournalBatch(m_store, b->id);
    messages->information(this, UndoReportText(report));
    Reload();
    if (report.undone > 0)
        emit batchUndone();
}
