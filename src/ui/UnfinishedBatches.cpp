// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/UnfinishedBatches.h"

#include "journal/JournalUndo.h"
#include "ui/Platform.h"
#include "ui/RenameHistoryDialog.h"

#include <QLocale>
#include <QObject>

void AskAboutUnfinishedBatches(QWidget *parent, const JournalStore &store)
{
    IMessageBox *messages = CurrentPlatform().messages;
    if (!messages)
        return;
    for (const UnfinishedBatch &unfinished : FindUnfinishedBatches(store)) {
        const bool undo = messages->choose(parent, UnfinishedQuestion(unfinished), QObject::tr("&Undo"), QObject::tr("&Keep"));
        if (undo) {
            const UndoReport report = RollBackUnfinished(store, unfinished.batch.id);
            // The answer always says what was done, a clean roll-back as well.
            if (!report.error.isEmpty() || !report.skipped.isEmpty())
                messages->information(parent, UndoReportText(report));
            else
                messages->information(parent, report.undone == 1 ? QObject::tr("1 file put back.")
                                                                 : QObject::tr("%1 files put back.")
                                                                       .arg(QLocale().toString(report.undone)));
            continue;
        }
        QString reason;
        if (!KeepUnfinished(store, unfinished.batch.id, reason))
            messages->information(parent, QObject::tr("The batch could not be marked as kept.") + QStringLiteral("\r\n\r\n") + reason);
    }
}
