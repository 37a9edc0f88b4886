// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Every batch that changes files writes its plan to the journal before its first change.
// When the journal cannot be written (a full or read-only state folder), the batch changes
// nothing and gives the journal's problem in the system's words ("No space left on
// device"). It runs again without the journal once the user agrees: the window asks
// WithoutJournalQuestion, the command line needs --no-journal. Such a batch leaves no
// record, so the history never offers to undo it; the window's Undo right after an Apply
// still can, from the window's memory.
//
// RenameJob, UndoJournalBatch, TagWriteBatch and JournaledRename each take the choice
// (withoutJournal) and report the problem (journalProblem).

// What the batch does, for the question's words.
enum class JournaledWork
{
    Rename, // Apply, the in-place rename of a name in the grid
    Undo,   // the window's Undo, the history's Undo Batch
    SetTag, // Set Tag, the write of Tags From Names
};

// "The rename history cannot be written (PROBLEM). Rename without a way to undo after a
// restart?", or its sibling for an undo and for a tag write.
QString WithoutJournalQuestion(JournaledWork work, const QString &problem);
