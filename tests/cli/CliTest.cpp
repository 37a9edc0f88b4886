// SPDX-License-Identifier: GPL-3.0-or-later
// tessaly-cli as a script runs it: a separate process on a temporary folder.
#include "cli/CliTestSupport.h"

#include "journal/BatchJournal.h"
#include "journal/JournalStore.h"
#include "support/Permissions.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QProcess>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

TEST_F(CliTest, EveryCommandHasHelpAndTheProgramItsVersion)
{
    for (const QString &command : {QStringLiteral("list"), QStringLiteral("preview"), QStringLiteral("apply"),
                                   QStringLiteral("presets"), QStringLiteral("undo"), QStringLiteral("history"),
                                   QStringLiteral("tags read"), QStringLiteral("tags set")}) {
        QStringList args = command.split(QLatin1Char(' '));
        args.append(QStringLiteral("--help"));
        const CliResult r = run(args);
        EXPECT_EQ(r.exitCode, 0) << command.toStdString();
        EXPECT_TRUE(r.out.startsWith("Usage: tessaly-cli " + command.toUtf8())) << Text(r.out);
        EXPECT_TRUE(r.out.contains("--json")) << command.toStdString();
    }
    const CliResult version = run({QStringLiteral("--version")});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_TRUE(version.out.startsWith("tessaly-cli 3.")) << Text(version.out);
    EXPECT_EQ(run({}).exitCode, 2);
    EXPECT_TRUE(run({QStringLiteral("preview"), QStringLiteral("--help")}).out.contains("--reset-each-folder"));
    EXPECT_TRUE(run({"preview", "--bogus", "--help"}).out.startsWith("Usage: tessaly-cli preview"));
    // A value that reads like the option is the option's value.
    makeFiles({QStringLiteral("a x.txt")});
    const CliResult value = run({"preview", "--replace", "x", "--with", "-h", "."});
    EXPECT_EQ(value.exitCode, 0) << Text(value.err);
    EXPECT_TRUE(value.out.endsWith("\ta -h.txt\n")) << Text(value.out);
}

TEST_F(CliTest, RefusesBadArgumentsNamingTheOptionAndChangesNothing)
{
    makeFiles({QStringLiteral("a.txt"), QStringLiteral("b.mp3")});
    const QStringList before = namesIn();
    struct Case
    {
        QStringList args;
        const char *message;
    };
    const QString dot = QStringLiteral(".");
    const std::vector<Case> cases{
        {{"apply", "--bogus", "--prefix", "x", dot}, "--bogus: unknown option for 'apply'"},
        {{"apply", "--prefix"}, "--prefix: needs a value (TEXT)"},
        {{"apply", "--all=1", "--replace", "a", dot}, "--all: takes no value"},
        {{"apply", "--prefix", "x", "nowhere"}, "nowhere: no such file or folder"},
        {{"apply", "--folders", "--prefix", "x", "a.txt"}, "a.txt: not a folder"},
        {{"apply", "--prefix", "x"}, "FOLDER: no folder or file given"},
        {{"apply", "--prefix", "x", "--files-from", "no-list"}, "--files-from: cannot read 'no-list'"},
        {{"apply", "--prefix", "x", "--sort", "colour", dot}, "--sort: 'colour' is not name, natural"},
        {{"apply", dot}, "no rename method given"},
        {{"apply", "--prefix", "x", "--number", "--prefix", "y", dot}, "--prefix: is given twice"},
        {{"apply", "--case", "upper", "--replace", "a", "--case", "lower", dot}, "--case: is given twice"},
        {{"apply", "--prefix", "x", "--mask", "<ID3V2!Title>", dot}, "--mask: names from tags are read"},
        {{"apply", "--insert", "x", "--delete", "1", dot}, "--delete: cannot be combined with --insert"},
        {{"apply", "--number", "--at", "2", dot}, "--at: does not belong to the method of --number"},
        {{"apply", "--prefix", "a/b", dot}, "--prefix: a name cannot hold \"/\""},
        {{"apply", "--prefix", " ", dot}, "--prefix: Prefix or Suffix string must be entered."},
        {{"apply", "--number", "--start", "1x", dot}, "--start: '1x' is not a number"},
        {{"apply", "--number", "--alpha", "--start", "a1", dot}, "--start: 'a1' is not a run of letters"},
        {{"apply", "--number", "--alpha", "--step", "27", dot}, "--step: '27' is above 26"},
        {{"apply", "--number", "--start", QString(29, QLatin1Char('9')), dot}, "--start: Overflow"},
        {{"apply", "--insert", "", dot}, "--insert: Insert String must be entered."},
        {{"apply", "--insert", "x", "--at", "300", dot}, "--at: '300' is above 256"},
        {{"apply", "--insert", "x", "--at", "0", dot}, "--at: positions start at 1"},
        {{"apply", "--delete", "1", "--at", "00", dot}, "--at: positions start at 1"},
        {{"apply", "--replace", "a", "--occurrence", "0", dot}, "--occurrence: occurrences are counted from 1"},
        {{"apply", "--number", "--pad", "00", "--start", "100", dot}, "--start: '100' is longer than the --pad mask"},
        {{"apply", "--number", "--pad", "0", "--step", "12", dot}, "--step: '12' is longer than the --pad mask"},
        {{"apply", "--replace", "a", "--regex-scope", "ext", dot}, "--regex-scope: 'ext' is not name or name-ext"},
        {{"apply", "--prefix", "x", "--prefx", "y", dot}, "--prefx: unknown option for 'apply' (did you mean '--prefix'?)"},
        {{"apply", "-rz", "--prefix", "x", dot}, "-z: unknown option for 'apply'"},
        {{"apply", "--replace", "", dot}, "--replace: Replace this text must be entered."},
        {{"apply", "--replace", "a", "--count", "99999", dot}, "--count: Overflow"},
        {{"apply", "--replace", "(", "--regex", dot}, "--replace: The regular expression is not valid"},
        {{"apply", "--replace", "a", "--with", "\\2", "--regex", dot}, "--with: The With text refers to group"},
        {{"apply", "--regex", "--prefix", "x", dot}, "--regex: does not belong to the method of --prefix"},
        {{"apply", "--replace", "a", "--all", "--count", "2", dot}, "--count: cannot be combined with --all"},
        {{"apply", "--date", "31-Foo-2026", dot}, "--date: '31-Foo-2026' is not a date"},
        {{"apply", "--date", "today", "--by", "week", dot}, "--by: 'week' is not day, month or year"},
        {{"apply", "--date", "today", "--parts", "DD,Q", dot}, "--parts: 'Q' is not one of"},
        {{"apply", "--case", "title", dot}, "--case: 'title' is not upper, lower, proper or none"},
        {{"apply", "--ext", "add:", dot}, "--ext: Extension must be entered."},
        {{"apply", "--ext", "swap", dot}, "--ext: 'swap' is not remove, add:EXT or change:EXT"},
        {{"apply", "--mask", " ", dot}, "--mask: ID3 Mask String must be entered."},
        {{"apply", "--settings", "missing.ini", "--prefix", "x", dot}, "--settings: "},
        {{"apply", "--prefix", "x", "--log", "no/such/folder/log.txt", dot}, "--log: the folder"},
        {{"list", "--prefix", "x", dot}, "--prefix: unknown option for 'list'"},
        {{"tags", "set", "b.mp3"}, "no field given"},
        {{"tags", "set", "--genre", "Nope", "b.mp3"}, "--genre: 'Nope' is no genre"},
        {{"tags", "set", "--genre", "256", "b.mp3"}, "--genre: 256 is not a genre number"},
        {{"tags", "set", "--v1", "--v2", "--track", "300", "b.mp3"}, "--track: Overflow"},
        {{"tags", "set", "--track", "300", "b.mp3"}, "--track: Overflow"},
        {{"tags", "set", "--v2", "--track", "x", "b.mp3"}, "--track: Type mismatch"},
        {{"tags", "set", "--from-name", "plain", "b.mp3"}, "--from-name: The mask must hold at least one field"},
        {{"tags", "read"}, "FILE: no file given"},
        {{"tags", "frob"}, "unknown tags command"},
        {{"frob"}, "'frob': unknown command"},
        {{"lst", dot}, "'lst': unknown command (did you mean 'list'?)"},
        {{"tags", "raed", "b.mp3"}, "unknown tags command (read or set) (did you mean 'read'?)"},
        {{"tags"}, "tags: needs 'read' or 'set'"},
        {{"-r", "list", dot}, "-r: options come after the command"},
    };
    for (const Case &c : cases) {
        const CliResult r = run(c.args);
        EXPECT_EQ(r.exitCode, 2) << c.args.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(r.err.contains(c.message)) << c.args.join(QLatin1Char(' ')).toStdString() << "\n" << Text(r.err);
        EXPECT_TRUE(r.out.isEmpty()) << Text(r.out);
    }
    EXPECT_EQ(namesIn(), before);
    EXPECT_EQ(ReadTestFile(files() + QStringLiteral("/b.mp3")), QByteArray());
}

