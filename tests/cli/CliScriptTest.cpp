// SPDX-License-Identifier: GPL-3.0-or-later
// tessaly-cli in the hands of a script: operands and lists of paths, NUL records, several
// methods in one batch, saved plans, pairs, names edited in an editor, the history's
// choices, exit statuses a script can trust and the shells' completions.
#include "cli/CliTestSupport.h"

#include "platform/FileNames.h"
#include "support/Permissions.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QJsonArray>

#include <sys/stat.h>
#include <unistd.h>

TEST_F(CliTest, TheSummaryFollowsTheRowsAndOnlyOnATerminal)
{
    makeFiles({QStringLiteral("a.txt"), QStringLiteral("b.txt")});
    const CliResult piped = run({"preview", "--prefix", "x_", "."});
    EXPECT_EQ(piped.exitCode, 0);
    EXPECT_TRUE(piped.err.isEmpty()) << Text(piped.err);
    // script(1) gives the program a terminal, on which both streams meet in order.
    const CliResult onTerminal = runShell(QStringLiteral("script -qec '\"$CLI\" apply --prefix x_ .' /dev/null"));
    if (onTerminal.exitCode != 0 && (onTerminal.err.contains("script:") || onTerminal.err.contains("not found")))
        GTEST_SKIP() << "no terminal to be had here: " << Text(onTerminal.err);
    EXPECT_EQ(onTerminal.exitCode, 0) << Text(onTerminal.err);
    const qsizetype lastRow = onTerminal.out.lastIndexOf("x_b.txt");
    const qsizetype summary = onTerminal.out.indexOf("2 file(s) renamed successfully.");
    EXPECT_GE(lastRow, 0) << Text(onTerminal.out);
    EXPECT_GT(summary, lastRow) << Text(onTerminal.out);
    EXPECT_EQ(namesIn(), (QStringList{"x_a.txt", "x_b.txt"}));
}

TEST_F(CliTest, EveryRefusalOfTheCommandLineWithJsonIsOneObject)
{
    makeFiles({QStringLiteral("a.txt")});
    const std::vector<QStringList> cases{
        {"frob", "--json"},
        {"tags", "--json"},
        {"tags", "frob", "--json"},
        {"--json", "list", "."},
        {"list", "--json", "--bogus", "."},
        {"list", "--json", "nowhere"},
        {"apply", "--json", "--prefix", "x", "--prefix", "y", "."},
        {"undo", "--json", "no-such-batch"},
    };
    for (const QStringList &args : cases) {
        const CliResult r = run(args);
        EXPECT_EQ(r.exitCode, 2) << args.join(QLatin1Char(' ')).toStdString();
        const QJsonObject o = json(r);
        EXPECT_FALSE(o.value("ok").toBool(true)) << args.join(QLatin1Char(' ')).toStdString();
        EXPECT_FALSE(o.value("errors").toArray().at(0).toObject().value("message").toString().isEmpty())
            << Text(r.out);
    }
    EXPECT_EQ(namesIn(), QStringList{"a.txt"});
}

TEST_F(CliTest, OperandsOfEveryKindAreRowsInTheOrderGivenOrSorted)
{
    makeFiles({QStringLiteral("a.jpg"), QStringLiteral("b.jpg"), QStringLiteral("photos/c2.jpg"),
               QStringLiteral("photos/c10.jpg"), QStringLiteral("photos/sub/deep.jpg")});
    const QJsonObject o = json(run({"preview", "--number", "--after", "--json", "b.jpg", "photos", "a.jpg", "b.jpg"}));
    // Each folder's items in the listing's order; an item named twice is one row.
    EXPECT_EQ(Strings(o.value("rows").toArray(), "old"), (QStringList{"b.jpg", "c2.jpg", "c10.jpg", "a.jpg"}));
    EXPECT_EQ(Strings(o.value("rows").toArray(), "new"), (QStringList{"0b.jpg", "1c2.jpg", "2c10.jpg", "3a.jpg"}));

    struct Case
    {
        QStringList sort;
        QStringList names;
    };
    const std::vector<Case> cases{
        {{"--sort", "natural"}, {"a.jpg", "b.jpg", "c2.jpg", "c10.jpg"}},
        {{"--sort", "name"}, {"a.jpg", "b.jpg", "c10.jpg", "c2.jpg"}},
        {{"--sort", "natural", "--reverse-order"}, {"c10.jpg", "c2.jpg", "b.jpg", "a.jpg"}},
        {{"--reverse-order"}, {"a.jpg", "c10.jpg", "c2.jpg", "b.jpg"}},
    };
    for (const Case &c : cases) {
        QStringList args{"list", "--json", "b.jpg", "photos", "a.jpg"};
        args += c.sort;
        EXPECT_EQ(Strings(json(run(args)).value("rows").toArray(), "name"), c.names) << c.sort.join(' ').toStdString();
    }
    // -r reaches into the folder operand's subfolders; "-r" and "-q" run together.
    const CliResult deep = run({"list", "-rq", "photos"});
    EXPECT_EQ(deep.exitCode, 0) << Text(deep.err);
    EXPECT_TRUE(deep.out.contains("deep.jpg\t")) << Text(deep.out);
}

