// SPDX-License-Identifier: GPL-3.0-or-later
#include "tagnames/Id3Mask.h"
#include "tags/GenreList.h"
#include "tags/GenreTable.h"
#include "tags/Id3v1Tag.h"
#include "tags/Id3v2Tag.h"
#include "tags/TagTestData.h"

#include "engine/EngineTestSupport.h"
#include "engine/RenameFile.h"
#include "engine/RunTime.h"
#include "platform/FileNames.h"
#include "support/TestSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace {

// Tags from plain values; it counts the reads of each version.
class MapTags : public IId3TagSource
{
public:
    Id3TagFields v1, v2;
    int v1Reads = 0, v2Reads = 0;
    const Id3TagFields &Fields(Id3Version version) override
    {
        (version == Id3Version::V1 ? v1Reads : v2Reads)++;
        return version == Id3Version::V1 ? v1 : v2;
    }
};

// ID3v1 fields as the reader holds them: padded to their widths.
Id3TagFields PaddedV1(const QString &artist, const QString &title, QChar pad = u' ')
{
    Id3TagFields f;
    f.artist = artist.leftJustified(30, pad);
    f.title = title.leftJustified(30, pad);
    f.album = QString(30, pad);
    f.year = QStringLiteral("1974");
    f.comment = QStringLiteral("best").leftJustified(28, pad);
    f.genre = 13;
    return f;
}

struct MaskCase
{
    const char *label;
    QString mask;
    QString expected;
};

void PrintTo(const MaskCase &c, std::ostream *os) { *os << c.label; }

class MaskRules : public ::testing::TestWithParam<MaskCase>
{
};