TEST_F(CliTest, ARefusalWithJsonIsAnObjectWithTheError)
{
    const CliResult r = run({"preview", "--json", "--insert", "x", "--at", "0x", "."});
    EXPECT_EQ(r.exitCode, 2);
    const QJsonObject o = json(r);
    EXPECT_EQ(o.value("command").toString(), "preview");
    EXPECT_FALSE(o.value("ok").toBool(true));
    const QJsonObject error = o.value("errors").toArray().at(0).toObject();
    EXPECT_EQ(error.value("option").toString(), "--at");
    EXPECT_TRUE(error.value("message").toString().contains("whole number"));
}

TEST_F(CliTest, NumberingLimitsComeFromTheWindowsSettingsFileOrTheOneNamed)
{
    makeFiles({QStringLiteral("a.txt")});
    const QString windowSettings = temp() + QStringLiteral("/config/tessaly/Settings.ini");
    WriteTestFile(windowSettings, "[Settings]\r\nMinNumVal=5\r\nMaxNumVal=3\r\n");
    const CliResult refused = run({"apply", "--number", "."});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_TRUE(refused.err.contains("--settings: The numbering limits admit no number: MinNumVal (5)")) << Text(refused.err);

    const QString other = temp() + QStringLiteral("/other.ini");
    WriteTestFile(other, "[Settings]\r\nMinNumVal=1\r\nMaxNumVal=9\r\nMinAlphVal=z\r\nMaxAlphVal=a\r\n");
    const CliResult numbered = run({"preview", "--number", "--pad", "00", "--settings", other, "--json", "."});
    EXPECT_EQ(numbered.exitCode, 0) << Text(numbered.err);
    // The tab starts at the lowest digit the limits allow.
    EXPECT_EQ(Strings(json(numbered).value("rows").toArray(), "new"), QStringList{"01.txt"});
    const CliResult letters = run({"preview", "--number", "--alpha", "--settings", other, "."});
    EXPECT_EQ(letters.exitCode, 2);
    EXPECT_TRUE(letters.err.contains("The alphabetic limits admit no letter")) << Text(letters.err);

    WriteTestFile(windowSettings, "[Settings]\r\nMinNumVal=x\r\n");
    const CliResult unreadable = run({"preview", "--prefix", "p", "."});
    EXPECT_EQ(unreadable.exitCode, 2);
    EXPECT_TRUE(unreadable.err.contains("Error occured while reading setting parameters.")) << Text(unreadable.err);
}

// The window's order of names holds for the command line too: with numbers in names
// compared character by character, 'photo 10' comes first, and is numbered first.
TEST_F(CliTest, TheOrderOfNumbersInNamesComesFromTheWindowsSettingsFile)
{
    makeFiles({QStringLiteral("photo 2.jpg"), QStringLiteral("photo 10.jpg")});
    const QStringList byValue = Strings(json(run({"list", "--json", "."})).value("rows").toArray(), "name");
    EXPECT_EQ(byValue, QStringList({"photo 2.jpg", "photo 10.jpg"}));

    WriteTestFile(temp() + QStringLiteral("/config/tessaly/Settings.ini"), "[General]\r\nSortNumbersByValue=0\r\n");
    const QStringList byCharacter = Strings(json(run({"list", "--json", "."})).value("rows").toArray(), "name");
    EXPECT_EQ(byCharacter, QStringList({"photo 10.jpg", "photo 2.jpg"}));
    const QJsonArray rows = json(run({"preview", "--number", "--start", "1", "--json", "."})).value("rows").toArray();
    EXPECT_EQ(Strings(rows, "old"), QStringList({"photo 10.jpg", "photo 2.jpg"}));
    EXPECT_EQ(Strings(rows, "new"), QStringList({"1.jpg", "2.jpg"}));
}

TEST_F(CliTest, ListsTheRowsOfTheGridAsTextAndJson)
{
    makeFiles({QStringLiteral("a.txt"), QStringLiteral("sub/b.mp3"), QStringLiteral(".hidden")});
    const CliResult plain = run({"list", "."});
    EXPECT_EQ(plain.exitCode, 0) << Text(plain.err);
    const QList<QByteArray> lines = plain.out.split('\n');
    ASSERT_EQ(lines.size(), 2) << Text(plain.out); // one row and the end of the last line
    const QList<QByteArray> cells = lines.at(0).split('\t');
    ASSERT_EQ(cells.size(), 5);
    EXPECT_EQ(cells.at(0), "a.txt");
    EXPECT_EQ(cells.at(1), "0 KB");
    EXPECT_EQ(cells.at(4), QFile::encodeName(files()));
    // Printed as they are read, every row of every folder once, and a file named alone.
    const CliResult streamed = run({"list", "-r", "--hidden", "."});
    EXPECT_EQ(streamed.out.count('\n'), 3) << Text(streamed.out);
    const CliResult one = run({"list", "sub/b.mp3"});
    EXPECT_EQ(one.exitCode, 0) << Text(one.err);
    EXPECT_TRUE(one.out.startsWith("b.mp3\t") && one.out.count('\n') == 1) << Text(one.out);

    const QJsonObject all = json(run({"list", "-r", "--hidden", "--json", "."}));
    EXPECT_TRUE(all.value("ok").toBool());
    QStringList names = Strings(all.value("rows").toArray(), "name");
    names.sort();
    EXPECT_EQ(names, (QStringList{".hidden", "a.txt", "b.mp3"}));
    for (const QJsonValue &row : all.value("rows").toArray()) {
        const QJsonObject o = row.toObject();
        EXPECT_EQ(o.value("location").toString(),
                  o.value("name").toString() == "b.mp3" ? files() + "/sub" : files());
        EXPECT_EQ(o.value("size_kb").toInt(-1), 0);
        EXPECT_FALSE(o.value("modified").toString().isEmpty());
    }

    const QJsonObject folders = json(run({"list", "--folders", "--json", "."}));
    EXPECT_EQ(Strings(folders.value("rows").toArray(), "name"), QStringList{"sub"});
    EXPECT_TRUE(folders.value("rows").toArray().at(0).toObject().value("size_kb").isNull());
    const QJsonObject filtered = json(run({"list", "-r", "--filter", "*.mp3", "--json", "."}));
    EXPECT_EQ(Strings(filtered.value("rows").toArray(), "name"), QStringList{"b.mp3"});

    // Many folders, each row freed once printed: each line still names its own folder.
    QStringList many;
    for (int i = 0; i < 60; ++i)
        many << QStringLiteral("d%1/f%1.txt").arg(i);
    makeFiles(many);
    const CliResult deep = run({"list", "-r", "--filter", "f*", "."});
    int deepLines = 0;
    for (const QByteArray &line : deep.out.split('\n')) {
        if (line.isEmpty())
            continue;
        const QList<QByteArray> c = line.split('\t');
        ASSERT_EQ(c.size(), 5) << Text(line);
        EXPECT_EQ(c.at(4), QFile::encodeName(files() + "/d" + c.at(0).mid(1, c.at(0).size() - 5))) << Text(line);
        ++deepLines;
    }
    EXPECT_EQ(deepLines, 60);
}

