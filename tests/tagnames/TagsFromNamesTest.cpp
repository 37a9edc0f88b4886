// SPDX-License-Identifier: GPL-3.0-or-later
#include "tagnames/NameTagsModel.h"
#include "tagnames/TagsFromNames.h"
#include "tags/Id3v1Tag.h"
#include "tags/Id3v2Tag.h"
#include "tags/TagTestData.h"

#include "engine/EngineTestSupport.h"
#include "platform/FileNames.h"
#include "support/TestSupport.h"

#include <QAbstractItemModelTester>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The fields found, as "Field=value|Field=value", or "-" and the reason.
QString Found(const NameMatch &m)
{
    if (!m.matched)
        return QStringLiteral("- ") + m.reason;
    QStringList parts;
    for (const NameTagValue &v : m.values)
        parts << Id3FieldName(v.field) + QLatin1Char('=') + v.value;
    return parts.join(u'|');
}

QString Match(const char *mask, const QString &base)
{
    QString problem;
    const std::optional<NameMask> parsed = NameMask::Parse(QString::fromUtf8(mask), &problem);
    if (!parsed)
        return QStringLiteral("refused: ") + problem;
    return Found(parsed->Match(base));
}

} // namespace

TEST(TagsFromNames, MatchesNamesAgainstMasks)
{
    struct Case
    {
        const char *mask;
        QString base;
        QString expected;
    };
    const Case cases[] = {
        {"<Track> - <Artist> - <Title>", "03 - Abba - Waterloo", "Track=03|Artist=Abba|Title=Waterloo"},
        {"<Artist> - <Title>", "AC-DC - Back in Black", "Artist=AC-DC|Title=Back in Black"},
        {"<Artist> - <Title>", "Abba - Waterloo - Live", "Artist=Abba|Title=Waterloo - Live"},
        {"<Track>. <Title> (<Year>)", "7. So What (1959)", "Track=7|Title=So What|Year=1959"},
        {"<Track><Title>", "07Song", "Track=07|Title=Song"},
        {"<Track> <Title>", " 12  Blue in Green ", "Track=12|Title=Blue in Green"},
        {"<Artist> - <Title>", "NoSeparatorHere", "- The name does not match the mask"},
        {"<Track> - <Title>", "A1 - Side A", "- The name does not match the mask"},
        {"<Year> <Title>", "99 Luftballons", "- The name does not match the mask"},
        {"<Artist> - <Title>", "  - Title", "- <Artist> would be blank"},
        {"[<Genre>] <Title>", "[jazz] Take Five", "Genre=jazz|Title=Take Five"},
        {"[<Genre>] <Title>", "[8] Take Five", "Genre=8|Title=Take Five"},
        {"[<Genre>] <Title>", "[Polka Dots] x", "- No genre \"Polka Dots\""},
        {"<ID3V2!Artist> - <ID3!Title>", "Abba - SOS", "Artist=Abba|Title=SOS"},
        {"<Artist> (.*) <Title>", "a (.*) b", "Artist=a|Title=b"},
        {"<artist> <Title>", "<artist> x", "Title=x"},
        {"<Title> <Title>", "a b", "refused: The mask names the field <Title> twice."},
        {"no fields", "x", "refused: The mask must hold at least one field, such as <Artist> or <Title>."},
        {"<Artist> – <Title>", "Sigur Rós – Hoppípolla", "Artist=Sigur Rós|Title=Hoppípolla"},
        {"<Artist> - <Title>", DecodeFileName("Caf\xe9 - Tacuba"), "Artist=Café|Title=Tacuba"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.mask) + " / " + c.base.toStdString());
        EXPECT_EQ(Match(c.mask, c.base), c.expected);
    }
}

TEST(TagsFromNames, ANameTheEngineGivesUpOnIsAnErrorAndNotANoMatch)
{
    // Five lazy fields over a name of many separators that cannot end as the mask does:
    // the engine tries every split until its match limit stops it.
    const QString base = QStringLiteral("a!") + QStringLiteral("-a").repeated(300);
    EXPECT_EQ(Match("<Artist>-<Title>-<Album>-<Comment>-<Genre>!", base),
              QStringLiteral("- the pattern is too complex for this name"));
    // A short name of the same shape is an ordinary "no match".
    EXPECT_EQ(Match("<Artist>-<Title>-<Album>-<Comment>-<Genre>!", QStringLiteral("a!-a-a-a-a-a")),
              QStringLiteral("- The name does not match the mask"));
}