TEST_F(CliTest, FilesFromAndNulRecordsCarryNamesWithNewlines)
{
    makeFiles({QStringLiteral("new\nline.txt"), QStringLiteral("plain.txt"), QStringLiteral("left.txt")});
    // find -print0 | tessaly-cli apply -0 --files-from -
    const CliResult applied = runShell(QStringLiteral("printf 'new\\nline.txt\\0plain.txt\\0' | \"$CLI\" apply -0 "
                                                      "--files-from - --prefix x_"));
    EXPECT_EQ(applied.exitCode, 0) << Text(applied.err);
    EXPECT_EQ(namesIn(), (QStringList{"left.txt", "x_new\nline.txt", "x_plain.txt"}));
    const QList<QByteArray> records = applied.out.split('\0');
    ASSERT_EQ(records.size(), 3) << Text(applied.out);
    EXPECT_TRUE(records.at(0).startsWith("renamed\t")) << Text(records.at(0));
    EXPECT_TRUE(records.at(0).endsWith("/new\nline.txt\tx_new\nline.txt")) << Text(records.at(0));
    EXPECT_TRUE(records.at(2).isEmpty());

    // One path a line, from a file; the list's own folder is the working folder.
    WriteTestFile(temp() + QStringLiteral("/list.txt"), "left.txt\n\nx_plain.txt\n");
    const CliResult fromFile = run({"list", "--files-from", temp() + QStringLiteral("/list.txt")});
    EXPECT_EQ(fromFile.exitCode, 0) << Text(fromFile.err);
    EXPECT_EQ(fromFile.out.count('\n'), 2) << Text(fromFile.out);
    EXPECT_TRUE(fromFile.out.startsWith("left.txt\t")) << Text(fromFile.out);
    // A list whose own name is not UTF-8 is found by its bytes.
    WriteTestFile(temp() + QStringLiteral("/list") + DecodeFileName("\xFF") + QStringLiteral(".txt"), "left.txt\n");
    const CliResult byBytes = runShell(QStringLiteral("\"$CLI\" list --files-from \"%1/list$(printf '\\377').txt\"").arg(temp()));
    EXPECT_EQ(byBytes.exitCode, 0) << Text(byBytes.err);
    EXPECT_TRUE(byBytes.out.startsWith("left.txt\t")) << Text(byBytes.out);

    const CliResult listed = run({"list", "-0", "."});
    QList<QByteArray> names;
    for (const QByteArray &record : listed.out.split('\0'))
        if (!record.isEmpty())
            names.append(record.split('\t').first());
    EXPECT_EQ(names, (QList<QByteArray>{"left.txt", "x_new\nline.txt", "x_plain.txt"}));
}

