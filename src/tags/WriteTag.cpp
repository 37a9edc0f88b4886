#include "tags/WriteTag.h"

#include "tags/GenreTable.h"
#include "tags/cMP3ID3v1.h"
#include "tags/cMP3ID3v2.h"

namespace {

// A genre name of the table beside the number is the file's old genre, whether the
// reader took it from the number alone ("(17)" reads as "Rock") or the file names its
// genre in words ("Rock"): carried over to a new number it would write "(13)Rock", which
// other players show as Rock, or as Pop and Rock, instead of the chosen Pop. A name of
// the file's own ("(13)Swedish Pop") stays with the new number, and so does the name of
// the chosen genre itself ("Ambient" chosen as 26 gives "(26)Ambient").
void DropOtherGenreName(cMP3ID3v1 &, quint8) {}
void DropOtherGenreName(cMP3ID3v2 &tag, quint8 iGenre)
{
    const int named = GenreNumberOfName(tag.OtherGenreName());
    if (named >= 0 && named != iGenre)
        tag.setOtherGenreName(QString());
}

// No genre chosen: ID3v1 says so with 255, an ID3v2 tag keeps its genre frame as it is.
void SetNoGenre(cMP3ID3v1 &tag) { tag.setGenre(255); }
void SetNoGenre(cMP3ID3v2 &) {}

// The track byte of ID3v1.1. The caller has checked the text (TrackProblem).
void SetTrack(cMP3ID3v1 &tag, const QString &sTrack) { tag.setTrack(quint8(sTrack.trimmed().toUInt())); }
// ID3v2's TRCK: the number typed, with the "/total" that the file holds kept after it.
void SetTrack(cMP3ID3v2 &tag, const QString &sTrack)
{
    const QString present = tag.Track();
    const qsizetype slash = present.indexOf(u'/');
    const QString number = sTrack.trimmed();
    tag.setTrack(slash < 0 || number.contains(u'/') ? number : number + present.mid(slash));
}

template <typename Tag> QString Written(Tag &tag)
{
    if (tag.UpdateTag())
        return {};
    // Set Tag tells success by an empty text, so a failure must never come back blank.
    const QString sError = tag.ErrorDescription();
    return sError.trimmed().isEmpty() ? QStringLiteral("The tag could not be written.") : sError;
}

template <typename Tag> QString WriteEdits(Tag &tag, const QString &sPath, const TagFieldEdits &edits)
{
    tag.setMP3File(sPath);
    if (edits.artist)
        tag.setArtist(*edits.artist);
    if (edits.year)
        tag.setYear(*edits.year);
    if (edits.genre) {
        DropOtherGenreName(tag, *edits.genre);
        tag.setGenre(*edits.genre);
    }
    if (edits.title)
        tag.setTitle(*edits.title);
    if (edits.album)
        tag.setAlbum(*edits.album);
    if (edits.comment)
        tag.setComment(*edits.comment);
    if (edits.track)
        SetTrack(tag, *edits.track);
    return Written(tag);
}

template <typename Tag> QString WriteFields(Tag &tag, const QString &sPath, const TagWriteFields &fields)
{
    tag.setMP3File(sPath);
    tag.setArtist(fields.artist);
    tag.setYear(fields.year);
    if (fields.genreChosen) {
        DropOtherGenreName(tag, quint8(fields.genre));
        tag.setGenre(quint8(fields.genre));
    } else {
        SetNoGenre(tag);
    }
    tag.setTitle(fields.title);
    tag.setAlbum(fields.album);
    tag.setComment(fields.comment);
    if (!fields.track.trimmed().isEmpty())
        SetTrack(tag, fields.track);
    return Written(tag);
}

} // namespace

QString WriteTagToFile(const QString &sPath, const QString &sKind, const TagWriteFields &fields)
{
    const bool v1 = sKind == TagKindV1();
    if (!v1 && sKind != TagKindV2())
        return {};
    // The genre goes into the tag as one unsigned byte.
    if (fields.genreChosen && (fields.genre < 0 || fields.genre > 255))
        return QStringLiteral("Overflow");
    if (!fields.track.trimmed().isEmpty()) {
        if (const QString problem = TrackProblem(sKind, fields.track); !problem.isEmpty())
            return problem;
    }
    if (v1) {
        cMP3ID3v1 tag;
        return WriteFields(tag, sPath, fields);
    }
    cMP3ID3v2 tag;
    return WriteFields(tag, sPath, fields);
}

QString TrackProblem(const QString &sKind, const QString &sTrack)
{
    const QString t = sTrack.trimmed();
    // ID3v2 keeps a total the text brings ("5/12"); ID3v1 has room for the number only.
    const QString number = sKind == TagKindV2() && t.contains(u'/') ? t.left(t.indexOf(u'/')) : t;
    const QString total = number.size() < t.size() ? t.mid(number.size() + 1) : QString();
    const auto isNumber = [](const QString &s) {
        if (s.isEmpty())
            return false;
        for (QChar c : s)
            if (c < u'0' || c > u'9')
                return false;
        return true;
    };
    if (!isNumber(number) || (number.size() < t.size() && !isNumber(total)))
        return QStringLiteral("Type mismatch");
    if (sKind == TagKindV1() && (number.size() > 3 || number.toUInt() > 255))
        return QStringLiteral("Overflow");
    return {};
}

QString WriteTagEdits(const QString &sPath, const QString &sKind, const TagFieldEdits &edits)
{
    const bool v1 = sKind == TagKindV1();
    if (!v1 && sKind != TagKindV2())
        return {};
    if (edits.track) {
        if (const QString problem = TrackProblem(sKind, *edits.track); !problem.isEmpty())
            return problem;
    }
    if (v1) {
        cMP3ID3v1 tag;
        return WriteEdits(tag, sPath, edits);
    }
    cMP3ID3v2 tag;
    return WriteEdits(tag, sPath, edits);
}
