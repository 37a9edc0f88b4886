// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/PreviewStatus.h"

#include <QCoreApplication>

#include "engine/ApplyUndo.h"
#include "engine/RenameList.h"
#include "search/GridRows.h"

NewNameMark MarkOf(EntryStatus status)
{
    switch (status) {
    case EntryStatus::Rename: return NewNameMark::None;
    case EntryStatus::Unchanged: return NewNameMark::Unchanged;
    case EntryStatus::Duplicate:
    case EntryStatus::Exists:
    case EntryStatus::Invalid: return NewNameMark::Conflict;
    case EntryStatus::Chain:
    case EntryStatus::Swap: return NewNameMark::Moves;
    case EntryStatus::ExtensionWarning: return NewNameMark::Warning;
    }
    return NewNameMark::None;
}

QString StatusTip(const StatusOfEntry &status)
{
    QString title;
    switch (status.status) {
    case EntryStatus::Rename: return {};
    case EntryStatus::Unchanged: title = QCoreApplication::translate("PreviewStatus", "Unchanged"); break;
    case EntryStatus::Duplicate: title = QCoreApplication::translate("PreviewStatus", "Duplicate name, not renamed"); break;
    case EntryStatus::Exists: title = QCoreApplication::translate("PreviewStatus", "The name exists, not renamed"); break;
    case EntryStatus::Invalid: title = QCoreApplication::translate("PreviewStatus", "Invalid name, not renamed"); break;
    case EntryStatus::Chain: title = QCoreApplication::translate("PreviewStatus", "Renamed after the item that holds the name"); break;
    case EntryStatus::Swap: title = QCoreApplication::translate("PreviewStatus", "Swapped"); break;
    case EntryStatus::ExtensionWarning: title = QCoreApplication::translate("PreviewStatus", "Renamed, but the extension changes"); break;
    }
    return status.reason.isEmpty() ? title : title + QStringLiteral(": ") + status.reason;
}

std::vector<StatusOfEntry> PreviewStatusesOf(const CFiles &list, const GridRows &rows, bool completeChains)
{
    return WorkOutStatuses(StatusQueriesOf(list, rows), completeChains);
}

std::vector<RowNameMark> StatusMarks(const CFiles &list, const std::vector<StatusOfEntry> &statuses, const GridRows &rows)
{
    std::vector<RowNameMark> marks;
    qint32 k = 0;
    for (const CFile &f : list) {
        const StatusOfEntry &s = statuses[static_cast<size_t>(k++)];
        if (s.status == EntryStatus::Rename)
            continue;
        const int pos = f.RowLocation() - 1;
        if (pos >= 0 && pos < rows.count() && rows.row(pos).id == f.RowId())
            marks.push_back({pos, MarkOf(s.status), StatusTip(s)});
    }
    return marks;
}
