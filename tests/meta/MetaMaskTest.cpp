// SPDX-License-Identifier: GPL-3.0-or-later
#include "MetaFixtures.h"

#include "../engine/EngineTestSupport.h"

#include "engine/NumberingMethod.h"
#include "engine/Preview.h"
#include "meta/MetaMask.h"
#include "support/TestSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/time.h>

namespace {

// A folder of pictures taken at the given times ("" for a picture without EXIF), each
// with its modified time set to 2001-02-03 12:00:06 UTC + its index in seconds.
struct PhotoFolder
{
    QTemporaryDir dir;
    MethodBench bench;

    explicit PhotoFolder(const std::vector<std::pair<QString, const char *>> &photos, const char *model = "X100V")
    {
        std::vector<TestRow> rows;
        int k = 0;
        for (const auto &[name, taken] : photos) {
            const QString path = dir.path() + QLatin1Char('/') + name;
            if (*taken)
                WriteTestFile(path, JpegWithExif(TiffBlock({Ascii(0x0110, model)}, {Ascii(0x9003, taken)})));
            else
                WriteTestFile(path, "plain");
            const struct timeval times[2] = {{981201606 + k, 0}, {981201606 + k, 0}};
            ::utimes(path.toLocal8Bit().constData(), times);
            rows.push_back({name, dir.path()});
            ++k;
        }
        FillGrid(bench.grid, rows);
    }

    QStringList Rename(const QString &mask)
    {
        EXPECT_TRUE(RenameByMetaMask(mask, bench.ctx)) << bench.state.LastErrorText();
        return bench.Names();
    }
};

TEST(MetaMask, TokensFallbacksAndTheExtension)
{
    PhotoFolder f({{"a.jpg", "2021:07:14 16:05:09"}, {"b.JPG", ""}, {"c.jpeg", "2020:01:02 03:04:05"}});
    EXPECT_EQ(f.Rename(QStringLiteral("<EXIF!DateTaken:yyyy-MM-dd HH.mm.ss> <EXIF!Model>")),
              QStringList({"2021-07-14 16.05.09 X100V.jpg", "b.JPG", "2020-01-02 03.04.05 X100V.jpeg"}));
    // The chain falls back to the file's modified time where a picture has no date.
    EXPECT_EQ(f.Rename(QStringLiteral("<EXIF!DateTaken|File!Modified:yyyyMMdd>_<File!Folder>")),
              QStringList({"20210714_" + f.dir.path().section('/', -1) + ".jpg",
                           "20010203_" + f.dir.path().section('/', -1) + ".JPG",
                           "20200102_" + f.dir.path().section('/', -1) + ".jpeg"}));
    // A mask that ends in an extension of its own keeps it; one that ends in the
    // extension token too.
    EXPECT_EQ(f.Rename(QStringLiteral("<File!Modified:ss>.jpg")), QStringList({"06.jpg", "07.jpg", "08.jpg"}));
    EXPECT_EQ(f.Rename(QStringLiteral("p<File!Modified:ss>.<File!Extension>")),
              QStringList({"p06.jpg", "p07.JPG", "p08.jpeg"}));
    // Text that is no token stays, case and all.
    EXPECT_EQ(f.Rename(QStringLiteral("<exif!Model><EXIF!Nothing><File!Modified:ss>")),
              QStringList({"<exif!Model><EXIF!Nothing>06.jpg", "<exif!Model><EXIF!Nothing>07.JPG",
                           "<exif!Model><EXIF!Nothing>08.jpeg"}));
}

TEST(MetaMask, CounterNumbersEachGroupOfEqualNames)
{
    PhotoFolder f({{"a.jpg", "2021:07:14 16:05:09"},
                   {"b.jpg", "2021:07:14 16:05:09"},
                   {"c.jpg", "2021:07:14 16:05:10"},
                   {"d.jpg", "2021:07:14 16:05:09"}});
    EXPECT_EQ(f.Rename(QStringLiteral("<EXIF!DateTaken:HHmmss>-<Counter:2>")),
              QStringList({"160509-01.jpg", "160509-02.jpg", "160510-01.jpg", "160509-03.jpg"}));
    EXPECT_EQ(f.Rename(QStringLiteral("<Counter><EXIF!DateTaken:ss>")),
              QStringList({"109.jpg", "209.jpg", "110.jpg", "309.jpg"}));
    // An unchecked row is neither renamed nor counted.
    f.bench.grid.setChecked(1, false);
    EXPECT_EQ(f.Rename(QStringLiteral("<EXIF!DateTaken:HHmmss>-<Counter:2>")),
              QStringList({"160509-01.jpg", "160510-01.jpg", "160509-02.jpg"}));
}

TEST(MetaMask, ASlashInAValueIsReplacedOrReachesTheNameForTheRenameToRefuse)
{
    PhotoFolder f(std::vector<std::pair<QString, const char *>>{{"a.jpg", "2021:07:14 16:05:09"}}, "EOS 5D/IV");
    f.bench.settings.TagSlashReplacement = QStringLiteral("-");
    // The mask's own "/" is no value: it stays for the rename operation to refuse.
    EXPECT_EQ(f.Rename(QStringLiteral("<EXIF!Model>/x")), QStringList({"EOS 5D-IV/x.jpg"}));
    f.bench.settings.TagSlashReplacement.clear();
    EXPECT_EQ(f.Rename(QStringLiteral("<EXIF!Model>")), QStringList({"EOS 5D/IV.jpg"}));
}

TEST(MetaMask, BlankMaskIsRefused)
{
    MethodBench bench(CheckedRows({"a.jpg"}));
    EXPECT_FALSE(RenameByMetaMask(QStringLiteral("  "), bench.ctx));
    EXPECT_EQ(bench.state.LastErrorText(), "Metadata Mask String must be entered.");
}

TEST(MetaMask, ThePreviewOfTheMetadataTabRunsTheMask)
{
    PhotoFolder f(std::vector<std::pair<QString, const char *>>{{"a.jpg", "2021:07:14 16:05:09"}});
    PreviewInputs inputs;
    inputs.txtMetaMask = QStringLiteral("<EXIF!Model>");
    const PreviewRunResult r = RunPreviewMethod(TabKey::Metadata, inputs, f.bench.ctx, RenameByMask);
    ASSERT_TRUE(r.ok) << r.errorMessage;
    EXPECT_EQ(f.bench.Names(), QStringList({"X100V.jpg"}));
}

TEST(MetaSort, DateTakenOrderDrivesTheNumbering)
{
    PhotoFolder f({{"IMG_0003.jpg", "2021:07:14 16:05:09"},
                   {"IMG_0001.jpg", ""},
                   {"IMG_0002.jpg", "2019:01:01 10:00:00"},
                   {"IMG_0004.jpg", "2020:06:30 12:00:00"}});
    f.bench.grid.reorder(MetaSortOrder(f.bench.grid, MetaSortKey::DateTaken, false));
    ASSERT_TRUE(RenameNumeric(Decimal28::Parse(QStringLiteral("1")), Decimal28::Parse(QStringLiteral("1")),
                              QStringLiteral("000"), false, NumberPlacement{false, false}, f.bench.ctx));
    // The picture without a date goes last.
    EXPECT_EQ(f.bench.Names(), QStringList({"001.jpg", "002.jpg", "003.jpg", "004.jpg"}));
    QStringList order;
    for (const GridRow &row : f.bench.grid)
        order << row.name;
    EXPECT_EQ(order, QStringList({"IMG_0002.jpg", "IMG_0004.jpg", "IMG_0003.jpg", "IMG_0001.jpg"}));
    f.bench.grid.reorder(MetaSortOrder(f.bench.grid, MetaSortKey::DateTaken, true));
    EXPECT_EQ(f.bench.grid.row(0).name, "IMG_0003.jpg");
    EXPECT_EQ(f.bench.grid.row(3).name, "IMG_0001.jpg");
}

} // namespace