// A regular expression that the engine gives up on for a name: that row is invalid with
// the reason, the summary counts it, and the run fails; apply renames the others.
TEST_F(CliTest, APatternTooComplexForANameMakesItsRowInvalidAndTheRunFail)
{
    const QString hard = QString(25, QLatin1Char('a')) + QStringLiteral("!c.txt");
    makeFiles({hard, QStringLiteral("c.txt")});
    const QStringList method{"--regex", "--replace", "(a+)+b|c", "--with", "C", "--all"};
    const CliResult text = run(QStringList{"preview"} + method + QStringList{"."});
    EXPECT_EQ(text.exitCode, 1) << Text(text.err);
    EXPECT_TRUE(text.out.contains("invalid\t" + QFile::encodeName(files() + "/" + hard) + "\t"
                                  + hard.toUtf8() + "\tthe pattern is too complex for this name\n"))
        << Text(text.out);
    const CliResult counted = run(QStringList{"preview", "--json"} + method + QStringList{"."});
    EXPECT_EQ(counted.exitCode, 1);
    EXPECT_EQ(json(counted).value("conflicts").toInt(), 1);
    EXPECT_FALSE(json(counted).value("ok").toBool());
    const CliResult applied = run(QStringList{"apply"} + method + QStringList{"."});
    EXPECT_EQ(applied.exitCode, 1) << Text(applied.err);
    EXPECT_EQ(namesIn(), (QStringList{"C.txt", hard}));
}

// With several steps the row keeps the failure of the step that could not make its name,
// and a saved plan carries it: apply refuses that row and renames the others.
TEST_F(CliTest, ARowThatAStepCouldNotNameStaysInvalidThroughLaterStepsAndItsPlan)
{
    const QString hard = QString(25, QLatin1Char('a')) + QStringLiteral("!c.TXT");
    makeFiles({hard, QStringLiteral("c.TXT")});
    const QStringList method{"--regex", "--replace", "(a+)+b|c", "--with", "x", "--ext-case", "lower"};
    const QByteArray invalid = "invalid\t" + QFile::encodeName(files() + "/" + hard) + "\t" + hard.toUtf8()
                             + "\tthe pattern is too complex for this name\n";
    const CliResult text = run(QStringList{"preview"} + method + QStringList{"."});
    EXPECT_EQ(text.exitCode, 1) << Text(text.err);
    EXPECT_TRUE(text.out.contains(invalid)) << Text(text.out);
    EXPECT_TRUE(text.out.contains("\tx.txt\n")) << Text(text.out);

    const QString plan = temp() + QStringLiteral("/plan.json");
    EXPECT_EQ(run(QStringList{"preview", "--plan-out", plan} + method + QStringList{"."}).exitCode, 1);
    const QJsonArray rows = json({0, ReadTestFile(plan), {}}).value("rows").toArray();
    ASSERT_EQ(rows.size(), 2);
    const QJsonObject failed = rows.at(rows.at(0).toObject().value("old").toString() == hard ? 0 : 1).toObject();
    EXPECT_EQ(failed.value("old").toString(), hard);
    EXPECT_EQ(failed.value("failure").toString(), "the pattern is too complex for this name");
    const CliResult applied = run({"apply", "--plan", plan});
    EXPECT_EQ(applied.exitCode, 1) << Text(applied.err);
    EXPECT_TRUE(applied.out.contains("the pattern is too complex for this name")) << Text(applied.out);
    EXPECT_EQ(namesIn(), (QStringList{hard, "x.txt"}));
}

TEST_F(CliTest, PreviewShowsEveryNewNameAndChangesNothing)
{
    makeFiles({QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("c.md")});
    const CliResult r = run({"preview", "--prefix", "x_", "--skip", "b*", "--json", "."});
    EXPECT_EQ(r.exitCode, 0) << Text(r.err);
    const QJsonObject o = json(r);
    EXPECT_EQ(o.value("method").toString(), "PrefixSuffix");
    QStringList news = Strings(o.value("rows").toArray(), "new");
    news.sort();
    EXPECT_EQ(news, (QStringList{"x_a.txt", "x_c.md"}));
    EXPECT_EQ(namesIn(), (QStringList{"a.txt", "b.txt", "c.md"}));

    // The main window's "reset on each folder" box, for numbering through subfolders.
    makeFiles({QStringLiteral("one/a.txt"), QStringLiteral("one/b.txt"), QStringLiteral("two/c.txt")});
    const QJsonObject reset = json(run({"preview", "--number", "--start", "1", "--reset-each-folder", "-r",
                                        "--only", "?.txt", "--json", "one/.."}));
    QStringList numbered;
    for (const QJsonValue &row : reset.value("rows").toArray())
        if (row.toObject().value("location").toString() != files())
            numbered.append(row.toObject().value("new").toString());
    EXPECT_EQ(numbered, (QStringList{"1.txt", "2.txt", "1.txt"}));

    const CliResult text = run({"preview", "--suffix", "_1", "--only", "*.md", "."});
    EXPECT_EQ(text.out, "rename\t" + QFile::encodeName(files()) + "/c.md\tc_1.md\n");
}

TEST_F(CliTest, PreviewGivesEachRowItsStatusReasonAndApplyOrder)
{
    struct Case
    {
        QStringList files;
        QStringList options;
        QStringList statuses; // by the rows' names in order
        std::vector<int> order;
    };
    const std::vector<Case> cases{
        {{"1.txt", "2.txt"}, {"--number", "--start", "2"}, {"chain", "rename"}, {2, 1}},
        {{"ab.txt", "ba.txt"}, {"--reverse"}, {"swap", "swap"}, {1, 2}},
        {{"a1.txt", "a2.txt"}, {"--delete", "1", "--at", "2"}, {"duplicate", "duplicate"}, {0, 0}},
        {{"p.txt", "xp.txt"}, {"--prefix", "x", "--only", "p.txt"}, {"exists"}, {0}},
        {{"a.txt"}, {"--replace", "q", "--with", "r"}, {"unchanged"}, {1}},
    };
    int n = 0;
    for (const Case &c : cases) {
        const QString folder = QStringLiteral("case%1").arg(++n);
        QStringList paths;
        for (const QString &f : c.files)
            paths.append(folder + QLatin1Char('/') + f);
        makeFiles(paths);
        QStringList args{QStringLiteral("preview"), QStringLiteral("--json")};
        args += c.options;
        args.append(folder);
        const CliResult r = run(args);
        EXPECT_EQ(r.exitCode, 0) << Text(r.err);
        const QJsonArray rows = json(r).value("rows").toArray();
        EXPECT_EQ(Strings(rows, "status"), c.statuses) << c.options.join(QLatin1Char(' ')).toStdString();
        for (size_t i = 0; i < c.order.size() && qsizetype(i) < rows.size(); ++i)
            EXPECT_EQ(rows.at(qsizetype(i)).toObject().value("order").toInt(0), c.order[i]) << folder.toStdString();
        for (const QJsonValue &row : rows) {
            const QString status = row.toObject().value("status").toString();
            if (status == "duplicate" || status == "exists") {
                EXPECT_FALSE(row.toObject().value("reason").toString().isEmpty()) << status.toStdString();
            }
        }
    }
    EXPECT_EQ(namesIn(QStringLiteral("case2")), (QStringList{"ab.txt", "ba.txt"}));

    // Apply completes the swap through a temporary name.
    WriteTestFile(files() + QStringLiteral("/case2/ab.txt"), "first");
    const CliResult swapped = run({"apply", "--reverse", "case2"});
    EXPECT_EQ(swapped.exitCode, 0) << Text(swapped.err);
    EXPECT_EQ(ReadTestFile(files() + QStringLiteral("/case2/ba.txt")), "first");
    EXPECT_EQ(namesIn(QStringLiteral("case2")), (QStringList{"ab.txt", "ba.txt"}));
}

