#include "tags/WriteTag.h"

#include "tags/GenreTable.h"
#include "tags/cMP3ID3v1.h"
#include "tags/cMP3ID3v2.h"

namespace {

// The genre name the reader took from the number alone ("(17)" reads as "Rock") is no
// text of the file's: carried over to a new number it would write "(13)Rock", which other
// players show as Rock, or as Pop and Rock, instead of the chosen Pop. A name of the
// file's own ("(13)Swedish Pop") stays with the new number.
void DropDerivedGenreName(cMP3ID3v1 &, quint8) {}
void DropDerivedGenreName(cMP3ID3v2 &tag, quint8 iGenre)
{
    if (iGenre != tag.Genre() && !tag.OtherGenreName().isEmpty() && tag.OtherGenreName() == GenreName(tag.Genre()))
        tag.setOtherGenreName(QString());
}

template <typename Tag> QString WriteFields(Tag &tag, const QString &sPath, const TagFieldChanges &changes)
{
    tag.setMP3File(sPath);
    if (changes.artist)
        tag.setArtist(*changes.artist);
    if (changes.year)
        tag.setYear(*changes.year);
    if (changes.genre) {
        DropDerivedGenreName(tag, quint8(*changes.genre));
        tag.setGenre(quint8(*changes.genre));
    }
    if (changes.title)
        tag.setTitle(*changes.title);
    if (changes.album)
        tag.setAlbum(*changes.album);
    if (changes.comment)
        tag.setComment(*changes.comment);
    if (tag.UpdateTag())
        return {};
    // Set Tag tells success by an empty text, so a failure must never come back blank.
    const QString sError = tag.ErrorDescription();
    return sError.trimmed().isEmpty() ? QStringLiteral("The tag could not be written.") : sError;
}

} // namespace

QString WriteTagChangesToFile(const QString &sPath, const QString &sKind, const TagFieldChanges &changes)
{
    const bool v1 = sKind == TagKindV1();
    if (!v1 && sKind != TagKindV2())
        return {};
    // The genre goes into the tag as one unsigned byte.
    if (changes.genre && (*changes.genre < 0 || *changes.genre > 255))
        return QStringLiteral("Overflow");
    if (v1) {
        cMP3ID3v1 tag;
        return WriteFields(tag, sPath, changes);
    }
    cMP3ID3v2 tag;
    return WriteFields(tag, sPath, changes);
}

QString WriteTagToFile(const QString &sPath, const QString &sKind, const TagWriteFields &fields)
{
    return WriteTagChangesToFile(sPath, sKind,
                                 TagFieldChanges{fields.artist, fields.year, fields.genre, fields.title, fields.album,
                                                 fields.comment});
}
