#include "cli/CliMain.h"

#include "cli/CliCommon.h"
#include "cli/CliJournal.h"
#include "cli/CliListing.h"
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
        {"presets", &PresetsCommand, &RunPresets},
        {"undo", &UndoCommand, &RunUndo},
        {"history", &HistoryCommand, &RunHistory},
        {"tags read", &TagsReadCommand, &RunTagsRead},
        {"tags set", &TagsSetCommand, &RunTagsSet},
    };
    return commands;
}

void print(FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
}

QString overview()
{
    QString text = QStringLiteral(
        "Usage: tessaly-cli COMMAND [OPTIONS] ...\n\n"
        "Tessaly's bulk renamer and tag editor from a command line.\n\nCommands:\n");
    for (const Command &c : Commands())
        text += QStringLiteral("  tessaly-cli ") + WrappedText(QLatin1String(c.spec->usage), 79, 14) + QLatin1Char('\n');
    text += QStringLiteral("\n'tessaly-cli COMMAND --help' shows the options of a command;\n"
                           "'tessaly-cli --version' the version.\n");
    return text;
}

int usageError(const QString &message)
{
    print(stderr, QStringLiteral("tessaly-cli: ") + message + QStringLiteral("\nTry 'tessaly-cli --help'.\n"));
    return ExitUsage;
}

} // namespace

int RunCli(int argc, char **argv)
{
    // The arguments as the system gave them: names that are not valid UTF-8 keep their bytes.
    QStringList args;
    args.reserve(argc);
    for (int i = 1; i < argc; ++i)
        args.append(DecodeFileName(QByteArrayView(argv[i], static_cast<qsizetype>(std::strlen(argv[i])))));
    if (args.isEmpty())
        return usageError(QStringLiteral("no command given"));
    const QString &first = args.first();
    if (first == QLatin1String("--help") || first == QLatin1String("-h") || first == QLatin1String("help")) {
        if (args.size() > 1) {
            // "help preview" is "preview --help".
            QStringList rest = args.mid(1);
            rest.append(QStringLiteral("--help"));
            args = rest;
        } else {
            print(stdout, overview());
            return ExitOk;
        }
    } else if (first == QLatin1String("--version") || first == QLatin1String("-V")) {
        print(stdout, QStringLiteral("tessaly-cli " TESSALY_VERSION "\n"));
        return ExitOk;
    }
    for (const Command &c : Commands()) {
        const QStringList words = QString::fromLatin1(c.name).split(QLatin1Char(' '));
        if (args.size() >= words.size() && args.mid(0, words.size()) == words)
            return c.run(args.mid(words.size()));
    }
    if (args.first() == QLatin1String("tags"))
        return usageError(args.size() > 1 ? QStringLiteral("'tags %1': unknown tags command (read or set)").arg(args.at(1))
                                          : QStringLiteral("'tags' needs 'read' or 'set'"));
    return usageError(QStringLiteral("'%1': unknown command").arg(args.first()));
}
