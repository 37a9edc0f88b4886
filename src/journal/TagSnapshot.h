#pragma once

#include "journal/JournalBatch.h"
#include "platform/RealPath.h"

#include <QString>

// The parts of an MP3 file that a tag write changes, kept so that the write can be
// undone: the ID3v2 area at the start, the ID3v1 record at the end, and the size and a
// SHA-256 of everything between (the audio), which a tag write leaves as it is.

// Reads a file's snapshot into step (all but step.path, which the caller sets).
bool TakeTagSnapshot(const QString &path, TagRecord &step, QString &error);
// The same for one of many files, whose folders `realPaths` resolves once each.
bool TakeTagSnapshot(const QString &path, TagRecord &step, QString &error, RealPaths &realPaths);

// How a file stands against its snapshot.
enum class TagFileState
{
    AsSnapshot,   // the tags are the snapshot's
    TagsChanged,  // other tags, the same audio
    AudioChanged, // the audio is not the snapshot's (or the file cannot be read)
};

TagFileState CompareWithSnapshot(const TagRecord &step, QString *error = nullptr);

// Puts the snapshot's tags back around the file's present audio, through a complete,
// flushed copy in the file's folder that replaces it in one rename. Refused when the
// audio is no longer the snapshot's. Nothing is written when the tags are the
// snapshot's already.
bool RestoreTagSnapshot(const TagRecord &step, QString &error);

// Removes the temporary files that a tag write of the step's file may have left beside
// it when it was cut short (".NAME.tessaly-XXXXXX"). Returns how many were removed.
int RemoveTagTemporaries(const TagRecord &step);
