// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/EntryStatus.h"
#include "engine/RenameBatch.h"
#include "journal/JournalObserver.h"
#include "journal/JournalStore.h"
#include "log/RenameLog.h"

#include <QLocale>
#include <QString>

#include <memory>
#include <vector>

// One Apply or Undo from its entries or its plan to the disk, the journal and the log:
// the one sequence that the window's Apply and Undo, the command line's apply, and the
// history's Undo Batch and the roll-back of an unfinished batch (JournalUndo) run.
//
//   1. the caller makes the job from plain values (PrepareApplyEntries, UndoPlanOf) and a
//      started log, on its own thread;
//   2. run() (any thread) checks Apply's entries against the disk as it stands now,
//      plans, renames with the journal as the batch's observer, and writes the log's
//      lines and the steps that a later Undo reverses;
//   3. the caller shows the outcomes (FinishApply, FinishUndo) and the log.
// What an undo reverses, and how the journal records it.
struct UndoOf
{
    QString method;              // the batch's text in the history (the log's head)
    QString undoes;              // the batch it reverses (empty when it has none)
    BatchKind kind = BatchKind::Undo;
    // The run is refused when that batch has been undone since (by the history, the
    // command line, another window): undoing it again would trade the names of a swap
    // back. The history checks this itself when it loads the batch.
    bool checkUndone = true;
    // That batch is marked undone once every item went back (else the caller marks it).
    bool marksUndone = true;
    QByteArray folder{};         // the history's folder of the batch; empty: the first entry's
    // Every item is identified before the first change, so that an undo of this undo
    // leaves alone whatever took a name since; the items the caller has read already
    // (one per step of the plan, JournalObserver::setKnownItems) are not read again.
    bool identifyAll = false;
    std::vector<JournalObserver::KnownItem> knownItems{};
};

class RenameJob
{
public:
    // Apply of the entries. The journal records the batch under the log's head as it
    // stands when the job is made.
    RenameJob(std::vector<PlannedEntry> entries, RenameLogBuilder log, bool completeChains,
              JournalStore store = JournalStore());
    // Undo by the plan that reverses a batch.
    RenameJob(RenamePlan undoPlan, RenameLogBuilder log, UndoOf undoOf, JournalStore store = JournalStore());

    // Apply: when some entries cannot get their names (a duplicate, an existing item, an
    // invalid name), or some files' new names drop their extension, the run stops before
    // the first change until agreeToSkip(); without this, the former are skipped at once.
    void setAskBeforeSkipping(bool ask) { m_ask = ask; }
    void agreeToSkip() { m_agreed = true; }
    // A run that renames nothing leaves no batch in the journal.
    void setJournalEmptyRuns(bool journal) { m_journalEmpty = journal; }
    // The user has agreed to rename without the journal (it cannot be written): the
    // batch runs with no record, and only the caller's memory can undo it
    // (WithoutJournal.h).
    void setWithoutJournal(bool without) { m_withoutJournal = without; }
    // Apply: the names of folders read a moment ago, which the statuses take instead of
    // reading those folders again.
    void setKnownFolderNames(KnownFolderNames names) { m_knownFolders = std::move(names); }
    // The locale of the log's times (the user's by default).
    void setLogLocale(const QLocale &locale) { m_logLocale = locale; }

    // Any thread. The journal records the batch before its first change; when it cannot,
    // nothing is renamed and the result says why. A failure outside the per-file renames
    // (memory) comes back as error() instead of leaving the thread. The progress and
    // cancel of the control are the caller's; its observer is the journal's.
    void run(RunControl control = {});

    bool isApply() const { return m_apply; }
    // The number of items the progress counts: Apply's entries, Undo's steps.
    qsizetype itemCount() const;
    // Apply: the run stopped before any change for the user's answer (counts() says why).
    bool waitsForAnswer() const
    {
        return m_apply && m_checked && (m_counts.conflicts > 0 || m_counts.extensionDrops > 0) && m_ask && !m_agreed;
    }
    const StatusCounts &counts() const { return m_counts; }
    // Undo: another program (the command line, another window) has undone that Apply
    // since, and undoing it again would trade the names of a swap back; nothing ran.
    bool undoneAlready() const { return m_undoneAlready; }

    const RenamePlan &plan() const { return m_plan; }
    const BatchResult &result() const { return m_result; }
    // "n file(s) renamed successfully..." and "Cancelled." after a cancel.
    QString summary() const;
    QString logText() const { return m_log.text(); }
    const PackedText &packedLog() const { return m_log.packed(); }
    const QString &batchId() const { return m_batchId; }
    const QString &error() const { return m_error; }
    // When the journal refused the batch (result().refused): its problem in the system's
    // words, for WithoutJournalQuestion; the run can then be made again withoutJournal.
    const QString &journalProblem() const { return m_journalProblem; }
    // Apply: the renames that reverse it (UndoStepsOf), for the rename list.
    std::vector<RenameStep> takeUndoSteps() { return std::move(m_undoSteps); }
    // Apply: whether run() makes those steps (by default it does). A caller that undoes
    // through the journal alone, as the command line does, makes no reversal in memory
    // (and the result lists none of the changes made: result().done stays empty).
    void setMakesUndoSteps(bool makes) { m_makesUndoSteps = makes; }
    // Frees the plan and the list of changes made, on the calling thread; the outcomes of
    // the entries and the renamed folders stay.
    void dropPlan();

private:
    bool m_apply = true;
    std::vector<PlannedEntry> m_entries;
    bool m_completeChains = true;
    bool m_ask = false;
    bool m_agreed = false;
    bool m_checked = false;
    KnownFolderNames m_knownFolders; // Apply, until the statuses are worked out
    bool m_journalEmpty = true;
    bool m_withoutJournal = false;
    bool m_checkUndone = true;
    QLocale m_logLocale;
    StatusCounts m_counts;
    QString m_undoes;
    bool m_undoneAlready = false;
    JournalStore m_store;
    std::unique_ptr<JournalObserver> m_journal;
    RenameLogBuilder m_log;
    RenamePlan m_plan;
    BatchResult m_result;
    std::vector<RenameStep> m_undoSteps;
    bool m_makesUndoSteps = true;
    QString m_batchId;
    QString m_error;
    QString m_journalProblem;

    bool mayRun();
};