TEST_F(CliTest, MethodOptionsFillTheTabsWithTheirDefaults)
{
    struct Case
    {
        QStringList options;
        QString oldName;
        QString newName;
    };
    const std::vector<Case> cases{
        {{"--number", "--pad", "000", "--after"}, "a.txt", "000a.txt"},
        {{"--number", "--start", "7", "--before"}, "a.txt", "a7.txt"},
        {{"--number", "--alpha", "--start", "C"}, "a.txt", "c.txt"},
        {{"--insert", "X", "--at", "2"}, "abc.txt", "aXbc.txt"},
        {{"--insert", "X"}, "abc.txt", "Xabc.txt"},
        {{"--delete", "1", "--at", "2"}, "abc.txt", "ac.txt"},
        {{"--delete", "", "--at", "2"}, "abc.txt", "a.txt"},
        {{"--replace", "b", "--with", "Y"}, "aBcb.txt", "aYcb.txt"},
        {{"--replace", "b", "--with", "Y", "--all", "--case-sensitive"}, "aBcb.txt", "aBcY.txt"},
        {{"--remove", "b", "--occurrence", "2"}, "abcb.txt", "abc.txt"},
        {{"--replace", "^(\\w+)-(\\d+)$", "--with", "\\2_\\1", "--regex"}, "track-07.mp3", "07_track.mp3"},
        {{"--date", "05-Dec-2026", "--parts", "YYYY,MM,DD", "--separators", "-,-", "--prefix", "p"}, "a.txt",
         "p2026-12-05.txt"},
        {{"--date", "2026-01-31", "--by", "month", "--parts", "YYYY,MM"}, "a.txt", "202601.txt"},
        {{"--case", "upper", "--ext", "change:md"}, "abc.txt", "ABC.md"},
        {{"--case", "proper", "--ext-case", "upper"}, "abc def.txt", "Abc Def.TXT"},
        {{"--reverse", "--ext", "remove"}, "abc.txt", "cba"},
    };
    int n = 0;
    for (const Case &c : cases) {
        const QString folder = QStringLiteral("case%1").arg(++n);
        makeFiles({folder + QLatin1Char('/') + c.oldName});
        QStringList args{QStringLiteral("preview"), QStringLiteral("--json")};
        args += c.options;
        args.append(folder);
        const CliResult r = run(args);
        EXPECT_EQ(r.exitCode, 0) << c.options.join(QLatin1Char(' ')).toStdString() << "\n" << Text(r.err);
        EXPECT_EQ(Strings(json(r).value("rows").toArray(), "new"), QStringList{c.newName})
            << c.options.join(QLatin1Char(' ')).toStdString();
    }
}

TEST_F(CliTest, ApplyRenamesPrintsEachOutcomeAndSavesTheLog)
{
    makeFiles({QStringLiteral("a.txt"), QStringLiteral("b.txt")});
    const QString log = temp() + QStringLiteral("/rename.log");
    const CliResult r = run({"apply", "--suffix", "_1", "--log", log, "."});
    EXPECT_EQ(r.exitCode, 0) << Text(r.err);
    EXPECT_EQ(namesIn(), (QStringList{"a_1.txt", "b_1.txt"}));
    EXPECT_TRUE(r.out.contains("renamed\t" + QFile::encodeName(files()) + "/a.txt\ta_1.txt\n")) << Text(r.out);
    // The summary is for a person at a terminal; a script's standard error holds none.
    EXPECT_FALSE(r.err.contains("renamed successfully")) << Text(r.err);
    const QByteArray saved = ReadTestFile(log);
    EXPECT_TRUE(saved.contains("METHOD : Prefix/Suffix")) << Text(saved);
    EXPECT_TRUE(saved.contains("Renamed [" + QFile::encodeName(files()) + "/a.txt] -> [")) << Text(saved);

    const CliResult quiet = run({"apply", "--number", "--pad", "0", "--json", "--quiet", "."});
    EXPECT_EQ(quiet.exitCode, 0);
    EXPECT_TRUE(quiet.err.isEmpty()) << Text(quiet.err);
    const QJsonObject o = json(quiet);
    EXPECT_EQ(o.value("renamed").toInt(), 2);
    EXPECT_EQ(o.value("failed").toInt(), 0);
    EXPECT_EQ(Strings(o.value("rows").toArray(), "outcome"), (QStringList{"renamed", "renamed"}));
    EXPECT_EQ(namesIn(), (QStringList{"0.txt", "1.txt"}));
}

TEST_F(CliTest, APrefixKeepsTheCharactersLinuxAllowsAndItsBlankBeforeTheName)
{
    makeFiles({QStringLiteral("a.txt"), QStringLiteral("b.txt")});
    const CliResult r = run({"apply", "--prefix", "2024: ", "--only", "a.txt", "."});
    EXPECT_EQ(r.exitCode, 0) << Text(r.err);
    const CliResult back = run({"apply", "--replace", "b", "--with", "\\b?", "--only", "b.txt", "."});
    EXPECT_EQ(back.exitCode, 0) << Text(back.err);
    EXPECT_EQ(namesIn(), (QStringList{"2024: a.txt", "\\b?.txt"}));
}

TEST_F(CliTest, ApplyExitsOneWhenARenameFailsAndNeverReplacesAFile)
{
    makeFiles({QStringLiteral("a.txt")});
    WriteTestFile(files() + QStringLiteral("/x_a.txt"), "keep");
    const CliResult r = run({"apply", "--prefix", "x_", "--only", "a.txt", "--json", "."});
    EXPECT_EQ(r.exitCode, 1) << Text(r.err);
    const QJsonObject o = json(r);
    EXPECT_FALSE(o.value("ok").toBool(true));
    EXPECT_EQ(o.value("failed").toInt(), 1);
    // The name is taken: the row is skipped with its reason, and nothing is replaced.
    EXPECT_EQ(Strings(o.value("rows").toArray(), "outcome"), QStringList{"skipped"});
    EXPECT_FALSE(o.value("rows").toArray().at(0).toObject().value("reason").toString().isEmpty());
    EXPECT_EQ(ReadTestFile(files() + QStringLiteral("/x_a.txt")), "keep");
    EXPECT_EQ(namesIn(), (QStringList{"a.txt", "x_a.txt"}));
}

