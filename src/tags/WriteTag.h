// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

class Id3v1Tag;
class Id3v2Tag;

// The tag kinds of the tag panel, as the captions of its options read.
inline QString TagKindV1() { return QStringLiteral("ID3V1"); }
inline QString TagKindV2() { return QStringLiteral("ID3V2"); }

// The fields that Set Tag writes into every file, as the panel's boxes hold them.
struct TagWriteFields
{
    QString artist;
    QString year;
    qint16 genre = 0;
    QString title;
    QString album;
    QString comment;
    // False when the panel's empty genre entry is selected: no genre was chosen, so each
    // file keeps its own ID3v2 genre and its ID3v1 genre becomes 255 (none).
    bool genreChosen = true;
    // The track number; empty keeps each file's own track.
    QString track;
};

// Writes one file's tag of the kind "ID3V1" or "ID3V2" (exact text): the file's present
// tag is read first, so fields the panel does not hold (the track, other frames) keep
// their values; then Artist, Year, Genre, Title, Album and Comment are set in this order
// and the tag is written. The ID3v2 genre keeps the text after the number in the file
// ("(13)Pop" with 17 gives "(17)Pop"), and the file's present OtherGenreName unless that
// names another genre of the table. Returns "" on success or for any other kind
// (nothing is written), else the failure's text; a chosen genre outside 0 to 255 is
// "Overflow" and writes nothing.
QString WriteTagToFile(const QString &sPath, const QString &sKind, const TagWriteFields &fields);

// The fields that one write changes; a field without a value keeps the file's own.
struct TagFieldChanges
{
    std::optional<QString> artist;
    std::optional<QString> year;
    std::optional<qint16> genre;
    std::optional<QString> title;
    std::optional<QString> album;
    std::optional<QString> comment;
    // Without a genre: true when no genre is chosen (the panel's empty entry), which sets
    // the ID3v1 genre to 255 (none) and keeps the ID3v2 genre.
    bool noGenre = false;
    // The track number; ID3v2 keeps the "/total" that the file holds unless the text
    // brings one ("5/12"); an empty text empties it. Checked by ChangesProblem before
    // anything is written.
    std::optional<QString> track;
};

// The changes that WriteTagToFile writes for the panel's fields.
TagFieldChanges ChangesOfFields(const TagWriteFields &fields);

// As WriteTagToFile, but only the fields given are set (in the same order); every other
// field keeps what the file's present tag holds.
QString WriteTagChangesToFile(const QString &sPath, const QString &sKind, const TagFieldChanges &changes);

// Empty when a track text can be written into a tag of the kind; else the reason
// ("Type mismatch" for no number, "Overflow" for an ID3v1 track beyond 255).
QString TrackProblem(const QString &sKind, const QString &sTrack);

// Empty when the changes can be written into a tag of the kind; else the reason that
// WriteTagChangesToFile gives before it touches the file ("Overflow", a track's problem).
QString ChangesProblem(const QString &sKind, const TagFieldChanges &changes);

// Sets the fields given into a tag read from its file, as WriteTagChangesToFile does
// before it writes (ChangesProblem checked first).
void ApplyTagChanges(Id3v1Tag &tag, const TagFieldChanges &changes);
void ApplyTagChanges(Id3v2Tag &tag, const TagFieldChanges &changes);
