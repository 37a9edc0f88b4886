// SPDX-License-Identifier: GPL-3.0-or-later
#include "tags/GenreTable.h"

#include <array>

namespace {

// The spellings are the program's own (spaces around "-" and "/", "Alt.Rock", "Bebob").
constexpr std::array<const char *, GenreTableLast + 1> kGenres = {
    "Blues", "Classic Rock", "Country", "Dance", "Disco", "Funk", "Grunge", "Hip Hop", "Jazz",
    "Metal", "New Age", "Oldies", "Other", "Pop", "R&B", "Rap", "Reggae", "Rock", "Techno",
    "Industrial", "Alternative", "Ska", "Death Metal", "Pranks", "Soundtrack", "Euro - Techno",
    "Ambient", "Trip Hop", "Vocal", "Jazz - Funk", "Fusion", "Trance", "Classical",
    "Instrumental", "Acid", "House", "Game", "Sound Clip", "Gospel", "Noise", "Alt.Rock", "Bass",
    "Soul", "Punk", "Space", "Meditative", "Instrumental Pop", "Instrumental Rock", "Ethnic",
    "Gothic", "Darkwave", "Techno - Industrial", "Electronic", "Pop / Folk", "Eurodance",
    "Dream", "Southern Rock", "Comedy", "Cult", "Gangsta Rap", "Top 40", "Christian Rap",
    "Pop / Funk", "Jungle", "Native American", "Cabaret", "New Wave", "Psychedelic", "Rave",
    "Showtunes", "Trailer", "Lo - fi", "Tribal", "Acid Punk", "Acid Jazz", "Polka", "Retro",
    "Musical", "Rock 'n'Roll", "Hard Rock", "Folk", "Folk / Rock", "National Folk", "Swing",
    "Fast Fusion", "Bebob", "Latin", "Revival", "Celtic", "Blue Grass", "Avant Garde",
    "Gothic Rock", "Progressive Rock", "Psychedelic Rock", "Symphonic Rock", "Slow Rock",
    "Big Band", "Chorus", "Easy Listening", "Acoustic", "Humour", "Speech", "Chanson", "Opera",
    "Chamber Music", "Sonata", "Symphony", "Booty Bass", "Primus", "Pr0n Groove", "Satire",
    "Slow Jam", "Club", "Tango", "Samba", "Folklore", "Ballad", "Power Ballad", "Rhythmic Soul",
    "Freestyle", "Duet", "Punk Rock", "Drum Solo", "", "Euro - House", "Dance Hall", "Goa",
    "Drum & Bass", "Club - House", "Hardcore", "Terror", "Indie", "Brit Pop", "Negerpunk",
    "Polsk Punk", "Beat", "Christian Gangsta Rap", "Heavy Metal", "Black Metal", "Crossover",
    "Contemporary Christian", "Christian Rock", "Merengue", "Salsa", "Thrash Metal", "Anime",
    "JPop", "Synth Pop",
};

} // namespace

QString GenreName(quint8 Genre)
{
    if (Genre > GenreTableLast)
        return {};
    return QString::fromLatin1(kGenres[Genre]);
}

int GenreNumberOfName(const QString &sName)
{
    if (sName.isEmpty())
        return -1;
    for (int genre = 0; genre <= GenreTableLast; ++genre) {
        if (sName.compare(QLatin1String(kGenres[size_t(genre)]), Qt::CaseInsensitive) == 0)
            return genre;
    }
    return -1;
}
