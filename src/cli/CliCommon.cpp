// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliCommon.h"

#include "platform/FileNames.h"
#include "platform/SystemErrors.h"
#include "settings/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QLocale>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>

#include <sys/stat.h>
#include <unistd.h>

const OptionGroup OutputOptionGroup{
    "Output",
    {
        {"json", 0, nullptr, "write one JSON object (man tessaly-cli lists its fields)"},
        {"quiet", 'q', nullptr, "no progress and no summary on standard error"},
        {"locale", 0, nullptr, "dates, sizes and the order of names as the system's language writes them "
                               "(default: the same under every LANG, for scripts)"},
        {"help", 'h', nullptr, "show this help"},
    }};

const OptionGroup SettingsOptionGroup{
    "Settings",
    {
        {"settings", 0, "FILE", "read the numbering limits from FILE instead of the program's Settings.ini"},
    }};

std::optional<int> StartCommand(const QStringList &args, const CommandSpec &command, ParsedArgs &parsed)
{
    const std::optional<CliError> error = ParseArgs(args, command, parsed);
    // --help wins over every other argument, even a wrong one; a "-h" that is the value of
    // an option ("--with -h") is no call for help.
    const bool helpAsked = parsed.has("help")
        || (error && (args.contains(QLatin1String("--help")) || args.contains(QLatin1String("-h"))));
    if (helpAsked) {
        CliOutput out(false, false);
        out.write(CommandHelp(command));
        return ExitOk;
    }
    if (error) {
        CliOutput out(args.contains(QLatin1String("--json")), false);
        return Refuse(out, command, *error);
    }
    UseOutputLocale(parsed.has("locale"));
    return std::nullopt;
}

void UseOutputLocale(bool systemLocale)
{
    QLocale::setDefault(systemLocale ? QLocale::system() : QLocale::c());
}

int Refuse(CliOutput &out, const CommandSpec &command, const CliError &error)
{
    out.error(error);
    if (out.json()) {
        JsonWriter &w = out.jsonWriter();
        w.take();
        BeginJsonDocument(out, command);
        EndJsonDocument(out, false, {error});
        out.flush();
    }
    return ExitUsage;
}

void BeginJsonDocument(CliOutput &out, const CommandSpec &command)
{
    JsonWriter &w = out.jsonWriter();
    w.beginObject();
    w.member("tessaly", 1);
    w.member("command", command.name);
}

void EndJsonDocument(CliOutput &out, bool ok, const std::vector<CliError> &errors)
{
    JsonWriter &w = out.jsonWriter();
    w.member("ok", ok);
    w.key("errors");
    w.beginArray();
    for (const CliError &e : errors) {
        w.beginObject();
        w.member("option", e.option);
        w.member("message", e.message);
        w.endObject();
    }
    w.endArray();
    w.endObject();
    out.flushJson();
}

QString WorkingFolder()
{
    // The working folder may itself have a name that is not valid UTF-8.
    QByteArray cwd(4096, '\0');
    while (::getcwd(cwd.data(), static_cast<size_t>(cwd.size())) == nullptr && cwd.size() < (1 << 20))
        cwd.resize(cwd.size() * 2);
    cwd.truncate(static_cast<qsizetype>(qstrlen(cwd.constData())));
    return DecodeFileName(cwd);
}

QString AbsolutePath(const QString &path, const QString &workingFolder)
{
    if (path.startsWith(QLatin1Char('/')))
        return QDir::cleanPath(path);
    return QDir::cleanPath((workingFolder.isNull() ? WorkingFolder() : workingFolder) + QLatin1Char('/') + path);
}

std::optional<CliError> ReadInputFile(const QString &option, const QString &source, QByteArray &bytes)
{
    const auto refusal = [&](const QString &why) {
        return CliError{option, QStringLiteral("cannot read '%1': %2").arg(source, why)};
    };
    QFile file;
    if (source == QLatin1String("-")) {
        if (!file.open(stdin, QIODevice::ReadOnly))
            return refusal(file.errorString());
    } else {
        const int fd = ::open(EncodeFileName(AbsolutePath(source)).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return refusal(SystemErrorText(errno));
        if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
            ::close(fd);
            return refusal(file.errorString());
        }
    }
    bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return refusal(file.errorString());
    return std::nullopt;
}

std::optional<CliError> LoadSettings(const ParsedArgs &parsed, SharedSettings &settings)
{
    if (parsed.has("settings")) {
        const QString file = AbsolutePath(parsed.value("settings"));
        struct stat st = {};
        if (::stat(EncodeFileName(file).constData(), &st) != 0 || !S_ISREG(st.st_mode))
            return CliError{QStringLiteral("--settings"),
                            QStringLiteral("'%1' is no settings file that exists").arg(file)};
        SetSettingsPath(file);
    }
    QString failure;
    if (!ReadSettings(settings, &failure))
        return CliError{SettingsFilePath(), failure};
    return std::nullopt;
}