TEST_F(CliTest, NamesThatAreNotUtf8KeepTheirBytesInListingsAndRenames)
{
    const QByteArray folder = QFile::encodeName(files());
    const QByteArray raw = folder + "/caf\xe9.txt";
    const int fd = ::open(raw.constData(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(fd, 0);
    ::close(fd);

    const CliResult text = run({"list", "."});
    EXPECT_TRUE(text.out.startsWith("caf\xe9.txt\t")) << Text(text.out);
    const CliResult listed = run({"list", "--json", "."});
    // The byte travels as the escape that Python's json and os.fsencode() turn back into it.
    EXPECT_TRUE(listed.out.contains("\"name\":\"caf\\udce9.txt\"")) << Text(listed.out);
    EXPECT_EQ(json(listed).value("rows").toArray().size(), 1);

    const CliResult applied = run({"apply", "--prefix", "x_", "."});
    EXPECT_EQ(applied.exitCode, 0) << Text(applied.err);
    EXPECT_EQ(applied.out, "renamed\t" + raw + "\tx_caf\xe9.txt\n");
    EXPECT_EQ(::access((folder + "/x_caf\xe9.txt").constData(), F_OK), 0);
    EXPECT_NE(::access(raw.constData(), F_OK), 0);
    ::unlink((folder + "/x_caf\xe9.txt").constData());

    // A file argument with such bytes reaches the file itself.
    const QByteArray song = folder + "/s\xf6ng.mp3";
    WriteTestFile(files() + QStringLiteral("/song.mp3"), QByteArray(1000, '\0'));
    ASSERT_EQ(::rename((folder + "/song.mp3").constData(), song.constData()), 0);
    const CliResult set = runShell(QStringLiteral("\"$CLI\" tags set --artist A \"$(printf 's\\366ng.mp3')\""));
    EXPECT_EQ(set.exitCode, 0) << Text(set.err);
    EXPECT_EQ(set.out, "set\t" + song + "\n");
    const CliResult read = runShell(QStringLiteral("\"$CLI\" tags read --json \"$(printf 's\\366ng.mp3')\""));
    EXPECT_TRUE(read.out.contains("s\\udcf6ng.mp3\"")) << Text(read.out);
    EXPECT_EQ(json(read).value("files").toArray().at(0).toObject().value("v1").toObject().value("artist").toString(),
              "A");
    ::unlink(song.constData());
}

TEST_F(CliTest, TagsSetTakesFieldsFromNames)
{
    WriteTestFile(files() + QStringLiteral("/01 - Abba - Waterloo.mp3"), QByteArray(4000, '\0'));
    WriteTestFile(files() + QStringLiteral("/cover.mp3"), QByteArray(4000, '\0'));
    const CliResult r = run({"tags", "set", "--v2", "--json", "--from-name", "<Track> - <Artist> - <Title>", "--artist",
                             "ABBA", "01 - Abba - Waterloo.mp3", "cover.mp3"});
    EXPECT_EQ(r.exitCode, 1) << Text(r.err);
    const QJsonArray outcomes = json(r).value("files").toArray();
    ASSERT_EQ(outcomes.size(), 2);
    EXPECT_EQ(outcomes.at(0).toObject().value("outcome").toString(), "set");
    EXPECT_EQ(outcomes.at(1).toObject().value("outcome").toString(), "no-match");
    EXPECT_EQ(outcomes.at(1).toObject().value("error").toString(), "The name does not match the mask");

    const QJsonObject v2 = json(run({"tags", "read", "--json", "01 - Abba - Waterloo.mp3"}))
                               .value("files").toArray().at(0).toObject().value("v2").toObject();
    EXPECT_EQ(v2.value("artist").toString(), "ABBA"); // the option wins over the name
    EXPECT_EQ(v2.value("title").toString(), "Waterloo");
    EXPECT_EQ(v2.value("track").toString(), "1");
}

TEST_F(CliTest, TagsSetWritesOnlyTheFieldsGiven)
{
    WriteTestFile(files() + QStringLiteral("/song.mp3"), QByteArray(4000, '\0'));
    WriteTestFile(files() + QStringLiteral("/notes.txt"), "text");
    EXPECT_EQ(run({"tags", "set", "--artist", "Björk", "--genre", "rock", "song.mp3"}).exitCode, 0);
    EXPECT_EQ(run({"tags", "set", "--title", "Jóga", "song.mp3"}).exitCode, 0);
    EXPECT_EQ(run({"tags", "set", "--v2", "--album", "Homogenic", "--genre", "13", "--track", "5/12", "song.mp3"}).exitCode, 0);
    EXPECT_EQ(run({"tags", "set", "--track", "7", "song.mp3"}).exitCode, 0);

    const CliResult r = run({"tags", "read", "--json", "song.mp3"});
    EXPECT_EQ(r.exitCode, 0) << Text(r.err);
    const QJsonObject file = json(r).value("files").toArray().at(0).toObject();
    const QJsonObject v1 = file.value("v1").toObject();
    EXPECT_EQ(v1.value("artist").toString(), QString::fromUtf8("Björk"));
    EXPECT_EQ(v1.value("title").toString(), QString::fromUtf8("Jóga"));
    EXPECT_EQ(v1.value("genre").toInt(), 17);
    EXPECT_EQ(v1.value("genre_name").toString(), "Rock");
    EXPECT_EQ(v1.value("track").toString(), "7");
    const QJsonObject v2 = file.value("v2").toObject();
    EXPECT_EQ(v2.value("album").toString(), "Homogenic");
    EXPECT_EQ(v2.value("artist").toString(), "");
    EXPECT_EQ(v2.value("genre").toInt(), 13);
    EXPECT_EQ(v2.value("track").toString(), "5/12");

    const CliResult text = run({"tags", "read", "song.mp3"});
    EXPECT_TRUE(text.out.contains("  v1.artist: Björk\n")) << Text(text.out);
    EXPECT_TRUE(text.out.contains("  v2.album: Homogenic\n")) << Text(text.out);

    // Files that are no MP3 are skipped, as the window leaves them; a missing MP3 fails.
    const CliResult mixed = run({"tags", "set", "--json", "--artist", "X", "notes.txt", "gone.mp3", "song.mp3"});
    EXPECT_EQ(mixed.exitCode, 1);
    EXPECT_EQ(Strings(json(mixed).value("files").toArray(), "outcome"), (QStringList{"skipped", "failed", "set"}));
    EXPECT_EQ(ReadTestFile(files() + QStringLiteral("/notes.txt")), "text");
    const CliResult mp3sWritten = run({"tags", "set", "--json", "--artist", "Y", "notes.txt", "song.mp3"});
    EXPECT_EQ(mp3sWritten.exitCode, 0) << Text(mp3sWritten.err);
    const QJsonObject written = json(mp3sWritten);
    EXPECT_TRUE(written.value("ok").toBool());
    EXPECT_EQ(written.value("skipped").toInt(), 1);
    EXPECT_EQ(written.value("failed").toInt(), 0);
    EXPECT_EQ(written.value("files").toArray().at(0).toObject().value("error").toString(), "Non MP3 File");
    const CliResult textRun = run({"tags", "set", "--artist", "Z", "notes.txt"});
    EXPECT_EQ(textRun.exitCode, 0);
    EXPECT_TRUE(textRun.out.startsWith("skipped\t")) << Text(textRun.out);
    EXPECT_EQ(run({"tags", "read", "gone.mp3"}).exitCode, 1);
}

// A plain relative path is opened as given, any other by its clean absolute path, which
// the output shows: "link/.." is the working folder here, not the link target's parent.
TEST_F(CliTest, TagsReadShowsAndReadsTheFileOfTheCleanAbsolutePath)
{
    const auto v1Titled = [](const QByteArray &title) {
        return QByteArray(300, '\x55') + "TAG" + title.leftJustified(30, '\0') + QByteArray(94, '\0') + char(255);
    };
    QDir(files()).mkpath(QStringLiteral("sub/deeper"));
    WriteTestFile(files() + QStringLiteral("/song.mp3"), v1Titled("Here"));
    WriteTestFile(files() + QStringLiteral("/sub/song.mp3"), v1Titled("In sub"));
    ASSERT_TRUE(QFile::link(QStringLiteral("sub/deeper"), files() + QStringLiteral("/link")));
    const QByteArray here = (files() + QStringLiteral("/song.mp3")).toUtf8() + ":\n  v1.title: Here\n";
    for (const char *given : {"song.mp3", "./song.mp3", "link/../song.mp3", "sub/../song.mp3"}) {
        SCOPED_TRACE(given);
        const CliResult r = run({"tags", "read", given});
        EXPECT_EQ(r.exitCode, 0) << Text(r.err);
        EXPECT_EQ(r.out, here);
    }
    EXPECT_TRUE(run({"tags", "read", "sub/song.mp3"}).out.contains("v1.title: In sub"));
}

TEST_F(CliTest, TagsReadOfManyFilesKeepsTheOrderOfTheArguments)
{
    // Enough files for the read to spread over threads; each names its number in both tags.
    const auto tagged = [](int i) {
        const QByteArray title = "Title " + QByteArray::number(i);
        QByteArray frame = "TIT2" + QByteArray(4, '\0') + QByteArray(2, '\0') + '\0' + title;
        frame[7] = char(title.size() + 1);
        QByteArray v2 = QByteArray("ID3\x03\x00\x00\x00\x00\x00", 9) + char(frame.size()) + frame;
        QByteArray v1 = "TAG" + ("Song " + QByteArray::number(i)).leftJustified(30, '\0');
        v1 += QByteArray(30 + 30 + 4 + 30, '\0') + char(255);
        return v2 + QByteArray(500 + i % 300, '\0') + v1;
    };
    const int count = 700;
    QStringList args{"tags", "read"};
    QByteArray expected;
    for (int i = count - 1; i >= 0; --i) {
        const QString name = QStringLiteral("%1.mp3").arg(i);
        WriteTestFile(files() + QLatin1Char('/') + name, tagged(i));
        if (i == count / 2)
            args << QStringLiteral("gone.mp3");
        args << name;
        expected += (files() + QLatin1Char('/') + name).toUtf8() + ":\n  v1.title: Song " + QByteArray::number(i)
            + "\n  v2.title: Title " + QByteArray::number(i) + "\n";
    }
    const CliResult text = run(args);
    EXPECT_EQ(text.exitCode, 1);
    EXPECT_EQ(text.err, "tessaly-cli: gone.mp3: no such file\n");
    EXPECT_EQ(text.out, expected);

    args.insert(2, QStringLiteral("--json"));
    const QJsonArray read = json(run(args)).value("files").toArray();
    ASSERT_EQ(read.size(), count + 1);
    for (int k = 0; k < read.size(); ++k) {
        const QJsonObject file = read.at(k).toObject();
        const QString arg = args.at(k + 3);
        EXPECT_EQ(file.value("path").toString(), files() + QLatin1Char('/') + arg);
        if (arg == QLatin1String("gone.mp3")) {
            EXPECT_EQ(file.value("error").toString(), "no such file");
            continue;
        }
        EXPECT_EQ(file.value("v2").toObject().value("title").toString(), QStringLiteral("Title ") + arg.chopped(4));
    }
}

// A file that exists but cannot be opened is a failure with its reason, never a file
// without a tag.
TEST_F(CliTest, TagsReadOfAFileThatCannotBeOpenedFailsWithTheReason)
{
    const QString path = files() + QStringLiteral("/locked.mp3");
    WriteTestFile(path, QByteArray(200, 'x'));
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::Permissions()));
    OpenToOtherUsers(temp());
    OpenToOtherUsers(files());
    const QByteArray command = "LC_ALL=C.UTF-8 XDG_CONFIG_HOME=/nonexistent XDG_STATE_HOME=/nonexistent '"
        TESSALY_CLI_PATH "' tags read '" + path.toUtf8() + "' 2>&1; echo \"rc=$?\"";
    const BoundRun run = RunWherePermissionsBind([&] {
        QByteArray output;
        if (FILE *p = ::popen(command.constData(), "r")) {
            char buffer[512];
            while (const size_t n = ::fread(buffer, 1, sizeof buffer, p))
                output.append(buffer, qsizetype(n));
            ::pclose(p);
        }
        return output;
    });
    if (!run.ran)
        GTEST_SKIP() << run.why.toStdString();
    EXPECT_TRUE(run.output.startsWith("tessaly-cli: " + path.toUtf8() + ": cannot be read: ")) << Text(run.output);
    EXPECT_FALSE(run.output.contains("(no tag)")) << Text(run.output);
    EXPECT_TRUE(run.output.endsWith("rc=1\n")) << Text(run.output);
}