namespace {

TEST(MetaSort, ManyFilesAreReadOnSeveralThreadsInTheirOrder)
{
    QTemporaryDir dir;
    QStringList paths;
    for (int i = 0; i < 300; ++i) {
        const QString path = dir.path() + QStringLiteral("/%1.jpg").arg(i);
        const QByteArray taken = QStringLiteral("2020:01:01 00:%1:%2").arg(i / 60, 2, 10, QLatin1Char('0'))
                                     .arg(i % 60, 2, 10, QLatin1Char('0')).toLatin1();
        // Every seventh file is damaged: its values are empty and the others go on.
        QByteArray jpeg = JpegWithExif(TiffBlock({Ascii(0x0110, "M")}, {Ascii(0x9003, taken.constData())}));
        if (i % 7 == 0)
            jpeg.truncate(40);
        WriteTestFile(path, jpeg);
        paths << path;
    }
    const std::vector<MetaFacts> facts = ReadManyMetaFacts(paths, SourceBit(MetaSource::Exif));
    ASSERT_EQ(facts.size(), 300u);
    for (int i = 0; i < 300; ++i) {
        ASSERT_TRUE(facts[size_t(i)].photo);
        if (i % 7 == 0)
            EXPECT_FALSE(facts[size_t(i)].photo->taken.isValid()) << i;
        else
            EXPECT_EQ(facts[size_t(i)].photo->taken.time(), QTime(0, i / 60, i % 60)) << i;
    }
}

} // namespace
