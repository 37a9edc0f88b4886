#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <vector>

// One batch of the journal as plain values: what was planned, what came of each step,
// and how the batch ended. Names and folders are the file system's bytes.

// What made the batch.
enum class BatchKind : quint8
{
    Apply = 1,
    Undo = 2,          // the window's Undo of its last Apply
    InPlaceRename = 3, // a name edited in the grid
    SetTag = 4,
    UndoBatch = 5,     // an undo from the history, or of an unfinished batch
};

// One rename of a batch, in the order the batch makes them. The folder is where the item
// lay when the batch started; a folder renamed by an earlier step of the same batch moves
// what lies below it.
struct RenameRecord
{
    QByteArray folder;
    QByteArray oldName;
    QByteArray newName;
    // The item's identity when the batch started (0 when it could not be read), so that a
    // step done but not yet recorded is told apart from one not done, even in a cycle.
    quint64 device = 0;
    quint64 inode = 0;
    bool isFolder = false;
    bool temporary = false;     // the new name is a temporary name of a circle
    bool fromTemporary = false; // the old name is such a temporary name
    // The entry of the batch the step belongs to; the two steps of an item that goes
    // through a temporary name share it. -1 when unknown.
    qint32 entry = -1;
};

// One tag write of a batch: the file's tag bytes before the write and a fingerprint of
// everything else, so that the old tag can be put back while the audio is unchanged.
struct TagRecord
{
    QByteArray path;    // the file, as the batch named it
    QByteArray target;  // the file that is really replaced (a link's target), for its temporary files
    QByteArray id3v2;   // the ID3v2 area at the start (empty when there is none)
    QByteArray id3v1;   // the last 128 bytes when they hold an ID3v1 tag, else empty
    qint64 size = 0;    // the whole file's size
    QByteArray restHash; // SHA-256 of the bytes between the two tags
};

enum class StepState : quint8
{
    Pending = 0, // not recorded: either never tried or done just before a crash
    Done = 1,
    Failed = 2,
};

// How a batch ended.
enum class BatchEnd : quint8
{
    Open = 0,      // no end record: the batch did not finish
    Completed = 1, // ran to its end
    Kept = 2,      // did not finish; what was done was kept
    RolledBack = 3, // did not finish; what was done was undone
};

struct JournalBatch
{
    QString id;           // the journal file's base name; sorts by time
    QDateTime created;
    BatchKind kind = BatchKind::Apply;
    QByteArray folder;    // the folder shown for the batch
    QString method;       // the method and its parameters (the log's head)
    QString undoes;       // for an undo: the id of the batch it undoes
    // Temporary names of circles start with this; a temporary name is chosen while the
    // batch runs and is recorded when it has been used, so that one used just before a
    // crash is found by this prefix and the item's identity.
    QByteArray temporaryPrefix;
    std::vector<RenameRecord> renames;
    std::vector<TagRecord> tags;
    std::vector<StepState> states; // one per step
    QString log;          // the batch's rename log
    BatchEnd end = BatchEnd::Open;
    QString undoneBy;     // the id of the last undo of this batch, when there was one

    qsizetype stepCount() const { return qsizetype(renames.size() + tags.size()); }
    bool isTagBatch() const { return !tags.empty(); }
    qsizetype doneCount() const;
};

// Records the temporary name a step used, in the step and in the step that takes the
// item on from it.
void SetTemporaryName(JournalBatch &batch, size_t index, const QByteArray &name);

// The batch kind in words, for the history.
QString BatchKindText(BatchKind kind);
// The batch's state in words, for the history: "finished", "did not finish", "kept",
// "rolled back", "undone".
QString BatchStateText(const JournalBatch &batch);
// The batch's method in one line, for the history: the method's name from a rename log's
// head ("METHOD : Prefix/Suffix"), else the method's first line ("Undo of the ...").
QString BatchMethodLine(const JournalBatch &batch);
