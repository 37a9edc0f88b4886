// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/RenameHistoryDialog.h"
#include "ui/WindowFit.h"

#include "journal/JournalUndo.h"
#include "journal/WithoutJournal.h"
#include "log/RenameLog.h"
#include "platform/FileNames.h"
#include "ui/BackgroundWork.h"
#include "ui/BusyPointer.h"
#include "ui/Platform.h"
#include "ui/WorkThread.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <utility>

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
        return QCoreApplication::translate("RenameHistoryDialog", "The batch could not be undone.") + QStringLiteral("\r\n\r\n") + report.error;
    QString text = QCoreApplication::translate("RenameHistoryDialog", "%1 item(s) put back.").arg(report.undone);
    if (!report.skipped.isEmpty())
        text += QStringLiteral("\r\n\r\n") + QCoreApplication::translate("RenameHistoryDialog", "Left as they are:") + QStringLiteral("\r\n") + report.skipped.join(QStringLiteral("\r\n"));
    return text;
}

RenameHistoryDialog::RenameHistoryDialog(JournalStore store, QWidget *parent) : QDialog(parent), m_store(std::move(store))
{
    setObjectName(QStringLiteral("dlgRenameHistory"));
    setWindowTitle(tr("Rename History"));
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

    m_reading = new WorkThread(this);
    m_work = new BackgroundWork(this, this);
    m_work->setCancellable(false);
    connect(m_work, &BackgroundWork::runningChanged, this, &RenameHistoryDialog::showUndoRunning);
    m_logFill = new QTimer(this);
    m_logFill->setInterval(0);
    connect(m_logFill, &QTimer::timeout, this, &RenameHistoryDialog::fillLog);

    auto *split = new QSplitter(Qt::Vertical, this);
    split->addWidget(m_vsHistory);
    split->addWidget(m_txtLog);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_lblProblems, 1);
    buttons->addWidget(m_work->progressPanel());
    buttons->addWidget(m_cmdUndoBatch);
    buttons->addWidget(m_cmdClose);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(split);
    layout->addLayout(buttons);
    FitToScreen(this, QSize(760, 520));

    connect(m_vsHistory, &QTableWidget::itemSelectionChanged, this, &RenameHistoryDialog::showSelected);
    connect(m_cmdUndoBatch, &QPushButton::clicked, this, &RenameHistoryDialog::onUndoBatchClicked);
    connect(m_cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    Reload();
}

void RenameHistoryDialog::setUndoThreshold(qsizetype files)
{
    m_work->setThreshold(files);
}

RenameHistoryDialog::~RenameHistoryDialog() = default;

qint64 RenameHistoryDialog::ListThreshold = 4 * 1024 * 1024;

bool RenameHistoryDialog::isUndoing() const
{
    return m_work->isRunning();
}

bool RenameHistoryDialog::isReading() const
{
    return m_reading->isRunning();
}

const JournalBatch *RenameHistoryDialog::listedBatch(const QString &id) const
{
    const auto found =
        std::find_if(m_batches.begin(), m_batches.end(), [&](const ListedBatch &b) { return b.batch.id == id; });
    return found == m_batches.end() ? nullptr : &found->batch;
}

void RenameHistoryDialog::reject()
{
    // Escape and the window's close button wait for a running undo to end.
    if (!isUndoing())
        QDialog::reject();
}

void RenameHistoryDialog::Reload()
{
    if (isReading()) {
        m_readAgain = true;
        return;
    }
    qint64 bytes = 0;
    for (const QString &id : m_store.Ids())
        bytes += m_store.SizeOf(id);
    if (bytes < ListThreshold) {
        showBatches(ListJournal(m_store));
        return;
    }
    // The batches read, which the window's thread takes once it has joined the thread.
    auto listed = std::make_shared<Listed>();
    m_readingPointer = std::make_unique<BusyPointer>();
    m_cmdUndoBatch->setEnabled(false); // until the batches show
    m_reading->start([listed, store = m_store] { *listed = ListJournal(store); },
                     [this, listed] {
                         m_readingPointer.reset();
                         if (std::exchange(m_readAgain, false))
                             Reload();
                         else
                             showBatches(std::move(*listed));
                     });
}

