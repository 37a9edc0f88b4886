// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliTestSupport.h"

#include "../meta/MetaFixtures.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

void WritePhoto(const QString &path, const char *taken, const char *model)
{
    WriteTestFile(path, JpegWithExif(TiffBlock({Ascii(0x0110, model)}, {Ascii(0x9003, taken)})));
}

} // namespace

TEST_F(CliTest, MetaMaskNamesFilesFromTheirMetadataAndSortTakenDrivesTheNumbering)
{
    WritePhoto(files() + QStringLiteral("/IMG_0001.jpg"), "2022:05:01 10:00:00", "X-T4");
    WritePhoto(files() + QStringLiteral("/IMG_0002.jpg"), "2021:12:24 18:30:00", "X-T4");
    WritePhoto(files() + QStringLiteral("/IMG_0003.jpg"), "2022:05:01 10:00:00", "EOS R/5");
    WriteTestFile(files() + QStringLiteral("/notes.txt"), "no picture");

    const CliResult meta = run({"preview", "--meta-mask", "<EXIF!DateTaken:yyyy-MM-dd>_<EXIF!Model>-<Counter:2>",
                                "--json", "."});
    EXPECT_EQ(meta.exitCode, 0) << Text(meta.err);
    const QJsonArray rows = json(meta).value("rows").toArray();
    EXPECT_EQ(Strings(rows, "new"),
              (QStringList{"2022-05-01_X-T4-01.jpg", "2021-12-24_X-T4-01.jpg", "2022-05-01_EOS R-5-01.jpg", "notes.txt"}));
    // With no replacement for "/" in the settings, the camera's "/" never makes a path:
    // that row is refused, the others go on.
    WriteTestFile(temp() + QStringLiteral("/noslash.ini"), "[General]\nTagSlashReplacement=\n");
    const QJsonArray refused = json(run({"preview", "--settings", temp() + QStringLiteral("/noslash.ini"), "--meta-mask",
                                         "<EXIF!Model>", "--json", "."}))
                                   .value("rows")
                                   .toArray();
    EXPECT_EQ(Strings(refused, "new")[2], "EOS R/5.jpg");
    const QStringList statuses = Strings(refused, "status");
    EXPECT_NE(statuses[2], statuses[0]);
    EXPECT_EQ(statuses[0], statuses[1]);

    const CliResult numbered = run({"apply", "--number", "--start", "1", "--pad", "00", "--sort", "taken", "--only", "*.jpg", "."});
    EXPECT_EQ(numbered.exitCode, 0) << Text(numbered.err);
    // Taken first is numbered first; the two taken in the same second keep the listing's order.
    EXPECT_EQ(namesIn(), (QStringList{"01.jpg", "02.jpg", "03.jpg", "notes.txt"}));
    const CliResult check = run({"preview", "--meta-mask", "<EXIF!DateTaken:MMdd>-<EXIF!Model>", "--only", "0*",
                                 "--json", "."});
    EXPECT_EQ(Strings(json(check).value("rows").toArray(), "new"),
              (QStringList{"1224-X-T4.jpg", "0501-X-T4.jpg", "0501-EOS R-5.jpg"}));

    const CliResult blank = run({"preview", "--meta-mask", " ", "."});
    EXPECT_EQ(blank.exitCode, 2);
    EXPECT_TRUE(blank.err.contains("Metadata Mask String must be entered.")) << Text(blank.err);
    const CliResult badSort = run({"list", "--sort", "taken-at", "."});
    EXPECT_EQ(badSort.exitCode, 2);
}

// Pictures other than plain JPEGs and audio files other than MP3 are read by a module that
// the program opens on first use: from its fixed place beside an installed program, and
// when it is missing, with the reason said and the files left without those values.
TEST_F(CliTest, TheMetadataModuleIsOpenedFromBesideTheProgramAndItsAbsenceIsSaid)
{
    WriteTestFile(files() + QStringLiteral("/shot.png"), PngWithExif(TiffBlock({Ascii(0x0110, "X-T4")})));
    WriteTestFile(files() + QStringLiteral("/song.flac"), FlacFile(3, {QStringLiteral("ARTIST=Nina Simone")}));
    // A program installed outside the build folder, its module not (yet) beside it.
    const QString program = temp() + QStringLiteral("/usr/bin/tessaly-cli");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(program).path()));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TESSALY_CLI_PATH), program));
    // The new names by the camera's model and by the artist, and what the run said.
    const auto names = [this](const QString &path) {
        QStringList out;
        QByteArray err;
        for (const char *mask : {"<EXIF!Model>", "<Tag!Artist>"}) {
            const CliResult r = runProgram(path, {"preview", "--meta-mask", mask, "--json", "."});
            EXPECT_EQ(r.exitCode, 0) << Text(r.err);
            out += Strings(json(r).value("rows").toArray(), "new");
            err += r.err;
        }
        return std::pair(out, err);
    };
    const QStringList read{"X-T4.png", "song.flac", "shot.png", "Nina Simone.flac"};
    EXPECT_EQ(names(QStringLiteral(TESSALY_CLI_PATH)).first, read);

    const auto [unread, said] = names(program);
    EXPECT_EQ(unread, (QStringList{"shot.png", "song.flac", "shot.png", "song.flac"}));
    EXPECT_TRUE(said.contains("tessaly: the metadata of pictures and of audio files other than MP3 cannot be read"))
        << Text(said);
    EXPECT_EQ(said.count("cannot be read"), 2) << Text(said); // once a run, not once a file

    const QString module = QFileInfo(program).path() + QStringLiteral("/" TESSALY_META_MODULE_FROM_PROGRAM);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(module).path()));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TESSALY_META_MODULE_PATH), module));
    const auto [installed, quiet] = names(program);
    EXPECT_EQ(installed, read);
    EXPECT_TRUE(quiet.isEmpty()) << Text(quiet);

    // A file in the module's place that is no module of this program is refused the same way.
    QFile::remove(module);
    WriteTestFile(module, "not a library");
    const auto [refused, why] = names(program);
    EXPECT_EQ(refused, unread);
    EXPECT_EQ(why.count("cannot be read"), 2) << Text(why);
}
