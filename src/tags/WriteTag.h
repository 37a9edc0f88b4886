#pragma once

#include <QString>

#include <optional>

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
// and the tag is written. The ID3v2 genre keeps the file's present OtherGenreName unless
// that names another genre of the table. Returns "" on success or for any other kind
// (nothing is written), else the failure's text; a chosen genre outside 0 to 255 is
// "Overflow" and writes nothing.
QString WriteTagToFile(const QString &sPath, const QString &sKind, const TagWriteFields &fields);

// Only some fields of a tag, as Tags From Names finds them in a file's name: a field
// without a value keeps the file's own.
struct TagFieldEdits
{
    std::optional<QString> artist;
    std::optional<QString> year;
    std::optional<quint8> genre;
    std::optional<QString> title;
    std::optional<QString> album;
    std::optional<QString> comment;
    std::optional<QString> track;
};

// Writes the fields that have a value into one file's tag of the kind "ID3V1" or
// "ID3V2" through the same read, set and safe write as WriteTagToFile; "" on success or
// for any other kind, else the failure's text.
QString WriteTagEdits(const QString &sPath, const QString &sKind, const TagFieldEdits &edits);

// Empty when a track text can be written into a tag of the kind; else the reason
// ("Type mismatch" for no number, "Overflow" for an ID3v1 track beyond 255).
QString TrackProblem(const QString &sKind, const QString &sTrack);
