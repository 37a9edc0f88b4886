// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/ApplyUndo.h"
#include "engine/EntryStatus.h"
#include "engine/Preview.h"

#include <vector>

class CFiles;
class FileGridModel;

// The one place where what the core works out from the rows (new names, statuses, the
// outcomes of Apply and Undo) is shown in the window's grid model.

// Empties column 2 of every data row (new names and outcomes, which also takes back their
// colour to the grid's text colour).
void ClearPreviewColumn(FileGridModel &grid);

// Puts every entry's new name into column 2 of its row (`RowLocation`, 1-based).
void ShowNewNames(const CFiles &list, FileGridModel &grid);

// Marks column 2 of the rows by the statuses of the list's entries (in their order);
// returns the counts for the summary.
StatusCounts ShowStatuses(const CFiles &list, const std::vector<StatusOfEntry> &statuses, FileGridModel &grid);

// Steps 3 to 6 of a preview: empties column 2, runs the method on the grid's rows (the
// context's) and, on success, shows the new names. The window does the rest (status,
// pointer, buttons).
PreviewRunResult GeneratePreview(const QString &sTabKey, const PreviewInputs &inputs, RenameContext &ctx,
                                 FileGridModel &grid, const Id3MaskMethod &id3MaskMethod = {});

// Apply and Undo begin by giving column 2 of every row the grid's text colour again.
void StartBatchMarks(FileGridModel &grid);
// Shows what a finished Apply or Undo did: each row's new name and outcome ("Rename File
// (Error)" and "Undo (Error)" in red, with the reason as the tooltip), and the rows inside
// renamed folders where they now lie; the view gets one change for all of it.
void ShowBatchMarks(FileGridModel &grid, const RowMarks &marks);
