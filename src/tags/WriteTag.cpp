// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/WriteTag.h"

#include "tags/GenreTable.h"
#include "tags/FileTagWrite.h"
#include "tags/Id3v1Tag.h"
#include "tags/Id3v2Tag.h"

namespace {

// Text that follows the number in the file stays with a new number: "(13)Pop" with 17
// gives "(17)Pop", and "(17)Rock and Roll" with 13 gives "(13)Rock and Roll". A name
// that the reader made from the old number alone ("(17)" reads as "Rock"), or a genre
// of the table named in words without a number ("Heavy Metal"), is the file's old genre:
// carried over to a new number it would write "(13)Rock", which players show as Rock, or
// as Pop and Rock, instead of the chosen Pop. The name of the chosen genre itself stays
// ("Ambient" chosen as 26 gives "(26)Ambient").
bool HasTextAfterNumber(const QString &sGenreFrame)
{
    const qsizetype open = sGenreFrame.indexOf(u'(');
    const qsizetype close = sGenreFrame.indexOf(u')');
    if (open < 0 || close <= open)
        return false;
    bool ok = false;
    const int number = sGenreFrame.mid(open + 1, close - open - 1).trimmed().toInt(&ok);
    // As the reader has it: one character after ")" reads as the number's own name.
    return ok && number >= 0 && number <= 255 && close + 2 < sGenreFrame.size();
}

void DropOtherGenreName(Id3v1Tag &, quint8) {}
void DropOtherGenreName(Id3v2Tag &tag, quint8 iGenre)
{
    if (HasTextAfterNumber(tag.FrameValues(QStringLiteral("TCON:1"))))
        return;
    const int named = GenreNumberOfName(tag.OtherGenreName());
    if (named >= 0 && named != iGenre)
        tag.setOtherGenreName(QString());
}

// No genre chosen: ID3v1 says so with 255, an ID3v2 tag keeps its genre frame as it is.
void SetNoGenre(Id3v1Tag &tag) { tag.setGenre(255); }
void SetNoGenre(Id3v2Tag &) {}

// The track byte of ID3v1.1 (0, no track, for an empty text). The caller has checked
// the text (TrackProblem).
void SetTrack(Id3v1Tag &tag, const QString &sTrack) { tag.setTrack(quint8(sTrack.trimmed().toUInt())); }
// ID3v2's TRCK: the number typed, with the "/total" that the file holds kept after it;
// an empty text empties the frame, as an emptied title does.
void SetTrack(Id3v2Tag &tag, const QString &sTrack)
{
    const QString present = tag.Track();
    const qsizetype slash = present.indexOf(u'/');
    const QString number = sTrack.trimmed();
    tag.setTrack(slash < 0 || number.isEmpty() || number.contains(u'/') ? number : number + present.mid(slash));
}

template <typename Tag> void SetFields(Tag &tag, const TagFieldChanges &changes)
{
    if (changes.artist)
        tag.setArtist(*changes.artist);
    if (changes.year)
        tag.setYear(*changes.year);
    if (changes.genre) {
        DropOtherGenreName(tag, quint8(*changes.genre));
        tag.setGenre(quint8(*changes.genre));
    } else if (changes.noGenre) {
        SetNoGenre(tag);
    }
    if (changes.title)
        tag.setTitle(*changes.title);
    if (changes.album)
        tag.setAlbum(*changes.album);
    if (changes.comment)
        tag.setComment(*changes.comment);
    if (changes.track)
        SetTrack(tag, *changes.track);
}

} // namespace

void ApplyTagChanges(Id3v1Tag &tag, const TagFieldChanges &changes)
{
    SetFields(tag, changes);
}

void ApplyTagChanges(Id3v2Tag &tag, const TagFieldChanges &changes)
{
    SetFields(tag, changes);
}

QString ChangesProblem(const QString &sKind, const TagFieldChanges &changes)
{
    // The genre goes into the tag as one unsigned byte.
    if (changes.genre && (*changes.genre < 0 || *changes.genre > 255))
        return QStringLiteral("Overflow");
    // An empty track is the panel's emptied box: the track goes.
    if (changes.track && !changes.track->trimmed().isEmpty())
        return TrackProblem(sKind, *changes.track);
    return {};
}

QString WriteTagChangesToFile(const QString &sPath, const QString &sKind, const TagFieldChanges &changes)
{
    const bool v1 = sKind == TagKindV1();
    if (!v1 && sKind != TagKindV2())
        return {};
    if (const QString problem = ChangesProblem(sKind, changes); !problem.isEmpty())
        return problem;
    // One open of the file serves the reading of the old tag and the writing of the new.
    FileTagWrite write;
    if (write.Prepare(sPath, v1, !v1, changes) && write.Commit())
        return {};
    return write.Error();
}

TagFieldChanges ChangesOfFields(const TagWriteFields &fields)
{
    TagFieldChanges changes{fields.artist, fields.year, std::nullopt, fields.title, fields.album, fields.comment,
                            false, std::nullopt};
    if (fields.genreChosen)
        changes.genre = fields.genre;
    else
        changes.noGenre = true;
    if (!fields.track.trimmed().isEmpty())
        changes.track = fields.track;
    return changes;
}

QString WriteTagToFile(const QString &sPath, const QString &sKind, const TagWriteFields &fields)
{
    return WriteTagChangesToFile(sPath, sKind, ChangesOfFields(fields));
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