TEST_F(CliTest, MethodsOfSeveralTabsAreStepsInTheOrderGivenAndOneBatch)
{
    makeFiles({QStringLiteral("IMG_1234.JPG"), QStringLiteral("IMG_99.JPG")});
    const CliResult applied = run({"apply", "--json", "--regex", "--replace", "IMG_(\\d+)", "--with", "photo-$1",
                                   "--ext-case", "lower", "--suffix", "_v", "."});
    EXPECT_EQ(applied.exitCode, 0) << Text(applied.err);
    EXPECT_EQ(namesIn(), (QStringList{"photo-1234_v.jpg", "photo-99_v.jpg"}));
    const QJsonObject o = json(applied);
    EXPECT_EQ(o.value("method").toString(), "ReplaceRemove+General+PrefixSuffix");
    const QJsonArray history = json(run({"history", "--json"})).value("batches").toArray();
    ASSERT_EQ(history.size(), 1);
    EXPECT_EQ(history.at(0).toObject().value("method").toString(), "Replace/Remove, then General, then Prefix/Suffix");
    const CliResult undone = run({"undo"});
    EXPECT_EQ(undone.exitCode, 0) << Text(undone.err);
    EXPECT_EQ(namesIn(), (QStringList{"IMG_1234.JPG", "IMG_99.JPG"}));

    // The order of the command line is the order of the steps; numbering counts the rows.
    const auto newNames = [&](const QStringList &options) {
        QStringList args{"preview", "--json"};
        args += options;
        args.append(QStringLiteral("."));
        return Strings(json(run(args)).value("rows").toArray(), "new");
    };
    EXPECT_EQ(newNames({"--prefix", "a_", "--case", "upper"}), (QStringList{"A_IMG_99.JPG", "A_IMG_1234.JPG"}));
    EXPECT_EQ(newNames({"--case", "upper", "--prefix", "a_"}), (QStringList{"a_IMG_99.JPG", "a_IMG_1234.JPG"}));
    EXPECT_EQ(newNames({"--number", "--start", "1", "--pad", "00", "--insert", "n", "--at", "1"}),
              (QStringList{"n01.JPG", "n02.JPG"}));
    // A box option after its method's step is that step's, wherever it stands.
    EXPECT_EQ(newNames({"--start", "5", "--insert", "n", "--number", "--after", "--at", "2"}),
              (QStringList{"5InMG_99.JPG", "6InMG_1234.JPG"}));
    // The pattern sees the extension with --regex-scope name-ext; \0 is the whole match.
    EXPECT_EQ(newNames({"--regex", "--replace", "\\.JPG$", "--with", "<\\0>", "--regex-scope", "name-ext"}),
              (QStringList{"IMG_99<.JPG>", "IMG_1234<.JPG>"}));
    EXPECT_EQ(newNames({"--regex", "--replace", "(?<n>\\d+)", "--with", "${n}x"}), (QStringList{"IMG_99x.JPG", "IMG_1234x.JPG"}));
}

TEST_F(CliTest, AnUnreadableFolderIsNamedAndTheRestListedWithStatusOne)
{
    makeFiles({QStringLiteral("a.txt"), QStringLiteral("locked/hidden.txt"), QStringLiteral("open/b.txt")});
    ASSERT_EQ(::chmod(QFile::encodeName(files() + QStringLiteral("/locked")).constData(), 0), 0);
    OpenToOtherUsers(temp());
    OpenToOtherUsers(files());
    OpenToOtherUsers(files() + QStringLiteral("/open"));
    // Permission bits bind the root user only as another user.
    const QString as = ::geteuid() == 0 ? QStringLiteral("setpriv --reuid=65534 --regid=65534 --clear-groups ") : QString();
    const CliResult text = runShell(as + QStringLiteral("\"$CLI\" list -r ."));
    const CliResult doc = runShell(as + QStringLiteral("\"$CLI\" list -r --json ."));
    ::chmod(QFile::encodeName(files() + QStringLiteral("/locked")).constData(), 0755);
    if (text.err.contains("setpriv:"))
        GTEST_SKIP() << Text(text.err);
    EXPECT_EQ(text.exitCode, 1);
    EXPECT_TRUE(text.err.contains("tessaly-cli: cannot read '" + QFile::encodeName(files()) + "/locked': Permission denied"))
        << Text(text.err);
    EXPECT_TRUE(text.out.contains("a.txt\t")) << Text(text.out);
    EXPECT_TRUE(text.out.contains("b.txt\t")) << Text(text.out);
    EXPECT_EQ(doc.exitCode, 1);
    const QJsonObject o = json(doc);
    EXPECT_FALSE(o.value("ok").toBool(true));
    EXPECT_EQ(o.value("rows").toArray().size(), 2);
    EXPECT_TRUE(o.value("errors").toArray().at(0).toObject().value("message").toString().startsWith("cannot read '"));
}

