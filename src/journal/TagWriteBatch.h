// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "journal/BatchJournal.h"
#include "journal/JournalStore.h"
#include "journal/TagBatchJournal.h"
#include "tags/WriteTag.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

// Set Tag over many files as one batch of the journal, each file opened once. The files
// go in groups: every file of a group is opened, its tags read and its new tags made
// (FileTagWrite::Prepare), on a few threads; the group's snapshots (TagRecordOf: the
// bytes each write replaces, and what it puts there) go to the journal and to disk in one
// flush; then the group's files are written, again on the threads, and their outcomes
// recorded. So every file's old tags are on disk before the file changes, and a write
// cut short by a crash is found and undone at the next start.
class TagWriteBatch
{
public:
    struct File
    {
        QString path;
        TagFieldChanges changes;
        // What came of it: tried is false for a file that the batch did not reach
        // (cancelled, or the journal failed); error is empty when the file was written.
        bool tried = false;
        QString error;
        // A kind of tag that the write leaves out (FileTagWrite::Skipped); empty when none.
        QString skipped;
    };

    // A batch that writes the ID3v1 tag (bV1), the ID3v2 tag (bV2) or both of each file.
    TagWriteBatch(QString method, bool bV1, bool bV2, JournalStore store = JournalStore());

    // The write of one file in place of the batch's own, for tests: it writes file `index`
    // and returns the failure's text, empty on success; an exception it throws ends the
    // run with its text as the reason. The batch cannot foresee what such a writer
    // changes, so every file's whole tags and a hash of its audio go to the journal
    // before the first write (TagBatchJournal), and the files are written one by one on
    // the calling thread.
    using Writer = std::function<QString(qsizetype index, const File &file)>;
    void setWriter(Writer writer) { m_writer = std::move(writer); }

    // The user has agreed to write the tags without the journal (it cannot be written;
    // WithoutJournal.h): no old tags are kept, and the history never shows the batch.
    void setWithoutJournal(bool without) { m_withoutJournal = without; }

    using Progress = std::function<void(qsizetype done, qsizetype total)>;
    // Writes the files. progress (on the calling thread) comes when a group's snapshots
    // are on disk, before its files are written, and again after them; cancel is
    // read before each file is written, and the files being written meanwhile are
    // finished and recorded. False with the reason when the journal cannot be written:
    // then no later file is written, and none at all when it fails at the start.
    bool Run(std::vector<File> &files, QString &reason, const Progress &progress = {},
             const std::atomic_bool *cancel = nullptr);
    // The batch's log: a line for each file tried, in the files' order: "Set Tag [FILE] =
    // OK", or "= ERROR : " and the reason.
    QString Log() const;
    // Ends the batch with its log; nothing when no file reached the journal.
    void Finish();
    // When Run failed because the journal cannot be written before any file was: the
    // problem in the system's words, for WithoutJournalQuestion; else empty.
    const QString &journalProblem() const { return m_journalProblem; }
    // The journal's id of the batch; empty when no file reached the journal.
    QString batchId() const { return m_snapshots ? m_snapshots->batchId() : m_journal.id(); }

    // The files of one group: as many as may be open at once, at most 512.
    static qsizetype GroupSize();

private:
    bool journalGroup(const std::vector<File> &files, const std::vector<QByteArray> &steps, QString &reason);
    static QString logLine(const File &f);
    bool runWriter(std::vector<File> &files, QString &reason, const Progress &progress, const std::atomic_bool *cancel);

    QString m_method;
    bool m_v1;
    bool m_v2;
    BatchJournal m_journal;
    bool m_begun = false;
    bool m_withoutJournal = false;
    QString m_journalProblem;
    qsizetype m_steps = 0;
    QStringList m_log;
    Writer m_writer;
    std::unique_ptr<TagBatchJournal> m_snapshots; // the journal of a run by m_writer
};
