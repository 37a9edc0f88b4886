// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliOptions.h"

#include <algorithm>

namespace {

const OptionSpec *findLong(const CommandSpec &command, QStringView name)
{
    for (const OptionGroup *group : command.groups)
        for (const OptionSpec &o : group->options)
            if (name == QLatin1String(o.name))
                return &o;
    return nullptr;
}

const OptionSpec *findShort(const CommandSpec &command, QChar letter)
{
    for (const OptionGroup *group : command.groups)
        for (const OptionSpec &o : group->options)
            if (o.shortName != 0 && letter == QLatin1Char(o.shortName))
                return &o;
    return nullptr;
}

QString displayName(const OptionSpec &o)
{
    return QStringLiteral("--") + QLatin1String(o.name);
}

CliError unknownOption(const QString &arg, const CommandSpec &command)
{
    QString message = QStringLiteral("unknown option for '%1'").arg(QLatin1String(command.name));
    if (arg.startsWith(QLatin1String("--"))) {
        QStringList names;
        for (const OptionGroup *group : command.groups)
            for (const OptionSpec &o : group->options)
                names.append(QLatin1String(o.name));
        const QString near = NearestWithin2(arg.mid(2), names);
        if (!near.isEmpty())
            message += QStringLiteral(" (did you mean '--%1'?)").arg(near);
    }
    return {arg, message + QStringLiteral(" (see 'tessaly-cli %1 --help')").arg(QLatin1String(command.name))};
}

// Takes the value of an option from "=value" or from the next argument.
std::optional<CliError> takeValue(const OptionSpec &o, const std::optional<QString> &inlineValue,
                                  const QStringList &args, qsizetype &i, ParsedArgs &parsed)
{
    if (!o.valueName) {
        if (inlineValue)
            return CliError{displayName(o), QStringLiteral("takes no value")};
        parsed.set(QLatin1String(o.name), QString());
        return std::nullopt;
    }
    if (inlineValue) {
        parsed.set(QLatin1String(o.name), *inlineValue);
        return std::nullopt;
    }
    if (i + 1 >= args.size())
        return CliError{displayName(o), QStringLiteral("needs a value (%1)").arg(QLatin1String(o.valueName))};
    parsed.set(QLatin1String(o.name), args.at(++i));
    return std::nullopt;
}

} // namespace

std::optional<CliError> ParseArgs(const QStringList &args, const CommandSpec &command, ParsedArgs &parsed)
{
    bool optionsEnded = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        if (optionsEnded || arg == QLatin1String("-") || !arg.startsWith(QLatin1Char('-'))) {
            parsed.addPositional(arg);
            continue;
        }
        if (arg == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        const OptionSpec *spec = nullptr;
        std::optional<QString> inlineValue;
        if (arg.startsWith(QLatin1String("--"))) {
            const qsizetype eq = arg.indexOf(QLatin1Char('='));
            const QStringView name = QStringView(arg).mid(2, eq < 0 ? -1 : eq - 2);
            if (eq >= 0)
                inlineValue = arg.mid(eq + 1);
            spec = findLong(command, name);
        } else {
            // "-x", "-xVALUE" or a run of flags "-rq".
            for (qsizetype k = 1; k < arg.size(); ++k) {
                spec = findShort(command, arg.at(k));
                if (!spec)
                    return unknownOption(arg.size() == 2 ? arg : QStringLiteral("-") + arg.at(k), command);
                if (spec->valueName) {
                    if (k + 1 < arg.size())
                        inlineValue = arg.mid(k + 1);
                    break;
                }
                if (k + 1 < arg.size())
                    parsed.set(QLatin1String(spec->name), QString());
            }
        }
        if (!spec)
            return unknownOption(arg.section(QLatin1Char('='), 0, 0), command);
        if (auto error = takeValue(*spec, inlineValue, args, i, parsed))
            return error;
    }
    return std::nullopt;
}

namespace {

int editDistance(const QString &a, const QString &b)
{
    std::vector<int> row(size_t(b.size()) + 1);
    for (size_t j = 0; j < row.size(); ++j)
        row[j] = int(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = int(i);
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const int above = row[size_t(j)];
            row[size_t(j)] = std::min({above + 1, row[size_t(j - 1)] + 1, diagonal + (a.at(i - 1) == b.at(j - 1) ? 0 : 1)});
            diagonal = above;
        }
    }
    return row.back();
}

} // namespace

QString NearestWithin2(const QString &word, const QStringList &candidates)
{
    QString best;
    int bestDistance = 3;
    for (const QString &c : candidates) {
        const int d = editDistance(word, c);
        if (d < bestDistance) {
            bestDistance = d;
            best = c;
        }
    }
    return best;
}

namespace {

// The words of a text split at blanks; a bracketed part of a usage line ("[--log FILE]")
// stays one word.
QStringList words(const QString &text)
{
    QStringList out;
    QString word;
    int depth = 0;
    for (const QChar c : text) {
        if (c == QLatin1Char('['))
            ++depth;
        else if (c == QLatin1Char(']') && depth > 0)
            --depth;
        if (c == QLatin1Char(' ') && depth == 0) {
            if (!word.isEmpty())
                out.append(word);
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.isEmpty())
        out.append(word);
    return out;
}

QString wrapped(const QString &text, int width, int indent)
{
    QString out;
    int column = indent;
    bool first = true;
    for (const QString &word : words(text)) {
        if (!first && column + 1 + word.size() > width) {
            out += QLatin1Char('\n') + QString(indent, QLatin1Char(' '));
            column = indent;
        } else if (!first) {
            out += QLatin1Char(' ');
            ++column;
        }
        out += word;
        column += int(word.size());
        first = false;
    }
    return out;
}

} // namespace

QString WrappedText(const QString &text, int width, int indent)
{
    return wrapped(text, width, indent);
}

QString CommandHelp(const CommandSpec &command)
{
    constexpr int width = 79;
    constexpr int helpColumn = 30;
    QString text;
    // A command of several forms has one usage line for each.
    for (const QString &form : QString::fromUtf8(command.usage).split(QLatin1Char('\n'))) {
        const QString lead = text.isEmpty() ? QStringLiteral("Usage: tessaly-cli ") : QStringLiteral("   or: tessaly-cli ");
        text += lead + wrapped(form, width, int(lead.size())) + QLatin1Char('\n');
    }
    for (const QString &paragraph : QString::fromUtf8(command.summary).split(QStringLiteral("\n\n")))
        text += QLatin1Char('\n') + wrapped(paragraph, width, 0) + QLatin1Char('\n');
    for (const OptionGroup *group : command.groups) {
        text += QLatin1Char('\n') + QString::fromUtf8(group->title) + QStringLiteral(":\n");
        for (const OptionSpec &o : group->options) {
            QString left = QStringLiteral("  ");
            left += o.shortName ? QStringLiteral("-%1, ").arg(QLatin1Char(o.shortName)) : QStringLiteral("    ");
            left += displayName(o);
            if (o.valueName)
                left += QLatin1Char(' ') + QLatin1String(o.valueName);
            if (left.size() >= helpColumn)
                left += QLatin1Char('\n') + QString(helpColumn, QLatin1Char(' '));
            else
                left = left.leftJustified(helpColumn);
            text += left + wrapped(QString::fromUtf8(o.help), width, helpColumn) + QLatin1Char('\n');
        }
    }
    return text;
}
