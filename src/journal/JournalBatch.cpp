#include "journal/JournalBatch.h"

#include <algorithm>

qsizetype JournalBatch::doneCount() const
{
    return qsizetype(std::count(states.begin(), states.end(), StepState::Done));
}

QString BatchKindText(BatchKind kind)
{
    switch (kind) {
    case BatchKind::Apply:
        return QStringLiteral("Apply");
    case BatchKind::Undo:
        return QStringLiteral("Undo");
    case BatchKind::InPlaceRename:
        return QStringLiteral("Rename in the grid");
    case BatchKind::SetTag:
        return QStringLiteral("Set Tag");
    case BatchKind::UndoBatch:
        return QStringLiteral("Undo Batch");
    }
    return QStringLiteral("Unknown");
}

QString BatchStateText(const JournalBatch &batch)
{
    if (!batch.undoneBy.isEmpty())
        return QStringLiteral("undone");
    switch (batch.end) {
    case BatchEnd::Open:
        return QStringLiteral("did not finish");
    case BatchEnd::Completed:
        return QStringLiteral("finished");
    case BatchEnd::Kept:
        return QStringLiteral("kept");
    case BatchEnd::RolledBack:
        return QStringLiteral("rolled back");
    }
    return {};
}
