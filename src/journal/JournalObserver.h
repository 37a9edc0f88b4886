// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/RenameBatch.h"
#include "journal/BatchJournal.h"
#include "journal/JournalBatch.h"
#include "journal/RenameSteps.h"

#include <QHash>
#include <QString>

// The journal's side of a rename batch run by the engine (Apply, the window's Undo, an
// in-place rename): the plan goes to disk before the first change, each step's outcome
// as it comes, and the end with the batch's log.
class JournalObserver : public BatchObserver
{
public:
    // kind and method describe the batch in the history; method is the log's head.
    JournalObserver(BatchKind kind, QString method, JournalStore store = JournalStore());

    bool batchStarting(const RenamePlan &plan, QString *errorText) override;
    void stepDone(const DoneStep &step) override;
    void batchFinished(const BatchResult &result) override;

    // Keeps the batch's rename log with it, once the log has been made from the outcomes.
    void setLog(const PackedText &log) { m_journal.AddLog(log); }
    QString batchId() const { return m_journal.id(); }
    // Why the journal refused the batch (BatchJournal::problem); empty when it did not.
    const QString &problem() const { return m_journal.problem(); }
    // For an undo: the batch it undoes, which is marked undone by it once it has run, so
    // that the history no longer offers to undo that batch again.
    void setUndoes(const QString &id) { m_undoes = id; }
    // Whether the batch it undoes is marked undone here, when every item went back; the
    // history's undo marks it itself, as it also counts the items it left alone.
    void setMarksUndone(bool marks) { m_marksUndone = marks; }
    // The folder that the history shows for the batch; by default its first entry's.
    void setFolder(const QByteArray &folder) { m_folder = folder; }
    // Which steps' items the journal identifies before the batch starts; by default those
    // of chains and circles and folders when every step's kind is known, else all.
    void setIdentityNeed(IdentityNeed need) { m_identityNeed = need; m_identityNeedSet = true; }
    // The items of the plan's steps as the caller has just read them from the disk (one
    // per step, in the plan's order; a zero inode for an item not read): the journal
    // keeps them and reads only the others.
    struct KnownItem
    {
        quint64 device = 0;
        quint64 inode = 0;
    };
    void setKnownItems(std::vector<KnownItem> items)
    {
        m_knownItems = std::move(items);
        setIdentityNeed(IdentityNeed::Unread);
    }

private:
    qsizetype indexOf(const RenameStep &step, bool rollback) const;

    BatchKind m_kind;
    QString m_method;
    QString m_undoes;
    bool m_marksUndone = true;
    QByteArray m_folder;
    IdentityNeed m_identityNeed = IdentityNeed::All;
    bool m_identityNeedSet = false;
    std::vector<KnownItem> m_knownItems;
    BatchJournal m_journal;
    const RenamePlan *m_plan = nullptr;
    size_t m_next = 0; // the step expected next
    // The step of an entry, by (entry, whether it goes to a temporary name).
    QHash<QPair<qint32, bool>, qsizetype> m_steps;
};

// What came of an in-place rename.
struct InPlaceRename
{
    bool ok = false;
    QString errorText;      // why it failed
    QString journalProblem; // set when the journal cannot be written: nothing was renamed
};
// The in-place rename of one item as a batch of its own in the journal: refused when the
// journal cannot be written, else the rename's outcome. withoutJournal renames with no
// record (the user agreed; WithoutJournal.h).
InPlaceRename JournaledRename(const QString &folder, const QString &oldName, const QString &newName,
                              bool withoutJournal = false, JournalStore store = JournalStore());