TEST_F(CliTest, AWriteErrorOnStandardOutputEndsWithStatusOne)
{
    makeFiles({QStringLiteral("a.txt")});
    for (const QString &command : {QStringLiteral("list ."), QStringLiteral("preview --prefix x ."),
                                   QStringLiteral("list --json ."), QStringLiteral("--help")}) {
        const CliResult r = runShell(QStringLiteral("\"$CLI\" %1 > /dev/full").arg(command));
        EXPECT_EQ(r.exitCode, 1) << command.toStdString();
        EXPECT_TRUE(r.err.contains("tessaly-cli: standard output: No space left on device")) << Text(r.err);
    }
}

TEST_F(CliTest, HistoryAndUndoChooseTheirBatchesAndUndoCanShowFirst)
{
    makeFiles({QStringLiteral("a/1.txt"), QStringLiteral("a/2.txt"), QStringLiteral("b/3.txt")});
    const QString first = json(run({"apply", "--json", "--prefix", "x_", "a"})).value("batch").toString();
    const QString second = json(run({"apply", "--json", "--suffix", "_y", "b"})).value("batch").toString();
    ASSERT_FALSE(first.isEmpty());
    ASSERT_FALSE(second.isEmpty());

    const QJsonArray newest = json(run({"history", "--json", "--limit", "1"})).value("batches").toArray();
    ASSERT_EQ(newest.size(), 1);
    EXPECT_EQ(newest.at(0).toObject().value("id").toString(), second);
    const QJsonObject steps = json(run({"history", "--json", first}));
    EXPECT_EQ(steps.value("batch").toObject().value("id").toString(), first);
    EXPECT_EQ(Strings(steps.value("renames").toArray(), "new"), (QStringList{"x_1.txt", "x_2.txt"}));
    EXPECT_EQ(Strings(steps.value("renames").toArray(), "state"), (QStringList{"done", "done"}));
    EXPECT_TRUE(run({"history", first}).out.startsWith("done\t" + QFile::encodeName(files()) + "/a/1.txt\tx_1.txt\n"));

    // The dry run names what would go back, newest step first, and changes nothing.
    const CliResult dry = run({"undo", "--dry-run", "--folder", "a"});
    EXPECT_EQ(dry.exitCode, 0) << Text(dry.err);
    EXPECT_EQ(dry.out, "undo\t" + QFile::encodeName(files()) + "/a/x_2.txt\t2.txt\nundo\t" + QFile::encodeName(files())
                           + "/a/x_1.txt\t1.txt\n");
    EXPECT_EQ(namesIn(QStringLiteral("a")), (QStringList{"x_1.txt", "x_2.txt"}));
    // --folder takes the newest batch that touched the folder, not the newest of all.
    const QJsonObject undone = json(run({"undo", "--json", "--folder", "a"}));
    EXPECT_EQ(undone.value("batch").toString(), first);
    EXPECT_EQ(namesIn(QStringLiteral("a")), (QStringList{"1.txt", "2.txt"}));
    EXPECT_EQ(namesIn(QStringLiteral("b")), QStringList{"3_y.txt"});

    struct Case
    {
        QStringList args;
        const char *message;
    };
    for (const Case &c : std::vector<Case>{{{"history", "--limit", "0"}, "--limit: '0' is not a count of 1 or more"},
                                           {{"history", "no-such-batch"}, "no-such-batch: "},
                                           {{"undo", "--folder", "a"}, "--folder: no batch in the journal that can be undone"},
                                           {{"undo", "--folder", "b", second}, "--folder: cannot be combined with BATCH"}}) {
        const CliResult r = run(c.args);
        EXPECT_EQ(r.exitCode, 2) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(c.message)) << Text(r.err);
    }
}

