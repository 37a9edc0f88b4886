#include "engine/PreviewStatus.h"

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
    case EntryStatus::Unchanged: title = QStringLiteral("Unchanged"); break;
    case EntryStatus::Duplicate: title = QStringLiteral("Duplicate name, not renamed"); break;
    case EntryStatus::Exists: title = QStringLiteral("The name exists, not renamed"); break;
    case EntryStatus::Invalid: title = QStringLiteral("Invalid name, not renamed"); break;
    case EntryStatus::Chain: title = QStringLiteral("Renamed after the item that holds the name"); break;
    case EntryStatus::Swap: title = QStringLiteral("Swapped"); break;
    case EntryStatus::ExtensionWarning: title = QStringLiteral("Renamed, but the extension changes"); break;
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
