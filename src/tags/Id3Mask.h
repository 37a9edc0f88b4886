#pragma once

#include "engine/RenameList.h"

#include <QString>

#include <array>
#include <memory>

// The ID3 mask rename method of the "ID3 Tag" tab: each checked MP3 file's new name is a
// mask whose tokens, such as "<ID3V1!Artist>", stand for fields of the file's tags.

enum class Id3Version : quint8 { V1, V2 };
enum class Id3Field : quint8 { Artist, Album, Title, Year, Genre, Comment };

// One token of the mask: a tag version and a field.
struct Id3Token
{
    Id3Version version;
    Id3Field field;
};

// The twelve tokens in the order they are replaced: every ID3v1 field, then every ID3v2
// field, each version as Artist, Album, Title, Year, Genre, Comment.
const std::array<Id3Token, 12> &Id3Tokens();

// The field's name as tokens and the mask editor's buttons spell it ("Artist", ...).
QString Id3FieldName(Id3Field field);
// The text of a token: "<ID3V1!" or "<ID3V2!", the field's name and ">". Case-sensitive.
QString Id3TokenText(Id3Version version, Id3Field field);
inline QString Id3TokenText(const Id3Token &token) { return Id3TokenText(token.version, token.field); }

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
};

// What a token puts in its place: the field trimmed of spaces (the ID3v2 comment
// untouched), the genre as a decimal number.
QString Id3TokenValue(const Id3Token &token, const Id3TagFields &fields);

// The tags of one file, as the mask method asks for them.
class IId3TagSource
{
public:
    virtual ~IId3TagSource() = default;
    virtual const Id3TagFields &Fields(Id3Version version) = 0;
};

// The name a mask gives for one file: the tokens replaced in table order, each over the
// result of the one before, then every U+0000 removed. A tag is asked for only when one
// of its tokens stands in the text, so a mask of ID3v1 tokens never reads an ID3v2 tag.
// Other text, unknown tokens and lower-case spellings included, stays as it is.
QString BuildNameFromMask(const QString &sMask, IId3TagSource &tags);

// Reads the tags of files for one run of the method. Throwing RunTimeError ends the run
// with the failure text.
class IId3TagReader
{
public:
    virtual ~IId3TagReader() = default;
    virtual Id3TagFields Read(const QString &sPath, Id3Version version) = 0;
};

// The readers of the program: one cMP3ID3v1 and one cMP3ID3v2 for the whole run. A file
// that cannot be opened or has no tag gives empty fields and genre 255.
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
// is refused with "ID3 Mask String must be entered." and the list left as it was. A name
// built from tag values may hold "/"; the rename operation refuses such a name for its file.
bool RenameByID3Mask(const QString &sMask, RenameContext &ctx, IId3TagReader &reader);
// The same with the program's tag readers, created for this run.
bool RenameByID3Mask(const QString &sMask, RenameContext &ctx);