TEST_F(CliTest, ShellCompletionsLoadAndOfferEveryOptionOfTheHelp)
{
    const QString dir = QStringLiteral(TESSALY_COMPLETION_DIR);
    const CliResult loaded = runShell(QStringLiteral("bash -c 'source \"%1/tessaly-cli\"; complete -p tessaly-cli'").arg(dir));
    EXPECT_EQ(loaded.exitCode, 0) << Text(loaded.err);
    EXPECT_TRUE(loaded.out.contains("-F _tessaly_cli tessaly-cli")) << Text(loaded.out);
    // What bash offers after "tessaly-cli preview --re".
    const CliResult offered = runShell(QStringLiteral("bash -c 'source \"%1/tessaly-cli\"; COMP_WORDS=(tessaly-cli preview --re); "
                                                      "COMP_CWORD=2; _tessaly_cli; echo \"${COMPREPLY[*]}\"'").arg(dir));
    const QList<QByteArray> words = offered.out.trimmed().split(' ');
    for (const QByteArray &word : {QByteArray("--regex"), QByteArray("--regex-scope"), QByteArray("--reverse-order"),
                                   QByteArray("--replace"), QByteArray("--recursive")})
        EXPECT_TRUE(words.contains(word)) << word.toStdString() << ": " << Text(offered.out) << Text(offered.err);
    for (const QByteArray &word : words)
        EXPECT_TRUE(word.startsWith("--re")) << Text(offered.out);

    // The scripts come from the options' table, so each option of every help is in each.
    QByteArray bash = ReadTestFile(dir + QStringLiteral("/tessaly-cli"));
    QByteArray zsh = ReadTestFile(dir + QStringLiteral("/_tessaly-cli"));
    QByteArray fish = ReadTestFile(dir + QStringLiteral("/tessaly-cli.fish"));
    EXPECT_EQ(run({"completion", "bash"}).out, bash);
    for (const QString &command : {QStringLiteral("list"), QStringLiteral("preview"), QStringLiteral("apply"),
                                   QStringLiteral("undo"), QStringLiteral("history"), QStringLiteral("tags set")}) {
        QStringList args = command.split(QLatin1Char(' '));
        args.append(QStringLiteral("--help"));
        const QByteArray help = run(args).out;
        int options = 0;
        for (const QByteArray &line : help.split('\n')) {
            const qsizetype at = line.indexOf("--");
            if (!line.startsWith("  ") || at < 0 || at > 8)
                continue;
            const QByteArray name = line.mid(at + 2).split(' ').first();
            ++options;
            EXPECT_TRUE(bash.contains("--" + name)) << command.toStdString() << " --" << name.toStdString();
            EXPECT_TRUE(zsh.contains("--" + name + "[") || zsh.contains("--" + name + "}"))
                << command.toStdString() << " --" << name.toStdString();
            EXPECT_TRUE(fish.contains("-l " + name + " ")) << command.toStdString() << " --" << name.toStdString();
        }
        EXPECT_GT(options, 2) << command.toStdString();
    }
    EXPECT_EQ(run({"completion", "tcsh"}).exitCode, 2);
}

TEST_F(CliTest, APlanIsAppliedAsPreviewedAndRefusedWhereAnItemChanged)
{
    makeFiles({QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("c.txt")});
    const QString plan = temp() + QStringLiteral("/plan.json");
    const CliResult previewed = run({"preview", "--prefix", "x_", "--plan-out", plan, "."});
    EXPECT_EQ(previewed.exitCode, 0) << Text(previewed.err);
    const QJsonObject saved = json({0, ReadTestFile(plan), {}});
    const QJsonObject row = saved.value("rows").toArray().at(0).toObject();
    EXPECT_EQ(row.value("old").toString(), "a.txt");
    EXPECT_EQ(row.value("new").toString(), "x_a.txt");
    EXPECT_EQ(row.value("status").toString(), "rename");
    for (const char *key : {"device", "inode", "size", "mtime", "mtime_nsec"})
        EXPECT_TRUE(row.value(QLatin1String(key)).isDouble()) << key;

    WriteTestFile(files() + QStringLiteral("/b.txt"), "changed");
    const CliResult refused = run({"apply", "--plan", plan});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains(QFile::encodeName(files()) + "/b.txt: changed since the plan was made (its size)"))
        << Text(refused.err);
    EXPECT_EQ(namesIn(), (QStringList{"a.txt", "b.txt", "c.txt"}));
    const QJsonObject refusedJson = json(run({"apply", "--plan", plan, "--json"}));
    EXPECT_EQ(refusedJson.value("errors").toArray().size(), 1);

    const CliResult partial = run({"apply", "--plan", plan, "--partial"});
    EXPECT_EQ(partial.exitCode, 1);
    EXPECT_EQ(namesIn(), (QStringList{"b.txt", "x_a.txt", "x_c.txt"}));
    EXPECT_TRUE(partial.out.contains("skipped\t" + QFile::encodeName(files()) + "/b.txt\tx_b.txt\tchanged")) << Text(partial.out);
    // Vanished items are refused too, and the plan does not mix with a method.
    const CliResult vanished = run({"apply", "--plan", plan});
    EXPECT_EQ(vanished.exitCode, 1);
    EXPECT_TRUE(vanished.err.contains("/a.txt: vanished since the plan was made")) << Text(vanished.err);
    const CliResult mixed = run({"apply", "--plan", plan, "--prefix", "y"});
    EXPECT_EQ(mixed.exitCode, 2);
    EXPECT_TRUE(mixed.err.contains("--prefix: cannot be combined with --plan")) << Text(mixed.err);
}