RenameHistoryDialog::Listed RenameHistoryDialog::ListJournal(const JournalStore &store)
{
    Listed listed;
    std::vector<JournalBatch> batches = store.List(&listed.problems);
    listed.batches.reserve(batches.size());
    for (JournalBatch &b : batches) {
        ListedBatch shown;
        shown.files = BatchFileCount(b);
        shown.state = BatchStateText(b);
        shown.canBeUndone = CanBeUndone(b);
        b.renames = {};
        b.tags = {};
        b.states = {};
        shown.batch = std::move(b);
        listed.batches.push_back(std::move(shown));
    }
    return listed;
}

void RenameHistoryDialog::showBatches(Listed listed)
{
    m_batches = std::move(listed.batches);
    const std::vector<JournalProblem> &problems = listed.problems;
    m_vsHistory->setRowCount(0);
    m_vsHistory->setRowCount(int(m_batches.size()));
    const QLocale locale;
    for (int row = 0; row < int(m_batches.size()); ++row) {
        const JournalBatch &b = m_batches[size_t(row)].batch;
        // The kind alone when the method says no more, the method alone when it already
        // starts with the kind ("Set Tag ID3V2").
        const QString method = BatchMethodLine(b);
        const QString kind = BatchKindText(b.kind);
        const QString what = method.isEmpty()                                              ? kind
                           : method == kind || method.startsWith(kind + QLatin1Char(' ')) ? method
                                                                                           : kind + QStringLiteral(": ") + method;
        const QStringList cells{LogTimeStamp(b.created, locale), ShownFileName(DecodeFileName(b.folder)), what,
                                QString::number(m_batches[size_t(row)].files), m_batches[size_t(row)].state};
        for (int column = 0; column < cells.size(); ++column)
            m_vsHistory->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
    for (const int column : {0, 3, 4})
        m_vsHistory->resizeColumnToContents(column);
    QStringList notes;
    if (!problems.empty())
        notes << tr("%1 journal file(s) could not be read and were skipped.").arg(problems.size());
    // The newest batch that can be undone stays even when it alone is above the limit.
    const auto undoable =
        std::find_if(m_batches.begin(), m_batches.end(), [](const ListedBatch &b) { return b.canBeUndone; });
    if (undoable != m_batches.end())
        notes << m_store.OversizeNote(undoable->batch.id);
    notes.removeAll(QString());
    m_lblProblems->setText(notes.join(QLatin1Char(' ')));
    if (!m_batches.empty())
        m_vsHistory->selectRow(0);
    showSelected();
}

const RenameHistoryDialog::ListedBatch *RenameHistoryDialog::selected() const
{
    const QList<QTableWidgetItem *> items = m_vsHistory->selectedItems();
    if (items.isEmpty())
        return nullptr;
    const int row = items.front()->row();
    return row >= 0 && row < int(m_batches.size()) ? &m_batches[size_t(row)] : nullptr;
}

void RenameHistoryDialog::showSelected()
{
    const ListedBatch *listed = selected();
    const JournalBatch *b = listed ? &listed->batch : nullptr;
    // The history lists a batch without a log too large to hold for every batch; the
    // one shown is read now.
    const QString log = !b ? QString() : b->log.isEmpty() ? m_store.LogOf(b->id) : b->log;
    showLog(b ? (log.isEmpty() ? b->method : log) : QString());
    // A batch without its end is running now, or is asked about at the next start.
    m_cmdUndoBatch->setEnabled(b && b->undoneBy.isEmpty() && b->end != BatchEnd::RolledBack && b->end != BatchEnd::Open);
}

void RenameHistoryDialog::onUndoBatchClicked()
{
    const ListedBatch *listed = selected();
    IMessageBox *messages = CurrentPlatform().messages;
    if (!listed || !messages)
        return;
    const JournalBatch *b = &listed->batch;
    const QString question = tr("Undo the batch of %1 in %2? Items that no longer have the names it gave them are "
                                "left as they are; nothing is overwritten.")
                                 .arg(LogTimeStamp(b->created, QLocale()), ShownFileName(DecodeFileName(b->folder)));
    if (!messages->question(this, question))
        return;
    undoBatch(b->id, listed->files, false);
}

void RenameHistoryDialog::undoBatch(const QString &id, qsizetype files, bool withoutJournal)
{
    // Batches of fewer files than the work's threshold are undone here at once.
    // The work lists the journal afterwards too, so that the dialog only shows it.
    struct Undone
    {
        UndoReport report;
        Listed listed;
    };
    auto undone = std::make_shared<Undone>();
    m_lblProblems->setText(tr("Undoing a batch of %1 file(s)...").arg(files));
    // The batches listed now are freed on the work's thread (their logs: some 25 MB for
    // a batch of 100,000 files); the dialog lists them again when the undo is over, and
    // meanwhile nothing can be selected.
    m_work->run(
        tr("Undoing"), files,
        [undone, store = m_store, id, withoutJournal,
         shown = std::move(m_batches)](const BackgroundWork::Progress &progress, const std::atomic_bool &) {
            RunControl control;
            control.progress = progress;
            undone->report = UndoJournalBatch(store, id, control, withoutJournal);
            undone->listed = ListJournal(store);
        },
        [this, undone, id, files] { finishUndo(id, files, undone->report, std::move(undone->listed)); }, false);
}

namespace {

// The log of a batch of 100,000 files holds some 6 MB: laid out in one piece, it would
// hold the window for a third of a second.
constexpr qsizetype LogSlice = 64 * 1024;

} // namespace

void RenameHistoryDialog::showLog(const QString &text)
{
    m_logFill->stop();
    m_pendingLog.clear();
    if (text.size() <= 4 * LogSlice) {
        m_txtLog->setPlainText(text);
        return;
    }
    m_txtLog->clear();
    m_pendingLog = text;
    m_pendingAt = 0;
    fillLog();
    m_logFill->start();
}

void RenameHistoryDialog::fillLog()
{
    // Up to the end of a line, so that no line is laid out twice.
    qsizetype end = std::min(m_pendingAt + LogSlice, m_pendingLog.size());
    if (end < m_pendingLog.size()) {
        const qsizetype lineEnd = m_pendingLog.indexOf(QLatin1Char('\n'), end);
        end = lineEnd < 0 ? m_pendingLog.size() : lineEnd + 1;
    }
    QTextCursor cursor(m_txtLog->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(m_pendingLog.mid(m_pendingAt, end - m_pendingAt));
    m_pendingAt = end;
    if (m_pendingAt >= m_pendingLog.size()) {
        m_logFill->stop();
        m_pendingLog.clear();
    }
}

void RenameHistoryDialog::showUndoRunning(bool running)
{
    m_vsHistory->setEnabled(!running);
    m_cmdClose->setEnabled(!running);
    if (running)
        m_cmdUndoBatch->setEnabled(false);
}

void RenameHistoryDialog::finishUndo(const QString &id, qsizetype files, const UndoReport &report, Listed listed)
{
    IMessageBox *messages = CurrentPlatform().messages;
    if (messages && !report.journalProblem.isEmpty()) {
        // Nothing was put back: the journal cannot be written. The user may undo all the
        // same, with no record of the undo.
        if (messages->question(this, WithoutJournalQuestion(JournaledWork::Undo, report.journalProblem))) {
            undoBatch(id, files, true);
            return;
        }
        showBatches(std::move(listed));
        return;
    }
    if (messages)
        messages->information(this, UndoReportText(report));
    showBatches(std::move(listed));
    if (report.undone > 0)
        emit batchUndone(id);
}
