// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliCompletion.h"

#include "cli/CliCommon.h"
#include "cli/CliMain.h"

#include <QSet>

// The scripts are made from the commands' option tables, the same ones the help lists,
// so that a new option is completed as soon as it exists.

namespace {

const OptionGroup CompletionOptionGroup{
    "Output",
    {
        {"help", 'h', nullptr, "show this help"},
    }};

struct Word
{
    QString command; // "list", "tags read"
    std::vector<const OptionSpec *> options;
};

std::vector<Word> commandWords()
{
    std::vector<Word> words;
    for (const CliCommandEntry &c : CliCommands()) {
        Word w{QString::fromLatin1(c.name), {}};
        QSet<QString> seen;
        for (const OptionGroup *group : c.spec->groups)
            for (const OptionSpec &o : group->options)
                if (!seen.contains(QLatin1String(o.name))) {
                    seen.insert(QLatin1String(o.name));
                    w.options.push_back(&o);
                }
        words.push_back(std::move(w));
    }
    return words;
}

QStringList topWords()
{
    QStringList top;
    for (const Word &w : commandWords()) {
        const QString first = w.command.section(QLatin1Char(' '), 0, 0);
        if (!top.contains(first))
            top.append(first);
    }
    return top;
}

// Options whose value is a file or folder, completed as paths.
bool takesPath(const OptionSpec &o)
{
    const QLatin1String value(o.valueName ? o.valueName : "");
    return value == QLatin1String("FILE") || value == QLatin1String("DIR");
}

QString shellQuoted(const QString &text)
{
    QString out = text;
    out.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + out + QLatin1Char('\'');
}

QString bashScript()
{
    QString s = QStringLiteral("# bash completion for tessaly-cli, made by 'tessaly-cli completion bash'\n"
                               "_tessaly_cli()\n{\n"
                               "    local cur prev command i\n"
                               "    cur=\"${COMP_WORDS[COMP_CWORD]}\"\n"
                               "    prev=\"${COMP_WORDS[COMP_CWORD-1]}\"\n"
                               "    if [ \"$COMP_CWORD\" -eq 1 ]; then\n"
                               "        COMPREPLY=($(compgen -W '%1 help --help --version' -- \"$cur\"))\n"
                               "        return\n"
                               "    fi\n"
                               "    command=\"${COMP_WORDS[1]}\"\n"
                               "    if [ \"$command\" = tags ]; then\n"
                               "        if [ \"$COMP_CWORD\" -eq 2 ]; then\n"
                               "            COMPREPLY=($(compgen -W 'read set' -- \"$cur\"))\n"
                               "            return\n"
                               "        fi\n"
                               "        command=\"tags ${COMP_WORDS[2]}\"\n"
                               "    fi\n"
                               "    case \"$command\" in\n")
                    .arg(topWords().join(QLatin1Char(' ')));
    for (const Word &w : commandWords()) {
        QStringList all;
        QStringList valued;
        QStringList paths;
        for (const OptionSpec *o : w.options) {
            all << QStringLiteral("--") + QLatin1String(o->name);
            if (o->shortName)
                all << QStringLiteral("-") + QLatin1Char(o->shortName);
            if (o->valueName) {
                (takesPath(*o) ? paths : valued) << QStringLiteral("--") + QLatin1String(o->name);
                if (o->shortName)
                    (takesPath(*o) ? paths : valued) << QStringLiteral("-") + QLatin1Char(o->shortName);
            }
        }
        s += QStringLiteral("    %1)\n").arg(shellQuoted(w.command));
        if (!valued.isEmpty())
            s += QStringLiteral("        case \"$prev\" in %1) return ;; esac\n").arg(valued.join(QLatin1Char('|')));
        if (!paths.isEmpty())
            s += QStringLiteral("        case \"$prev\" in %1) COMPREPLY=($(compgen -f -- \"$cur\")); return ;; esac\n")
                     .arg(paths.join(QLatin1Char('|')));
        s += QStringLiteral("        if [[ \"$cur\" == -* ]]; then\n"
                            "            COMPREPLY=($(compgen -W %1 -- \"$cur\"))\n"
                            "            return\n"
                            "        fi\n"
                            "        ;;\n")
                 .arg(shellQuoted(all.join(QLatin1Char(' '))));
    }
    s += QStringLiteral("    esac\n"
                        "    COMPREPLY=($(compgen -f -- \"$cur\"))\n"
                        "}\n"
                        "complete -o filenames -o bashdefault -F _tessaly_cli tessaly-cli\n");
    return s;
}

// A help text as zsh and fish take it inside single quotes and brackets.
QString plainHelp(const char *help)
{
    QString text = QString::fromUtf8(help);
    text.replace(QLatin1Char('\''), QLatin1Char('`'));
    text.replace(QLatin1Char('['), QLatin1Char('('));
    text.replace(QLatin1Char(']'), QLatin1Char(')'));
    text.replace(QLatin1Char(':'), QStringLiteral("\\:"));
    return text;
}

QString zshScript()
{
    QString s = QStringLiteral("#compdef tessaly-cli\n"
                               "# zsh completion for tessaly-cli, made by 'tessaly-cli completion zsh'\n\n"
                               "_tessaly-cli() {\n"
                               "    local command\n"
                               "    if (( CURRENT == 2 )); then\n"
                               "        compadd -- %1 help --help --version\n"
                               "        return\n"
                               "    fi\n"
                               "    command=${words[2]}\n"
                               "    if [[ $command == tags ]]; then\n"
                               "        if (( CURRENT == 3 )); then\n"
                               "            compadd -- read set\n"
                               "            return\n"
                               "        fi\n"
                               "        command=\"tags ${words[3]}\"\n"
                               "        shift 2 words\n"
                               "        (( CURRENT -= 2 ))\n"
                               "    else\n"
                               "        shift words\n"
                               "        (( CURRENT -= 1 ))\n"
                               "    fi\n"
                               "    case $command in\n")
                    .arg(topWords().join(QLatin1Char(' ')));
    for (const Word &w : commandWords()) {
        s += QStringLiteral("    %1)\n        _arguments -s \\\n").arg(shellQuoted(w.command));
        for (const OptionSpec *o : w.options) {
            const QString help = plainHelp(o->help);
            const QString action = !o->valueName ? QString()
                : takesPath(*o)                  ? QStringLiteral(":%1:_files").arg(QLatin1String(o->valueName))
                                                 : QStringLiteral(":%1: ").arg(QLatin1String(o->valueName));
            const QString name = QStringLiteral("--") + QLatin1String(o->name);
            if (o->shortName)
                s += QStringLiteral("            '(-%1 %2)'{-%1,%2}'[%3]%4' \\\n")
                         .arg(QString(QLatin1Char(o->shortName)), name, help, action);
            else
                s += QStringLiteral("            '%1[%2]%3' \\\n").arg(name, help, action);
        }
        s += QStringLiteral("            '*:file:_files'\n        ;;\n");
    }
    s += QStringLiteral("    esac\n}\n\n_tessaly-cli \"$@\"\n");
    return s;
}

QString fishScript()
{
    QString s = QStringLiteral("# fish completion for tessaly-cli, made by 'tessaly-cli completion fish'\n"
                               "complete -c tessaly-cli -f -n '__fish_use_subcommand' -a %1\n"
                               "complete -c tessaly-cli -f -n '__fish_seen_subcommand_from tags; and not "
                               "__fish_seen_subcommand_from read set' -a 'read set'\n")
                    .arg(shellQuoted(topWords().join(QLatin1Char(' '))));
    for (const Word &w : commandWords()) {
        const QStringList parts = w.command.split(QLatin1Char(' '));
        QString condition = QStringLiteral("__fish_seen_subcommand_from %1").arg(parts.first());
        if (parts.size() > 1)
            condition += QStringLiteral("; and __fish_seen_subcommand_from %1").arg(parts.at(1));
        for (const OptionSpec *o : w.options) {
            QString line = QStringLiteral("complete -c tessaly-cli -n %1 -l %2").arg(shellQuoted(condition), QLatin1String(o->name));
            if (o->shortName)
                line += QStringLiteral(" -s %1").arg(QLatin1Char(o->shortName));
            if (o->valueName)
                line += takesPath(*o) ? QStringLiteral(" -r -F") : QStringLiteral(" -r");
            line += QStringLiteral(" -d %1\n").arg(shellQuoted(QString::fromUtf8(o->help)));
            s += line;
        }
    }
    return s;
}

} // namespace

const CommandSpec CompletionCommand{
    "completion",
    "completion bash|zsh|fish",
    "Writes the shell completion script for tessaly-cli. The build installs them where bash, zsh "
    "and fish look for them; 'source <(tessaly-cli completion bash)' loads it by hand.",
    {&CompletionOptionGroup}};

int RunCompletion(const QStringList &args)
{
    ParsedArgs parsed;
    if (const std::optional<int> done = StartCommand(args, CompletionCommand, parsed))
        return *done;
    CliOutput out(false, false);
    const QStringList &shells = parsed.positionals();
    if (shells.size() != 1)
        return Refuse(out, CompletionCommand, {QStringLiteral("SHELL"), QStringLiteral("give one of bash, zsh or fish")});
    const QString &shell = shells.first();
    if (shell == QLatin1String("bash"))
        out.write(bashScript());
    else if (shell == QLatin1String("zsh"))
        out.write(zshScript());
    else if (shell == QLatin1String("fish"))
        out.write(fishScript());
    else
        return Refuse(out, CompletionCommand, {shell, QStringLiteral("not bash, zsh or fish")});
    return ExitOk;
}