TEST_F(CliTest, PairsSwapAndRotateThroughThePlannerInOneBatch)
{
    WriteTestFile(files() + QStringLiteral("/a"), "A");
    WriteTestFile(files() + QStringLiteral("/b"), "B");
    WriteTestFile(files() + QStringLiteral("/c"), "C");
    const CliResult swapped = runShell(QStringLiteral("printf 'a\\tb\\nb\\ta\\n' | \"$CLI\" apply --pairs -"));
    EXPECT_EQ(swapped.exitCode, 0) << Text(swapped.err);
    EXPECT_EQ(ReadTestFile(files() + QStringLiteral("/a")), "B");
    EXPECT_EQ(ReadTestFile(files() + QStringLiteral("/b")), "A");
    // NUL-ended records, absolute paths and a name as a path in the same folder.
    const QString abs = files();
    const CliResult rotated = runShell(QStringLiteral("printf '%1/a\\tc\\0b\\t%1/a\\0c\\tb\\0' | \"$CLI\" apply -0 --pairs -")
                                           .arg(abs));
    EXPECT_EQ(rotated.exitCode, 0) << Text(rotated.err);
    EXPECT_EQ(ReadTestFile(files() + QStringLiteral("/c")), "B");
    EXPECT_EQ(ReadTestFile(files() + QStringLiteral("/a")), "A");
    EXPECT_EQ(ReadTestFile(files() + QStringLiteral("/b")), "C");
    EXPECT_EQ(run({"undo"}).exitCode, 0);
    EXPECT_EQ(ReadTestFile(files() + QStringLiteral("/a")), "B");
    EXPECT_EQ(ReadTestFile(files() + QStringLiteral("/b")), "A");

    for (const char *pairs : {"a\\n", "a\\tsub/x\\n"}) {
        const CliResult r = runShell(QStringLiteral("mkdir -p sub; printf '%1' | \"$CLI\" apply --pairs -").arg(QLatin1String(pairs)));
        EXPECT_EQ(r.exitCode, 2) << pairs;
        EXPECT_TRUE(r.err.contains("--pairs: line 1: ")) << Text(r.err);
    }
}

