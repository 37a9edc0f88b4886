// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "journal/JournalBatch.h"
#include "journal/JournalStore.h"

#include <QString>

class PackedText;

#include <chrono>
#include <functional>
#include <utility>
#include <vector>

// Writes one batch into the journal while it runs:
//
// - Begin writes the plan and flushes it, with the journal folder, to disk before the
//   first change; when that cannot be done the batch must not start.
// - Step records what came of a step. Outcomes are written in groups (every 256 steps or
//   50 ms) so that a batch of 100,000 renames costs a few hundred writes, and flushed to
//   disk at most every 50 ms; a step done but not yet written is found after a crash by
//   looking at the disk.
// - Finish writes the rest, the batch's log and its end, and flushes them.
//
// After Begin nothing here can make a rename fail: a write that fails later only leaves
// the batch looking unfinished, which the recovery handles from the disk.
class BatchJournal
{
public:
    explicit BatchJournal(JournalStore store = JournalStore());
    ~BatchJournal();
    BatchJournal(const BatchJournal &) = delete;
    BatchJournal &operator=(const BatchJournal &) = delete;

    // Gives the batch an id and its time, writes its plan and flushes it. False with the
    // reason (in words for the user) when the journal cannot be written.
    bool Begin(JournalBatch &batch, QString &reason);
    // The same for a tag batch whose steps were encoded one by one (EncodeTagStep); batch.tags is not read.
    bool Begin(JournalBatch &batch, TagRecord::Form form, const std::vector<QByteArray> &encodedTags, QString &reason);
    void Step(qsizetype index, bool done);
    // Appends more steps of a tag batch with the outcomes not written yet, and flushes them
    // to disk: the snapshots of the files that are written next. False with the reason
    // (then nothing more is written to the journal, and those files must not be written).
    bool AddTagSteps(const std::vector<TagRecord> &steps, QString &reason);
    bool AddTagSteps(TagRecord::Form form, const std::vector<QByteArray> &encodedTags, QString &reason);
    // Records the temporary name a step of a circle has just used.
    void TemporaryName(qsizetype index, const QByteArray &name);
    // Writes what is left, the log and the end, and drops batches beyond the limits.
    void Finish(const QString &log, BatchEnd end = BatchEnd::Completed);
    // What the prune at Finish kept beyond the limits.
    const JournalPruneReport &pruned() const { return m_pruned; }
    // Adds the log to a finished batch, for a log that is made after the batch ran.
    void AddLog(const PackedText &log);

    QString id() const { return m_id; }
    const JournalStore &store() const { return m_store; }
    // Why the last Begin or AddTagSteps failed, in the system's words ("Read-only file
    // system"); empty while none has.
    const QString &problem() const { return m_problem; }

    // How many outcomes are written together at most, and after how long.
    static constexpr int kGroupSize = 256;
    static constexpr std::chrono::milliseconds kGroupTime {50};

private:
    bool begin(JournalBatch &batch, const std::function<QByteArray()> &plan, QString &reason);
    bool addRecord(const QByteArray &record, QString &reason);
    void flushGroup();
    bool writeAll(const QByteArray &bytes);

    JournalStore m_store;
    QString m_id;
    bool m_undoKind = false;
    qsizetype m_done = 0; // steps recorded as done
    int m_fd = -1;
    std::vector<std::pair<quint32, StepState>> m_pending;
    std::chrono::steady_clock::time_point m_lastFlush;
    std::chrono::steady_clock::time_point m_lastSync;
    JournalPruneReport m_pruned;
    QString m_problem;
};
