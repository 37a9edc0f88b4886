// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliMain.h"

#include "cli/CliCommon.h"
#include "cli/CliCompletion.h"
#include "cli/CliJournal.h"
#include "cli/CliListing.h"
#include "cli/CliPlan.h"
#include "cli/CliRename.h"
#include "cli/CliTags.h"
#include "platform/FileNames.h"

#include <cstdio>
#include <cstring>

namespace {

struct Command
{
    const char *name;  // as typed: "list", "tags read"
    const CommandSpec *spec;
    int (*run)(const QStringList &args);
};

const std::vector<Command> &Commands()
{
    static const std::vector<Command> commands{
        {"list", &ListCommand, &RunList},
        {"preview", &PreviewCommand, &RunPreview},
        {"apply", &ApplyCommand, &RunApply},
        {"edit", &EditCommand, &RunEdit},
        {"presets", &PresetsCommand, &RunPresets},
        {"undo", &UndoCommand, &RunUndo},
        {"history", &HistoryCommand, &RunHistory},
        {"tags read", &TagsReadCommand, &RunTagsRead},
        {"tags set", &TagsSetCommand, &RunTagsSet},
        {"completion", &CompletionCommand, &RunCompletion},
    };
    return commands;
}

void print(FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
}

// A command's exit code, unless standard output could not take all that it wrote: then
// the reason on standard error and 1.
int checkedOutput(int code)
{
    const QString failure = StandardOutputFailure();
    if (failure.isEmpty())
        return code;
    print(stderr, QStringLiteral("tessaly-cli: ") + failure + QLatin1Char('\n'));
    return code == ExitOk ? ExitFailed : code;
}

// Text for standard output: a write that fails ends the run with status 1.
int printed(const QString &text)
{
    CliOutput out(false, false);
    out.write(text);
    out.flush();
    return ExitOk;
}

QString overview()
{
    QString text = QStringLiteral(
        "Usage: tessaly-cli COMMAND [OPTIONS] ...\n\n"
        "Tessaly's bulk renamer and tag editor from a command line.\n\nCommands:\n");
    for (const Command &c : Commands())
        for (const QString &form : QString::fromUtf8(c.spec->usage).split(QLatin1Char('\n')))
            text += QStringLiteral("  tessaly-cli ") + WrappedText(form, 79, 14) + QLatin1Char('\n');
    text += QStringLiteral("\n'tessaly-cli COMMAND --help' shows the options of a command;\n"
                           "'tessaly-cli --version' the version.\n");
    return text;
}

// A refusal of the command line itself (no command, or an unknown one): on standard error,
// and with --json anywhere in the arguments also as the run's one JSON object.
int usageError(const QStringList &args, const CliError &error)
{
    CliOutput out(args.contains(QLatin1String("--json")), false);
    out.error(error);
    if (out.json()) {
        JsonWriter &w = out.jsonWriter();
        w.beginObject();
        w.member("tessaly", 1);
        w.nullMember("command");
        EndJsonDocument(out, false, {error});
    } else {
        print(stderr, QStringLiteral("Try 'tessaly-cli --help'.\n"));
    }
    out.flush();
    return checkedOutput(ExitUsage);
}

QStringList commandNames()
{
    QStringList names;
    for (const Command &c : Commands())
        names.append(QString::fromLatin1(c.name));
    return names;
}

QString didYouMean(const QString &word, const QStringList &candidates)
{
    const QString near = NearestWithin2(word, candidates);
    return near.isEmpty() ? QString() : QStringLiteral(" (did you mean '%1'?)").arg(near);
}

int unknownCommand(const QStringList &args)
{
    const QString &first = args.first();
    if (first == QLatin1String("tags")) {
        const QStringList subcommands{QStringLiteral("read"), QStringLiteral("set")};
        const QString sub = args.value(1);
        if (sub.isEmpty() || sub.startsWith(QLatin1Char('-')))
            return usageError(args, {QStringLiteral("tags"), QStringLiteral("needs 'read' or 'set'")});
        return usageError(args, {QStringLiteral("tags ") + sub,
                                 QStringLiteral("unknown tags command (read or set)") + didYouMean(sub, subcommands)});
    }
    if (first.startsWith(QLatin1Char('-')))
        return usageError(args, {first, QStringLiteral("options come after the command, as in 'tessaly-cli list %1 "
                                                       "FOLDER'").arg(first)});
    QStringList words;
    for (const QString &name : commandNames())
        words.append(name.section(QLatin1Char(' '), 0, 0));
    words.removeDuplicates();
    return usageError(args, {QString(), QStringLiteral("'%1': unknown command").arg(first) + didYouMean(first, words)});
}

} // namespace

const std::vector<CliCommandEntry> &CliCommands()
{
    static const std::vector<CliCommandEntry> entries = [] {
        std::vector<CliCommandEntry> list;
        for (const Command &c : Commands())
            list.push_back({c.name, c.spec});
        return list;
    }();
    return entries;
}

int RunCli(int argc, char **argv)
{
    // The arguments as the system gave them: names that are not valid UTF-8 keep their bytes.
    QStringList args;
    args.reserve(argc);
    for (int i = 1; i < argc; ++i)
        args.append(DecodeFileName(QByteArrayView(argv[i], static_cast<qsizetype>(std::strlen(argv[i])))));
    UseOutputLocale(false);
    if (args.isEmpty())
        return usageError(args, {QString(), QStringLiteral("no command given")});
    const QString &first = args.first();
    if (first == QLatin1String("--help") || first == QLatin1String("-h") || first == QLatin1String("help")) {
        if (args.size() > 1) {
            // "help preview" is "preview --help".
            QStringList rest = args.mid(1);
            rest.append(QStringLiteral("--help"));
            args = rest;
        } else {
            return checkedOutput(printed(overview()));
        }
    } else if (first == QLatin1String("--version") || first == QLatin1String("-V")) {
        return checkedOutput(printed(QStringLiteral("tessaly-cli " TESSALY_VERSION "\n")));
    }
    for (const Command &c : Commands()) {
        const QStringList words = QString::fromLatin1(c.name).split(QLatin1Char(' '));
        if (args.size() >= words.size() && args.mid(0, words.size()) == words)
            return checkedOutput(c.run(args.mid(words.size())));
    }
    return unknownCommand(args);
}
