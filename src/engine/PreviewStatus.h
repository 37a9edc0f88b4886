// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/EntryStatus.h"
#include "search/GridRow.h"

#include <vector>

class CFiles;
class GridRows;

// Column 2's look for a status, and its tooltip: the status and its reason in words.
NewNameMark MarkOf(EntryStatus status);
QString StatusTip(const StatusOfEntry &status);

// Works out the statuses of a preview's entries (one reading of each folder), in their order.
std::vector<StatusOfEntry> PreviewStatusesOf(const CFiles &list, const GridRows &rows, bool completeChains);
// Column 2's marks of the rows whose entries do not simply get their new names, from the
// statuses of the entries (in their order). An entry whose row has moved or gone since
// the preview marks nothing.
std::vector<RowNameMark> StatusMarks(const CFiles &list, const std::vector<StatusOfEntry> &statuses, const GridRows &rows);
