// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/RenameFile.h"
#include "engine/RenameList.h"

#include <QString>
#include <QStringView>

#include <memory>
#include <optional>

// The ID3 mask rename method of the "ID3 Tag" tab: each checked MP3 file's new name is a
// mask whose tokens, such as "<ID3V1!Artist>", stand for fields of the file's tags.

// Where a token's value comes from: the ID3v1 tag, the ID3v2 tag, or ("<ID3!...>") the
// ID3v2 value and the ID3v1 one when that is empty, field by field.
enum class Id3Version : quint8 { V1, V2, Either };
enum class Id3Field : quint8 { Artist, Album, Title, Year, Genre, Comment, Track };

// One token of the mask: where its value comes from and which field it names. A track
// token may carry a width ("<ID3V2!Track:2>"): the number is padded with zeros to it.
struct Id3Token
{
    Id3Version version;
    Id3Field field;
    int width = 0;
};

// The field's name as tokens and the mask editor's buttons spell it ("Artist", ...).
QString Id3FieldName(Id3Field field);
// The text of a token: "<ID3V1!", "<ID3V2!" or "<ID3!", the field's name and ">".
// Case-sensitive.
QString Id3TokenText(Id3Version version, Id3Field field);
inline QString Id3TokenText(const Id3Token &token) { return Id3TokenText(token.version, token.field); }

// A token read from a mask and the number of characters it spans there.
struct Id3ParsedToken
{
    Id3Token token;
    qsizetype length = 0;
};

// Reads the token that starts at the beginning of `text` (at a "<"): "<", a tag name of
// the token table ("ID3V1", "ID3V2", "ID3"), "!", a field name of the table, for "Track"
// optionally ":" and a width of 1 to 9 digits' count, and ">". The names are
// case-sensitive. Nothing when no token of the table starts there; such text stays in
// the name as it is.
std::optional<Id3ParsedToken> ParseId3Token(QStringView text);

// The fields of one tag as its reader holds them: untrimmed, ID3v1 texts with their padding.
// A tag that the file does not have has empty texts and genre 255.
struct Id3TagFields
{
    QString artist;
    QString album;
    QString title;
    QString year;
    QString comment;
    quint8 genre = 255;
    // The track as the tag holds it: ID3v1's byte as a number (empty for 0, no track),
    // ID3v2's TRCK text ("3/12").
    QString track;
};

// The number of a track text: the part before a "/" total, trimmed ("3/12" gives "3"),
// padded with zeros to the width when it is a number.
QString Id3TrackNumber(const QString &sTrack, int iWidth = 0);

// The tags of one file, as the mask method asks for them.
class IId3TagSource
{
public:
    virtual ~IId3TagSource() = default;
    virtual const Id3TagFields &Fields(Id3Version version) = 0;
};

// What a token puts in its place: the field trimmed of spaces (the ID3v2 comment
// untouched), the genre as a decimal number, the track's number. Only the tags the token
// names are asked for; an "<ID3!...>" token asks for the ID3v1 tag only when the ID3v2
// value is empty (a genre of 255 is empty).
QString Id3TokenValue(const Id3Token &token, IId3TagSource &tags);

// The longest name the mask builds, the longest the rename operation takes: a longer one
// only costs time and memory.
constexpr qsizetype kMaxBuiltNameLength = kMaxNewNameLength;

// The name a mask gives for one file, built in one pass over the mask: each token is
// replaced by its value and a value is never searched for tokens, so a tag that spells a
// token goes into the name as text. Every U+0000 is left out. A tag is asked for only
// when one of its tokens stands in the mask. Other text, unknown tokens and lower-case
// spellings included, stays as it is. Building stops once the name is longer than
// kMaxBuiltNameLength: such a name comes back with kMaxBuiltNameLength + 1 characters,
// which the rename operation refuses for its row.
// With sSlashWith, each "/" of a tag value becomes that text ("AC/DC" and "-" give "AC-DC");
// without it the "/" stays, and the rename operation refuses the name.
QString BuildNameFromMask(const QString &sMask, IId3TagSource &tags, const QString &sSlashWith = QString());

// Reads the tags of files for one run of the method. Throwing RunTimeError ends the run
// with the failure text.
class IId3TagReader
{
public:
    virtual ~IId3TagReader() = default;
    virtual Id3TagFields Read(const QString &sPath, Id3Version version) = 0;
};

// The readers of the program: one Id3v1Tag and one Id3v2Tag for the whole run, and the
// file asked for last kept open, so that both tags of a file are read through one open.
// A file that cannot be opened or has no tag gives empty fields and genre 255.
class Id3FileTagReader : public IId3TagReader
{
public:
    Id3FileTagReader();
    ~Id3FileTagReader() override;
    Id3TagFields Read(const QString &sPath, Id3Version version) override;

private:
    struct Readers;
    std::unique_ptr<Readers> m_readers;
};

// Fills a new rename list: a checked row whose extension is "MP3" in any case gets the
// mask's name (no extension is added), any other checked row keeps its name. A blank mask
// is refused with "ID3 Mask String must be entered." and the list left as it was. A "/" of
// a tag value becomes the settings' TagSlashReplacement; when that is empty, the name
// holds "/" and the rename operation refuses it for its file.
bool RenameByID3Mask(const QString &sMask, RenameContext &ctx, IId3TagReader &reader);
// The same with the program's tag readers, created for this run.
bool RenameByID3Mask(const QString &sMask, RenameContext &ctx);
