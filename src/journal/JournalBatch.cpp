// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/JournalBatch.h"

#include <QStringList>

#include <algorithm>

qsizetype JournalBatch::doneCount() const
{
    return qsizetype(std::count(states.begin(), states.end(), StepState::Done));
}

void SetTemporaryName(JournalBatch &batch, size_t index, const QByteArray &name)
{
    if (index >= batch.renames.size())
        return;
    RenameRecord &aside = batch.renames[index];
    aside.newName = name;
    for (size_t j = index + 1; j < batch.renames.size(); ++j) {
        RenameRecord &home = batch.renames[j];
        if (home.fromTemporary && home.entry == aside.entry && home.folder == aside.folder) {
            home.oldName = name;
            break;
        }
    }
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

bool IsUndoKind(BatchKind kind)
{
    return kind == BatchKind::Undo || kind == BatchKind::UndoBatch;
}

bool CanBeUndone(const JournalBatch &batch)
{
    return !IsUndoKind(batch.kind) && batch.undoneBy.isEmpty() && batch.end != BatchEnd::RolledBack
        && batch.doneCount() > 0;
}

QString BatchStateText(const JournalBatch &batch)
{
    if (!batch.undoneBy.isEmpty())
        return QStringLiteral("undone");
    switch (batch.end) {
    case BatchEnd::Open:
        return QStringLiteral("did not finish");
    case BatchEnd::Completed:
        return batch.stepCount() > 0 && batch.doneCount() == 0 ? QStringLiteral("changed nothing")
                                                               : QStringLiteral("finished");
    case BatchEnd::Kept:
        return QStringLiteral("kept");
    case BatchEnd::RolledBack:
        return QStringLiteral("rolled back");
    }
    return {};
}

QString BatchMethodLine(const JournalBatch &batch)
{
    const QStringList lines = batch.method.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const QString t = line.trimmed();
        if (t.startsWith(QLatin1String("METHOD :")))
            return t.mid(8).trimmed();
    }
    return lines.front().trimmed();
}
