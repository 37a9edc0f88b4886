#pragma once

#include "engine/EntryStatus.h"
#include "search/GridRow.h"

class CFiles;
class FileGridModel;

// Column 2's look for a status, and its tooltip: the status and its reason in words.
NewNameMark MarkOf(EntryStatus status);
QString StatusTip(const StatusOfEntry &status);

// Works out the statuses of a preview's entries (one reading of each folder) and marks
// their rows; returns the counts for the summary.
StatusCounts ShowStatuses(const CFiles &list, FileGridModel &grid, bool completeChains);
// Marks the rows with statuses worked out before (by WorkOutStatuses on the entries,
// in their order); returns the counts for the summary.
StatusCounts MarkStatuses(const CFiles &list, const std::vector<StatusOfEntry> &statuses, FileGridModel &grid);
