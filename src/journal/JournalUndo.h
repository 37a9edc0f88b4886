// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/RenameBatch.h"
#include "journal/JournalBatch.h"
#include "journal/JournalStore.h"

#include <QString>
#include <QStringList>

// Undo of a journal batch, and the recovery of a batch that did not finish. This is the
// journal's whole interface for the window and the command line.

// Works out on disk, for every step of a batch that the journal does not record, whether
// it was done: a rename by the item's identity under its new name, a tag write by the
// file's tags against the snapshot.
void WorkOutSteps(JournalBatch &batch);

// What an undo did.
struct UndoReport
{
    QString undoBatchId;  // the undo's own batch in the journal (empty when none was needed)
    int undone = 0;       // items put back
    QStringList skipped;  // items left alone, each "path: reason"
    QString error;        // set when nothing could be done at all (the journal cannot be written...)
    // Set with error when the journal cannot be written and so nothing was put back: the
    // problem in the system's words (WithoutJournal.h).
    QString journalProblem;
    QString log;          // the undo's log text
};

// Undoes a batch of the history: every item that still has the name the batch gave it
// (for a tag batch: whose audio is unchanged) is put back; the others are listed with
// the reason. Nothing is ever overwritten. The undo is itself a batch in the journal, run
// by the engine's batch runner with the journal as its observer (RenameJob); the
// control's progress hears of its steps. withoutJournal undoes with no record, once the
// user has agreed (WithoutJournal.h): the batch then stays as it was in the history.
UndoReport UndoJournalBatch(const JournalStore &store, const QString &id, const RunControl &control = {},
                            bool withoutJournal = false);
// The same for a batch loaded from the store (JournalStore::Load) just before.
UndoReport UndoJournalBatch(const JournalStore &store, JournalBatch batch, const RunControl &control = {},
                            bool withoutJournal = false);

// A batch that did not finish, with its steps worked out from the disk.
struct UnfinishedBatch
{
    JournalBatch batch;
    qsizetype done = 0;  // steps done
    qsizetype total = 0; // steps planned
    // The same in files: a step to a temporary name is no file of its own.
    qsizetype doneFiles = 0;
    qsizetype totalFiles = 0;
};
std::vector<UnfinishedBatch> FindUnfinishedBatches(const JournalStore &store);

// The question at start-up about an unfinished batch.
QString UnfinishedQuestion(const UnfinishedBatch &unfinished);

// Undoes what an unfinished batch did and closes it as rolled back. Temporary files of
// a cut tag write are removed.
UndoReport RollBackUnfinished(const JournalStore &store, const QString &id, const RunControl &control = {});
// Keeps what an unfinished batch did and closes it as kept, so that the history can still
// undo it: an item left under a temporary name of a cycle is given its planned name, or
// its name from before the batch when that cannot be; temporary files of a cut tag write
// are removed. False with the reason when the journal cannot be written.
bool KeepUnfinished(const JournalStore &store, const QString &id, QString &reason);
