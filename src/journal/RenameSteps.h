#pragma once

#include "journal/JournalBatch.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <vector>

class BatchJournal;

// Folders renamed by the steps of one batch, so that the steps below them are found where
// they now lie. Keys are folder paths as they were when the batch started; resolving walks
// a path from the root and renames each level that was renamed.
class FolderMoves
{
public:
    void add(const QByteArray &originalPath, const QByteArray &newName) { m_names.insert(originalPath, newName); }
    void remove(const QByteArray &originalPath) { m_names.remove(originalPath); }
    bool isEmpty() const { return m_names.isEmpty(); }
    QByteArray resolve(const QByteArray &folder) const;

private:
    QHash<QByteArray, QByteArray> m_names;
};

// folder + "/" + name, with a doubled "/" reduced to one.
QByteArray JoinPath(const QByteArray &folder, const QByteArray &name);

// Reads each step's item identity (device, inode, whether it is a folder) from the disk
// before the batch starts. A step whose item is missing keeps 0. With ChainsOnly, only
// the steps that need it get one: those of a chain or a circle (a name that another step
// of the batch gives or takes) and folders; the others are told done or not by their
// names alone, which saves a look-up per file on a large batch. With Unread, the steps
// whose identity the caller has read already (a non-zero inode) keep it.
enum class IdentityNeed { All, ChainsOnly, Unread };
void IdentifySteps(std::vector<RenameRecord> &steps, IdentityNeed need = IdentityNeed::All);

// For each step, the earlier step of the batch that gave its item the name it starts
// from (-1 when none did): a chain, or the way out of a temporary name.
std::vector<qsizetype> EarlierSteps(const std::vector<RenameRecord> &steps);
// The name the step's item had when the batch started.
QByteArray StartName(const std::vector<RenameRecord> &steps, const std::vector<qsizetype> &earlier, size_t index);

// What came of one step of a run.
struct StepOutcome
{
    bool done = false;
    QString errorText;
    QByteArray folder; // where the step was made
};

// Runs the steps of a batch in order through the program's rename operation, following
// folders renamed by earlier steps, and records each outcome in the journal when one is
// given. A batch of files in several folders renames its folders in parallel, each
// folder's steps in their order.
std::vector<StepOutcome> RunRenameSteps(const std::vector<RenameRecord> &steps, BatchJournal *journal);
