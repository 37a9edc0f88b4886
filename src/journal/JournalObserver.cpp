// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/JournalObserver.h"

#include "engine/RenameFile.h"
#include "journal/JournalFormat.h"
#include "journal/RenameSteps.h"
#include "platform/FileNames.h"

#include <cstring>
#include <memory>

namespace {

// The folder the batch is shown under: the deepest folder that holds every entry, which
// for a listing through subfolders is the folder the user listed, not the first file's.
// Folders are whole paths without a trailing "/" (but the root).
bool Holds(const QString &outer, const QString &inner)
{
    return inner == outer || (inner.startsWith(outer) && (outer.endsWith(u'/') || inner.at(outer.size()) == u'/'));
}

QString CommonFolder(const std::vector<PlannedEntry> &entries)
{
    QString common = entries.front().folder;
    for (const PlannedEntry &e : entries) {
        while (!Holds(common, e.folder) && common.size() > 1) {
            const qsizetype slash = common.lastIndexOf(u'/');
            common = slash <= 0 ? QStringLiteral("/") : common.left(slash);
        }
    }
    return common;
}

// The names of a batch's steps in the system's bytes, in blocks that hold many each, for
// records that point into them (QByteArray::fromRawData) while the plan is written: a
// million names cost their bytes and no allocation each. Each name is followed by a NUL,
// so that it reads as a C string where the system is asked about the item.
class NameBlocks
{
public:
    QByteArray add(QStringView name)
    {
        m_scratch.truncate(0);
        AppendEncodedFileName(m_scratch, name);
        const qsizetype size = m_scratch.size();
        if (size + 1 > m_left) {
            m_left = qMax(kBlockSize, size + 1);
            m_blocks.push_back(std::make_unique<char[]>(size_t(m_left)));
            m_at = m_blocks.back().get();
        }
        char *start = m_at;
        std::memcpy(start, m_scratch.constData(), size_t(size));
        start[size] = '\0';
        m_at += size + 1;
        m_left -= size + 1;
        return QByteArray::fromRawData(start, size);
    }

private:
    static constexpr qsizetype kBlockSize = 1 << 20;
    std::vector<std::unique_ptr<char[]>> m_blocks;
    char *m_at = nullptr;
    qsizetype m_left = 0;
    QByteArray m_scratch;
};

} // namespace

JournalObserver::JournalObserver(BatchKind kind, QString method, JournalStore store)
    : m_kind(kind), m_method(std::move(method)), m_journal(std::move(store))
{
}

bool JournalObserver::batchStarting(const RenamePlan &plan, QString *errorText)
{
    m_plan = &plan;
    if (plan.steps.empty())
        return true; // nothing will change: no batch for the history
    NameBlocks names; // outlives `batch`, whose records point into it
    JournalBatch batch;
    batch.kind = m_kind;
    batch.method = m_method;
    batch.undoes = m_undoes;
    batch.temporaryPrefix = EncodeFileName(TemporaryNamePrefix());
    if (!m_folder.isEmpty())
        batch.folder = m_folder;
    else if (!plan.entries.empty())
        batch.folder = EncodeFileName(CommonFolder(plan.entries));
    batch.renames.reserve(plan.steps.size());
    bool kindsKnown = true;
    // Steps come folder by folder: each folder is encoded once and its bytes shared.
    const QString *lastFolder = nullptr;
    QByteArray folderBytes;
    for (size_t i = 0; i < plan.steps.size(); ++i) {
        const RenameStep &s = plan.steps[i];
        if (!lastFolder || *lastFolder != s.folder) {
            lastFolder = &s.folder;
            folderBytes = EncodeFileName(s.folder);
        }
        RenameRecord r;
        r.folder = folderBytes;
        r.oldName = names.add(s.fromName);
        r.newName = names.add(s.toName);
        r.temporary = s.toTemporary;
        r.fromTemporary = s.fromTemporary;
        r.entry = s.entry;
        r.isFolder = s.kind == ItemKind::Folder;
        if (i < m_knownItems.size()) {
            r.device = m_knownItems[i].device;
            r.inode = m_knownItems[i].inode;
        }
        kindsKnown = kindsKnown && s.kind != ItemKind::Unknown;
        batch.renames.push_back(std::move(r));
        m_steps.insert({s.entry, s.toTemporary}, qsizetype(i));
    }
    // A folder's rename moves what lies below it, so an item of unknown kind is looked at.
    IdentifySteps(batch.renames,
                  m_identityNeedSet ? m_identityNeed : kindsKnown ? IdentityNeed::ChainsOnly : IdentityNeed::All);
    QString reason;
    if (m_journal.Begin(batch, reason))
        return true;
    if (errorText)
        *errorText = reason;
    return false;
}

