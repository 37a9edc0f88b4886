// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/WithoutJournal.h"

#include <QCoreApplication>

QString WithoutJournalQuestion(JournaledWork work, const QString &problem)
{
    switch (work) {
    case JournaledWork::Undo:
        // An undo that the journal does not record cannot itself be undone, and the
        // history goes on showing the batch it put back as not undone.
        return QCoreApplication::translate(
                   "WithoutJournal", "The rename history cannot be written (%1). Undo without a record in the history?")
            .arg(problem);
    case JournaledWork::SetTag:
        // Set Tag has no Undo button: without the journal its old tags are gone.
        return QCoreApplication::translate(
                   "WithoutJournal",
                   "The tag history cannot be written (%1). Write the tags without a way to undo them?")
            .arg(problem);
    case JournaledWork::Rename: break;
    }
    return QCoreApplication::translate(
               "WithoutJournal",
               "The rename history cannot be written (%1). Rename without a way to undo after a restart?")
        .arg(problem);
}
