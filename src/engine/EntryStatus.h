// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/FileSystemRules.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// What Apply will do with each entry of a preview, worked out before anything is renamed
// from the entries and one reading of each folder's names.

enum class EntryStatus : quint8 {
    Rename,           // the new name differs and can be given
    Unchanged,        // the new name is the old one
    Duplicate,        // another entry of the folder gets the same new name
    Exists,           // an item that this batch does not move away holds the new name
    Invalid,          // the name cannot be given at all, or not on this file system
    Chain,            // another entry holds the new name and moves away first
    Swap,             // entries trade names in a circle, done through a temporary name
    ExtensionWarning, // renamed, but the file's extension changes or goes
};

// Duplicate, Exists and Invalid: the entry is not renamed.
bool IsConflict(EntryStatus status);
// A short word for the status ('rename', 'unchanged', 'duplicate', 'exists', 'invalid',
// 'chain', 'swap', 'warning-extension'), for the command line and the tests.
QString StatusWord(EntryStatus status);

struct StatusQuery
{
    QString folder;
    QString oldName;
    QString newName;
    bool isFolder = false;
    // Not empty: the method could not make the new name, for this reason (invalid).
    QString failure = {};
};

struct StatusOfEntry
{
    EntryStatus status = EntryStatus::Rename;
    QString reason;           // the status in words, for a tooltip, the log and the command line
    bool caseFolding = false; // the folder's file system folds case
    bool dropsExtension = false; // a file's new name has no extension where the old one had
};

// What one reading of a folder gives: the names in it and its file system's rules.
struct FolderFacts
{
    QStringList names;      // names as text (a reader of the caller's own)
    QByteArray nameBytes;   // names as the system gave them, each ended by a NUL (from disk)
    FileSystemRules rules;
};
using FolderReader = std::function<FolderFacts(const QString &folder)>;
// Reads a folder's names (hidden ones included) and its file system's rules from disk.
FolderFacts ReadFolderFacts(const QString &folder);

// The status of every entry, in the entries' order. With `completeChains`, chains and
// circles are done by the planner; without it, renames run in list order and a name
// that a later entry frees is still held when an earlier one wants it (Exists).
// Each folder is read once: through `reader` when one is given (in turn, on this thread),
// else from disk by ReadFolderFacts, spread over a few threads.
std::vector<StatusOfEntry> WorkOutStatuses(const std::vector<StatusQuery> &entries, bool completeChains,
                                           const FolderReader &reader = {});

// The names of folders that were read a moment ago (by the listing that found the
// entries): every entry of each folder but "." and "..", as the system gave them, each
// ended by a NUL, keyed by the folder as its entries name it.
using KnownFolderNames = QHash<QString, QByteArray>;
// The same, with the names of the folders in `known` taken from there instead of read
// from disk again (the folders' file systems are still asked for their rules).
std::vector<StatusOfEntry> WorkOutStatuses(const std::vector<StatusQuery> &entries, bool completeChains,
                                           const KnownFolderNames &known);

// Counts for the status panel after a preview.
struct StatusCounts
{
    int toRename = 0;   // rename, chain, swap, warning
    int unchanged = 0;
    int conflicts = 0;  // duplicate, exists, invalid
    int extensionDrops = 0; // of those to rename: new names without the file's extension
};
StatusCounts CountStatuses(const std::vector<StatusOfEntry> &statuses);
// 'Done.', or 'Done. 97 to rename, 2 unchanged, 1 conflict'; the parts that are zero
// are left out, except "to rename".
QString PreviewSummary(const StatusCounts &counts);
// The question before an Apply with conflicts or new names that drop their extension.
QString ConflictQuestion(const StatusCounts &counts);