qsizetype JournalObserver::indexOf(const RenameStep &step, bool rollback) const
{
    // A step that puts an item of a failed circle back reverses the step it undoes, whose
    // temporary flags are the other way round.
    const bool toTemporary = rollback ? step.fromTemporary : step.toTemporary;
    // Steps mostly come in the plan's order.
    if (m_next < m_plan->steps.size() && m_plan->steps[m_next].entry == step.entry
        && m_plan->steps[m_next].toTemporary == toTemporary)
        return qsizetype(m_next);
    return m_steps.value({step.entry, toTemporary}, -1);
}

void JournalObserver::stepDone(const DoneStep &d)
{
    const qsizetype index = indexOf(d.step, d.rollback);
    if (index < 0)
        return;
    m_next = size_t(index) + 1;
    if (d.rollback) {
        // Put back: the step it reverses no longer holds.
        if (d.ok)
            m_journal.Step(index, false);
        return;
    }
    if (d.ok && d.step.toTemporary)
        m_journal.TemporaryName(index, EncodeFileName(d.step.toName));
    m_journal.Step(index, d.ok);
}

void JournalObserver::batchFinished(const BatchResult &result)
{
    if (result.refused)
        return;
    m_journal.Finish(QString());
    // The batch this one undoes counts as undone only when every item went back: after a
    // partial undo the history can still put back the rest.
    if (m_marksUndone && !m_undoes.isEmpty() && !m_journal.id().isEmpty() && result.failCount == 0 && !result.cancelled) {
        QString reason;
        m_journal.store().Append(m_undoes, journal::EncodeUndoneBy(m_journal.id()), reason);
    }
}

InPlaceRename JournaledRename(const QString &folder, const QString &oldName, const QString &newName,
                              bool withoutJournal, JournalStore store)
{
    InPlaceRename done;
    if (withoutJournal) {
        const RenameOutcome outcome = RenameFile(folder, oldName, newName);
        done.ok = outcome.ok;
        done.errorText = outcome.errorText;
        return done;
    }
    JournalBatch batch;
    batch.kind = BatchKind::InPlaceRename;
    batch.folder = EncodeFileName(folder);
    batch.method = BatchKindText(BatchKind::InPlaceRename);
    RenameRecord r;
    r.folder = batch.folder;
    r.oldName = EncodeFileName(oldName);
    r.newName = EncodeFileName(newName);
    r.entry = 0;
    batch.renames.push_back(r);
    IdentifySteps(batch.renames);
    BatchJournal journal(std::move(store));
    if (!journal.Begin(batch, done.errorText)) {
        done.journalProblem = journal.problem();
        return done;
    }
    const RenameOutcome outcome = RenameFile(folder, oldName, newName);
    journal.Step(0, outcome.ok);
    done.ok = outcome.ok;
    done.errorText = outcome.errorText;
    const QString from = ShownFileName(DecodeFileName(JoinPath(r.folder, r.oldName)));
    const QString to = ShownFileName(DecodeFileName(JoinPath(r.folder, r.newName)));
    journal.Finish(outcome.ok ? QStringLiteral("Renamed [%1] -> [%2] = OK").arg(from, to)
                              : QStringLiteral("Renamed [%1] -> [%2] = ERROR : %3").arg(from, to, done.errorText));
    return done;
}