TEST_P(MaskRules, BuildsTheName)
{
    MapTags tags;
    tags.v1 = PaddedV1(QStringLiteral("Abba"), QStringLiteral("Waterloo"));
    tags.v2.artist = QStringLiteral("  AC/DC ");
    tags.v2.title = QStringLiteral("Thunderstruck");
    tags.v2.year = QStringLiteral("1990");
    tags.v2.comment = QStringLiteral(" live ");
    tags.v2.genre = 255;
    EXPECT_EQ(BuildNameFromMask(GetParam().mask, tags), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Id3Mask, MaskRules, ::testing::Values(
    MaskCase{"WithExtension", "<ID3V1!Artist> - <ID3V1!Title>.mp3", "Abba - Waterloo.mp3"},
    MaskCase{"NoExtensionIsAdded", "<ID3V1!Artist> - <ID3V1!Title>", "Abba - Waterloo"},
    MaskCase{"LowerCaseTokensStay", "<id3v1!Artist> <ID3v1!Title>", "<id3v1!Artist> <ID3v1!Title>"},
    MaskCase{"UnknownTokensStay", "<ID3V3!Artist><ID3V1!Trak><ID3V1!Year>", "<ID3V3!Artist><ID3V1!Trak>1974"},
    MaskCase{"EveryOccurrence", "<ID3V1!Year>-<ID3V1!Year>", "1974-1974"},
    MaskCase{"GenreNumbers", "<ID3V1!Genre>,<ID3V2!Genre>", "13,255"},
    MaskCase{"V1CommentTrimmed", "[<ID3V1!Comment>]", "[best]"},
    MaskCase{"V2CommentNotTrimmed", "[<ID3V2!Comment>]", "[ live ]"},
    MaskCase{"SlashKeptAsBuilt", "<ID3V2!Artist> - <ID3V2!Title>.mp3", "AC/DC - Thunderstruck.mp3"},
    MaskCase{"EmptyFieldOfV2", "<ID3V2!Album>x", "x"},
    MaskCase{"PlainTextOnly", "fixed name.mp3", "fixed name.mp3"}),
    [](const auto &info) { return std::string(info.param.label); });

TEST(Id3Mask, ZeroPaddingKeepsTheSpaceBeforeItAndLosesTheZeros)
{
    MapTags tags;
    tags.v1 = PaddedV1(QStringLiteral("Abba "), QStringLiteral("Waterloo"), QChar(0));
    EXPECT_EQ(BuildNameFromMask(QStringLiteral("<ID3V1!Artist>|<ID3V1!Title>"), tags), "Abba |Waterloo");
}

TEST(Id3Mask, ASlashOfATagValueBecomesTheReplacementAndTheMasksOwnTextStays)
{
    MapTags tags;
    tags.v1.artist = QStringLiteral("AC/DC");
    tags.v2.title = QStringLiteral("Back/In/Black");
    const QString mask = QStringLiteral("<ID3V1!Artist>/<ID3V2!Title>");
    EXPECT_EQ(BuildNameFromMask(mask, tags, QStringLiteral("-")), "AC-DC/Back-In-Black");
    EXPECT_EQ(BuildNameFromMask(mask, tags, QStringLiteral(" and ")), "AC and DC/Back and In and Black");
    EXPECT_EQ(BuildNameFromMask(mask, tags), "AC/DC/Back/In/Black");
}

TEST(Id3Mask, AValueThatSpellsATokenGoesInAsText)
{
    MapTags tags;
    tags.v1.artist = QStringLiteral("<ID3V1!Title>");
    tags.v1.title = QStringLiteral("Waterloo");
    tags.v2.title = QStringLiteral("<ID3V1!Artist><ID3V2!Title>");
    EXPECT_EQ(BuildNameFromMask(QStringLiteral("<ID3V1!Artist>/<ID3V2!Title>/<ID3V1!Title>"), tags),
              "<ID3V1!Title>/<ID3V1!Artist><ID3V2!Title>/Waterloo");
}

TEST(Id3Mask, TokensAreFoundWhereverTheyStand)
{
    MapTags tags;
    tags.v1.year = QStringLiteral("1974");
    // A "<" that starts no token stays, and the token right after it is still found.
    EXPECT_EQ(BuildNameFromMask(QStringLiteral("<<ID3V1!Year>><ID3V1!Year<ID3V1!Year>!<ID3V1!>"), tags),
              "<1974><ID3V1!Year1974!<ID3V1!>");
    EXPECT_EQ(BuildNameFromMask(QStringLiteral("<ID3V1!Year"), tags), "<ID3V1!Year");
    EXPECT_EQ(BuildNameFromMask(QStringLiteral("a\0b<ID3V1!Year>").replace(QStringLiteral("\\0"), QString(QChar(0))), tags),
              "ab1974");
}

TEST(Id3Mask, ParsesTokensOfTheTable)
{
    const auto parsed = ParseId3Token(u"<ID3V2!Comment> rest");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->token.version, Id3Version::V2);
    EXPECT_EQ(parsed->token.field, Id3Field::Comment);
    EXPECT_EQ(parsed->length, 15);
    for (const char16_t *text : {u"ID3V2!Title>", u"<ID3V2!Title", u"<ID3V2Title>", u"<ID3V4!Title>",
                                 u"<ID3V2!title>", u"<ID3V2!Title >", u"<ID3V2!Title:2>", u"<>",
                                 u"<ID3V2!Track:>", u"<ID3V2!Track:0>", u"<ID3V2!Track:10>", u"<ID3V2!Track:x>",
                                 u"<Id3!Track>", u"<ID3!Track:2 >"})
        EXPECT_FALSE(ParseId3Token(text)) << QString::fromUtf16(text).toStdString();
}

