// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "journal/JournalBatch.h"
#include "platform/RealPath.h"

#include <QString>

class FileTagWrite;

// The parts of an MP3 file that a tag write changes, kept so that the write can be
// undone (TagRecord says what each form holds).

// A record of the first form for a file that a writer of its own will write: the ID3v2
// area at the start, the ID3v1 record at the end, and the size and a SHA-256 of
// everything between (the audio), read in full. Fills all but step.path.
bool TakeTagSnapshot(const QString &path, TagRecord &step, QString &error);
// The same for one of many files, whose folders `realPaths` resolves once each.
bool TakeTagSnapshot(const QString &path, TagRecord &step, QString &error, RealPaths &realPaths);

// A record of the second form for a write that FileTagWrite has worked out and not made
// yet: the bytes it will replace, and what it will put in their place. Reads nothing.
TagRecord TagRecordOf(const FileTagWrite &write, const QString &path);

// How a file stands against its record.
enum class TagFileState
{
    AsSnapshot, // the file holds the old tags: nothing to undo
    Undoable,   // the old tags can be put back: see RestoreTagSnapshot for what was checked
    Changed,    // the file is not as the write left it (or cannot be read): it is left alone
};

TagFileState CompareWithSnapshot(const TagRecord &step, QString *error = nullptr);

// Puts the record's old tags back. Refused (false with the reason) unless the file is
// Undoable:
// - first form: the bytes between the file's present tags have the record's length and
//   SHA-256; the old tags go back around them through a complete, flushed copy in the
//   file's folder that replaces it in one rename;
// - second form: the file has the length the write left, and its head and tail hold
//   exactly what the write put there (compared by SHA-256; the bytes between them are
//   not read). A write cut short between its head and its tail counts as well, each
//   region then holding either its old or its written bytes. Regions that kept their
//   lengths are put back in place by positioned writes (an appended ID3v1 record is cut
//   off again); otherwise through a copy as for the first form.
// Nothing is written when the file holds the old tags already.
bool RestoreTagSnapshot(const TagRecord &step, QString &error);

// The record with which an undo batch journals the undo of `step`: the file as it is
// now, and what RestoreTagSnapshot will put back. False with the reason when the file is
// not Undoable.
bool UndoRecordOf(const TagRecord &step, TagRecord &undo, QString &error);

// Removes the temporary files that a tag write of the step's file may have left beside
// it when it was cut short (".NAME.tessaly-XXXXXX"). Returns how many were removed.
int RemoveTagTemporaries(const TagRecord &step);
