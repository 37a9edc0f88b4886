// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "journal/BatchJournal.h"

#include <QString>
#include <QStringList>

#include <vector>

// The journal's side of a Set Tag batch: before the first file is written, the old tags of
// every file (with the size and a hash of its audio) go to disk, so that the batch can be
// undone, and a write cut short by a crash is found and undone at the next start.
class TagBatchJournal
{
public:
    explicit TagBatchJournal(QString method, JournalStore store = JournalStore());

    // Takes every file's snapshot and writes the plan. A file whose snapshot cannot be
    // taken (it cannot be read, so a tag write fails as well) is left out of the batch:
    // isPlanned() is false and problem() says why. False with the reason when the journal
    // cannot be written: then no file may be written.
    bool Begin(const QStringList &paths, QString &reason);
    bool isPlanned(qsizetype index) const { return m_step[size_t(index)] >= 0; }
    QString problem(qsizetype index) const { return m_problems[size_t(index)]; }
    // What came of the write of file `index` (of Begin's list).
    void Written(qsizetype index, bool ok);
    void Finish(const QString &log);

    QString batchId() const { return m_journal.id(); }
    // Why Begin failed, in the system's words.
    const QString &problem() const { return m_journal.problem(); }

private:
    QString m_method;
    BatchJournal m_journal;
    std::vector<qsizetype> m_step;
    QStringList m_problems;
};
