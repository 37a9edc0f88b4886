// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/TagBatchJournal.h"

#include "journal/TagSnapshot.h"
#include "platform/FileNames.h"

#include <QFileInfo>

TagBatchJournal::TagBatchJournal(QString method, JournalStore store)
    : m_method(std::move(method)), m_journal(std::move(store))
{
}

bool TagBatchJournal::Begin(const QStringList &paths, QString &reason)
{
    JournalBatch batch;
    batch.kind = BatchKind::SetTag;
    batch.method = m_method;
    if (!paths.isEmpty())
        batch.folder = EncodeFileName(QFileInfo(paths.front()).path());
    m_step.assign(size_t(paths.size()), -1);
    m_problems = QStringList(paths.size(), QString());
    RealPaths realPaths; // the files mostly share one folder
    for (qsizetype i = 0; i < paths.size(); ++i) {
        TagRecord step;
        QString error;
        if (!TakeTagSnapshot(paths[i], step, error, realPaths)) {
            m_problems[i] = error;
            continue;
        }
        step.path = EncodeFileName(paths[i]);
        m_step[size_t(i)] = qsizetype(batch.tags.size());
        batch.tags.push_back(std::move(step));
    }
    if (batch.tags.empty())
        return true;
    return m_journal.Begin(batch, reason);
}

void TagBatchJournal::Written(qsizetype index, bool ok)
{
    if (index >= 0 && size_t(index) < m_step.size() && m_step[size_t(index)] >= 0)
        m_journal.Step(m_step[size_t(index)], ok);
}

void TagBatchJournal::Finish(const QString &log)
{
    m_journal.Finish(log);
}