// The program starts without libcrypto: it is loaded on the first hash (platform/Sha256),
// which reading tags or listing never makes. Code that calls libcrypto directly would
// load it into every run again.
TEST_F(CliTest, StartsWithoutLoadingLibcrypto)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LD_TRACE_LOADED_OBJECTS"), QStringLiteral("1"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(TESSALY_CLI_PATH), {QStringLiteral("--version")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QByteArray loaded = p.readAllStandardOutput();
    EXPECT_TRUE(loaded.contains("libQt6Core")) << Text(loaded);
    EXPECT_FALSE(loaded.contains("libcrypto")) << Text(loaded);
}

TEST_F(CliTest, PresetsOfTheWindowFillTheTabAndOptionsChangeThem)
{
    makeFiles({QStringLiteral("a b c.txt")});
    WriteTestFile(temp() + QStringLiteral("/config/tessaly/Presets.ini"),
                  "[ReplaceRemove:Underscores]\r\noptReplace=\"1\"\r\ntxtReplaceThis=\" \"\r\n"
                  "txtReplaceWith=\"_\"\r\nchkAllOccurance=\"1\"\r\n");
    const CliResult listed = run({"presets"});
    EXPECT_EQ(listed.out, "ReplaceRemove:Underscores\n");

    const QJsonObject plain = json(run({"preview", "--preset", "ReplaceRemove:Underscores", "--json", "."}));
    EXPECT_EQ(Strings(plain.value("rows").toArray(), "new"), QStringList{"a_b_c.txt"});
    const QJsonObject changed = json(run({"preview", "--preset", "Replace/Remove:Underscores", "--with", "-", "--json", "."}));
    EXPECT_EQ(Strings(changed.value("rows").toArray(), "new"), QStringList{"a-b-c.txt"});

    const CliResult missing = run({"preview", "--preset", "ReplaceRemove:Dots", "."});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_TRUE(missing.err.contains("--preset: ")) << Text(missing.err);
    // A method of another tab is a step of its own after the preset's.
    const QJsonObject twoSteps = json(run({"preview", "--preset", "ReplaceRemove:Underscores", "--case", "upper", "--json", "."}));
    EXPECT_EQ(Strings(twoSteps.value("rows").toArray(), "new"), QStringList{"A_B_C.txt"});
    EXPECT_EQ(twoSteps.value("method").toString(), "ReplaceRemove+General");
}

TEST_F(CliTest, ApplyIsRecordedInTheJournalAndUndoRenamesItBack)
{
    makeFiles({QStringLiteral("a.txt"), QStringLiteral("b.txt")});
    const QJsonObject applied = json(run({"apply", "--prefix", "x_", "--json", "."}));
    const QString batch = applied.value("batch").toString();
    EXPECT_FALSE(batch.isEmpty());
    EXPECT_EQ(namesIn(), (QStringList{"x_a.txt", "x_b.txt"}));

    const QJsonArray history = json(run({"history", "--json"})).value("batches").toArray();
    ASSERT_EQ(history.size(), 1);
    EXPECT_EQ(history.at(0).toObject().value("id").toString(), batch);
    EXPECT_EQ(history.at(0).toObject().value("kind").toString(), "Apply");
    EXPECT_EQ(history.at(0).toObject().value("state").toString(), "finished");
    EXPECT_EQ(history.at(0).toObject().value("done").toInt(), 2);
    EXPECT_TRUE(QDir(temp() + QStringLiteral("/state/tessaly/journal")).exists());

    const CliResult undone = run({"undo"});
    EXPECT_EQ(undone.exitCode, 0) << Text(undone.err);
    EXPECT_EQ(namesIn(), (QStringList{"a.txt", "b.txt"}));
    const QJsonArray after = json(run({"history", "--json"})).value("batches").toArray();
    ASSERT_EQ(after.size(), 2);
    EXPECT_EQ(after.at(1).toObject().value("state").toString(), "undone");
    const CliResult nothingLeft = run({"undo"});
    EXPECT_EQ(nothingLeft.exitCode, 2);
    EXPECT_TRUE(nothingLeft.err.contains("no batch in the journal can be undone")) << Text(nothingLeft.err);
    EXPECT_EQ(run({"undo", "no-such-batch"}).exitCode, 2);

    // An item renamed since is left alone, and the run says so.
    const QString second = json(run({"apply", "--suffix", "_1", "--json", "."})).value("batch").toString();
    ASSERT_TRUE(QFile::rename(files() + QStringLiteral("/a_1.txt"), files() + QStringLiteral("/mine.txt")));
    const CliResult partly = run({"undo", "--json", second});
    EXPECT_EQ(partly.exitCode, 1);
    const QJsonObject report = json(partly);
    EXPECT_EQ(report.value("undone").toInt(), 1);
    ASSERT_EQ(report.value("left").toArray().size(), 1);
    EXPECT_TRUE(report.value("left").toArray().at(0).toString().contains("a_1.txt"));
    EXPECT_EQ(namesIn(), (QStringList{"b.txt", "mine.txt"}));
}

