// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/CliOptions.h"
#include "cli/CliOutput.h"

#include <QString>
#include <QStringList>

#include <optional>

struct SharedSettings;

// What every command shares: the output options, the start of a run (parse, --help) and
// the way a refusal is reported.

// The exit codes of every command.
enum ExitCode : int {
    ExitOk = 0,       // everything asked for was done
    ExitFailed = 1,   // the command ran, but some file or step failed
    ExitUsage = 2     // the arguments were refused; nothing was changed
};

// --json, --quiet, --help.
extern const OptionGroup OutputOptionGroup;
// --settings FILE.
extern const OptionGroup SettingsOptionGroup;

// The start of a command: parses the arguments. Returns an exit code when the run ends
// here (--help printed, or the arguments refused and reported), else nothing.
std::optional<int> StartCommand(const QStringList &args, const CommandSpec &command, ParsedArgs &parsed);

// The locale of what the command writes: the C locale, so that a script reads the same
// under every LANG, or the system's for --locale.
void UseOutputLocale(bool systemLocale);

// Reports a refusal (standard error; with --json also as the run's document) and
// returns ExitUsage.
int Refuse(CliOutput &out, const CommandSpec &command, const CliError &error);

// Opens the run's JSON document: '{"tessaly":1,"command":NAME' and the members that follow.
void BeginJsonDocument(CliOutput &out, const CommandSpec &command);
// Closes it with "ok" and the errors (each an object with "option" and "message").
void EndJsonDocument(CliOutput &out, bool ok, const std::vector<CliError> &errors = {});

// The working folder, its bytes kept.
QString WorkingFolder();
// An absolute, clean path for a path given on the command line (relative to the working
// folder, read here unless given: a command of many paths reads it once), its bytes kept.
QString AbsolutePath(const QString &path, const QString &workingFolder = QString());

// The bytes of a file named on the command line ('-' for standard input). The file is
// opened by the bytes of its path, so that a name that is not UTF-8 names its own file; a
// refusal names the option when it cannot be read.
std::optional<CliError> ReadInputFile(const QString &option, const QString &source, QByteArray &bytes);

// Points the settings at --settings FILE when given and reads them into settings. A
// refusal when the named file does not exist or the file cannot be read.
std::optional<CliError> LoadSettings(const ParsedArgs &parsed, SharedSettings &settings);
