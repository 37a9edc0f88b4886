#pragma once

#include <QString>

class CFiles;
class FileGridModel;
class RenameLogBuilder;

// The outcome of an Apply or Undo run.
struct RenameRunCounts
{
    int successCount = 0;
    int failCount = 0;
};

// Apply: renames every entry of the list on disk, in list order, each in the folder it
// was previewed in, and marks its row "Rename File (OK)" or "Rename File (Error)".
// Failed entries leave the list, so afterwards it holds exactly what was renamed.
// When a folder has been renamed, the entries and rows inside it that come later follow
// it. Each entry then records the folder it was really renamed in. Rows are found by
// their identity, so sorting or moving rows in between marks the right ones; an entry
// whose row is gone (the grid was listed again) marks the row that now shows its item at
// the same path, or nothing when no row does, and is renamed all the same. A log, when given,
// receives one line for each entry.
RenameRunCounts ApplyRenameList(CFiles &list, FileGridModel &grid, RenameLogBuilder *log);

// Undo: renames every entry of the list back, last entry first, in the folder Apply used,
// and marks its row "Undo (OK)" or "Undo (Error)"; after a Re&fresh, the row that shows
// the renamed item takes its old name again. Folders renamed back are followed
// as Apply follows them. The list itself is left unchanged.
RenameRunCounts UndoRenameList(CFiles &list, FileGridModel &grid);