TEST_F(CliTest, TagsSetIsRecordedInTheJournalAndUndoPutsTheOldTagsBack)
{
    const QByteArray audio(3000, '\x55');
    WriteTestFile(files() + QStringLiteral("/song.mp3"), audio);
    const QJsonObject set = json(run({"tags", "set", "--json", "--artist", "New", "song.mp3"}));
    const QString batch = set.value("batch").toString();
    EXPECT_FALSE(batch.isEmpty());
    const QJsonArray history = json(run({"history", "--json"})).value("batches").toArray();
    ASSERT_EQ(history.size(), 1);
    EXPECT_EQ(history.at(0).toObject().value("kind").toString(), "Set Tag");

    const CliResult undone = run({"undo", batch});
    EXPECT_EQ(undone.exitCode, 0) << Text(undone.err);
    EXPECT_EQ(ReadTestFile(files() + QStringLiteral("/song.mp3")), audio);
}

TEST_F(CliTest, TagsSetWritesBothTagsInOneBatchThatUndoPutsBack)
{
    const QByteArray audio(3000, '\x33');
    WriteTestFile(files() + QStringLiteral("/song.mp3"), audio);
    const CliResult set = run({"tags", "set", "--json", "--v1", "--v2", "--artist", "Both", "--track", "3", "song.mp3"});
    ASSERT_EQ(set.exitCode, 0) << Text(set.err);
    EXPECT_EQ(json(set).value("tag").toString(), "ID3V1+ID3V2");
    const QJsonObject file = json(run({"tags", "read", "--json", "song.mp3"})).value("files").toArray().at(0).toObject();
    EXPECT_EQ(file.value("v1").toObject().value("artist").toString(), "Both");
    EXPECT_EQ(file.value("v2").toObject().value("artist").toString(), "Both");
    EXPECT_EQ(file.value("v1").toObject().value("track").toString(), "3");
    EXPECT_EQ(file.value("v2").toObject().value("track").toString(), "3");
    ASSERT_EQ(json(run({"history", "--json"})).value("batches").toArray().size(), 1);

    const CliResult undone = run({"undo", json(set).value("batch").toString()});
    EXPECT_EQ(undone.exitCode, 0) << Text(undone.err);
    EXPECT_EQ(ReadTestFile(files() + QStringLiteral("/song.mp3")), audio);
}

TEST_F(CliTest, TagsSetOfBothTagsIntoATinyFileWritesTheId3v2TagAndSaysId3v1WasSkipped)
{
    WriteTestFile(files() + QStringLiteral("/tiny.mp3"), QByteArray(100, '\x33'));
    WriteTestFile(files() + QStringLiteral("/song.mp3"), QByteArray(3000, '\x33'));
    const CliResult set = run({"tags", "set", "--json", "--v1", "--v2", "--title", "T", "tiny.mp3", "song.mp3"});
    ASSERT_EQ(set.exitCode, 0) << Text(set.err);
    const QJsonArray written = json(set).value("files").toArray();
    EXPECT_EQ(written.at(0).toObject().value("outcome").toString(), "set");
    EXPECT_TRUE(written.at(0).toObject().value("skipped").toString().contains("ID3v1"));
    EXPECT_TRUE(written.at(1).toObject().value("skipped").isNull());
    const QJsonObject tiny = json(run({"tags", "read", "--json", "tiny.mp3"})).value("files").toArray().at(0).toObject();
    EXPECT_EQ(tiny.value("v2").toObject().value("title").toString(), "T");

    WriteTestFile(files() + QStringLiteral("/tiny2.mp3"), QByteArray(20, '\x33'));
    const CliResult line = run({"tags", "set", "--v1", "--v2", "--title", "U", "tiny2.mp3"});
    EXPECT_EQ(line.exitCode, 0) << Text(line.err);
    EXPECT_TRUE(line.out.startsWith("set\t")) << Text(line.out);
    EXPECT_TRUE(line.out.contains("\tID3v1 skipped")) << Text(line.out);
}

namespace {

// A batch as a crash leaves it: its plan in the journal, its rename done, no end.
QString WriteUnfinishedBatch(const QString &journalFolder, const QString &folder, const char *from, const char *to)
{
    BatchJournal journal{JournalStore(journalFolder)};
    JournalBatch batch;
    batch.kind = BatchKind::Apply;
    batch.folder = QFile::encodeName(folder);
    RenameRecord step;
    step.folder = batch.folder;
    step.oldName = from;
    step.newName = to;
    batch.renames.push_back(step);
    QString reason;
    EXPECT_TRUE(journal.Begin(batch, reason)) << reason.toStdString();
    EXPECT_EQ(::rename((batch.folder + '/' + from).constData(), (batch.folder + '/' + to).constData()), 0);
    return journal.id();
}

} // namespace

TEST_F(CliTest, AnUnfinishedBatchIsRolledBackOrKept)
{
    makeFiles({QStringLiteral("a.txt"), QStringLiteral("c.txt")});
    const QString journalFolder = temp() + QStringLiteral("/state/tessaly/journal");
    const QString rolled = WriteUnfinishedBatch(journalFolder, files(), "a.txt", "b.txt");
    const QString kept = WriteUnfinishedBatch(journalFolder, files(), "c.txt", "d.txt");
    EXPECT_EQ(namesIn(), (QStringList{"b.txt", "d.txt"}));
    const QJsonArray before = json(run({"history", "--json"})).value("batches").toArray();
    EXPECT_EQ(Strings(before, "state"), (QStringList{"did not finish", "did not finish"}));

    const CliResult keep = run({"undo", "--keep"});
    EXPECT_EQ(keep.exitCode, 0) << Text(keep.err);
    const CliResult rollBack = run({"undo", rolled});
    EXPECT_EQ(rollBack.exitCode, 0) << Text(rollBack.err);
    EXPECT_EQ(namesIn(), (QStringList{"a.txt", "d.txt"}));
    QStringList states;
    for (const QJsonValue &b : json(run({"history", "--json"})).value("batches").toArray())
        if (b.toObject().value("id").toString() == rolled || b.toObject().value("id").toString() == kept)
            states.append(b.toObject().value("id").toString() + QLatin1Char(' ') + b.toObject().value("state").toString());
    states.sort();
    QStringList expected{rolled + QStringLiteral(" undone"), kept + QStringLiteral(" kept")};
    expected.sort();
    EXPECT_EQ(states, expected);
    const CliResult again = run({"undo", "--keep", kept});
    EXPECT_EQ(again.exitCode, 2);
    EXPECT_TRUE(again.err.contains("--keep: batch")) << Text(again.err);
}

TEST_F(CliTest, ControlCharactersOfNamesShowAsQuestionMarksOnATerminalOnly)
{
    makeFiles({QStringLiteral("evil\x1b[31mred.txt")});
    const CliResult piped = run({"list", "."});
    EXPECT_TRUE(piped.out.startsWith("evil\x1b[31mred.txt\t")) << Text(piped.out);
    // script(1) gives the program a terminal.
    const CliResult onTerminal = runShell(QStringLiteral("script -qec '\"$CLI\" list .' /dev/null"));
    if (onTerminal.exitCode != 0 && (onTerminal.err.contains("script:") || onTerminal.err.contains("not found")))
        GTEST_SKIP() << "no terminal to be had here: " << Text(onTerminal.err);
    EXPECT_EQ(onTerminal.exitCode, 0) << Text(onTerminal.err);
    EXPECT_TRUE(onTerminal.out.contains("evil?[31mred.txt\t")) << Text(onTerminal.out);
    EXPECT_FALSE(onTerminal.out.contains('\x1b')) << Text(onTerminal.out);
}

