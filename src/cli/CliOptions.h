// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The options of the command line: a table per command, and a parser that reads the
// arguments against it. Every failure names the option it is about, so that a script's
// author sees at once what to change.

// One option. A flag has no value name.
struct OptionSpec
{
    const char *name;       // the long name without "--"
    char shortName;         // a one-letter form ("-r"), or 0
    const char *valueName;  // "TEXT", "N"; nullptr for a flag
    const char *help;
};

// A titled group of options, as the help lists them.
struct OptionGroup
{
    const char *title;
    std::vector<OptionSpec> options;
};

// One command: its name ("preview", "tags read"), the line of its usage, what it does,
// and its options in groups.
struct CommandSpec
{
    const char *name;
    const char *usage;
    const char *summary;
    std::vector<const OptionGroup *> groups;
};

// A refusal of the arguments: the option (or argument) concerned and the reason.
struct CliError
{
    QString option;  // "--start", "FOLDER", or empty for the command line as a whole
    QString message;
};

// The options found and the plain arguments, in order.
class ParsedArgs
{
public:
    bool has(const char *name) const { return m_values.contains(QLatin1String(name)); }
    // The value of an option with a value (the last one given wins); empty when absent.
    QString value(const char *name) const { return m_values.value(QLatin1String(name)); }
    const QStringList &positionals() const { return m_positionals; }

    // How often an option was given.
    int count(const char *name) const { return m_counts.value(QLatin1String(name)); }
    // Every option as given, in the order of the command line: (name, value).
    const std::vector<std::pair<QString, QString>> &ordered() const { return m_ordered; }

    void set(const QString &name, const QString &value)
    {
        m_values.insert(name, value);
        m_counts[name] += 1;
        m_ordered.emplace_back(name, value);
    }
    void addPositional(const QString &arg) { m_positionals.append(arg); }

private:
    QHash<QString, QString> m_values;
    QHash<QString, int> m_counts;
    std::vector<std::pair<QString, QString>> m_ordered;
    QStringList m_positionals;
};

// Reads the arguments after the command's name. "--name value", "--name=value", "-x",
// "-x value", "-xVALUE" and runs of one-letter flags ("-rq", the last of them may take a
// value) are understood; "--" ends the options. An unknown option (with the nearest
// known one when it is close), a value missing or a value given to a flag is refused.
std::optional<CliError> ParseArgs(const QStringList &args, const CommandSpec &command, ParsedArgs &parsed);

// The candidate nearest to `word` when it is within two edits of it (letters put in,
// left out, changed); empty when none is.
QString NearestWithin2(const QString &word, const QStringList &candidates);

// A text broken at blanks into lines of at most `width` characters, for a text that starts
// at column `indent`; every further line starts there too.
QString WrappedText(const QString &text, int width, int indent);

// The help of one command: usage, summary and every group with its options.
QString CommandHelp(const CommandSpec &command);
