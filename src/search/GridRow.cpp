#include "search/GridRow.h"

#include "platform/Paths.h"

QString RowPath(const GridRow &row)
{
    return ShellItemPath(row.location, row.name);
}

QString OutcomeCaption(RowOutcome outcome)
{
    switch (outcome) {
    case RowOutcome::None: return {};
    case RowOutcome::Renamed: return QStringLiteral("Rename File (OK)");
    case RowOutcome::RenameError: return QStringLiteral("Rename File (Error)");
    case RowOutcome::Undone: return QStringLiteral("Undo (OK)");
    case RowOutcome::UndoError: return QStringLiteral("Undo (Error)");
    case RowOutcome::TagSet: return QStringLiteral("Set Tag (OK)");
    case RowOutcome::TagError: return QStringLiteral("Set Tag (Error)");
    case RowOutcome::NotMp3: return QStringLiteral("Non MP3 File");
    }
    return {};
}