TEST(TagsFromNames, TheChangesHoldOnlyTheFieldsFound)
{
    const std::optional<NameMask> mask = NameMask::Parse(QStringLiteral("<Track> - <Title> [<Genre>]"));
    ASSERT_TRUE(mask);
    const NameMatch m = mask->Match(QStringLiteral("003 - Song [Rock]"));
    ASSERT_TRUE(m.matched);
    EXPECT_EQ(m.changes.track, QStringLiteral("3"));
    EXPECT_EQ(m.changes.title, QStringLiteral("Song"));
    EXPECT_EQ(m.changes.genre, qint16(17));
    EXPECT_FALSE(m.changes.artist);
    EXPECT_FALSE(m.changes.album);
    EXPECT_FALSE(m.changes.comment);
    EXPECT_FALSE(m.changes.year);
}

// Writes the fields found in each matched row's name as the tag panel's batch does.
int writeMatched(const std::vector<NameTagsRow> &rows, const QString &sKind, const GridRows &grid)
{
    int written = 0;
    for (const NameTagsRow &r : rows)
        if (r.match.matched)
            written += WriteTagChangesToFile(RowPath(grid.row(r.gridRow)), sKind, r.match.changes).trimmed().isEmpty();
    return written;
}

TEST(TagsFromNames, WritesTheCheckedMp3sThatMatchAndKeepsTheOtherFields)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString matching = dir.filePath(QStringLiteral("01 - Abba - Waterloo.mp3"));
    WriteTestFile(matching, TestAudio());
    Id3v2Tag before;
    before.setMP3File(matching);
    before.setAlbum(QStringLiteral("Waterloo LP"));
    before.setTrack(QStringLiteral("9/12"));
    ASSERT_TRUE(before.UpdateTag());
    WriteTestFile(dir.filePath(QStringLiteral("odd name.mp3")), TestAudio());
    WriteTestFile(dir.filePath(QStringLiteral("02 - x - y.wav")), TestAudio());
    WriteTestFile(dir.filePath(QStringLiteral("03 - Unchecked - Song.mp3")), TestAudio());

    MethodBench b({{QStringLiteral("01 - Abba - Waterloo.mp3"), dir.path()},
                   {QStringLiteral("odd name.mp3"), dir.path()},
                   {QStringLiteral("02 - x - y.wav"), dir.path()},
                   {QStringLiteral("03 - Unchecked - Song.mp3"), dir.path(), false}});
    const std::optional<NameMask> mask = NameMask::Parse(QStringLiteral("<Track> - <Artist> - <Title>"));
    ASSERT_TRUE(mask);
    const std::vector<NameTagsRow> rows = MatchCheckedNames(*mask, b.grid);
    ASSERT_EQ(rows.size(), 2u); // the checked MP3s only
    EXPECT_TRUE(rows[0].match.matched);
    EXPECT_FALSE(rows[1].match.matched);

    EXPECT_EQ(writeMatched(rows, TagKindV2(), b.grid), 1);
    Id3v2Tag after;
    after.setMP3File(matching);
    EXPECT_EQ(after.Artist(), "Abba");
    EXPECT_EQ(after.Title(), "Waterloo");
    EXPECT_EQ(after.Album(), "Waterloo LP");
    EXPECT_EQ(after.Track(), "1/12");

    EXPECT_EQ(writeMatched(rows, TagKindV1(), b.grid), 1);
    Id3v1Tag v1;
    v1.setMP3File(matching);
    EXPECT_EQ(v1.Artist().trimmed(), "Abba");
    EXPECT_EQ(v1.Track(), 1);
}

TEST(TagsFromNames, ThePreviewModelShowsFieldsAsColumnsAndMarksUnmatchedRows)
{
    NameTagsModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    MethodBench b(CheckedRows({QStringLiteral("1 - A.mp3"), QStringLiteral("x.mp3")}));
    std::optional<NameMask> mask = NameMask::Parse(QStringLiteral("<Track> - <Title>"));
    ASSERT_TRUE(mask);
    model.setRows(mask->Fields(), MatchCheckedNames(*mask, b.grid));
    ASSERT_EQ(model.rowCount(), 2);
    ASSERT_EQ(model.columnCount(), 4);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), "Track");
    EXPECT_EQ(model.headerData(3, Qt::Horizontal).toString(), "Not matched");
    EXPECT_EQ(model.index(0, 2).data().toString(), "A");
    EXPECT_EQ(model.index(0, 3).data().toString(), "");
    EXPECT_EQ(model.index(1, 1).data().toString(), "");
    EXPECT_EQ(model.index(1, 3).data().toString(), "The name does not match the mask");
    EXPECT_EQ(model.matchedCount(), 1);

    // Another mask gives other columns.
    mask = NameMask::Parse(QStringLiteral("<Title>"));
    model.setRows(mask->Fields(), MatchCheckedNames(*mask, b.grid));
    EXPECT_EQ(model.columnCount(), 3);
    EXPECT_EQ(model.matchedCount(), 2);
    model.setRows({}, {});
    EXPECT_EQ(model.rowCount(), 0);
}