TEST(Id3Mask, TrackAndFallbackTokens)
{
    MapTags tags;
    tags.v1.artist = QStringLiteral("V1 Artist   ");
    tags.v1.title = QStringLiteral("V1 Title");
    tags.v1.album = QStringLiteral("V1 Album");
    tags.v1.year = QStringLiteral("1999");
    tags.v1.comment = QStringLiteral("v1 note ");
    tags.v1.genre = 17;
    tags.v1.track = QStringLiteral("7");
    tags.v2.artist = QStringLiteral(" V2 Artist");
    tags.v2.title = QStringLiteral("   "); // blank counts as empty
    tags.v2.year = QStringLiteral("2001");
    tags.v2.genre = 255;                  // no genre
    tags.v2.comment = QStringLiteral(" v2 note ");
    tags.v2.track = QStringLiteral("3/12");
    const MaskCase cases[] = {
        {"v2 track without its total", "<ID3V2!Track>", "3"},
        {"v2 track padded", "<ID3V2!Track:2>", "03"},
        {"v1 track padded", "<ID3V1!Track:3>", "007"},
        {"a width narrower than the number", "<ID3V1!Track:1>", "7"},
        {"fallback takes v2 where it has a value", "<ID3!Artist>|<ID3!Year>|<ID3!Track:2>", "V2 Artist|2001|03"},
        {"fallback takes v1 field by field", "<ID3!Title>|<ID3!Album>|<ID3!Genre>", "V1 Title|V1 Album|17"},
        {"the v2 comment as it stands", "[<ID3!Comment>]", "[ v2 note ]"},
        {"old tokens keep their meaning", "<ID3V2!Title>|<ID3V2!Genre>|<ID3V1!Artist>", "|255|V1 Artist"},
    };
    for (const MaskCase &c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(BuildNameFromMask(c.mask, tags), c.expected);
    }
    // Without a v2 track the fallback takes v1's; without either the token is empty.
    tags.v2.track.clear();
    EXPECT_EQ(BuildNameFromMask(QStringLiteral("<ID3!Track:2>"), tags), "07");
    tags.v1.track.clear();
    EXPECT_EQ(BuildNameFromMask(QStringLiteral("[<ID3!Track:2>]"), tags), "[]");
    // A track that is no number is not padded.
    tags.v2.track = QStringLiteral("A1");
    EXPECT_EQ(BuildNameFromMask(QStringLiteral("<ID3V2!Track:3>"), tags), "A1");
}

TEST(Id3Mask, AFallbackAsksForTheV1TagOnlyWhenItNeedsIt)
{
    MapTags tags;
    tags.v2.artist = QStringLiteral("Artist");
    EXPECT_EQ(BuildNameFromMask(QStringLiteral("<ID3!Artist>"), tags), "Artist");
    EXPECT_EQ(tags.v1Reads, 0);
    EXPECT_EQ(BuildNameFromMask(QStringLiteral("<ID3!Album>"), tags), "");
    EXPECT_EQ(tags.v1Reads, 1);
}

TEST(Id3Mask, ANameLongerThanTheCapIsCutOneCharacterPastIt)
{
    MapTags tags;
    tags.v2.comment = QString(3000, u'c');
    // 1000 tokens of 3000 characters would make 3 MB; building stops past the cap.
    QString mask;
    for (int i = 0; i < 1000; ++i)
        mask += QStringLiteral("<ID3V2!Comment>");
    const QString name = BuildNameFromMask(mask, tags);
    EXPECT_EQ(name.size(), kMaxBuiltNameLength + 1);
    EXPECT_FALSE(CheckNewName(name).isEmpty());
    // A name right at the cap is built whole and may be used.
    const QString atCap = BuildNameFromMask(QString(kMaxBuiltNameLength - 7, u'x') + QStringLiteral("<ID3V1!Genre>.mp3"), tags);
    EXPECT_EQ(atCap.size(), kMaxBuiltNameLength);
    EXPECT_TRUE(atCap.endsWith(QStringLiteral("x255.mp3")));
    EXPECT_TRUE(CheckNewName(atCap).isEmpty());
}

