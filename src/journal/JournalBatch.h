// SPDX-License-Identifier: GPL-3.0-or-later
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

// One tag write of a batch: the bytes that the write replaces at the start of the file
// (the head: the ID3v2 tag's area) and at its end (the tail: an ID3v1 record), as they
// were before it, and how to tell later that the file is still as the write left it.
//
// Records come in two forms. The first (written before tags were written through one
// open) holds a SHA-256 of everything between head and tail, which an undo reads in
// full. The second holds what the write puts into head and tail: their lengths and a
// SHA-256 of each, and the file's length after it; an undo reads only those regions.
struct TagRecord
{
    enum class Form : quint8
    {
        RestHash = 1,   // the first form
        Written = 2,    // the second form
    };
    Form form = Form::RestHash;
    QByteArray path;    // the file, as the batch named it
    // The file that is really replaced (a link's target), for its temporary files; in the
    // second form only for a write through a copy (a write in place leaves none).
    QByteArray target;
    // The head's bytes, [0, id3v2Length): id3v2 and then zero bytes up to that length. In
    // the second form id3v2 ends before the head's last zero bytes: most of a tag's area
    // is zero padding, which the journal need not keep.
    QByteArray id3v2;
    qint64 id3v2Length = 0;
    QByteArray id3v1;   // the tail's bytes, the last id3v1.size() bytes (empty when there is none)
    qint64 size = 0;    // the whole file's size
    QByteArray restHash; // the first form: SHA-256 of the bytes between head and tail

    // The second form: the write's head [0, writtenHeadLength) and tail (the last
    // writtenTailLength bytes of writtenSize), with a SHA-256 of the bytes it puts into each.
    qint64 writtenSize = 0;
    qint64 writtenHeadLength = 0;
    qint64 writtenTailLength = 0;
    QByteArray writtenHeadHash;
    QByteArray writtenTailHash;
    bool throughCopy = false; // the write replaces the file by a copy made beside it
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

// An undo of another batch (the window's Undo, the history's Undo Batch, a roll-back).
bool IsUndoKind(BatchKind kind);
// Whether the batch is one that a bare undo takes: no undo itself, neither undone nor
// rolled back, and at least one of its steps was done. A batch in which every step
// failed changed nothing and has nothing to undo.
bool CanBeUndone(const JournalBatch &batch);

// The batch kind in words, for the history.
QString BatchKindText(BatchKind kind);
// The batch's state in words, for the history: "finished", "changed nothing" (it ran to
// its end and every step failed), "did not finish", "kept", "rolled back", "undone".
QString BatchStateText(const JournalBatch &batch);
// The batch's method in one line, for the history: the method's name from a rename log's
// head ("METHOD : Prefix/Suffix"), else the method's first line ("Undo of the ...").
QString BatchMethodLine(const JournalBatch &batch);