// A batch in which every step failed (a folder that refuses renames) changed nothing: a
// bare undo passes over it to the batch before.
TEST_F(CliTest, ABareUndoPassesOverABatchThatChangedNothing)
{
    makeFiles({QStringLiteral("a.txt")});
    ASSERT_EQ(run({"apply", "--prefix", "x_", "."}).exitCode, 0);
    {
        BatchJournal journal{JournalStore(temp() + QStringLiteral("/state/tessaly/journal"))};
        JournalBatch batch;
        batch.kind = BatchKind::Apply;
        batch.folder = QFile::encodeName(files());
        for (const char *name : {"p.txt", "q.txt", "r.txt"}) {
            RenameRecord step;
            step.folder = batch.folder;
            step.oldName = name;
            step.newName = QByteArray("new-") + name;
            batch.renames.push_back(step);
        }
        QString reason;
        ASSERT_TRUE(journal.Begin(batch, reason)) << reason.toStdString();
        for (int i = 0; i < 3; ++i)
            journal.Step(i, false);
        journal.Finish(QStringLiteral("log"));
    }
    const QJsonArray history = json(run({"history", "--json"})).value("batches").toArray();
    ASSERT_EQ(history.size(), 2);
    EXPECT_EQ(history.at(0).toObject().value("state").toString(), "changed nothing");
    const CliResult undone = run({"undo"});
    EXPECT_EQ(undone.exitCode, 0) << Text(undone.err);
    EXPECT_EQ(namesIn(), QStringList{"a.txt"});
}

// When the journal cannot be written (a full or read-only state folder), apply renames
// nothing unless --no-journal says to go on without it.
TEST_F(CliTest, ApplyRefusesWithoutTheJournalUnlessToldToGoOnWithoutIt)
{
    makeFiles({QStringLiteral("a.txt")});
    ASSERT_TRUE(QDir(temp() + QStringLiteral("/state")).removeRecursively());
    WriteTestFile(temp() + QStringLiteral("/state"), "a file where the state folder should be");
    const CliResult refused = run({"apply", "--prefix", "x_", "."});
    EXPECT_EQ(refused.exitCode, 1) << Text(refused.err);
    EXPECT_TRUE(refused.err.contains("--no-journal renames without it")) << Text(refused.err);
    EXPECT_EQ(namesIn(), QStringList{"a.txt"});
    const CliResult renamed = run({"apply", "--prefix", "x_", "--no-journal", "."});
    EXPECT_EQ(renamed.exitCode, 0) << Text(renamed.err);
    EXPECT_EQ(namesIn(), QStringList{"x_a.txt"});

    // edit is an apply of the names typed in an editor.
    const QString editor = temp() + QStringLiteral("/editor.sh");
    WriteTestFile(editor, "#!/bin/sh\nsed -i 's/^/e_/' \"$1\"\n");
    ::chmod(QFile::encodeName(editor).constData(), 0755);
    const CliResult refusedEdit = runShell(QStringLiteral("EDITOR='%1' \"$CLI\" edit . < /dev/null").arg(editor));
    EXPECT_EQ(refusedEdit.exitCode, 1) << Text(refusedEdit.err);
    EXPECT_TRUE(refusedEdit.err.contains("--no-journal renames without it")) << Text(refusedEdit.err);
    EXPECT_EQ(namesIn(), QStringList{"x_a.txt"});
    const CliResult edited = runShell(QStringLiteral("EDITOR='%1' \"$CLI\" edit --no-journal . < /dev/null").arg(editor));
    EXPECT_EQ(edited.exitCode, 0) << Text(edited.err);
    EXPECT_EQ(namesIn(), QStringList{"e_x_a.txt"});
}

// The same for tags set: no file's tag changes without the journal unless --no-journal.
TEST_F(CliTest, TagsSetRefusesWithoutTheJournalUnlessToldToGoOnWithoutIt)
{
    const QString song = files() + QStringLiteral("/song.mp3");
    WriteTestFile(song, QByteArray(4000, '\0'));
    ASSERT_TRUE(QDir(temp() + QStringLiteral("/state")).removeRecursively());
    WriteTestFile(temp() + QStringLiteral("/state"), "a file where the state folder should be");
    const CliResult refused = run({"tags", "set", "--artist", "A", "song.mp3"});
    EXPECT_EQ(refused.exitCode, 1) << Text(refused.err);
    EXPECT_TRUE(refused.err.contains("--no-journal writes the tags without it")) << Text(refused.err);
    EXPECT_EQ(ReadTestFile(song), QByteArray(4000, '\0'));
    const CliResult written = run({"tags", "set", "--artist", "A", "--no-journal", "song.mp3"});
    EXPECT_EQ(written.exitCode, 0) << Text(written.err);
    EXPECT_NE(ReadTestFile(song), QByteArray(4000, '\0'));
}

// And for undo, with a journal that can be read but not written: nothing is put back
// unless --no-journal; then the files are, and the journal is left as it was.
TEST_F(CliTest, UndoRefusesWithoutTheJournalUnlessToldToGoOnWithoutIt)
{
    makeFiles({QStringLiteral("a.txt")});
    ASSERT_EQ(run({"apply", "--prefix", "x_", "."}).exitCode, 0);
    const QString journal = temp() + QStringLiteral("/state/tessaly/journal");
    const QStringList before = QDir(journal).entryList(QDir::Files);
    ASSERT_EQ(before.size(), 1);
    const RefusedChanges locked(journal);
    if (!locked.active())
        GTEST_SKIP() << locked.why().toStdString();
    const CliResult refused = run({"undo"});
    EXPECT_EQ(refused.exitCode, 1) << Text(refused.err);
    EXPECT_TRUE(refused.err.contains("--no-journal puts back without it")) << Text(refused.err);
    EXPECT_EQ(namesIn(), QStringList{"x_a.txt"});
    const CliResult undone = run({"undo", "--no-journal"});
    EXPECT_EQ(undone.exitCode, 0) << Text(undone.err);
    EXPECT_EQ(namesIn(), QStringList{"a.txt"});
    EXPECT_EQ(QDir(journal).entryList(QDir::Files), before);
}

// Scripts read the same output under every LANG; --locale asks for the system's language.
TEST_F(CliTest, OutputIsTheSameUnderEveryLanguageUnlessLocaleIsAsked)
{
    makeFiles({QStringLiteral("b.txt"), QStringLiteral("a.txt")});
    const CliResult touched = runShell(QStringLiteral("touch -d '2026-12-30 23:51' a.txt b.txt"));
    ASSERT_EQ(touched.exitCode, 0) << Text(touched.err);
    const CliResult c = runShell(QStringLiteral("LC_ALL=C \"$CLI\" list ."));
    ASSERT_EQ(c.exitCode, 0) << Text(c.err);
    EXPECT_TRUE(c.out.contains("30-Dec-2026 11:51 PM")) << Text(c.out);
    for (const char *language : {"de_DE.UTF-8", "fr_FR.UTF-8"}) {
        const CliResult other = runShell(QStringLiteral("LC_ALL=%1 LANG=%1 \"$CLI\" list .").arg(QLatin1String(language)));
        EXPECT_EQ(other.out, c.out) << language;
    }
    const CliResult german = runShell(QStringLiteral("LC_ALL=de_DE.UTF-8 \"$CLI\" list --locale ."));
    ASSERT_EQ(german.exitCode, 0) << Text(german.err);
    EXPECT_TRUE(german.out.contains("30-Dez-2026 11:51")) << Text(german.out);
    // The option is in the help and so in the completions.
    EXPECT_TRUE(run({"list", "--help"}).out.contains("--locale"));
}