TEST(Id3Mask, ATagIsReadOnlyWhenItsTokensAreUsed)
{
    MapTags tags;
    BuildNameFromMask(QStringLiteral("<ID3V1!Artist><ID3V1!Title><ID3V1!Genre>"), tags);
    EXPECT_EQ(tags.v2Reads, 0);
    BuildNameFromMask(QStringLiteral("<id3v2!Artist>.mp3"), tags);
    EXPECT_EQ(tags.v2Reads, 0);
    BuildNameFromMask(QStringLiteral("<ID3V2!Year>"), tags);
    EXPECT_EQ(tags.v2Reads, 1);
}

// A reader of plain values per path; a path in `failing` throws.
class MapReader : public IId3TagReader
{
public:
    std::map<QString, Id3TagFields> v1;
    QString failing;
    QStringList paths;
    Id3TagFields Read(const QString &sPath, Id3Version version) override
    {
        paths << sPath;
        if (sPath == failing)
            throw RunTimeError::Overflow();
        if (version == Id3Version::V1 && v1.count(sPath))
            return v1[sPath];
        return {};
    }
};

TEST(RenameByID3Mask, NamesCheckedMp3RowsAndKeepsTheOthers)
{
    MethodBench b({{"a.mp3"}, {"b.Mp3"}, {"c.wav"}, {"d.mp3", "/photos", false}, {"e.MP3", "/music"}});
    MapReader reader;
    reader.v1["/photos/a.mp3"] = PaddedV1(QStringLiteral("Abba"), QStringLiteral("Waterloo"));
    reader.v1["/photos/b.Mp3"] = PaddedV1(QStringLiteral("Blondie"), QStringLiteral("Atomic"));
    ASSERT_TRUE(RenameByID3Mask(QStringLiteral("<ID3V1!Artist> - <ID3V1!Title>"), b.ctx, reader));
    EXPECT_EQ(b.Names(), QStringList({"Abba - Waterloo", "Blondie - Atomic", "c.wav", " - "}));
    const CFiles &list = b.state.RenameList();
    EXPECT_EQ(list.Item(3).OriginalFile(), "c.wav");
    EXPECT_EQ(list.Item(4).RowLocation(), 5);
    EXPECT_EQ(list.Item(4).Folder(), "/music");
    EXPECT_EQ(list.Item(4).RowId(), b.grid.row(4).id);
    EXPECT_FALSE(reader.paths.contains("/photos/d.mp3"));
    EXPECT_TRUE(b.state.LastErrorText().isEmpty());
}

TEST(RenameByID3Mask, ABlankMaskIsRefusedAndTheListStays)
{
    MethodBench b({{"a.mp3"}});
    MapReader reader;
    ASSERT_TRUE(RenameByID3Mask(QStringLiteral("x"), b.ctx, reader));
    for (const char *mask : {"", "   "}) {
        EXPECT_FALSE(RenameByID3Mask(QString::fromLatin1(mask), b.ctx, reader));
        EXPECT_EQ(b.state.LastErrorText(), "ID3 Mask String must be entered.");
        EXPECT_EQ(b.Names(), QStringList({"x"}));
    }
}

TEST(RenameByID3Mask, ARunTimeFailureEndsTheRunWithTheGenericText)
{
    MethodBench b({{"a.mp3"}, {"b.mp3"}, {"c.mp3"}});
    MapReader reader;
    reader.failing = QStringLiteral("/photos/b.mp3");
    EXPECT_FALSE(RenameByID3Mask(QStringLiteral("<ID3V1!Title>"), b.ctx, reader));
    EXPECT_EQ(b.state.LastErrorText(), Failure("Overflow"));
    EXPECT_FALSE(reader.paths.contains("/photos/c.mp3"));
}

// The program's readers on real files.
class Id3MaskFiles : public ::testing::Test
{
protected:
    QTemporaryDir m_dir;
    EmptyOnExit m_cleanup{m_dir.path()};
    QString write(const QString &name, const QByteArray &bytes = TestAudio())
    {
        WriteTestFile(m_dir.filePath(name), bytes);
        return m_dir.filePath(name);
    }
    QStringList run(const QString &mask, const QStringList &names)
    {
        std::vector<TestRow> rows;
        for (const QString &n : names)
            rows.push_back({n, m_dir.path()});
        MethodBench b(rows);
        EXPECT_TRUE(RenameByID3Mask(mask, b.ctx)) << b.state.LastErrorText();
        return b.Names();
    }
};

