// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "journal/JournalBatch.h"

#include <QString>
#include <QStringList>

#include <vector>

// The folder of journal files: one file per batch, named by its id. The folder is
// $XDG_STATE_HOME/tessaly/journal (by default ~/.local/state/tessaly/journal).

// How much of the history is kept. The oldest batches are dropped whole; a batch that did
// not finish is kept until it has been dealt with, and the newest batch that can be
// undone is kept even when it alone is larger than the limit.
struct JournalLimits
{
    static constexpr int kDefaultBatches = 100;
    static constexpr int kDefaultMegabytes = 50;
    int maxBatches = kDefaultBatches;
    qint64 maxBytes = qint64(kDefaultMegabytes) * 1024 * 1024;
};

// What a prune did not drop though the limit asked for it.
struct JournalPruneReport
{
    QString oversizeId;   // the newest batch that can be undone, when it alone is above the size limit
    qint64 oversizeBytes = 0;
};

// The limits as the settings file gives them (section "Journal", keys "MaxBatches" and
// "MaxMegabytes"); a missing or unusable value keeps its default.
JournalLimits JournalLimitsFromSettings();

// A batch's file that could not be read, and why.
struct JournalProblem
{
    QString file;
    QString reason;
};

class JournalStore
{
public:
    // The store in the user's state folder, with the limits of the settings file.
    JournalStore();
    // A store in the given folder (tests, and tools that keep their own).
    explicit JournalStore(const QString &folder);

    QString folder() const { return m_folder; }
    void setLimits(const JournalLimits &limits) { m_limits = limits; }
    JournalLimits limits() const { return m_limits; }

    // Every readable batch, newest first: at most 64 MiB of each file is read, the steps of
    // a large tag batch are counted (held as empty records: Load reads them), and a log of
    // more than 16 MiB is left out (LogOf reads it). Files that are not journal files (anything but a regular file among
    // them), whose plan is cut or damaged, or that are too large, are skipped and reported
    // in `problems`, once each.
    std::vector<JournalBatch> List(std::vector<JournalProblem> *problems = nullptr) const;
    // The log of one batch; empty when it has none or cannot be read.
    QString LogOf(const QString &id) const;
    // The ids of the batches, newest first, read from the files' names alone.
    QStringList Ids() const;
    // The batches that did not finish, newest first; a batch that is still running (in
    // this or another process) is none of them.
    std::vector<JournalBatch> Unfinished() const;
    // True while the process that writes the batch runs it.
    bool IsRunning(const QString &id) const;
    // One batch by id; false with a reason when it is missing or cannot be read.
    bool Load(const QString &id, JournalBatch &batch, QString &reason) const;

    // The path of a batch's file.
    QString pathOf(const QString &id) const;
    // A new, unused id that sorts after every earlier one.
    QString NewId() const;

    // Appends records to a finished or open batch (its end, its undo), after its last
    // sound record, and flushes them to disk.
    bool Append(const QString &id, const QByteArray &records, QString &reason) const;

    // Drops the oldest batches until the rest is within the limits, never `keep`, an open
    // batch or the newest batch that can be undone (CanBeUndone; `keepCanBeUndone` says
    // whether that is `keep`, so that a large batch just written is not read again).
    JournalPruneReport Prune(const QString &keep = QString(), bool keepCanBeUndone = false) const;
    // The size of a batch's file, 0 when it has none.
    qint64 SizeOf(const QString &id) const;
    // When the batch alone is above the size limit: a sentence that says it is kept all the
    // same, for the history and the command line's note; else empty.
    QString OversizeNote(const QString &id) const;

private:
    QStringList files() const;

    QString m_folder;
    JournalLimits m_limits;
};

// The journal folder in the user's state folder.
QString DefaultJournalFolder();