TEST_F(CliTest, EditRenamesByTheLinesTheEditorLeavesInOneUndoableBatch)
{
    WriteTestFile(files() + QStringLiteral("/1.txt"), "one");
    WriteTestFile(files() + QStringLiteral("/2.txt"), "two");
    WriteTestFile(files() + QStringLiteral("/3.txt"), "three");
    int editors = 0;
    const auto editor = [&](const QByteArray &script) {
        const QString path = temp() + QStringLiteral("/editor%1.sh").arg(++editors);
        WriteTestFile(path, "#!/bin/sh\n" + script);
        ::chmod(QFile::encodeName(path).constData(), 0755);
        return path;
    };
    // A rotation of three: each item takes the name of the item after it.
    const QString rotate = editor("awk 'NR==1{first=$0; next} {print} END{print first}' \"$1\" > \"$1.new\" && mv \"$1.new\" \"$1\"\n");
    const CliResult rotated = runShell(QStringLiteral("EDITOR='%1' \"$CLI\" edit . < /dev/null").arg(rotate));
    EXPECT_EQ(rotated.exitCode, 0) << Text(rotated.err);
    EXPECT_EQ(ReadTestFile(files() + QStringLiteral("/2.txt")), "one");
    EXPECT_EQ(ReadTestFile(files() + QStringLiteral("/3.txt")), "two");
    EXPECT_EQ(ReadTestFile(files() + QStringLiteral("/1.txt")), "three");
    const QJsonArray history = json(run({"history", "--json"})).value("batches").toArray();
    EXPECT_EQ(history.size(), 1);
    EXPECT_EQ(run({"undo"}).exitCode, 0);
    EXPECT_EQ(ReadTestFile(files() + QStringLiteral("/1.txt")), "one");

    // $VISUAL comes before $EDITOR; a swap of two lines swaps two names.
    const QString swap = editor("sed -i -e '1s/.*/2.txt/' -e '2s/.*/1.txt/' \"$1\"\n");
    const CliResult swapped = runShell(QStringLiteral("VISUAL='%1' EDITOR=false \"$CLI\" edit --json . < /dev/null").arg(swap));
    EXPECT_EQ(swapped.exitCode, 0) << Text(swapped.err);
    EXPECT_EQ(ReadTestFile(files() + QStringLiteral("/1.txt")), "two");
    EXPECT_EQ(ReadTestFile(files() + QStringLiteral("/2.txt")), "one");
    EXPECT_EQ(json(swapped).value("renamed").toInt(), 2);

    // A line more or less is refused, as is an editor that fails; nothing is renamed.
    const QString extra = editor("echo 4.txt >> \"$1\"\n");
    const CliResult lines = runShell(QStringLiteral("EDITOR='%1' \"$CLI\" edit . < /dev/null").arg(extra));
    EXPECT_EQ(lines.exitCode, 2);
    EXPECT_TRUE(lines.err.contains("the edited file has 4 line(s) for 3 name(s)")) << Text(lines.err);
    const CliResult failed = runShell(QStringLiteral("EDITOR=false \"$CLI\" edit . < /dev/null"));
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_TRUE(failed.err.contains("the editor ended with status 1")) << Text(failed.err);
    EXPECT_EQ(ReadTestFile(files() + QStringLiteral("/1.txt")), "two");
    EXPECT_EQ(namesIn(), (QStringList{"1.txt", "2.txt", "3.txt"}));

    // On a terminal the renames are shown with their statuses and asked for.
    const CliResult declined = runShell(QStringLiteral("printf 'n\\n' | script -qec \"EDITOR='%1' \\\"$CLI\\\" edit .\" /dev/null")
                                            .arg(swap));
    if (declined.err.contains("script:") || declined.out.contains("script:"))
        GTEST_SKIP() << "no terminal to be had here: " << Text(declined.err);
    EXPECT_EQ(declined.exitCode, 1) << Text(declined.out);
    EXPECT_TRUE(declined.out.contains("swap\t" + QFile::encodeName(files()) + "/1.txt\t2.txt")) << Text(declined.out);
    EXPECT_TRUE(declined.out.contains("Rename 2 item(s)? [y/N]")) << Text(declined.out);
    EXPECT_EQ(ReadTestFile(files() + QStringLiteral("/1.txt")), "two");
    const CliResult accepted = runShell(QStringLiteral("printf 'y\\n' | script -qec \"EDITOR='%1' \\\"$CLI\\\" edit .\" /dev/null")
                                            .arg(swap));
    EXPECT_EQ(accepted.exitCode, 0) << Text(accepted.out);
    EXPECT_EQ(ReadTestFile(files() + QStringLiteral("/1.txt")), "one");
}

TEST_F(CliTest, ApplyWithDryRunOnlyPreviews)
{
    makeFiles({QStringLiteral("a.txt")});
    for (const char *flag : {"-n", "--dry-run"}) {
        const CliResult r = run({"apply", flag, "--prefix", "x_", "."});
        EXPECT_EQ(r.exitCode, 0) << Text(r.err);
        EXPECT_TRUE(r.out.startsWith("rename\t")) << Text(r.out);
    }
    EXPECT_EQ(namesIn(), QStringList{"a.txt"});
    EXPECT_TRUE(json(run({"history", "--json"})).value("batches").toArray().isEmpty());
}