TEST_F(Id3MaskFiles, NamesComeFromTagsWrittenByTheTagClasses)
{
    Id3v1Tag v1;
    v1.setMP3File(write(QStringLiteral("one.mp3")));
    v1.setArtist(QStringLiteral("Abba"));
    v1.setTitle(QStringLiteral("Waterloo"));
    ASSERT_TRUE(v1.UpdateTag()) << v1.ErrorDescription();
    Id3v2Tag v2;
    v2.setMP3File(write(QStringLiteral("two.MP3")));
    v2.setArtist(QStringLiteral("AC/DC"));
    v2.setGenre(17);
    ASSERT_TRUE(v2.UpdateTag()) << v2.ErrorDescription();
    write(QStringLiteral("none.mp3"));

    EXPECT_EQ(run(QStringLiteral("<ID3V1!Artist> - <ID3V1!Title>.mp3"), {"one.mp3"}),
              QStringList({"Abba - Waterloo.mp3"}));
    // A "/" of a tag value becomes the settings' "-".
    EXPECT_EQ(run(QStringLiteral("<ID3V2!Artist> (<ID3V2!Genre>)"), {"two.MP3"}), QStringList({"AC-DC (17)"}));
    // Without a tag, or without a file, the fields are empty and the genres 255.
    EXPECT_EQ(run(QStringLiteral("<ID3V1!Genre><ID3V1!Artist>.<ID3V2!Genre>"), {"none.mp3", "gone.mp3"}),
              QStringList({"255.255", "255.255"}));
}

TEST_F(Id3MaskFiles, ReadsTheTagsOfAFileWhoseNameIsNotUtf8)
{
    const QString name = DecodeFileName("m\xE9.mp3");
    Id3v1Tag v1;
    v1.setMP3File(write(name));
    v1.setTitle(QStringLiteral("Waterloo"));
    ASSERT_TRUE(v1.UpdateTag()) << v1.ErrorDescription();
    Id3v2Tag v2;
    v2.setMP3File(m_dir.filePath(name));
    v2.setArtist(QStringLiteral("Abba"));
    ASSERT_TRUE(v2.UpdateTag()) << v2.ErrorDescription();
    EXPECT_EQ(FolderEntryBytes(m_dir.path()), QList<QByteArray>{"m\xE9.mp3"});
    EXPECT_EQ(run(QStringLiteral("<ID3V2!Artist> - <ID3V1!Title>.mp3"), {name}), QStringList({"Abba - Waterloo.mp3"}));
}

TEST_F(Id3MaskFiles, TracksComeFromBothTagsOfAFile)
{
    const QString path = write(QStringLiteral("song.mp3"));
    Id3v1Tag v1;
    v1.setMP3File(path);
    v1.setTitle(QStringLiteral("Song"));
    v1.setTrack(7);
    ASSERT_TRUE(v1.UpdateTag()) << v1.ErrorDescription();
    Id3v2Tag v2;
    v2.setMP3File(path);
    v2.setTrack(QStringLiteral("3/12"));
    ASSERT_TRUE(v2.UpdateTag()) << v2.ErrorDescription();
    EXPECT_EQ(run(QStringLiteral("<ID3V1!Track:2>-<ID3V2!Track:2>-<ID3!Track> <ID3!Title>.mp3"), {"song.mp3"}),
              QStringList({"07-03-3 Song.mp3"}));
}

