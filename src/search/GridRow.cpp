// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/GridRow.h"

#include "platform/Paths.h"

#include <QCoreApplication>

#include <iterator>

int VisibilityListColumn(int entry)
{
    static constexpr int kColumns[] = {ColFileName, ColCheck,    ColNewName,   ColSize,      ColType,
                                       ColModified, ColLocation, ColDateTaken, ColExtension, ColSizeKB};
    static_assert(std::size(kColumns) == GridColumnCount);
    return entry >= 0 && entry < GridColumnCount ? kColumns[entry] : -1;
}

QString RowPath(const GridRow &row)
{
    return ShellItemPath(row.location, row.name);
}

QString OutcomeCaption(RowOutcome outcome)
{
    switch (outcome) {
    case RowOutcome::None: return {};
    case RowOutcome::Renamed: return QCoreApplication::translate("FileGridModel", "Rename File (OK)");
    case RowOutcome::RenameError: return QCoreApplication::translate("FileGridModel", "Rename File (Error)");
    case RowOutcome::Undone: return QCoreApplication::translate("FileGridModel", "Undo (OK)");
    case RowOutcome::UndoError: return QCoreApplication::translate("FileGridModel", "Undo (Error)");
    case RowOutcome::TagSet: return QCoreApplication::translate("FileGridModel", "Set Tag (OK)");
    case RowOutcome::TagError: return QCoreApplication::translate("FileGridModel", "Set Tag (Error)");
    case RowOutcome::NotMp3: return QCoreApplication::translate("FileGridModel", "Non MP3 File");
    }
    return {};
}