TEST_F(Id3MaskFiles, BothTagsOfEachFileComeFromThatFile)
{
    for (const char *name : {"a", "b"}) {
        const QString path = write(QLatin1String(name) + QStringLiteral(".mp3"));
        Id3v1Tag v1;
        v1.setMP3File(path);
        v1.setTitle(QLatin1String(name) + QStringLiteral("1"));
        ASSERT_TRUE(v1.UpdateTag()) << v1.ErrorDescription();
        Id3v2Tag v2;
        v2.setMP3File(path);
        v2.setArtist(QLatin1String(name) + QStringLiteral("2"));
        ASSERT_TRUE(v2.UpdateTag()) << v2.ErrorDescription();
    }
    EXPECT_EQ(run(QStringLiteral("<ID3V2!Artist>-<ID3V1!Title>"), {"a.mp3", "gone.mp3", "b.mp3"}),
              QStringList({"a2-a1", "-", "b2-b1"}));
}

TEST_F(Id3MaskFiles, ATagFullOfTokensGivesItsTextOnce)
{
    Id3v2Tag v2;
    v2.setMP3File(write(QStringLiteral("crafted.mp3")));
    QString title;
    for (int i = 0; i < 300; ++i)
        title += QStringLiteral("<ID3V2!Title>");
    v2.setTitle(title);
    ASSERT_TRUE(v2.UpdateTag()) << v2.ErrorDescription();
    EXPECT_EQ(run(QStringLiteral("<ID3V2!Title><ID3V2!Title>"), {"crafted.mp3"}),
              QStringList({(title + title).left(kMaxBuiltNameLength + 1)}));
}

TEST(GenreList, NamesStandInTheProgramsOrder)
{
    const QStringList expected = QStringLiteral(
        "Acid|Acid Jazz|Acid Punk|Acoustic|Alt.Rock|Alternative|Ambient|Anime|Avant Garde|Ballad|Bass|Beat|"
        "Bebob|Big Band|Black Metal|Blue Grass|Blues|Booty Bass|Brit Pop|Cabaret|Celtic|Chamber Music|Chanson|"
        "Chorus|Christian Gangsta Rap|Christian Rap|Christian Rock|Classic Rock|Classical|Club|Club - House|"
        "Comedy|Contemporary Christian|Country|Crossover|Cult|Dance|Dance Hall|Darkwave|Death Metal|Disco|Dream|"
        "Drum & Bass|Drum Solo|Duet|Easy Listening|Electronic|Ethnic|Eurodance|Euro - House|Euro - Techno|"
        "Fast Fusion|Folk|Folk / Rock|Folklore|Freestyle|Funk|Fusion|Game|Gangsta Rap|Goa|Gospel|Gothic|"
        "Gothic Rock|Grunge|Hard Rock|Hardcore|Heavy Metal|Hip Hop|House|Humour|Indie|Industrial|Instrumental|"
        "Instrumental Pop|Instrumental Rock|Jazz|Jazz - Funk|JPop|Jungle|Latin|Lo - fi|Meditative|Merengue|"
        "Metal|Musical|National Folk|Native American|Negerpunk|New Age|New Wave|Noise|Oldies|Opera|Other|Polka|"
        "Polsk Punk|Pop|Pop / Funk|Pop / Folk|Pr0n Groove|Power Ballad|Pranks|Primus|Progressive Rock|"
        "Psychedelic|Psychedelic Rock|Punk|Punk Rock|R&B|Rap|Rave|Reggae|Retro|Revival|Rhythmic Soul|Rock|"
        "Rock 'n'Roll|Salsa|Samba|Satire|Showtunes|Ska|Slow Jam|Slow Rock|Sonata|Soul|Sound Clip|Soundtrack|"
        "Southern Rock|Space|Speech|Swing|Symphonic Rock|Symphony|Synth Pop|Tango|Techno|Techno - Industrial|"
        "Terror|Thrash Metal|Top 40|Trailer|Trance|Tribal|Trip Hop|Vocal").split(u'|');
    QStringList names;
    for (quint8 g : GenreListOrder())
        names << GenreName(g);
    EXPECT_EQ(names, expected);
}

} // namespace
